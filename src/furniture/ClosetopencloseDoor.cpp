/*
 * Opens and closes a closet door on a left click within reach. The open flag selects the routine,
 * and each routine plays its animation and stores the new state before it waits.
 */
#include "furniture/ClosetopencloseDoor.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

void ClosetopencloseDoor::Register(ComponentRegistry& r) {
    r.Register<ClosetopencloseDoor>("ClosetopencloseDoor")
        .Field("Closetopenandclose", &ClosetopencloseDoor::Closetopenandclose)
        .Field("open", &ClosetopencloseDoor::open)
        .Field("Player", &ClosetopencloseDoor::Player);
}

// The door starts closed whatever the scene data holds for this field.
void ClosetopencloseDoor::Start() { open = false; }

void ClosetopencloseDoor::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    // True only in the frame of the press, so holding the button does not toggle the door
    // repeatedly.
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine ClosetopencloseDoor::opening() {
    Log::Info("you are opening the door");
    if (Animator* a = Closetopenandclose.get()) a->Play("ClosetOpening");
    // Changed before the wait, so a click during the half second already selects closing().
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine ClosetopencloseDoor::closing() {
    Log::Info("you are closing the door");
    if (Animator* a = Closetopenandclose.get()) a->Play("ClosetClosing");
    open = false;
    co_await WaitSeconds{0.5f};
}
