#pragma once
// Walks a character with the movement axes ("Horizontal", "Vertical") relative to its own right
// and forward directions, and pulls it down with a constant gravity. The move vector is not
// normalised: both axes at full walk diagonally at sqrt(2) x speed.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class CharacterController;
class ComponentRegistry;

class PlayerMovement : public Component {
public:
    // --- scene-configured ---
    Ref<CharacterController> controller;
    float speed = 5.0f;      // units per second
    float gravity = -15.0f;  // units per second squared

    Vec3 currentVelocity() const { return velocity; }

    static void Register(ComponentRegistry& registry);

private:
    void Update() override;

    // Only the vertical component changes; it keeps growing downward, and the controller's
    // collisions stop each downward move while the character stands on something.
    Vec3 velocity{0, 0, 0};
    [[maybe_unused]] bool isGrounded = false;  // declared for scene tools; no step reads or writes it
};
