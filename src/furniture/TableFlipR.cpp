/*
 * Alternates one table flap between Rup and Rdown. A click counts only while the player is within
 * kReach; open then selects the routine, and the routine inverts open for the following click.
 */
#include "furniture/TableFlipR.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

void TableFlipR::Register(ComponentRegistry& r) {
    r.Register<TableFlipR>("TableFlipR")
        .Field("FlipR", &TableFlipR::FlipR)
        .Field("open", &TableFlipR::open)
        .Field("Player", &TableFlipR::Player);
}

void TableFlipR::Start() { open = false; }

// Both early returns leave open untouched, so a click from too far away does not upset the
// alternation.
void TableFlipR::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine TableFlipR::opening() {
    Log::Info("you are opening the door");
    if (Animator* a = FlipR.get()) a->Play("Rup");
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine TableFlipR::closing() {
    Log::Info("you are closing the door");
    if (Animator* a = FlipR.get()) a->Play("Rdown");
    // Cleared whether or not FlipR is set; a missing animator costs only the clip.
    open = false;
    co_await WaitSeconds{0.5f};
}
