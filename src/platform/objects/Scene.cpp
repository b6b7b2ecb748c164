/*
 * Keeps the live object tree, decides which components may run, and takes them through the frame
 * pass by pass. Caches such as the typed lists, the run flags and the start candidates carry the
 * structureVersion_ they were built at and are rebuilt on the next use after it changes. A
 * component enters through RegisterComponent, waits in unstarted_, and joins the update lists only
 * after StartPass has called its Start. Destruction has two steps: Destroy marks and cancels
 * routines, DestroyPending calls OnDestroy and frees. Callbacks may change the tree, so the passes
 * loop by index or over Refs.
 */
#include "platform/objects/Scene.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "platform/audio/AudioBackend.h"
#include "platform/objects/Camera.h"

Scene::Scene(int screenWidth, int screenHeight) : screenW_(screenWidth), screenH_(screenHeight) {
    assert(current_ == nullptr && "only one scene may exist at a time");
    current_ = this;
}

Scene::~Scene() {
    // Runs while current_ is still set, so destructors of objects and of routine locals can still
    // reach this scene through TryGet().
    Clear();
    current_ = nullptr;
}

// A destroyed parent takes its children with it at the frame's end, so they stop running when
// it does.
bool Scene::HierarchyRuns(const GameObject* o) const {
    // The recursion also stores the answer in the ancestors it reaches, so a sibling asked next
    // stops at the shared parent instead of climbing to the root again.
    if (o->runVersion_ != structureVersion_) {
        o->runHierarchy_ = o->activeSelf() && !o->pendingDestroy() && (!o->parent() || HierarchyRuns(o->parent()));
        o->runVersion_ = structureVersion_;
    }
    return o->runHierarchy_;
}

bool Scene::Runnable(const Component* c) const {
    // enabled is read on every call and kept out of the cached flag, because switching it does not
    // change structureVersion_.
    if (!c || !c->enabled) return false;
    if (c->runVersion_ != structureVersion_) {
        c->runHierarchy_ = HierarchyRuns(c->gameObject());
        c->runVersion_ = structureVersion_;
    }
    return c->runHierarchy_;
}

// The reference stays valid, as unordered_map entries do not move, but the next call for the same
// type after a structure change refills the list under anyone still iterating it. The pointers are
// raw, so a list must not be kept across a destruction.
const std::vector<Component*>& Scene::Typed(std::type_index type, bool (*is)(const Component*)) const {
    TypedList& t = typed_[type];
    if (t.version != structureVersion_) {
        t.list.clear();
        ForEachObject([&](GameObject& o) {
            for (const auto& c : o.components())
                if (is(c.get())) t.list.push_back(c.get());
        });
        t.version = structureVersion_;
    }
    return t.list;
}

void Scene::Clear() {
    NoteStructureChange();
    unstarted_.clear();
    startCandidates_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    // Dropping a Routine destroys its coroutine frame and the locals in it; this must come while
    // the objects those locals may point to still exist.
    routines_.clear();
    roots_.clear();
    persistent_.clear();
}

Scene& Scene::Get() {
    assert(current_ && "no scene exists");
    return *current_;
}

AudioBackend& Scene::audio() {
    if (!audio_) {
        // SetAudio swaps only the pointer, so a reference handed out before it still leads to this
        // silent backend, which ownAudio_ keeps alive.
        ownAudio_ = std::make_unique<SilentAudioBackend>();
        audio_ = ownAudio_.get();
    }
    return *audio_;
}

std::optional<std::string> Scene::TakeLoadRequest() {
    std::optional<std::string> out = std::move(pendingLoad_);
    // A moved-from optional still holds a value, so without the reset the next call would report
    // another load request.
    pendingLoad_.reset();
    return out;
}

// --- objects ---------------------------------------------------------------------------------

