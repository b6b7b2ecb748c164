#pragma once
// Base of every tap target: a tap on the object's box collider calls OnTap, and the collider is
// enabled only while the camera stands at EnableCameraPositionName. The collider's state is
// decided once per change of camera position, so whatever else changes it in between stays.
#include <optional>
#include <string>

#include "platform/objects/BoxCollider.h"
#include "platform/objects/Component.h"

class TapCollider : public Component {
public:
    std::string EnableCameraPositionName;  // scene-configured

    void Start() override;
    void Update() override;

protected:
    // Called on a completed tap (press and release on this object's enabled collider).
    virtual void OnTap() {}
    void ChangeAbleCollider();
    // The camera manager's current position name; absent without a manager.
    static std::optional<std::string> CurrentPosition();
    bool AtOwnPosition() const;

    Ref<BoxCollider> myBoxCollider;
    std::optional<std::string> currentPlaceName = std::string();
};
