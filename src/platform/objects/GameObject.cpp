/*
 * Keeps the scene tree: a parent owns its children and components, while parent_ and owner_ only
 * point back. Changes of name, active flag or parent are reported through NoteStructureChange,
 * because cached activeInHierarchy answers hold for a single structure version. The scene is
 * fetched with TryGet, so a tree also works without one.
 */
#include "platform/objects/GameObject.h"

#include <algorithm>

#include "platform/objects/Component.h"
#include "platform/objects/Scene.h"

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // Children first, then own components, so that nothing outlives what it hangs on.
    children_.clear();
    // All lifetimes expire before the first component is deleted, so no sibling is still marked
    // alive while the others go.
    for (auto& c : components_) c->LifetimeOf().Expire();
    components_.clear();
    life_.Expire();
}

bool GameObject::activeInHierarchy() const {
    // Asked for every object of a walk, every frame: kept until the scene's structure changes,
    // which every change of an active flag or a parent is.
    const Scene* scene = Scene::TryGet();
    // Without a scene there is no version to check a cached answer against, so the parents are
    // walked each time.
    if (!scene) {
        for (const GameObject* o = this; o; o = o->parent_)
            if (!o->active_) return false;
        return true;
    }
    if (activeVersion_ != scene->structureVersion()) {
        activeHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy());
        activeVersion_ = scene->structureVersion();
    }
    return activeHierarchy_;
}

void GameObject::SetName(std::string n) {
    name_ = std::move(n);
    if (Scene* e = Scene::TryGet()) e->NoteStructureChange();  // lookups by name keep their answers until then
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    // Must be read before the flag changes, as routines are cancelled only if the object really
    // was active. The call may also cache the old answer, which the NoteStructureChange after the
    // write makes stale.
    const bool wasActive = activeInHierarchy();
    active_ = active;
    if (Scene* e = Scene::TryGet()) {
        e->NoteStructureChange();
        if (wasActive && !active) e->CancelRoutinesUnder(this);
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name_ == childName && !c->pendingDestroy_) return c.get();
    return nullptr;
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (Scene* e = Scene::TryGet()) e->NoteStructureChange();
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// Ownership passes to the caller, and dropping the result deletes the subtree. Anything but a
// direct child gives null and changes nothing.
std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    if (Scene* e = Scene::TryGet()) e->NoteStructureChange();
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, bool awakeNow) {
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Registration comes last, so that code it runs can already use gameObject() and find the
    // component on its object.
    if (Scene* e = Scene::TryGet()) e->RegisterComponent(raw, awakeNow);
    return raw;
}

void GameObject::RemoveComponent(Component* c) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    (*it)->LifetimeOf().Expire();
    components_.erase(it);
}

std::string GameObject::Path() const {
    std::string p = "/" + name_;
    for (const GameObject* o = parent_; o; o = o->parent_) p = "/" + o->name_ + p;
    return p;
}

bool GameObject::persistent() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    // Only the root's flag counts; one set on a child has no effect here.
    return o->persistentRoot_;
}

bool GameObject::IsPendingDestroy(const Component* c) { return c->pendingDestroy_; }