GameObject* Scene::CreateObject(const std::string& name, GameObject* parent) {
    NoteStructureChange();
    auto obj = std::make_unique<GameObject>(name);
    if (parent) return parent->AddChild(std::move(obj));
    roots_.push_back(std::move(obj));
    // The vector may reallocate as roots are added, but the object itself stays put, so callers
    // can hold this pointer for as long as the object lives.
    return roots_.back().get();
}

GameObject* Scene::CreatePersistentObject(const std::string& name) {
    NoteStructureChange();
    auto obj = std::make_unique<GameObject>(name);
    obj->persistentRoot_ = true;
    persistent_.push_back(std::move(obj));
    return persistent_.back().get();
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy_) return;
    object->pendingDestroy_ = true;
    NoteStructureChange();  // its components stop running at once
    // Held as a Ref: if a parent marked in the same frame is freed first, this entry reads as null
    // and DestroyPending passes over it.
    destroyObjects_.emplace_back(object);
    // Routines of the whole subtree end now, not only the object's own: a child's routine due
    // later in this frame must not run on an object that is on its way out.
    CancelRoutinesUnder(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->pendingDestroy_) return;
    // Runnable looks at the marks of objects, not of components, so the component's passes go on
    // until DestroyPending removes it; only its routines end now.
    component->pendingDestroy_ = true;
    destroyComponents_.emplace_back(component);
    for (auto& r : routines_)
        if (r->owner.get() == component) r->cancelled = true;
}

namespace {
// "/A/B" splits into A and B: A must be a root, B is then looked up with FindChild. "/" gives no
// parts and finds nothing. Only the first live root named A is followed, so a second A that has
// the B is not tried.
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
    // The size and the child are fetched anew each step, so f may append children to o; they are
    // visited too.
    for (std::size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], f);
}

}  // namespace

GameObject* Scene::Find(const std::string& path) const {
    if (GameObject* o = FindIn(roots_, path)) return o;
    return FindIn(persistent_, path);
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& f) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], f);
    for (std::size_t i = 0; i < persistent_.size(); ++i) Walk(*persistent_[i], f);
}

Camera* Scene::MainCamera() const {
    // If an object's first camera is disabled, a second one on that object is not used either, and
    // the search goes on to the next object.
    for (Component* c : ComponentsOf<Camera>()) {
        GameObject* o = c->gameObject();
        // An object's first camera speaks for it.
        if (o->activeInHierarchy() && o->GetComponent<Camera>() == c && c->enabled) return static_cast<Camera*>(c);
    }
    return nullptr;
}

// --- components and routines -----------------------------------------------------------------

void Scene::RegisterComponent(Component* c, bool awakeNow) {
    // Creation order: it breaks ties between equal execution orders in StartPass and sorts the
    // update lists.
    c->sequence_ = nextSequence_++;
    std::string name;
    int order = 0;
    // typeid sees the real type only once c is fully constructed, so registering from a Component
    // constructor would look up the wrong one. A type that is not described keeps the name and
    // order it already has.
    if (types_ && types_->Describe(typeid(*c), name, order)) {
        c->typeName_ = std::move(name);
        c->executionOrder_ = order;
    }
    unstarted_.emplace_back(c);
    NoteStructureChange();
    // When false, AwakeAll must follow; until then StartPass passes the component over because
    // awoken_ is unset.
    if (awakeNow) {
        c->awoken_ = true;
        c->Awake();
    }
}

