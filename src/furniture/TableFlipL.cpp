/*
 * Handles hover and click for one table flap: the distance test comes first, then the mouse
 * button, then open decides which routine starts. Each routine flips open, so successive clicks
 * alternate between Lup and Ldown.
 */
#include "furniture/TableFlipL.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

void TableFlipL::Register(ComponentRegistry& r) {
    r.Register<TableFlipL>("TableFlipL")
        .Field("FlipL", &TableFlipL::FlipL)
        .Field("open", &TableFlipL::open)
        .Field("Player", &TableFlipL::Player);
}

// Overrides a value of open loaded from the scene file, so the first click plays Lup.
void TableFlipL::Start() { open = false; }

void TableFlipL::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine TableFlipL::opening() {
    Log::Info("you are opening the door");
    if (Animator* a = FlipL.get()) a->Play("Lup");
    // Changed ahead of the wait, which therefore does not hold back a click that reverses the
    // flap.
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine TableFlipL::closing() {
    Log::Info("you are closing the door");
    if (Animator* a = FlipL.get()) a->Play("Ldown");
    open = false;
    co_await WaitSeconds{0.5f};
}
