#pragma once
// Moves a capsule (treated as an upright box of its radius and height) and slides it along the
// enabled box colliders it would enter, one axis at a time.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class CharacterController : public Component {
public:
    float radius = 0.3f;
    float height = 1.8f;
    Vec3 center{0, 0.9f, 0};

    // Returns true when the move was blocked below (standing on something).
    bool Move(Vec3 displacement);
    bool isGrounded() const { return grounded_; }

private:
    bool grounded_ = false;
};
