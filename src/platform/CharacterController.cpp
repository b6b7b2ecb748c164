/*
 * Moves a box-shaped character one axis at a time, so that a wall blocking one axis leaves the
 * others free and the character slides along it. Move collects the bounds of the enabled box
 * colliders once, then tests the x, y and z steps in turn, each from where the last one ended.
 */
#include "platform/CharacterController.h"

#include "platform/BoxCollider.h"
#include "platform/Engine.h"

bool CharacterController::Move(Vec3 d) {
    grounded_ = false;
    std::vector<std::pair<Vec3, Vec3>> boxes;
    Engine::Get().ForEachObject([&](GameObject& o) {
        // Its own collider would overlap every step and block it.
        if (&o == gameObject() || !o.activeInHierarchy()) return;
        for (auto* c : o.GetComponents<BoxCollider>())
            if (c->enabled) {
                Vec3 mn, mx;
                c->WorldBounds(mn, mx);
                boxes.emplace_back(mn, mx);
            }
    });
    const Vec3 half{radius, height * 0.5f, radius};
    Vec3 pos = transform().position();
    for (int axis = 0; axis < 3; ++axis) {
        if (d[axis] == 0) continue;
        Vec3 next = pos;
        next[axis] += d[axis];
        const Vec3 c = next + center;
        bool blocked = false;
        for (const auto& [mn, mx] : boxes) {
            // Strict comparisons: boxes that merely touch do not block.
            const bool overlap = c.x + half.x > mn.x && c.x - half.x < mx.x && c.y + half.y > mn.y &&
                                 c.y - half.y < mx.y && c.z + half.z > mn.z && c.z - half.z < mx.z;
            if (overlap) {
                blocked = true;
                break;
            }
        }
        // A blocked step is dropped whole: falling 0.5 with the floor 0.2 below leaves the height
        // unchanged and sets grounded_.
        if (!blocked)
            pos = next;
        else if (axis == 1 && d.y < 0)
            grounded_ = true;
    }
    transform().SetPosition(pos);
    return grounded_;
}
