#pragma once
// A box in the object's local space that receives taps and blocks character movement while it
// is enabled and its object is active.
#include <optional>

#include "platform/objects/Camera.h"
#include "platform/objects/Component.h"

class BoxCollider : public Component {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    // Distance along the ray to the box, if the ray hits it.
    std::optional<float> Raycast(const Ray& ray) const;
    Vec3 WorldCenter() const;
    // World-space axis-aligned bounds of the (possibly rotated) box.
    void WorldBounds(Vec3& min, Vec3& max) const;
    bool Live() const;  // enabled and active
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
};

// The nearest enabled collider of an active object along the ray.
std::optional<RaycastHit> RaycastScene(const Ray& ray);
