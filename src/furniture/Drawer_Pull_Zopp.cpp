/*
 * Slides a drawer open or shut on a left click within reach, alternating through the open flag
 * that each routine updates after starting its animation.
 */
#include "furniture/Drawer_Pull_Zopp.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

void Drawer_Pull_Zopp::Register(ComponentRegistry& r) {
    r.Register<Drawer_Pull_Zopp>("Drawer_Pull_Zopp")
        .Field("pull", &Drawer_Pull_Zopp::pull)
        .Field("open", &Drawer_Pull_Zopp::open)
        .Field("Player", &Drawer_Pull_Zopp::Player);
}

// Discards a scene-configured value, so the first click opens the drawer.
void Drawer_Pull_Zopp::Start() { open = false; }

void Drawer_Pull_Zopp::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    // Logged on each call within reach, before the button test, so it appears without a click too.
    Log::Info("object name");
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine Drawer_Pull_Zopp::opening() {
    Log::Info("you are opening the door");
    if (Animator* a = pull.get()) a->Play("openpullopp");
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine Drawer_Pull_Zopp::closing() {
    Log::Info("you are closing the door");
    if (Animator* a = pull.get()) a->Play("closepushopp");
    // Updated ahead of the wait and without regard to the animator, so the next click opens again.
    open = false;
    co_await WaitSeconds{0.5f};
}
