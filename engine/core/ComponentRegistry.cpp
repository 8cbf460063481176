/*
 * Two maps lead to the same entries: the one by name owns them on the heap, the one by C++ type
 * only points at them. Registering again reuses the entry, so its address stays valid.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

const BindableMethod* ComponentType::method(std::string_view methodName) const {
    auto it = methods.find(methodName);
    return it == methods.end() ? nullptr : &it->second;
}

ComponentRegistry& ComponentRegistry::global() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::entry(std::string name, std::type_index type) {
    auto& slot = byName_[name];
    if (!slot) {
        slot = std::make_unique<ComponentType>();
        slot->name = std::move(name);
    } else if (slot->type != type) {
        // The name now stands for another type; the old type's key would otherwise still lead to
        // this entry.
        byType_.erase(slot->type);
    }
    slot->type = type;
    byType_[type] = slot.get();
    return *slot;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace engine
