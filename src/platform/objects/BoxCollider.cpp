#include "platform/objects/BoxCollider.h"

#include <cmath>
#include <limits>

#include "platform/objects/Scene.h"

bool BoxCollider::Live() const {
    return enabled && !gameObject()->pendingDestroy() && gameObject()->activeInHierarchy();
}

Vec3 BoxCollider::WorldCenter() const { return transform().localToWorld().MultiplyPoint(center); }

std::optional<float> BoxCollider::Raycast(const Ray& ray) const {
    const Mat4 world = transform().localToWorld();
    // A ray that passes wide of the box's bounding sphere cannot hit it: most boxes are left
    // here, before the inverse. The sphere is made a little larger, so that rounding never
    // turns a grazing hit away.
    const Vec3 c = world.MultiplyPoint(center);
    const Vec3 half{size.x * Length(world.MultiplyVector({1, 0, 0})), size.y * Length(world.MultiplyVector({0, 1, 0})),
                    size.z * Length(world.MultiplyVector({0, 0, 1}))};
    const float radius = 0.5f * Length(half) * 1.001f + 1e-4f;
    const Vec3 toCentre = c - ray.origin;
    const float dd = Dot(ray.direction, ray.direction);
    if (dd > 0) {
        const float along = Dot(toCentre, ray.direction) / std::sqrt(dd);
        if (along < -radius) return std::nullopt;  // wholly behind the origin
        if (Dot(toCentre, toCentre) - along * along > radius * radius) return std::nullopt;
    }
    // Slab test in the box's local space (handles rotation and scale).
    const Mat4 inv = world.Inverse();
    const Vec3 o = inv.MultiplyPoint(ray.origin);
    const Vec3 d = inv.MultiplyVector(ray.direction);
    const Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // A box around the ray's origin (a room volume around the camera) is not hit from inside:
    // it would otherwise win every tap at distance 0 and hide everything in it.
    if (o.x > lo.x && o.x < hi.x && o.y > lo.y && o.y < hi.y && o.z > lo.z && o.z < hi.z) return std::nullopt;
    float tmin = 0, tmax = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    // Local parameter equals world distance only without scale; convert through the hit point.
    const Vec3 hitWorld = world.MultiplyPoint(o + d * tmin);
    return Length(hitWorld - ray.origin);
}

void BoxCollider::WorldBounds(Vec3& mn, Vec3& mx) const {
    const Mat4 m = transform().localToWorld();
    mn = {1e30f, 1e30f, 1e30f};
    mx = {-1e30f, -1e30f, -1e30f};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = center + Vec3{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                          (i & 4 ? 0.5f : -0.5f) * size.z};
        const Vec3 w = m.MultiplyPoint(corner);
        for (int k = 0; k < 3; ++k) mn[k] = std::min(mn[k], w[k]), mx[k] = std::max(mx[k], w[k]);
    }
}

std::optional<RaycastHit> RaycastScene(const Ray& ray) {
    std::optional<RaycastHit> best;
    for (Component* comp : Scene::Get().ComponentsOf<BoxCollider>()) {
        const GameObject& o = *comp->gameObject();
        if (!comp->enabled || comp->pendingDestroy() || o.pendingDestroy() || !o.activeInHierarchy()) continue;
        auto* c = static_cast<BoxCollider*>(comp);
        if (auto d = c->Raycast(ray); d && (!best || *d < best->distance)) best = RaycastHit{c, *d};
    }
    return best;
}
