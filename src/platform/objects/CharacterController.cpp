#include "platform/objects/CharacterController.h"

#include <algorithm>

#include "platform/objects/BoxCollider.h"
#include "platform/objects/Scene.h"

bool CharacterController::Move(Vec3 d) {
    grounded_ = false;
    std::vector<std::pair<Vec3, Vec3>> boxes;
    for (Component* comp : Scene::Get().ComponentsOf<BoxCollider>()) {
        const GameObject& o = *comp->gameObject();
        if (&o == gameObject() || !comp->enabled || comp->pendingDestroy() || !o.activeInHierarchy()) continue;
        Vec3 mn, mx;
        static_cast<BoxCollider*>(comp)->WorldBounds(mn, mx);
        boxes.emplace_back(mn, mx);
    }
    const Vec3 half{radius, height * 0.5f, radius};
    Vec3 pos = transform().position();
    auto overlaps = [&](Vec3 c, Vec3 mn, Vec3 mx) {
        return c.x + half.x > mn.x && c.x - half.x < mx.x && c.y + half.y > mn.y && c.y - half.y < mx.y &&
               c.z + half.z > mn.z && c.z - half.z < mx.z;
    };
    auto depth = [&](Vec3 c, Vec3 mn, Vec3 mx, int a) {
        return std::min(c[a] + half[a], mx[a]) - std::max(c[a] - half[a], mn[a]);
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) continue;
        Vec3 next = pos;
        next[axis] += d[axis];
        const Vec3 c = next + center, now = pos + center;
        bool blocked = false;
        for (const auto& [mn, mx] : boxes) {
            if (!overlaps(c, mn, mx)) continue;
            // Already a little inside it (a rounding error into the floor): only going deeper
            // along the shallowest axis, the contact's normal, is blocked; moving along or out of
            // it is free. Otherwise the character would be stuck in it for good.
            if (overlaps(now, mn, mx)) {
                int normal = 0;
                for (int a = 1; a < 3; ++a)
                    if (depth(now, mn, mx, a) < depth(now, mn, mx, normal)) normal = a;
                if (axis != normal || depth(c, mn, mx, axis) <= depth(now, mn, mx, axis)) continue;
            }
            blocked = true;
            break;
        }
        if (!blocked)
            pos = next;
        else if (axis == 1 && d.y < 0)
            grounded_ = true;
    }
    transform().SetPosition(pos);
    return grounded_;
}
