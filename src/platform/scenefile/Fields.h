#pragma once
// How scene-file values become component fields. Each component class describes its fields
// once (ComponentRegistry::Register<T>(...).Field("name", &T::member)); the loader then checks
// every value against the member's type. References ("/Path/To/Object") are resolved after the
// whole file has been read. Errors name the file, the object path, the field and what was
// expected; loading never stops at the first one.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/objects/FieldValues.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Math.h"
#include "platform/objects/Ref.h"

class ComponentRegistry;
class GameObject;
class Component;
using Json = nlohmann::json;

class LoadContext {
public:
    LoadContext(const ComponentRegistry& registry, std::string assetsDir, std::string file)
        : registry_(registry), assetsDir_(std::move(assetsDir)), file_(std::move(file)) {}

    const ComponentRegistry& registry() const { return registry_; }
    const std::string& file() const { return file_; }
    const std::string& assetsDir() const { return assetsDir_; }

    // Where the value being read sits: "/Canvas/Back" and "Button.onClick".
    std::string objectPath;
    std::string field;

    void Error(const std::string& expected);
    void ErrorAt(const std::string& objectPath, const std::string& field, const std::string& expected);
    const std::vector<std::string>& errors() const { return errors_; }
    // Forgets every error and every pending resolution (the file turned out to be unreadable).
    void Discard();

    // Whether assetsDir/pictures/path is a file, asked of the file system once per load.
    bool PictureExists(const std::string& path);

    // Runs after every object of the file exists; the location is restored for the call.
    void Defer(std::function<void(LoadContext&)> resolve);
    void RunDeferred();

    // The roots being built (set by the loader) and the path lookup used by references, which
    // looks names up in an index of the tree made once per RunDeferred.
    std::vector<GameObject*> roots;
    GameObject* ResolvePath(const std::string& path);

private:
    const ComponentRegistry& registry_;
    std::string assetsDir_;
    std::string file_;
    std::vector<std::string> errors_;
    struct Pending {
        std::string objectPath, field;
        std::function<void(LoadContext&)> fn;
    };
    std::vector<Pending> deferred_;
    // Per parent (null for the roots) and child name: the first such child and how many there are.
    struct Named {
        const GameObject* parent;
        std::string_view name;
        bool operator==(const Named&) const = default;
    };
    struct NamedHash {
        std::size_t operator()(const Named& n) const {
            return std::hash<std::string_view>()(n.name) ^ (std::hash<const void*>()(n.parent) * 31);
        }
    };
    struct Siblings {
        GameObject* first = nullptr;
        int count = 0;
    };
    std::unordered_map<Named, Siblings, NamedHash> names_;
    std::unordered_map<std::string, bool> pictures_;
    bool indexed_ = false;
    void IndexNames();
};

std::string JsonTypeName(const Json& j);
// The value as dump() writes it, cut short below `levels` of nesting.
std::string Shown(const Json& j, int levels = 8);
// Registered name of a component type for messages ("DoorManager"), or a readable fallback.
std::string ComponentTypeName(const std::type_info& t);

template <typename V, typename Enable = void>
struct FieldTraits;  // static void Parse(const Json&, V&, LoadContext&)

template <>
struct FieldTraits<bool> {
    static void Parse(const Json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) return ctx.Error("true or false, got " + JsonTypeName(j));
        out = j.get<bool>();
    }
};
// The value of an integer that fits an int; nothing for anything else (get<int> would wrap).
inline std::optional<int> JsonInt(const Json& j) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!j.is_number_integer()) return std::nullopt;
    const auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}
