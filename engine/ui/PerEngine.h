#pragma once
// Base of the services a module attaches to one engine (UI input and layout, tweens, animators, audio).
// A service registers itself for its engine while it lives; components find it through their engine.
//
//   class TweenSystem : public PerEngine<TweenSystem> { ... };
//   TweenSystem* t = TweenSystem::of(component.engine());   // null when none is attached

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

class Engine;

template <class T>
class PerEngine {
  public:
    PerEngine(const PerEngine&) = delete;
    PerEngine& operator=(const PerEngine&) = delete;

    /// The service attached to `engine`, or null.
    static T* of(const Engine* engine) {
        for (auto it = all().rbegin(); it != all().rend(); ++it) {
            if (it->first == engine) return it->second;
        }
        return nullptr;
    }
    static T* of(const Engine& engine) { return of(&engine); }

    Engine& engine() const { return engine_; }

  protected:
    explicit PerEngine(Engine& engine) : engine_(engine) {
        all().emplace_back(&engine, static_cast<T*>(this));
    }
    ~PerEngine() {
        auto& list = all();
        list.erase(
            std::remove_if(list.begin(), list.end(), [this](const auto& e) { return e.second == this; }),
            list.end());
    }

  private:
    static std::vector<std::pair<const Engine*, T*>>& all() {
        static std::vector<std::pair<const Engine*, T*>> list;
        return list;
    }

    Engine& engine_;
};

}  // namespace engine
