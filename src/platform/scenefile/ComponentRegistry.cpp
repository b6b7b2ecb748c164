/*
 * Answers lookups of registered component classes by name, live object or C++ type, giving nullptr
 * for unknown ones.
 */
#include "platform/scenefile/ComponentRegistry.h"

const ComponentInfo* ComponentRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// Uses the object's dynamic type, so an unregistered subclass of a registered class finds nothing.
const ComponentInfo* ComponentRegistry::Find(const Component* c) const { return c ? Find(typeid(*c)) : nullptr; }

const ComponentInfo* ComponentRegistry::Find(const std::type_info& t) const {
    auto it = byType_.find(std::type_index(t));
    return it == byType_.end() ? nullptr : it->second;
}

// On false, both outputs keep their previous values.
bool ComponentRegistry::Describe(const std::type_info& type, std::string& name, int& executionOrder) const {
    const ComponentInfo* info = Find(type);
    if (!info) return false;
    name = info->name;
    executionOrder = info->executionOrder;
    return true;
}
