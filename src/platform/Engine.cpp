#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>

#include "platform/services/AdService.h"
#include "platform/audio/AudioBackend.h"
#include "platform/objects/Camera.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/EventSystem.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/services/ShareSheet.h"
#include "platform/objects/Time.h"

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      screenW_(options_.screenWidth),
      screenH_(options_.screenHeight),
      events_(std::make_unique<EventSystem>()),
      registry_(std::make_unique<ComponentRegistry>()) {
    assert(current_ == nullptr && "only one engine may exist at a time");
    current_ = this;
    Time::Reset();
    RegisterPlatformComponents(*registry_);
}

Engine::~Engine() {
    routines_.clear();
    roots_.clear();
    persistent_.clear();
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no engine is running");
    return *current_;
}

PreferenceStore& Engine::prefs() {
    if (!prefs_) {
        ownPrefs_ = std::make_unique<PreferenceStore>();  // in memory until a path is given
        prefs_ = ownPrefs_.get();
    }
    return *prefs_;
}

AudioBackend& Engine::audio() {
    if (!audio_) {
        ownAudio_ = std::make_unique<SilentAudioBackend>();
        audio_ = ownAudio_.get();
    }
    return *audio_;
}

AdService& Engine::ads() {
    if (!ads_) ads_ = std::make_unique<StandInAdService>();
    return *ads_;
}
void Engine::SetAds(std::unique_ptr<AdService> ads) { ads_ = std::move(ads); }

ShareSheet& Engine::share() {
    if (!share_) share_ = std::make_unique<ClipboardShareSheet>();
    return *share_;
}
void Engine::SetShare(std::unique_ptr<ShareSheet> share) { share_ = std::move(share); }

GameObject* Engine::CreateObject(const std::string& name, GameObject* parent) {
    NoteStructureChange();
    auto obj = std::make_unique<GameObject>(name);
    if (parent) return parent->AddChild(std::move(obj));
    roots_.push_back(std::move(obj));
    return roots_.back().get();
}

GameObject* Engine::CreatePersistentObject(const std::string& name) {
    NoteStructureChange();
    auto obj = std::make_unique<GameObject>(name);
    obj->persistentRoot_ = true;
    persistent_.push_back(std::move(obj));
    return persistent_.back().get();
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    destroyObjects_.emplace_back(object);
    // Routines of the whole subtree end now, not only the object's own: a child's routine due
    // later in this frame must not run on an object that is on its way out.
    CancelRoutinesUnder(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->pendingDestroy_) return;
    component->pendingDestroy_ = true;
    destroyComponents_.emplace_back(component);
    for (auto& r : routines_)
        if (r->owner.get() == component) r->cancelled = true;
}

namespace {
GameObject* FindIn(const std::vector<std::unique_ptr<GameObject>>& roots, const std::string& path) {
    if (path.empty() || path[0] != '/') return nullptr;
    std::vector<std::string> parts;
    std::stringstream ss(path.substr(1));
    for (std::string part; std::getline(ss, part, '/');) parts.push_back(part);
    if (parts.empty()) return nullptr;
    GameObject* cur = nullptr;
    for (const auto& r : roots)
        if (r->name() == parts[0] && !r->pendingDestroy()) {
            cur = r.get();
            break;
        }
    for (std::size_t i = 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
    return cur;
}

void Walk(GameObject& o, const std::function<void(GameObject&)>& f) {
    f(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], f);
}
}  // namespace

GameObject* Engine::Find(const std::string& path) const {
    if (GameObject* o = FindIn(roots_, path)) return o;
    return FindIn(persistent_, path);
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& f) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], f);
    for (std::size_t i = 0; i < persistent_.size(); ++i) Walk(*persistent_[i], f);
}

Camera* Engine::MainCamera() const {
    Camera* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (found || !o.activeInHierarchy()) return;
        if (auto* c = o.GetComponent<Camera>(); c && c->enabled) found = c;
    });
    return found;
}

// --- scenes ----------------------------------------------------------------------------------

void Engine::RequestSceneLoad(const std::string& name) { pendingScene_ = name; }

bool Engine::LoadSceneNow(const std::string& name) {
    assert(!inFrame_ && "scene loaded during a frame; request it and let the frame boundary load it");
    std::string file = options_.assetsDir + "/scenes/" + name + ".json";
    for (const auto& dir : options_.sceneDirs)
        if (std::ifstream probe(dir + "/" + name + ".json"); probe) {
            file = dir + "/" + name + ".json";
            break;
        }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        loadErrors_ = {file + ": cannot open the scene file"};
        for (const auto& e : loadErrors_) Log::Error("SceneLoader : " + e);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    return ReplaceScene(name, &text, file);
}

bool Engine::LoadSceneFromText(const std::string& name, const std::string& jsonText, const std::string& file) {
    return ReplaceScene(name, &jsonText, file);
}

bool Engine::ReplaceScene(const std::string& name, const std::string* text, const std::string& file) {
    // Parse and validate the whole file before the old scene goes, so a bad file leaves it intact.
    SceneLoader loader(*this, file);
    auto parsed = loader.Parse(*text);
    if (!parsed) {
        loadErrors_ = loader.errors();
        for (const auto& e : loadErrors_) Log::Error("SceneLoader : " + e);
        return false;
    }
    loadErrors_.clear();
    UnloadScene();
    sceneName_ = name;
    settings_ = parsed->settings;
    loader.Instantiate(std::move(*parsed));
    NoteStructureChange();
    return true;
}

