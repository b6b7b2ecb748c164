#include "platform/scenefile/SceneLoader.h"

#include <set>

#include "platform/scenefile/ComponentRegistry.h"

std::optional<SceneLoader::Parsed> SceneLoader::Parse(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& e) {  // parse_error, and out_of_range for numbers like 1e400
        ctx_.ErrorAt("", "", std::string("valid JSON: ") + e.what());
        return std::nullopt;
    }
    if (!root.is_object()) {
        ctx_.ErrorAt("", "", "a JSON object with \"objects\", got " + JsonTypeName(root));
        return std::nullopt;
    }
    Parsed out;
    for (const auto& [key, value] : root.items()) {
        if (key == "objects" || key == "note") continue;
        if (key == "settings") {
            if (!value.is_object()) {
                ctx_.ErrorAt("", "settings", "an object, got " + JsonTypeName(value));
                continue;
            }
            ctx_.objectPath = "";
            for (const auto& [sk, sv] : value.items()) {
                ctx_.field = "settings." + sk;
                if (sk == "ambient")
                    FieldTraits<Color>::Parse(sv, out.settings.ambient, ctx_);
                else if (sk == "lightColor")
                    FieldTraits<Color>::Parse(sv, out.settings.lightColor, ctx_);
                else if (sk == "clearColor")
                    FieldTraits<Color>::Parse(sv, out.settings.clearColor, ctx_);
                else if (sk == "lightDirection")
                    FieldTraits<Vec3>::Parse(sv, out.settings.lightDirection, ctx_);
                else
                    ctx_.Error("one of ambient, lightColor, clearColor, lightDirection");
            }
            continue;
        }
        ctx_.ErrorAt("", key, "only \"settings\", \"objects\" and \"note\" at the top level");
    }
    const auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array()) {
        ctx_.ErrorAt("", "objects", "a list of objects");
        return std::nullopt;
    }
    for (const auto& o : *objects)
        if (auto obj = BuildObject(o, "", out, 1)) out.roots.push_back(std::move(obj));
    ctx_.roots.clear();
    for (auto& r : out.roots) ctx_.roots.push_back(r.get());
    ctx_.RunDeferred();
    if (!ctx_.errors().empty()) return std::nullopt;
    return out;
}

std::unique_ptr<GameObject> SceneLoader::BuildObject(const Json& j, const std::string& parentPath, Parsed& out,
                                                     int depth) {
    if (!j.is_object()) {
        ctx_.ErrorAt(parentPath.empty() ? "/" : parentPath, "children", "an object, got " + JsonTypeName(j));
        return nullptr;
    }
    const auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty()) {
        ctx_.ErrorAt(parentPath.empty() ? "/" : parentPath, "name", "every object to have a non-empty name");
        return nullptr;
    }
    const std::string name = nameIt->get<std::string>();
    if (name.find('/') != std::string::npos) {
        ctx_.ErrorAt(parentPath + "/" + name, "name", "a name without '/'");
        return nullptr;
    }
    auto obj = std::make_unique<GameObject>(name);
    const std::string path = parentPath + "/" + name;
    ctx_.objectPath = path;

    static const std::set<std::string> known = {"name",  "active", "static",     "position", "rotation",
                                                "scale", "note",   "components", "children"};
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) {
            ctx_.objectPath = path;
            ctx_.field = key;
            ctx_.Error("one of name, active, static, position, rotation, scale, note, components, children");
        }

    auto readVec = [&](const char* key, Vec3 fallback) {
        Vec3 v = fallback;
        if (auto it = j.find(key); it != j.end()) {
            ctx_.objectPath = path;
            ctx_.field = key;
            FieldTraits<Vec3>::Parse(*it, v, ctx_);
        }
        return v;
    };
    obj->transform().SetLocalPosition(readVec("position", {}));
    obj->transform().SetLocalEulerAngles(readVec("rotation", {}));
    obj->transform().SetLocalScale(readVec("scale", {1, 1, 1}));
    if (auto it = j.find("active"); it != j.end()) {
        bool a = true;
        ctx_.objectPath = path;
        ctx_.field = "active";
        FieldTraits<bool>::Parse(*it, a, ctx_);
        obj->active_ = a;
    }
    if (auto it = j.find("static"); it != j.end()) {
        bool s = false;
        ctx_.objectPath = path;
        ctx_.field = "static";
        FieldTraits<bool>::Parse(*it, s, ctx_);
        obj->isStatic = s;
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) {
            ctx_.ErrorAt(path, "components", "a list, got " + JsonTypeName(*it));
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) BuildComponent(*obj, path, (*it)[i], i, out);
        }
    }
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) {
            ctx_.ErrorAt(path, "children", "a list, got " + JsonTypeName(*it));
        } else if (!it->empty() && depth >= kMaxDepth) {
            ctx_.ErrorAt(path, "children", "objects nested at most " + std::to_string(kMaxDepth) + " levels deep");
        } else {
            for (const auto& c : *it)
                if (auto child = BuildObject(c, path, out, depth + 1)) obj->AddChild(std::move(child));
        }
    }
    return obj;
}

// The object is not attached to its parent yet, so its own Path() would be short: the caller's
// path is the one the file names.
void SceneLoader::BuildComponent(GameObject& obj, const std::string& path, const Json& j, std::size_t index,
                                 Parsed& out) {
    const std::string where = "components[" + std::to_string(index) + "]";
    if (!j.is_object()) return ctx_.ErrorAt(path, where, "a component object, got " + JsonTypeName(j));
    const auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string())
        return ctx_.ErrorAt(path, where + ".type", "the component's class name");
    const std::string type = typeIt->get<std::string>();
    const ComponentInfo* info = registry_.Find(type);
    if (!info) return ctx_.ErrorAt(path, where + ".type", "a known component class, got '" + type + "'");

    std::unique_ptr<Component> comp = info->create();
    comp->owner_ = &obj;
    comp->typeName_ = info->name;
    comp->executionOrder_ = info->executionOrder;
    Component* raw = comp.get();
    obj.components_.push_back(std::move(comp));
    out.components.push_back(raw);

    for (const auto& [key, value] : j.items()) {
        if (key == "type" || key == "note") continue;
        ctx_.objectPath = path;
        ctx_.field = type + "." + key;
        auto f = info->fields.find(key);
        if (f == info->fields.end()) {
            std::string names;
            for (const auto& [n, d] : info->fields) names += (names.empty() ? "" : ", ") + n;
            ctx_.Error("a field of " + type + (names.empty() ? " (it has none)" : " (" + names + ")"));
            continue;
        }
        f->second.parse(*raw, value, ctx_);
    }
}

void SceneLoader::Instantiate(Parsed parsed) {
    scene_.AdoptRoots(std::move(parsed.roots));
    for (Component* c : parsed.components) scene_.RegisterComponent(c, false);
    scene_.AwakeAll(parsed.components);
}
