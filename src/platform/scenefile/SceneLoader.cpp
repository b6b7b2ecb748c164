#include "platform/scenefile/SceneLoader.h"

#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/JsonReader.h"

namespace {

// The keys an object may have, in the order of SceneLoader::Own::Key.
constexpr const char* kObjectKeys[] = {"name",  "active", "static",     "position", "rotation",
                                       "scale", "note",   "components", "children"};

int ObjectKey(const std::string& key) {
    for (int i = 0; i < SceneLoader::Own::kKeys; ++i)
        if (key == kObjectKeys[i]) return i;
    return -1;
}

// Empties a value from the leaves up (a few levels; deeper ones are left to it): a list or an
// object destroyed with elements first copies them aside, one more allocation for every one.
void Release(Json& j, int levels = 6) {
    if (j.is_array()) {
        auto& a = j.get_ref<Json::array_t&>();
        if (levels > 0)
            for (Json& e : a) Release(e, levels - 1);
        a.clear();
    } else if (j.is_object()) {
        auto& o = j.get_ref<Json::object_t&>();
        if (levels > 0)
            for (auto& [k, v] : o) Release(v, levels - 1);
        o.clear();
    }
}

std::string Repeated(const std::string& key) { return "each key once in an object, got a second \"" + key + "\""; }

}  // namespace

// Takes the parser's events and builds objects as they close. Each object's own values are
// kept as small JSON values until its children begin (or it ends); the children are read the
// same way, one at a time. Any other value the loader reads (settings, and an object's children
// when they come before its name) is taken whole and read from its JSON.
class SceneLoader::Reader {
public:
    Reader(SceneLoader& loader, Parsed& out) : l_(loader), ctx_(loader.ctx_), out_(out) {
        frames_.emplace_back(Kind::Root);
    }

    // JsonReader's events.
    void null() { Scalar(Json(nullptr)); }
    void boolean(bool v) { Scalar(Json(v)); }
    void number_integer(std::int64_t v) { Scalar(Json(v)); }
    void number_unsigned(std::uint64_t v) { Scalar(Json(v)); }
    void number_float(double v, std::string_view) { Scalar(Json(v)); }
    void string(std::string& v) { Scalar(Json(std::move(v))); }
    void start_object(std::size_t) { Begin(true); }
    void start_array(std::size_t) { Begin(false); }
    void end_object() { End(); }
    void end_array() { End(); }
    void key(std::string& k) { Key(k); }

    // The file cannot be used whatever else it holds (no object list, not an object at all).
    bool fatal() const { return fatal_; }

private:
    enum class Kind { Root, Top, Objects, Object };
    struct Frame {
        explicit Frame(Kind k, int d = 0, std::string parent = {}) : kind(k), depth(d), parentPath(std::move(parent)) {}
        Kind kind;
        int depth;               // Objects: of its elements; Object: its own (roots are 1)
        std::string parentPath;  // Objects: of its elements; Object: of its parent ("" for roots)
        std::string key;         // Top, Object: the key whose value comes next
        int keyIndex = -1;       // Object: its Own::Key, or -1 for a key objects do not have
        // Objects
        bool tooDeep = false;
        bool reportedDepth = false;
        // Object
        bool dead = false;  // its name is unusable: nothing more of it is read
        bool named = false;
        unsigned seen = 0;  // the Own::Key bits of the keys given so far
        std::string path;
        std::unique_ptr<GameObject> obj;
        Own own;  // own values not yet read
    };

    bool Begin(bool object) {
        if (skip_) return ++skip_, true;
        if (skipNext_) return skipNext_ = false, SkipValue();
        if (capturing_) return CaptureBegin(object);
        Frame& f = frames_.back();
        switch (f.kind) {
            case Kind::Root:
                if (!object) {
                    ctx_.ErrorAt("", "", "a JSON object with \"objects\", got a list");
                    fatal_ = true;
                    return SkipValue();
                }
                f.kind = Kind::Top;
                return true;
            case Kind::Top:
                if (f.key == "objects" && !object) {
                    frames_.emplace_back(Kind::Objects, 1);
                    return true;
                }
                if (f.key == "objects") {
                    ctx_.ErrorAt("", "objects", "a list of objects");
                    fatal_ = true;
                }
                if (f.key == "settings") return CaptureBegin(object);
                return SkipValue();
            case Kind::Objects:
                if (f.tooDeep) {
                    TooDeep(f);
                    return SkipValue();
                }
                if (!object) return CaptureBegin(false);
                frames_.emplace_back(Kind::Object, f.depth, f.parentPath);
                return true;
            case Kind::Object:
                if (f.dead) return SkipValue();
                if (f.keyIndex == Own::kChildren && !object && f.named) {
                    // The object's own values are complete enough to build it; its children follow.
                    Flush(f);
                    Frame c(Kind::Objects, f.depth + 1, f.path);
                    c.tooDeep = f.depth >= kMaxDepth;
                    frames_.push_back(std::move(c));
                    return true;
                }
                return CaptureBegin(object);
        }
        return true;
    }

