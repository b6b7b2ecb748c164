/*
 * Toggles an animated door by mouse click. OnPointerOver checks reach and the button, then starts
 * the routine opposite to the open flag; that routine plays the animation and flips the flag for
 * the next click.
 */
#include "furniture/BRGlassDoor.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

void BRGlassDoor::Register(ComponentRegistry& r) {
    r.Register<BRGlassDoor>("BRGlassDoor")
        .Field("openandclose", &BRGlassDoor::openandclose)
        .Field("open", &BRGlassDoor::open)
        .Field("Player", &BRGlassDoor::Player);
}

// Overrides any value the scene gave the registered field.
void BRGlassDoor::Start() { open = false; }

void BRGlassDoor::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine BRGlassDoor::opening() {
    Log::Info("you are opening");
    if (Animator* a = openandclose.get()) a->Play("BRGlassDoorOpen");
    // Set even when no animator is assigned, so the state still alternates.
    open = true;
    // Nothing follows the wait, and it does not hold back clicks.
    co_await WaitSeconds{0.5f};
}

Routine BRGlassDoor::closing() {
    Log::Info("you are closing");
    if (Animator* a = openandclose.get()) a->Play("BRGlassDoorClose");
    open = false;
    co_await WaitSeconds{0.5f};
}
