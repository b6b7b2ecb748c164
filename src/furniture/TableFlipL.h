#pragma once
// Opens and closes the left flap of the table by animation when it is clicked while the player stands
// closer than 15 units.
#include "platform/objects/Component.h"

class Animator;
class ComponentRegistry;

class TableFlipL : public Component {
public:
    static constexpr float kReach = 15.0f;  // strict: at exactly this distance nothing happens

    // --- scene-configured ---
    Ref<Animator> FlipL;
    bool open = false;       // true while open; every scene start begins closed
    Ref<GameObject> Player;  // may be unset: the piece then never reacts

    static void Register(ComponentRegistry& registry);

private:
    void Start() override;
    void OnPointerOver() override;
    Routine opening();
    Routine closing();
};
