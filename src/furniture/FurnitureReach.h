#pragma once
// The shared test of the click-to-toggle furniture: is the player close enough to the piece?
#include "platform/objects/Ref.h"

class GameObject;
class Transform;

class FurnitureReach {
public:
    // True when player is set and its world position lies strictly closer than reach to the
    // piece's world position (straight-line distance). An unset player never reaches.
    static bool Within(const Ref<GameObject>& player, const Transform& piece, float reach);
};