void Scene::AwakeAll(const std::vector<Component*>& created) {
    // One Awake may destroy a component further down the list, so Refs are walked, not the raw
    // pointers.
    std::vector<Ref<Component>> refs(created.begin(), created.end());
    for (auto& r : refs)
        if (Component* c = r.get(); c && !c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
}

void Scene::AdoptRoutine(Component* owner, Routine routine) {
    // Allocated on its own so that its address holds when a resumed routine starts another one and
    // routines_ grows during RoutinePass.
    auto r = std::make_unique<Running>();
    r->owner = owner;
    r->routine = std::move(routine);
    routines_.push_back(std::move(r));
}

void Scene::CancelRoutinesUnder(GameObject* object) {
    for (auto& r : routines_) {
        Component* c = r->owner.get();
        if (!c) continue;
        for (GameObject* o = c->gameObject(); o; o = o->parent())
            if (o == object) {
                // Only marked, not erased: the caller may be a routine that RoutinePass is
                // resuming, and its frame must not be destroyed under it.
                r->cancelled = true;
                break;
            }
    }
}

size_t Scene::RunningRoutineCount() const {
    size_t n = 0;
    for (const auto& r : routines_)
        if (!r->cancelled && r->owner && !r->routine.Done()) ++n;
    return n;
}

void Scene::AdoptRoots(std::vector<std::unique_ptr<GameObject>> roots) {
    NoteStructureChange();
    for (auto& r : roots) roots_.push_back(std::move(r));
}

// --- passes ----------------------------------------------------------------------------------

void Scene::StartPass() {
    if (startVersion_ != structureVersion_) {
        // Dropping the dead entries first is what lets the loop below dereference each Ref
        // unchecked.
        std::erase_if(unstarted_, [](const Ref<Component>& r) { return !r || r->started_; });
        startCandidates_.clear();
        for (auto& r : unstarted_)
            if (HierarchyRuns(r->gameObject())) startCandidates_.push_back(r);
        startVersion_ = structureVersion_;
    }
    due_.clear();
    for (auto& r : startCandidates_)
        if (Component* c = r.get(); c && c->awoken_ && !c->started_ && Runnable(c)) due_.push_back(c);
    if (due_.empty()) return;
    std::stable_sort(due_.begin(), due_.end(), [](const Component* a, const Component* b) {
        // Lower order first, then older first: (order 0, sequence 5), (-10, 9), (0, 2) start as 9,
        // 2, 5.
        return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                        : a->sequence_ < b->sequence_;
    });
    // A component created by one of these Starts is not in this snapshot and waits for a later
    // StartPass.
    std::vector<Ref<Component>> refs(due_.begin(), due_.end());
    due_.clear();
    // An earlier Start may have deactivated or destroyed a later one's object.
    for (auto& r : refs)
        if (Component* c = r.get(); c && !c->started_ && Runnable(c)) {
            c->started_ = true;
            c->Start();
        }
    // The started join the update lists in creation order, which is the order those run in.
    const auto bySequence = [](const Ref<Component>& a, const Ref<Component>& b) {
        return a.get()->sequence_ < b.get()->sequence_;
    };
    for (const bool late : {false, true}) {
        auto* list = late ? &lateUpdaters_ : &updaters_;
        // bySequence dereferences its Refs, so dead ones have to go before the sort and merge.
        std::erase_if(*list, [](const Ref<Component>& r) { return !r; });
        const auto old = static_cast<std::ptrdiff_t>(list->size());
        for (auto& r : refs)
            if (r && r->started_ && !(late ? r->noLateUpdate_ : r->noUpdate_)) list->push_back(r);
        // The old part is already in order, so only the newcomers are sorted and then merged in:
        // 1, 4, 7 with 5, 2 appended becomes 1, 4, 7, 2, 5 and then 1, 2, 4, 5, 7.
        std::sort(list->begin() + old, list->end(), bySequence);
        std::inplace_merge(list->begin(), list->begin() + old, list->end(), bySequence);
    }
    // Components that an earlier Start made unable to run are not started, so they stay in the
    // lists and get their turn once they can run again.
    const auto gone = [](const Ref<Component>& r) { return !r || r->started_; };
    std::erase_if(startCandidates_, gone);
    std::erase_if(unstarted_, gone);
}

void Scene::RunPass(std::vector<Ref<Component>>& list, void (Component::*method)(), bool Component::*empty) {
    // Index loop, though the list only grows in the start pass. A component whose method turned
    // out to be the empty base one leaves the list.
    bool drop = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (c && c->started_ && Runnable(c)) {
            (c->*method)();
            drop |= c->*empty;
        }
    }
    // Done after the loop, since erasing inside it would shift the next component into the current
    // slot and skip it.
    if (drop) std::erase_if(list, [empty](const Ref<Component>& r) { return !r || (*r).*empty; });
}