void Engine::UnloadScene() {
    for (auto& r : roots_) CancelRoutinesUnder(r.get());
    // Released with their scene, which still exists: left for the next pass, their locals (an
    // input lock's hold) would be finalised in the next scene's first frame and act on it. Inside
    // a frame the routine running now may be one of them, so there they wait for the pass's end.
    if (!inFrame_) std::erase_if(routines_, [](const auto& r) { return r->cancelled; });
    std::vector<std::unique_ptr<GameObject>> old;
    old.swap(roots_);
    for (auto& r : old)
        Walk(*r, [](GameObject& o) {
            for (auto& c : o.components()) c->OnDestroy();
        });
    old.clear();
    Compact();
}

// --- components and routines -----------------------------------------------------------------

void Engine::RegisterComponent(Component* c, bool awakeNow) {
    c->sequence_ = nextSequence_++;
    if (!c->typeName_.empty() || registry_->Find(c) != nullptr) {
        if (const auto* info = registry_->Find(c)) {
            c->typeName_ = info->name;
            c->executionOrder_ = info->executionOrder;
        }
    }
    components_.emplace_back(c);
    if (awakeNow) {
        c->awoken_ = true;
        c->Awake();
    }
}

void Engine::AwakeAll(const std::vector<Component*>& created) {
    std::vector<Ref<Component>> refs(created.begin(), created.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
}

void Engine::AdoptRoutine(Component* owner, Routine routine) {
    auto r = std::make_unique<Running>();
    r->owner = owner;
    r->routine = std::move(routine);
    routines_.push_back(std::move(r));
}

void Engine::CancelRoutinesUnder(GameObject* object) {
    for (auto& r : routines_) {
        Component* c = r->owner.get();
        if (!c) continue;
        for (GameObject* o = c->gameObject(); o; o = o->parent())
            if (o == object) {
                r->cancelled = true;
                break;
            }
    }
}

size_t Engine::RunningRoutineCount() const {
    size_t n = 0;
    for (const auto& r : routines_)
        if (!r->cancelled && r->owner && !r->routine.Done()) ++n;
    return n;
}

// --- the frame -------------------------------------------------------------------------------

void Engine::Frame(float dt) {
    inFrame_ = true;
    Time::Advance(dt);
    input_.BeginFrame();
    StartPass();
    events_->Dispatch(*this, input_.TakePointerEvents());
    PointerOverPass();
    UpdatePass();
    RoutinePass();
    inFrame_ = false;
    EndOfFrame();
}

namespace {
// Enabled, and every object up to the root active and not on its way out: a destroyed parent
// takes its children with it at the frame's end, so they stop running when it does.
bool Runnable(const Component* c) {
    if (!c || !c->enabled) return false;
    for (const GameObject* o = c->gameObject(); o; o = o->parent())
        if (!o->activeSelf() || o->pendingDestroy()) return false;
    return true;
}
}  // namespace

void Engine::StartPass() {
    std::vector<Component*> due;
    for (auto& r : components_)
        if (Component* c = r.get(); c && c->awoken_ && !c->started_ && Runnable(c)) due.push_back(c);
    std::stable_sort(due.begin(), due.end(), [](const Component* a, const Component* b) {
        return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                         : a->sequence_ < b->sequence_;
    });
    std::vector<Ref<Component>> refs(due.begin(), due.end());
    // An earlier Start may have deactivated or destroyed a later one's object.
    for (auto& r : refs)
        if (Component* c = r.get(); c && !c->started_ && Runnable(c)) {
            c->started_ = true;
            c->Start();
        }
}

void Engine::UpdatePass() {
    // Index loop: components added during the pass are appended and wait for their Start.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c && c->started_ && Runnable(c)) c->Update();
    }
}

void Engine::PointerOverPass() {
    GameObject* over = events_->PointerOverObject(*this);
    if (!over) return;
    Ref<GameObject> ref(over);
    std::vector<Ref<Component>> comps;
    for (auto& c : over->components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && ref && c->started_ && Runnable(c)) c->OnPointerOver();
}

void Engine::RoutinePass() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Running* r = routines_[i].get();
        Component* owner = r->owner.get();
        if (r->cancelled || !owner || owner->gameObject()->pendingDestroy() ||
            !owner->gameObject()->activeInHierarchy()) {
            r->cancelled = true;
            continue;
        }
        if (r->routine.Due()) r->routine.Resume();
    }
    std::erase_if(routines_, [](const auto& r) { return r->cancelled || r->routine.Done() || !r->owner; });
}

void Engine::DestroyNow(GameObject* object) {
    CancelRoutinesUnder(object);
    Walk(*object, [](GameObject& o) {
        for (auto& c : o.components()) c->OnDestroy();
    });
    if (GameObject* p = object->parent()) {
        p->DetachChild(object).reset();
    } else {
        for (auto* list : {&roots_, &persistent_}) {
            auto it = std::find_if(list->begin(), list->end(), [&](const auto& o) { return o.get() == object; });
            if (it != list->end()) {
                list->erase(it);
                break;
            }
        }
    }
}

void Engine::EndOfFrame() {
    if (!destroyComponents_.empty() || !destroyObjects_.empty()) NoteStructureChange();
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    for (auto& r : comps)
        if (Component* c = r.get()) {
            c->OnDestroy();
            c->gameObject()->RemoveComponent(c);
        }
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();
    for (auto& r : objs)
        if (GameObject* o = r.get()) DestroyNow(o);
    std::erase_if(routines_, [](const auto& r) { return !r->owner; });

    if (pendingScene_) {
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        if (!LoadSceneNow(name)) fatal_ = true;
    }
    Compact();
}

void Engine::Compact() {
    std::erase_if(components_, [](const Ref<Component>& r) { return !r; });
}
