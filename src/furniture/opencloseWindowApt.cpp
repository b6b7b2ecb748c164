/*
 * Swings a window between its open and closed clips on clicks made within kReach. The hover
 * handler only reads open to choose a routine; the routines write it, which keeps the choice and
 * the state change apart.
 */
#include "furniture/opencloseWindowApt.h"

#include "furniture/FurnitureReach.h"
#include "platform/objects/Animator.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/input/Input.h"
#include "platform/base/Log.h"

void opencloseWindowApt::Register(ComponentRegistry& r) {
    r.Register<opencloseWindowApt>("opencloseWindowApt")
        .Field("openandclosewindow", &opencloseWindowApt::openandclosewindow)
        .Field("open", &opencloseWindowApt::open)
        .Field("Player", &opencloseWindowApt::Player);
}

void opencloseWindowApt::Start() { open = false; }

void opencloseWindowApt::OnPointerOver() {
    if (!FurnitureReach::Within(Player, transform(), kReach)) return;
    // Tests for the press itself, not a held button, so holding the mouse down does not toggle the
    // window every frame.
    if (!Input::GetMouseButtonDown(0)) return;
    StartCoroutine(open ? closing() : opening());
}

Routine opencloseWindowApt::opening() {
    Log::Info("you are opening the Window");
    if (Animator* a = openandclosewindow.get()) a->Play("Openingwindow");
    // Comes before the wait so that the next click, even half a second early, is answered by
    // closing.
    open = true;
    co_await WaitSeconds{0.5f};
}

Routine opencloseWindowApt::closing() {
    Log::Info("you are closing the Window");
    if (Animator* a = openandclosewindow.get()) a->Play("Closingwindow");
    open = false;
    co_await WaitSeconds{0.5f};
}