    bool End() {
        if (skip_) return --skip_, true;
        if (capturing_) return CaptureEnd();
        Frame& f = frames_.back();
        switch (f.kind) {
            case Kind::Root:
                break;
            case Kind::Top:
                if (!sawObjects_) {
                    ctx_.ErrorAt("", "objects", "a list of objects");
                    fatal_ = true;
                }
                break;
            case Kind::Objects:
                frames_.pop_back();
                break;
            case Kind::Object: {
                std::unique_ptr<GameObject> obj = Finish(f);
                frames_.pop_back();
                if (obj) {
                    // Below the list: the parent object, or the top level for a root.
                    Frame& parent = frames_[frames_.size() - 2];
                    if (parent.kind == Kind::Object)
                        Attach(*parent.obj, std::move(obj));
                    else
                        out_.roots.push_back(std::move(obj));
                }
                break;
            }
        }
        return true;
    }

    bool Key(std::string& k) {
        if (skip_) return true;
        if (capturing_) return CaptureKey(k);
        Frame& f = frames_.back();
        if (f.kind == Kind::Top) {
            const bool again =
                (k == "objects" && sawObjects_) || (k == "settings" && sawSettings_) || (k == "note" && sawNote_);
            if (again) {
                ctx_.ErrorAt("", k, Repeated(k));
                f.key.clear();  // its value is skipped
            } else if (k == "objects" || k == "settings" || k == "note") {
                (k == "objects" ? sawObjects_ : k == "settings" ? sawSettings_ : sawNote_) = true;
                f.key = k;
            } else {
                ctx_.ErrorAt("", k, "only \"settings\", \"objects\" and \"note\" at the top level");
                f.key.clear();
            }
            return true;
        }
        // An object's key.
        if (f.dead) return true;
        const int index = ObjectKey(k);
        const unsigned bit = index < 0 ? 0 : 1u << index;
        if ((bit && (f.seen & bit)) || (!bit && f.own.HasUnknown(k))) {
            ctx_.ErrorAt(Where(f), k, Repeated(k));
            f.key.clear();
            f.keyIndex = -1;
            return SkipNext();
        }
        f.seen |= bit;
        f.key = k;
        f.keyIndex = index;
        return true;
    }

    bool Scalar(Json v) {
        if (skip_) return true;
        if (skipNext_) return skipNext_ = false, true;
        if (capturing_) return CaptureValue(std::move(v));
        Frame& f = frames_.back();
        switch (f.kind) {
            case Kind::Root:
                ctx_.ErrorAt("", "", "a JSON object with \"objects\", got " + JsonTypeName(v));
                fatal_ = true;
                return true;
            case Kind::Top:
                if (f.key == "objects") {
                    ctx_.ErrorAt("", "objects", "a list of objects");
                    fatal_ = true;
                } else if (f.key == "settings") {
                    l_.ReadSettings(v, out_.settings);
                }
                return true;
            case Kind::Objects:
                if (f.tooDeep) {
                    TooDeep(f);
                    return true;
                }
                ctx_.ErrorAt(f.parentPath.empty() ? "/" : f.parentPath, "children",
                             "an object, got " + JsonTypeName(v));
                return true;
            case Kind::Object:
                return Deliver(f, std::move(v)), true;
        }
        return true;
    }

