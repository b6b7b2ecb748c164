/*
 * Toggles the oven between two clips: a click within kReach starts the routine that the flag open
 * selects, and that routine plays its clip and flips the flag for the next click.
 */
#include "furniture/OvenFlip.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

// The strings are the keys scene files use, so renaming a member must leave them alone.
void OvenFlip::Register(ComponentRegistry& r) {
    r.Register<OvenFlip>("OvenFlip")
        .Field("openandcloseoven", &OvenFlip::openandcloseoven)
        .Field("open", &OvenFlip::open)
        .Field("Player", &OvenFlip::Player);
}

void OvenFlip::Start() { open = false; }

void OvenFlip::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine OvenFlip::opening() {
    Log::Info("you are opening the Window");
    if (Animator* a = openandcloseoven.get()) a->Play("OpenOven");
    // Set even when no animator is present, so the toggle state advances without a clip.
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine OvenFlip::closing() {
    Log::Info("you are closing the Window");
    if (Animator* a = openandcloseoven.get()) a->Play("ClosingOven");
    open = false;
    co_await WaitSeconds{0.5f};
}
