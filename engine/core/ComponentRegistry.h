#pragma once
// Component types and their bindable methods by name, so scene files can attach components and bind a
// widget event to "Type.Method" with a constant text or integer argument. Each module registers its
// types at start-up (the runner and tests call the modules' register functions); registering a name
// again replaces its entry.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>

#include "engine/core/Component.h"

namespace engine {

class Component;

/// The constant argument of a bound call: none, text or integer.
using BindArg = std::variant<std::monostate, std::string, int>;
enum class ArgKind { None, Text, Integer };

struct BindableMethod {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const BindArg&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, BindableMethod, std::less<>> methods;

    const BindableMethod* method(std::string_view methodName) const;
};

class ComponentRegistry {
  public:
    template <class T>
    class TypeBuilder {
      public:
        explicit TypeBuilder(ComponentType& t) : type_(t) {}
        /// Registers a method callable from scene bindings.
        TypeBuilder& method(std::string name, void (T::*m)());
        TypeBuilder& method(std::string name, void (T::*m)(std::string));
        TypeBuilder& method(std::string name, void (T::*m)(const std::string&));
        TypeBuilder& method(std::string name, void (T::*m)(int));

      private:
        TypeBuilder& add(std::string name, ArgKind kind,
                         std::function<void(Component&, const BindArg&)> call);
        ComponentType& type_;
    };

    /// The process-wide registry used by scene loading.
    static ComponentRegistry& global();

    /// Registers T under `name`; chain .method(...) to add its bindable methods.
    template <class T>
    TypeBuilder<T> add(std::string name);
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;

  private:
    ComponentType& entry(std::string name, std::type_index type);

    /// Looked up by a name's view, without making a string (once per component of every object built).
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, std::unique_ptr<ComponentType>, NameHash, std::equal_to<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

template <class T>
ComponentRegistry::TypeBuilder<T> ComponentRegistry::add(std::string name) {
    ComponentType& t = entry(std::move(name), typeid(T));
    t.create = []() -> std::unique_ptr<Component> {
        auto c = std::make_unique<T>();
        static_cast<Component&>(*c).tickHooks_ = tickHooksOf<T>();
        return c;
    };
    return TypeBuilder<T>(t);
}

template <class T>
auto ComponentRegistry::TypeBuilder<T>::add(std::string name, ArgKind kind,
                                            std::function<void(Component&, const BindArg&)> call)
    -> TypeBuilder& {
    auto& m = type_.methods[name];
    m.name = std::move(name);
    m.arg = kind;
    m.call = std::move(call);
    return *this;
}

template <class T>
auto ComponentRegistry::TypeBuilder<T>::method(std::string name, void (T::*m)()) -> TypeBuilder& {
    return add(std::move(name), ArgKind::None,
               [m](Component& c, const BindArg&) { (static_cast<T&>(c).*m)(); });
}

template <class T>
auto ComponentRegistry::TypeBuilder<T>::method(std::string name, void (T::*m)(std::string)) -> TypeBuilder& {
    return add(std::move(name), ArgKind::Text,
               [m](Component& c, const BindArg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); });
}

template <class T>
auto ComponentRegistry::TypeBuilder<T>::method(std::string name, void (T::*m)(const std::string&))
    -> TypeBuilder& {
    return add(std::move(name), ArgKind::Text,
               [m](Component& c, const BindArg& a) { (static_cast<T&>(c).*m)(std::get<std::string>(a)); });
}

template <class T>
auto ComponentRegistry::TypeBuilder<T>::method(std::string name, void (T::*m)(int)) -> TypeBuilder& {
    return add(std::move(name), ArgKind::Integer,
               [m](Component& c, const BindArg& a) { (static_cast<T&>(c).*m)(std::get<int>(a)); });
}

}  // namespace engine
