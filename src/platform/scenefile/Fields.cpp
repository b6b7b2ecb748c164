/*
 * Turns JSON values into component fields and resolves the object paths that scene events name.
 * Parsers report a bad value through the LoadContext, which adds the current object path and
 * field, and then return, so one load can gather several errors. Event calls may name objects that
 * are not built yet, so their parser only reserves slots and defers the lookup. RunDeferred fills
 * those slots once the tree is complete, finding objects through an index of names.
 */
#include "platform/scenefile/Fields.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/scenefile/ComponentRegistry.h"

void LoadContext::Error(const std::string& expected) { ErrorAt(objectPath, field, expected); }

// Empty parts are left out. File "a.json", path "/Door" and field "open" give "a.json: /Door:
// open: expected ...", so callers phrase their text to follow "expected".
void LoadContext::ErrorAt(const std::string& path, const std::string& fieldName, const std::string& expected) {
    std::string msg = file_ + ":";
    if (!path.empty()) msg += " " + path + ":";
    if (!fieldName.empty()) msg += " " + fieldName + ":";
    msg += " expected " + expected;
    errors_.push_back(std::move(msg));
}

// Saves the current object path and field with the callback, since both will have moved on by the
// time it runs and its errors must still name the right place.
void LoadContext::Defer(std::function<void(LoadContext&)> resolve) {
    deferred_.push_back({objectPath, field, std::move(resolve)});
}

void LoadContext::Discard() {
    errors_.clear();
    deferred_.clear();
}

void LoadContext::RunDeferred() {
    // The list is moved out first, so a callback that defers more work does not grow the vector
    // being looped over; such work waits for another RunDeferred.
    auto pending = std::move(deferred_);
    deferred_.clear();
    indexed_ = false;  // the tree is complete now
    for (auto& p : pending) {
        objectPath = p.objectPath;
        field = p.field;
        p.fn(*this);
    }
    // The index holds raw object pointers, so it is dropped here and rebuilt by the next
    // ResolvePath.
    names_.clear();
    indexed_ = false;
}

// Maps each pair of parent and name to the first such child and the number of siblings sharing the
// name. Roots are filed under a null parent. An explicit stack replaces recursion, so a deep tree
// does not use up the call stack.
void LoadContext::IndexNames() {
    names_.clear();
    std::vector<const GameObject*> pending;
    const auto note = [&](const GameObject* parent, GameObject* o) {
        Siblings& s = names_[Named{parent, o->name()}];
        if (!s.count++) s.first = o;
        pending.push_back(o);
    };
    for (GameObject* r : roots) note(nullptr, r);
    while (!pending.empty()) {
        const GameObject* o = pending.back();
        pending.pop_back();
        for (const auto& c : o->children()) note(o, c.get());
    }
    indexed_ = true;
}

// Walks the path one name at a time from the roots. "/Room/Door" looks up "Room" under null, then
// "Door" under that object. Failure is reported here and gives nullptr, so callers need not add an
// error.
GameObject* LoadContext::ResolvePath(const std::string& path) {
    if (path.size() < 2 || path[0] != '/') {
        Error("an object path starting with '/', got '" + path + "'");
        return nullptr;
    }
    std::vector<std::string> parts;
    std::size_t start = 1;
    // Start may equal the size: "/Room/" then yields "Room" and an empty last name, which is
    // looked up like any other name.
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        parts.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (!indexed_) IndexNames();
    GameObject* cur = nullptr;
    std::string walked;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto it = names_.find(Named{cur, parts[i]});
        const int matches = it == names_.end() ? 0 : it->second.count;
        GameObject* found = it == names_.end() ? nullptr : it->second.first;
        if (matches == 0) {
            Error("an object at '" + path + "', but '" + (walked.empty() ? "/" : walked) + "' has no child '" +
                  parts[i] + "'");
            return nullptr;
        }
        walked += "/" + parts[i];
        // Siblings may share a name, but a reference through one is refused instead of silently
        // taking the first. The walked path already includes this name, so the message shows where
        // the ambiguity lies.
        if (matches > 1) {
            Error("a unique path, but '" + walked + "' names " + std::to_string(matches) + " objects");
            return nullptr;
        }
        cur = found;
    }
    return cur;
}

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer (" + j.dump() + ")";
        case Json::value_t::number_float:
            return "a number (" + j.dump() + ")";
        case Json::value_t::string:
            return "a text (" + j.dump() + ")";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unsupported value";
    }
}

std::string ComponentTypeName(const std::type_info& t) {
    std::string name;
    int order = 0;
    if (const Scene* s = Scene::TryGet())
        if (const ComponentTypes* types = s->componentTypes(); types && types->Describe(t, name, order)) return name;
    // Without a scene or a registered name this falls back to the implementation's own spelling of
    // the type.
    return t.name();
}

// With one level, [1,[2]] is shown as [1,[...]].
std::string Shown(const Json& j, int levels) {
    // As dump() writes it, but lists and objects nested deeper than `levels` as [...] and {...}:
    // dump() recurses once per level, and a file may nest a value thousands deep.
    if (j.is_array()) {
        if (levels <= 0) return "[...]";
        std::string s = "[";
        for (const Json& e : j) s += (s.size() > 1 ? "," : "") + Shown(e, levels - 1);
        return s + "]";
    }
    if (j.is_object()) {
        if (levels <= 0) return "{...}";
        std::string s = "{";
        for (const auto& [k, v] : j.items())
            s += (s.size() > 1 ? "," : "") + Json(k).dump() + ":" + Shown(v, levels - 1);
        return s + "}";
    }
    return j.dump();
}

