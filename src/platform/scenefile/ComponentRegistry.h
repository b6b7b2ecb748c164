#pragma once
// The component classes a scene file may name, each with its field-description table, the
// methods that scene-configured events may call, and its execution order for start steps.
//
//   registry.Register<DoorManager>("DoorManager")
//       .Field("BeforePosition", &DoorManager::BeforePosition)
//       .Field("doorOpen", &DoorManager::doorOpen);
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/objects/Component.h"
#include "platform/objects/ComponentTypes.h"
#include "platform/scenefile/Fields.h"

struct ComponentInfo {
    std::string name;
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component*)> isA;  // exact type test
    struct FieldDesc {
        std::function<void(Component&, const Json&, LoadContext&)> parse;
    };
    std::map<std::string, FieldDesc> fields;
    // Builds the call for one event entry; arg is the entry's "arg" (null when absent).
    struct MethodDesc {
        std::function<std::function<void(Component*)>(const Json& arg, LoadContext&)> bind;
    };
    std::map<std::string, MethodDesc> methods;
    std::vector<std::string> bases;  // registered names of base classes, for messages
};

template <typename T>
class TypeBuilder {
public:
    TypeBuilder(ComponentInfo& info, const class ComponentRegistry& registry) : info_(info), registry_(registry) {}

    template <typename V, typename C>
    TypeBuilder& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields[name].parse = [member](Component& c, const Json& j, LoadContext& ctx) {
            FieldTraits<V>::Parse(j, static_cast<T&>(c).*member, ctx);
        };
        return *this;
    }
    // A field parsed by a custom function (enumerations, assets).
    TypeBuilder& FieldWith(const std::string& name, std::function<void(T&, const Json&, LoadContext&)> parse) {
        info_.fields[name].parse = [parse](Component& c, const Json& j, LoadContext& ctx) {
            parse(static_cast<T&>(c), j, ctx);
        };
        return *this;
    }
    template <typename C>
    TypeBuilder& Method(const std::string& name, void (C::*m)()) {
        info_.methods[name].bind = [m](const Json& arg, LoadContext& ctx) -> std::function<void(Component*)> {
            if (!arg.is_null()) ctx.Error("no \"arg\" for a method without parameters");
            return [m](Component* c) { (static_cast<T*>(c)->*m)(); };
        };
        return *this;
    }
    template <typename C, typename A>
    TypeBuilder& Method(const std::string& name, void (C::*m)(A)) {
        info_.methods[name].bind = [m](const Json& arg, LoadContext& ctx) -> std::function<void(Component*)> {
            std::decay_t<A> value{};
            FieldTraits<std::decay_t<A>>::Parse(arg, value, ctx);
            return [m, value](Component* c) { (static_cast<T*>(c)->*m)(value); };
        };
        return *this;
    }
    // Inherits the fields and methods of an already registered base class.
    TypeBuilder& Inherit(const std::string& baseName);

private:
    ComponentInfo& info_;
    const ComponentRegistry& registry_;
};

class ComponentRegistry : public ComponentTypes {
public:
    template <typename T>
    TypeBuilder<T> Register(const std::string& name, int executionOrder = 0) {
        auto info = std::make_unique<ComponentInfo>();
        info->name = name;
        info->executionOrder = executionOrder;
        info->create = [] {
            auto c = std::make_unique<T>();
            c->template NoteType<T>();
            return c;
        };
        info->isA = [](const Component* c) { return typeid(*c) == typeid(T); };
        ComponentInfo& ref = *info;
        byType_[std::type_index(typeid(T))] = info.get();
        byName_[name] = std::move(info);
        return TypeBuilder<T>(ref, *this);
    }
    const ComponentInfo* Find(const std::string& name) const;
    const ComponentInfo* Find(const Component* c) const;
    const ComponentInfo* Find(const std::type_info& t) const;
    bool Describe(const std::type_info& type, std::string& name, int& executionOrder) const override;

private:
    std::map<std::string, std::unique_ptr<ComponentInfo>> byName_;
    std::map<std::type_index, ComponentInfo*> byType_;
    template <typename T>
    friend class TypeBuilder;
};

void RegisterPlatformComponents(ComponentRegistry& registry);

template <typename T>
TypeBuilder<T>& TypeBuilder<T>::Inherit(const std::string& baseName) {
    // The base is registered first; its table is copied.
    if (const ComponentInfo* base = registry_.Find(baseName)) {
        for (const auto& [k, v] : base->fields) info_.fields.emplace(k, v);
        for (const auto& [k, v] : base->methods) info_.methods.emplace(k, v);
        info_.bases.push_back(baseName);
    }
    return *this;
}
