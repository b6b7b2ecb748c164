#pragma once
// A door, lid or panel with a closed ("Before") and an open ("After") pose relative to its
// parent. Every frame it takes the pose its flag names; there is no animation.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class DoorManager : public Component {
public:
    Vec3 BeforePosition{};
    Vec3 BeforeRotation{};  // Euler degrees
    Vec3 AfterPosition{};
    Vec3 AfterRotation{};
    bool doorOpen = false;

    void Start() override;
    void Update() override;

    bool getDoorOpen() const { return doorOpen; }
    // The pose follows on the door's next frame.
    void setDoorOpen(bool isDoor) { doorOpen = isDoor; }
};
