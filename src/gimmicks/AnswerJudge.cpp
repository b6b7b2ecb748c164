/*
 * Polls the subclass's AllMatch until it succeeds, then runs the timed success routine once;
 * PlayContinue reaches the same end state directly.
 */
#include "gimmicks/AnswerJudge.h"

#include "core/ControlStopper.h"
#include "gimmicks/GimmickEffects.h"

void AnswerJudge::Start() { myGimmick = FindOwnGimmick(*this); }

void AnswerJudge::Update() {
    if (isOpen) return;
    if (AllMatch()) StartCoroutine(RightStopBefore());
}

void AnswerJudge::CameraMove(bool isButtonActive) { MoveCameraTo(OpenPositionName, isButtonActive); }

Routine AnswerJudge::RightStopBefore() {
    InputLockHold lock;  // released early if this routine is cut short
    // Set before the first wait, or Update would start the routine again on the next matching
    // frame.
    isOpen = true;
    if (auto* s = se.get()) s->Play();
    FreezePieces();
    co_await WaitSeconds{1.5f};

    CameraMove(false);
    co_await WaitSeconds{0.5f};

    RightNow();
    co_await WaitSeconds{0.5f};

    SaveClear(myGimmick.get(), logName_, *gameObject());
    lock.Release();
}

void AnswerJudge::PlayContinue() {
    // Must precede FreezePieces, which in the dial judge destroys the components that ShowAnswer
    // sets.
    ShowAnswer();
    isOpen = true;
    FreezePieces();
    RightNow();
}
