#pragma once
// Lets a door be seen to swing: the DoorManager on the same object still jumps to its new pose
// at once (its flag and pose are the game's state), and this turns the door's parts, its
// children, back to where the old pose had them and eases them into place over a moment. Only
// what is drawn moves; nothing reads it. A door that is already open when the scene starts (a
// continued game) does not swing.
#include <utility>
#include <vector>

#include "navigation/DoorManager.h"
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class DoorSwing : public Component {
public:
    float seconds = 0.45f;  // scene-configured: how long the swing takes

    void Update() override;
    void OnDestroy() override { Settle(); }
    bool Swinging() const { return remaining > 0; }

private:
    void Settle();  // the parts back at rest
    void Apply(float e);

    Ref<DoorManager> door;
    bool known = false;
    bool wasOpen = false;
    float remaining = 0;
    Quat fromRotation;  // the parts' offset at the start of the swing, in the door's space
    Vec3 fromPosition{};
    std::vector<std::pair<Ref<GameObject>, std::pair<Vec3, Quat>>> rest;
};