    // A whole value for the innermost frame: a setting, an object's own value, or a list's
    // element that is not an object.
    void Delivered(Json v) {
        Frame& f = frames_.back();
        switch (f.kind) {
            case Kind::Root:
                break;
            case Kind::Top:
                l_.ReadSettings(v, out_.settings);
                break;
            case Kind::Objects:
                ctx_.ErrorAt(f.parentPath.empty() ? "/" : f.parentPath, "children",
                             "an object, got " + JsonTypeName(v));
                break;
            case Kind::Object:
                Deliver(f, std::move(v));
                break;
        }
    }

    void Deliver(Frame& f, Json v) {
        if (f.dead || f.key.empty()) return;
        if (f.keyIndex == Own::kName) {
            if (auto name = l_.CheckName(&v, f.parentPath)) {
                f.named = true;
                f.path = f.parentPath + "/" + *name;
                f.obj = std::make_unique<GameObject>(std::move(*name));
            } else {
                f.dead = true;
                f.own.Clear();
            }
            return;
        }
        f.own.Put(f.keyIndex, f.key, std::move(v));
    }

    // Reads what the object has so far; what follows its children is read when it ends.
    void Flush(Frame& f) {
        l_.ReadObject(*f.obj, f.path, f.own, f.depth);
        f.own.Clear();
    }

    std::unique_ptr<GameObject> Finish(Frame& f) {
        if (f.dead) return nullptr;
        if (!f.named) {
            l_.CheckName(nullptr, f.parentPath);
            return nullptr;
        }
        if (!f.own.empty()) Flush(f);
        return std::move(f.obj);
    }

    void TooDeep(Frame& f) {
        if (f.reportedDepth) return;
        f.reportedDepth = true;
        ctx_.ErrorAt(f.parentPath, "children", "objects nested at most " + std::to_string(kMaxDepth) + " levels deep");
    }

    std::string Where(const Frame& f) const {
        if (f.named) return f.path;
        return f.parentPath.empty() ? "/" : f.parentPath;
    }

    // --- values taken whole --------------------------------------------------------------
    bool CaptureBegin(bool object) {
        Json fresh = object ? Json::object() : Json::array();
        if (!object) fresh.get_ref<Json::array_t&>().reserve(4);  // most lists are vectors and colours
        if (!capturing_) {
            capturing_ = true;
            captured_ = std::move(fresh);
            open_.clear();
            open_.push_back({&captured_, {}});
            return true;
        }
        Json* inner = Place(std::move(fresh));
        if (!inner) return SkipValue();
        open_.push_back({inner, {}});
        return true;
    }

    bool CaptureEnd() {
        open_.pop_back();
        if (open_.empty()) {
            capturing_ = false;
            Delivered(std::move(captured_));
            captured_ = Json();
        }
        return true;
    }

    bool CaptureKey(std::string& k) {
        Open& o = open_.back();
        if (o.value->contains(k)) {
            std::string field = frames_.back().key;
            for (std::size_t i = 0; i + 1 < open_.size(); ++i)
                field += open_[i].value->is_array() ? "[" + std::to_string(open_[i].value->size() - 1) + "]"
                                                    : "." + open_[i].key;
            field += (field.empty() ? "" : ".") + k;
            const Frame& f = frames_.back();
            ctx_.ErrorAt(f.kind == Kind::Object ? Where(f) : "", field, Repeated(k));
            o.key.clear();
            return SkipNext();
        }
        o.key = k;
        return true;
    }

    bool CaptureValue(Json v) {
        Place(std::move(v));
        return true;
    }

    // Puts v in the innermost open value; null when v is a repeated key's value (dropped).
    Json* Place(Json v) {
        Open& o = open_.back();
        if (o.value->is_array()) {
            o.value->push_back(std::move(v));
            return &o.value->back();
        }
        if (o.key.empty()) return nullptr;
        Json& slot = (*o.value)[o.key];
        slot = std::move(v);
        return &slot;
    }

    // --- values passed over ----------------------------------------------------------------
    // The value that begins now (a list or an object) is not read.
    bool SkipValue() {
        skip_ = 1;
        return true;
    }
    // The next value is not read, whatever it is.
    bool SkipNext() {
        skipNext_ = true;
        return true;
    }

    struct Open {
        Json* value;
        std::string key;  // an object's: the key whose value comes next
    };