// With allowShorter, entries beyond the list's end keep what the caller put there. A bad element
// stops the loop after earlier ones were written, so a caller that needs all or nothing passes a
// scratch array.
void ParseFloats(const Json& j, float* out, int n, LoadContext& ctx, bool allowShorter) {
    if (!j.is_array() ||
        (allowShorter ? j.size() > static_cast<std::size_t>(n) : j.size() != static_cast<std::size_t>(n)))
        return ctx.Error("a list of " + std::to_string(n) + " numbers, got " + JsonTypeName(j));
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!FitsFloat(j[i])) return ctx.Error("a list of " + std::to_string(n) + " numbers, got " + Shown(j));
        out[i] = j[i].get<float>();
    }
}

void FieldTraits<Color>::Parse(const Json& j, Color& c, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        // The digits are checked before std::stoi sees them, as it throws on text that is not a
        // number. "#ff8000" becomes 1, 128/255 (about 0.502), 0 and alpha 1.
        if (!ok) return ctx.Error("a colour \"#rrggbb\" or \"#rrggbbaa\", got '" + s + "'");
        auto byte = [&](std::size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.0f; };
        c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        return ctx.Error("a colour [r, g, b], [r, g, b, a] or \"#rrggbb\", got " + JsonTypeName(j));
    // Alpha is preset to 1, so a list of three is opaque whatever alpha the colour had before.
    float f[4] = {c.r, c.g, c.b, 1.0f};
    // ParseFloats returns nothing, so a grown error count is the sign that it failed.
    const std::size_t before = ctx.errors().size();
    ParseFloats(j, f, 4, ctx, true);
    if (ctx.errors().size() != before) return;
    // [255, 128, 0] is a likely slip and would draw as plain white.
    for (float v : f)
        if (!(v >= 0.0f && v <= 1.0f)) return ctx.Error("colour components in 0..1, got " + j.dump());
    c = {f[0], f[1], f[2], f[3]};
}

void FieldTraits<Sprite>::Parse(const Json& j, Sprite& s, LoadContext& ctx) {
    // Null resets the whole sprite, while a valid path replaces only its path.
    if (j.is_null()) return void(s = {});
    if (!j.is_string()) return ctx.Error("a picture path under pictures/, got " + JsonTypeName(j));
    const std::string path = j.get<std::string>();
    if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/'))
        return ctx.Error("a picture path inside pictures/, got '" + path + "'");
    if (!ctx.PictureExists(path)) return ctx.Error("an existing picture, got '" + path + "'");
    s.path = path;
}

bool LoadContext::PictureExists(const std::string& path) {
    // Scenes name the same few pictures many times over.
    const auto known = pictures_.find(path);
    if (known != pictures_.end()) return known->second;
    std::error_code ec;
    // The error_code overload gives false instead of throwing when the file cannot be examined.
    // Misses are remembered too, so a picture added later goes unnoticed by this context.
    const bool exists = std::filesystem::is_regular_file(std::filesystem::path(assetsDir_) / "pictures" / path, ec);
    pictures_.emplace(path, exists);
    return exists;
}

// The value must already be known to be a string, because get throws on other types.
GameObject* ResolveObjectField(const Json& j, LoadContext& ctx, bool& ok) {
    GameObject* o = ctx.ResolvePath(j.get<std::string>());
    ok = o != nullptr;
    return o;
}

void FieldTraits<UnityEventLike>::Parse(const Json& j, UnityEventLike& out, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Error("a list of {\"target\", \"method\"} calls, got " + JsonTypeName(j));
    // The list replaces earlier calls; a value that is not a list has returned above and leaves
    // them in place.
    out.persistent.clear();
    const std::string base = ctx.field;
    for (std::size_t i = 0; i < j.size(); ++i) {
        // Defer saves this indexed name, so a late error still points at its own entry.
        ctx.field = base + "[" + std::to_string(i) + "]";
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["target"].is_string() ||
            !e["method"].is_string()) {
            ctx.Error("{\"target\": PATH, \"method\": NAME, optional \"component\" and \"arg\"}");
            continue;
        }
        for (const auto& [k, v] : e.items())
            if (k != "target" && k != "method" && k != "component" && k != "arg")
                ctx.Error("only target, method, component and arg in a call, got '" + k + "'");
        // Malformed entries get no slot, so slot and i can differ: if entry 0 is bad, entry 1
        // takes slot 0 but is still reported as [1].
        out.persistent.emplace_back();
        const std::size_t slot = out.persistent.size() - 1;
        // Keeps an index because later entries may reallocate the vector, and a copy of the JSON
        // entry. The event itself is held by reference, so it must stay at its address until
        // RunDeferred.
        ctx.Defer([&out, slot, e](LoadContext& c) {
            bool ok = true;
            GameObject* o = ResolveObjectField(e["target"], c, ok);
            if (!o) return;
            const std::string method = e["method"].get<std::string>();
            const std::string wanted = e.contains("component") && e["component"].is_string()
                                           ? e["component"].get<std::string>()
                                           : std::string();
            const Json arg = e.contains("arg") ? e["arg"] : Json();
            // The first component in order that has the method takes the call; "component" narrows
            // the choice to one registered class name. Unregistered components are passed over.
            for (const auto& comp : o->components()) {
                const ComponentInfo* info = c.registry().Find(comp.get());
                if (!info || (!wanted.empty() && info->name != wanted)) continue;
                auto m = info->methods.find(method);
                if (m == info->methods.end()) continue;
                out.persistent[slot].target = comp.get();
                // Binding parses the argument now and may report an error of its own; the call
                // later reuses the stored value.
                out.persistent[slot].call = m->second.bind(arg, c);
                return;
            }
            c.Error("a component with method '" + method + "' on '" + e["target"].get<std::string>() + "'");
        });
    }
    // Puts back the plain field name, so later errors do not carry the last entry's index.
    ctx.field = base;
}
