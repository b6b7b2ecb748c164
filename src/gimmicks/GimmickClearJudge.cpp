/*
 * Waits for all watched gimmicks, then plays a timed success sequence; a continued game calls
 * PlayContinue for the end state alone.
 */
#include "gimmicks/GimmickClearJudge.h"

#include "core/ControlStopper.h"

void GimmickClearJudge::Start() { myGimmick = FindOwnGimmick(*this); }

void GimmickClearJudge::Update() {
    // A lock only postpones the test: gimmicks cleared meanwhile are still found on the first
    // unlocked frame.
    if (isClear || ControlStopper::Locked()) return;
    for (auto& g : gimmicks)
        if (!g || !g->GetIsClear()) return;
    StartCoroutine(AllClear());
}

void GimmickClearJudge::CameraMove(bool isButtonActive) { MoveCameraTo(MovePositionName, isButtonActive); }

Routine GimmickClearJudge::AllClear() {
    InputLockHold lock;  // released early if this routine is cut short
    // Set before any wait so that Update cannot start a second run.
    isClear = true;
    ShowBefore();
    if (auto* s = se.get()) s->Play();
    co_await WaitSeconds{1.0f};

    CameraMove(false);
    co_await WaitSeconds{0.5f};

    ApplyAfter();
    co_await WaitSeconds{0.5f};

    SaveClear(myGimmick.get(), "GimmickClearJudge", *gameObject());
    lock.Release();
}

void GimmickClearJudge::PlayContinue() {
    isClear = true;
    Restore();
}