void Scene::UpdatePass() { RunPass(updaters_, &Component::Update, &Component::noUpdate_); }

void Scene::LateUpdatePass() { RunPass(lateUpdaters_, &Component::LateUpdate, &Component::noLateUpdate_); }

void Scene::PointerOverPass(GameObject* over) {
    if (!over) return;
    Ref<GameObject> ref(over);
    // A callback may add components to the object, or destroy it, so the list is copied as Refs
    // and both object and component are checked before each call.
    std::vector<Ref<Component>> comps;
    for (auto& c : over->components()) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (Component* c = r.get(); c && ref && c->started_ && Runnable(c)) c->OnPointerOver();
}

void Scene::RoutinePass() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Running* r = routines_[i].get();
        Component* owner = r->owner.get();
        if (r->cancelled || !owner || owner->gameObject()->pendingDestroy() ||
            !owner->gameObject()->activeInHierarchy()) {
            // Cancelling is final: an object that is active again later does not get its routine
            // back. Disabling only the component does not end it, as enabled is not checked here.
            r->cancelled = true;
            continue;
        }
        // A routine started during this pass is appended and reached by this loop, but its wait
        // asks for frameCount() + 1 at the earliest, so it is not due yet.
        if (r->routine.Due()) r->routine.Resume();
    }
    std::erase_if(routines_, [](const auto& r) { return r->cancelled || r->routine.Done() || !r->owner; });
}

void Scene::DestroyNow(GameObject* object) {
    // Destroy cancelled the routines that existed when the object was marked; this catches those
    // started since.
    CancelRoutinesUnder(object);
    // OnDestroy runs over the whole subtree, parents first, before anything is freed, so a
    // component can still reach its parent and children there.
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

void Scene::DestroyPending() {
    // Destroy(Component*) noted no change itself, and without one Compact would return early and
    // leave the dead Refs in the lists.
    if (!destroyComponents_.empty() || !destroyObjects_.empty()) NoteStructureChange();
    // Moved to a local so that an OnDestroy calling Destroy does not grow the vector being walked.
    // A component marked that way waits for the next call, while an object marked in this loop is
    // still taken below.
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
}

void Scene::Unload(bool inFrame) {
    for (auto& r : roots_) CancelRoutinesUnder(r.get());
    // Released with their scene, which still exists: left for the next pass, their locals (an
    // input lock's hold) would be finalised in the next scene's first frame and act on it. Inside
    // a frame the routine running now may be one of them, so there they wait for the pass's end.
    if (!inFrame) std::erase_if(routines_, [](const auto& r) { return r->cancelled; });
    NoteStructureChange();
    std::vector<std::unique_ptr<GameObject>> old;
    // roots_ is empty while OnDestroy runs, so Find no longer sees the old objects, and a root
    // created there lands in the new list and survives the unload.
    old.swap(roots_);
    for (auto& r : old)
        Walk(*r, [](GameObject& o) {
            for (auto& c : o.components()) c->OnDestroy();
        });
    old.clear();
    Compact();
}

void Scene::Compact() {
    // Components only go with a structure change; an unchanged frame need not look at them all.
    if (compactedAt_ == structureVersion_) return;
    // Starts at 0 while structure versions start at 1, so the first call does sweep.
    compactedAt_ = structureVersion_;
    const auto dead = [](const Ref<Component>& r) { return !r; };
    std::erase_if(updaters_, dead);
    std::erase_if(lateUpdaters_, dead);
    std::erase_if(unstarted_, dead);
    std::erase_if(startCandidates_, dead);
}
