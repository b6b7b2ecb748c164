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
#include <type_traits>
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
    // The base Update and LateUpdate note that the type has none, so that the frame passes stop
    // visiting it (see NoteType); an override never calls them.
    virtual void Update() { noUpdate_ = true; }
    virtual void OnPointerOver() {}
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    template <typename T>
    T* GetComponent() const;

    // Runs the routine's first stage now; later stages follow on the frame loop.
    void StartCoroutine(Routine routine);

    bool enabled = true;

    // Tells the frame passes, before it starts, which of Update and LateUpdate a T has, so that
    // they never visit it for the others. Where the type is not known, a component is visited
    // until the base version has run once.
    template <typename T>
    void NoteType() {
        // Named through Component only when T declares neither; a private override is not nameable here.
        noUpdate_ = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
        noLateUpdate_ = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
    }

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
    bool noUpdate_ = false, noLateUpdate_ = false;
    long long sequence_ = 0;
    // Whether every object up to the root is active and not being destroyed, as of the scene's
    // structure version runVersion_ (the frame passes ask it for every component they visit).
    mutable unsigned long long runVersion_ = ~0ull;
    mutable bool runHierarchy_ = false;
};

#include "platform/objects/GameObject.h"

template <typename T>
T* Component::GetComponent() const {
    return owner_->template GetComponent<T>();
}
