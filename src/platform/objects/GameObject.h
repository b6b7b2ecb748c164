#pragma once
// A node of the scene graph: a name, an active flag, ordered children, a transform and owned
// components. Objects are created by scene files or the engine and destroyed only through
// Scene::Destroy, which is deferred to the end of the frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/objects/Transform.h"

class Component;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n);

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Deactivating ends the routines of every component in this subtree.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* GetChild(int index) const;
    GameObject* FindChild(const std::string& childName) const;  // direct child by name
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Adds a component; with an engine running it is registered and awoken at once.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->template NoteType<T>();
        AddComponent(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> c, bool awakeNow = true);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsPendingDestroy(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsPendingDestroy(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void RemoveComponent(Component* c);  // immediate; the engine calls it at the frame boundary

    // "/Root/Child/Leaf"
    std::string Path() const;

    Lifetime& LifetimeOf() { return life_; }
    bool pendingDestroy() const { return pendingDestroy_; }
    bool persistent() const;  // lives outside the scenes (fader, ad overlay)

    // Geometry that never moves (walls, furniture); renderers may batch it.
    bool isStatic = false;

private:
    friend class Scene;
    friend class SceneLoader;
    static bool IsPendingDestroy(const Component* c);

    std::string name_;
    bool active_ = true;
    bool pendingDestroy_ = false;
    bool persistentRoot_ = false;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    Lifetime life_;
    // Active up to the root and not on its way out, as of the scene's structure version
    // runVersion_; children ask their parent's, so a changed tree is climbed once, not per component.
    mutable unsigned long long runVersion_ = ~0ull;
    mutable bool runHierarchy_ = false;
    mutable unsigned long long activeVersion_ = ~0ull;  // activeInHierarchy's, likewise
    mutable bool activeHierarchy_ = false;
};
