#pragma once
// Base for components that keep one live instance in a static `Inst`:
//
//   class GS : public engine::Singleton<GS> { ... };          // a second copy destroys its own object
//   class Screen : public engine::Singleton<Screen, engine::SingletonRule::Overwrite> { ... };
//
// `Inst` is set when the component is created (before its Awake) and reads as absent from the moment that
// component is destroyed. A refused copy is destroyed with its object and children and gets no hook at all.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

enum class SingletonRule {
    FirstWins,  ///< a second copy destroys its own object
    Overwrite,  ///< a new copy takes over `Inst`; the old one lives on
};

template <class T, SingletonRule Rule = SingletonRule::FirstWins>
class Singleton : public Component {
  public:
    /// The live instance, or absent.
    static inline Handle<T> Inst;

  protected:
    bool admitInstance() override {
        if constexpr (Rule == SingletonRule::FirstWins) {
            if (Inst && Inst.get() != static_cast<T*>(this)) return false;
        }
        Inst = Handle<T>(static_cast<T*>(this));
        return true;
    }
};

}  // namespace engine