template <>
struct FieldTraits<int> {
    static void Parse(const Json& j, int& out, LoadContext& ctx) {
        const auto v = JsonInt(j);
        if (!v)
            return ctx.Error(std::string(j.is_number_integer() ? "an integer that fits 32 bits" : "an integer") +
                             ", got " + JsonTypeName(j));
        out = *v;
    }
};
// A number that a float holds (1e40 would become infinity, or worse: the cast is undefined).
inline bool FitsFloat(const Json& j) {
    return j.is_number() && std::fabs(j.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}
template <>
struct FieldTraits<float> {
    static void Parse(const Json& j, float& out, LoadContext& ctx) {
        if (!FitsFloat(j)) return ctx.Error("a number, got " + JsonTypeName(j));
        out = j.get<float>();
    }
};
template <>
struct FieldTraits<std::string> {
    static void Parse(const Json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return ctx.Error("a text, got " + JsonTypeName(j));
        out = j.get<std::string>();
    }
};
// null is an absent text, distinct from "".
template <>
struct FieldTraits<std::optional<std::string>> {
    static void Parse(const Json& j, std::optional<std::string>& out, LoadContext& ctx) {
        if (j.is_null()) return void(out.reset());
        if (!j.is_string()) return ctx.Error("a text or null, got " + JsonTypeName(j));
        out = j.get<std::string>();
    }
};
void ParseFloats(const Json& j, float* out, int n, LoadContext& ctx, bool allowShorter = false);
template <>
struct FieldTraits<Vec2> {
    static void Parse(const Json& j, Vec2& v, LoadContext& ctx) {
        float f[2] = {v.x, v.y};
        ParseFloats(j, f, 2, ctx);
        v = {f[0], f[1]};
    }
};
template <>
struct FieldTraits<Vec3> {
    static void Parse(const Json& j, Vec3& v, LoadContext& ctx) {
        float f[3] = {v.x, v.y, v.z};
        ParseFloats(j, f, 3, ctx);
        v = {f[0], f[1], f[2]};
    }
};
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
    static void Parse(const Json& j, Color& c, LoadContext& ctx);
};
template <>
struct FieldTraits<Sprite> {
    static void Parse(const Json& j, Sprite& s, LoadContext& ctx);
};

GameObject* ResolveObjectField(const Json& j, LoadContext& ctx, bool& ok);

template <>
struct FieldTraits<Ref<GameObject>> {
    static void Parse(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.Error("an object path or null, got " + JsonTypeName(j));
        ctx.Defer([&out, path = j](LoadContext& c) {
            bool ok = true;
            if (GameObject* o = ResolveObjectField(path, c, ok)) out = o;
        });
    }
};

Component* FindComponentOn(GameObject* o, const std::function<Component*(GameObject*)>& pick);

// A reference to a component: the path of its object; the component is found there by kind.
template <typename T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Parse(const Json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.Error("an object path or null, got " + JsonTypeName(j));
        ctx.Defer([&out, path = j](LoadContext& c) {
            bool ok = true;
            GameObject* o = ResolveObjectField(path, c, ok);
            if (!o) return;
            T* t = o->template GetComponent<T>();
            if (!t)
                return c.Error("an object with a " + ComponentTypeName(typeid(T)) + ", but '" +
                               path.template get<std::string>() + "' has none");
            out = t;
        });
    }
};

template <typename V>
struct FieldTraits<std::vector<V>> {
    static void Parse(const Json& j, std::vector<V>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Error("a list, got " + JsonTypeName(j));
        out.clear();
        out.resize(j.size());
        const std::string base = ctx.field;
        for (std::size_t i = 0; i < j.size(); ++i) {
            ctx.field = base + "[" + std::to_string(i) + "]";
            FieldTraits<V>::Parse(j[i], out[i], ctx);
        }
        ctx.field = base;
    }
};

// Enumerations: the number, or the enumerator name as text.
template <typename E>
struct EnumFieldTraits {
    // nameOf(value) returns "" for values outside the enumeration; fromName returns nullopt.
    static void Parse(const Json& j, E& out, LoadContext& ctx, int count, std::string_view (* /*nameOf*/)(E),
                      std::optional<E> (*fromName)(std::string_view), const char* typeName) {
        if (j.is_number_integer()) {
            const auto parsed = JsonInt(j);
            const int v = parsed ? *parsed : -1;
            if (!parsed || v < 0 || v >= count)
                return ctx.Error(std::string("a ") + typeName + " value 0.." + std::to_string(count - 1) + ", got " +
                                 j.dump());
            out = static_cast<E>(v);
            return;
        }
        if (j.is_string()) {
            if (auto e = fromName(j.get<std::string>())) return void(out = *e);
            return ctx.Error(std::string("a ") + typeName + " name, got '" + j.get<std::string>() + "'");
        }
        ctx.Error(std::string("a ") + typeName + " (number or name), got " + JsonTypeName(j));
    }
};

template <>
struct FieldTraits<UnityEventLike> {
    static void Parse(const Json& j, UnityEventLike& out, LoadContext& ctx);
};
