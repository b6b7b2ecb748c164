/*
 * Measures the distance between player and piece for the furniture handlers, which call it before
 * they check the mouse.
 */
#include "furniture/FurnitureReach.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Math.h"

bool FurnitureReach::Within(const Ref<GameObject>& player, const Transform& piece, float reach) {
    const GameObject* p = player.get();
    if (!p) return false;
    return Distance(p->transform().position(), piece.position()) < reach;
}
