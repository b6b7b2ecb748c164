#pragma once
// Base of everything attached to a scene object. The engine calls, in this order:
//   Awake()         once, when the component is created (after a scene file's fields are set);
//   Start()         once, before the first Update, in the first frame its object is active;
//   Update()        every frame while enabled and its object is active;
//   OnPointerOver() every frame the pointer rests over its object's enabled box collider;
//   LateUpdate()    every frame like Update(), after every Update and routine stage of the frame
//                   (for what must follow where others moved things this frame);
//   OnDestroy()     when it is destroyed (deferred to the end of the frame).
#include <string>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/objects/Routine.h"

class GameObject;
class Transform;

class Component {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnPointerOver() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    template <typename T>
    T* GetComponent() const;

    // Runs the routine's first stage now; later stages follow on the frame loop.
    void StartCoroutine(Routine routine);

    bool enabled = true;

    Lifetime& LifetimeOf() { return life_; }
    // Registered type name ("CameraManager"); empty for unregistered engine helpers.
    const std::string& TypeName() const { return typeName_; }
    // Lower runs earlier in a frame's start pass; file order among equals.
    int ExecutionOrder() const { return executionOrder_; }
    // Destroy was called on it; it goes at the end of the frame.
    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneLoader;
    GameObject* owner_ = nullptr;
    Lifetime life_;
    std::string typeName_;
    int executionOrder_ = 0;
    bool awoken_ = false;
    bool started_ = false;
    bool pendingDestroy_ = false;
    long long sequence_ = 0;
    // Whether every object up to the root is active and not being destroyed, as of the scene's
    // structure version runVersion_ (the frame passes ask it for every component every frame).
    mutable unsigned long long runVersion_ = ~0ull;
    mutable bool runHierarchy_ = false;
};

#include "platform/objects/GameObject.h"

template <typename T>
T* Component::GetComponent() const {
    return owner_->template GetComponent<T>();
}