    SceneLoader& l_;
    LoadContext& ctx_;
    Parsed& out_;
    std::vector<Frame> frames_;
    bool capturing_ = false;
    Json captured_;
    std::vector<Open> open_;
    int skip_ = 0;  // nesting depth inside a value passed over
    bool skipNext_ = false;
    bool sawObjects_ = false, sawSettings_ = false, sawNote_ = false;
    bool fatal_ = false;
};

std::optional<SceneLoader::Parsed> SceneLoader::Parse(const std::string& text) {
    Parsed out;
    Reader reader(*this, out);
    JsonReader json(text);
    if (!json.Read(reader)) {
        // Nothing else a broken file seems to say can be trusted.
        ctx_.Discard();
        ctx_.ErrorAt("", "", "valid JSON: " + json.error());
        return std::nullopt;
    }
    if (reader.fatal()) return std::nullopt;
    ctx_.roots.clear();
    for (auto& r : out.roots) ctx_.roots.push_back(r.get());
    ctx_.RunDeferred();
    if (!ctx_.errors().empty()) return std::nullopt;
    // Woken in file order: an object's components, then its children's, depth first.
    std::vector<GameObject*> pending;
    for (auto it = out.roots.rbegin(); it != out.roots.rend(); ++it) pending.push_back(it->get());
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        out.objects.push_back(o);
        for (auto& c : o->components_) out.components.push_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) pending.push_back(it->get());
    }
    return out;
}

void SceneLoader::ReadSettings(const Json& value, SceneSettings& settings) {
    if (!value.is_object()) return ctx_.ErrorAt("", "settings", "an object, got " + JsonTypeName(value));
    ctx_.objectPath = "";
    for (const auto& [sk, sv] : value.items()) {
        ctx_.field = "settings." + sk;
        if (sk == "ambient")
            FieldTraits<Color>::Parse(sv, settings.ambient, ctx_);
        else if (sk == "lightColor")
            FieldTraits<Color>::Parse(sv, settings.lightColor, ctx_);
        else if (sk == "clearColor")
            FieldTraits<Color>::Parse(sv, settings.clearColor, ctx_);
        else if (sk == "lightDirection")
            FieldTraits<Vec3>::Parse(sv, settings.lightDirection, ctx_);
        else
            ctx_.Error("one of ambient, lightColor, clearColor, lightDirection");
    }
}

std::optional<std::string> SceneLoader::CheckName(const Json* j, const std::string& parentPath) {
    if (!j || !j->is_string() || j->get_ref<const std::string&>().empty()) {
        ctx_.ErrorAt(parentPath.empty() ? "/" : parentPath, "name", "every object to have a non-empty name");
        return std::nullopt;
    }
    std::string name = j->get<std::string>();
    if (name.find('/') != std::string::npos) {
        ctx_.ErrorAt(parentPath + "/" + name, "name", "a name without '/'");
        return std::nullopt;
    }
    return name;
}

void SceneLoader::Attach(GameObject& parent, std::unique_ptr<GameObject> child) {
    // Not through AddChild: the tree is not in any scene yet, which must not hear of it.
    child->parent_ = &parent;
    parent.children_.push_back(std::move(child));
}

void SceneLoader::Own::Put(int k, const std::string& key, Json v) {
    if (k >= 0) {
        values[k] = std::move(v);
        present |= 1u << k;
    } else {
        unknown.emplace_back(key, std::move(v));
    }
}

bool SceneLoader::Own::HasUnknown(const std::string& key) const {
    for (const auto& [k, v] : unknown)
        if (k == key) return true;
    return false;
}

void SceneLoader::Own::Clear() {
    for (int k = 0; k < kKeys; ++k)
        if (Has(k)) Release(values[k]), values[k] = Json();
    present = 0;
    unknown.clear();
}

std::unique_ptr<GameObject> SceneLoader::BuildObject(Json& j, const std::string& parentPath, int depth) {
    if (!j.is_object()) {
        ctx_.ErrorAt(parentPath.empty() ? "/" : parentPath, "children", "an object, got " + JsonTypeName(j));
        return nullptr;
    }
    const auto nameIt = j.find("name");
    auto name = CheckName(nameIt == j.end() ? nullptr : &*nameIt, parentPath);
    if (!name) return nullptr;
    const std::string path = parentPath + "/" + *name;
    auto obj = std::make_unique<GameObject>(std::move(*name));
    Own own;
    for (auto& [key, value] : j.items()) own.Put(ObjectKey(key), key, std::move(value));
    ReadObject(*obj, path, own, depth);
    return obj;
}

void SceneLoader::ReadObject(GameObject& obj, const std::string& path, Own& own, int depth) {
    for (const auto& [key, value] : own.unknown) {
        ctx_.objectPath = path;
        ctx_.field = key;
        ctx_.Error("one of name, active, static, position, rotation, scale, note, components, children");
    }
    const auto find = [&](Own::Key k) { return own.Has(k) ? &own.values[k] : nullptr; };

    // Set directly rather than through the setters: the object is in no scene yet, and the
    // changes are counted once, when the tree joins one.
    auto readVec = [&](Own::Key key, Vec3& v) {
        if (const Json* j = find(key)) {
            ctx_.objectPath = path;
            ctx_.field = kObjectKeys[key];
            FieldTraits<Vec3>::Parse(*j, v, ctx_);
            return true;
        }
        return false;
    };
    Transform& t = obj.transform_;
    readVec(Own::kPosition, t.localPosition_);
    if (Vec3 euler{}; readVec(Own::kRotation, euler)) t.localRotation_ = Normalized(Quat::Euler(euler));
    readVec(Own::kScale, t.localScale_);
    if (const Json* it = find(Own::kActive)) {
        bool a = true;
        ctx_.objectPath = path;
        ctx_.field = "active";
        FieldTraits<bool>::Parse(*it, a, ctx_);
        obj.active_ = a;
    }
    if (const Json* it = find(Own::kStatic)) {
        bool s = false;
        ctx_.objectPath = path;
        ctx_.field = "static";
        FieldTraits<bool>::Parse(*it, s, ctx_);
        obj.isStatic = s;
    }
    if (const Json* it = find(Own::kComponents)) {
        if (!it->is_array()) {
            ctx_.ErrorAt(path, "components", "a list, got " + JsonTypeName(*it));
        } else {
            obj.components_.reserve(obj.components_.size() + it->size());
            for (std::size_t i = 0; i < it->size(); ++i) BuildComponent(obj, path, (*it)[i], i);
        }
    }
    if (Json* it = find(Own::kChildren)) {
        if (!it->is_array()) {
            ctx_.ErrorAt(path, "children", "a list, got " + JsonTypeName(*it));
        } else if (!it->empty() && depth >= kMaxDepth) {
            ctx_.ErrorAt(path, "children", "objects nested at most " + std::to_string(kMaxDepth) + " levels deep");
        } else {
            for (auto& c : *it)
                if (auto child = BuildObject(c, path, depth + 1)) Attach(obj, std::move(child));
        }
    }
}

// The object is not attached to its parent yet, so its own Path() would be short: the caller's
// path is the one the file names.
void SceneLoader::BuildComponent(GameObject& obj, const std::string& path, const Json& j, std::size_t index) {
    const std::string where = "components[" + std::to_string(index) + "]";
    if (!j.is_object()) return ctx_.ErrorAt(path, where, "a component object, got " + JsonTypeName(j));
    const auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string())
        return ctx_.ErrorAt(path, where + ".type", "the component's class name");
    const std::string& type = typeIt->get_ref<const std::string&>();
    const ComponentInfo* info = registry_.Find(type);
    if (!info) return ctx_.ErrorAt(path, where + ".type", "a known component class, got '" + type + "'");

    std::unique_ptr<Component> comp = info->create();
    comp->owner_ = &obj;
    comp->typeName_ = info->name;
    comp->executionOrder_ = info->executionOrder;
    Component* raw = comp.get();
    obj.components_.push_back(std::move(comp));

    for (const auto& [key, value] : j.items()) {
        if (key == "type" || key == "note") continue;
        ctx_.objectPath = path;
        ctx_.field.assign(type).append(".").append(key);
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
    // The poses were set without counting changes (Parse may run on another thread); the whole
    // tree counts as one change, now that it joins the scene.
    const unsigned long long stamp = ++Transform::changes_;
    for (GameObject* o : parsed.objects) o->transform_.stamp_ = stamp;
    scene_.AdoptRoots(std::move(parsed.roots));
    for (Component* c : parsed.components) scene_.RegisterComponent(c, false);
    scene_.AwakeAll(parsed.components);
}
