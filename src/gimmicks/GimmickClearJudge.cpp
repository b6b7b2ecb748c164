#include "gimmicks/GimmickClearJudge.h"

#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "gimmicks/GimmickEffects.h"
#include "navigation/CameraManager.h"
#include "platform/base/Log.h"

void GimmickClearJudge::Start() {
    myGimmick = GetComponent<GimmickClearManager>();
    if (!myGimmick) Log::Info("No GimmickClearManager : " + gameObject()->name());
}

void GimmickClearJudge::Update() {
    if (isClear || ControlStopper::Locked()) return;
    for (auto& g : gimmicks)
        if (!g || !g->GetIsClear()) return;
    StartCoroutine(AllClear());
}

void GimmickClearJudge::CameraMove(bool isButtonActive) {
    if (CameraManager* m = CameraManager::instance.get()) m->ChangeCameraPosition(MovePositionName, isButtonActive);
}

Routine GimmickClearJudge::AllClear() {
    InputLockHold lock;  // released early if this routine is cut short
    isClear = true;
    if (beforeActiveObjectCondition) ActivateAll(BeforeActiveObjects);
    if (auto* s = se.get()) s->Play();
    co_await WaitSeconds{1.0f};

    CameraMove(false);
    co_await WaitSeconds{0.5f};

    if (activeObjectCondition) ActivateAll(ActiveObjects);
    if (deleteObjectCondition) DestroyAll(DeleteObjects);
    if (openDoor) OpenAll(Doors);
    co_await WaitSeconds{0.5f};

    if (GimmickClearManager* g = myGimmick.get()) {
        g->SetClear();
        if (ContinueManager* p = ContinueManager::instance.get()) p->SaveGimmickClear(g->GetGimmickName(), 1);
    } else {
        Log::Error("GimmickClearJudge : no GimmickClearManager on " + gameObject()->name() + "; gimmick not saved");
    }
    lock.Release();
}

void GimmickClearJudge::PlayContinue() {
    isClear = true;
    if (beforeActiveObjectCondition) ActivateAll(BeforeActiveObjects);
    if (activeObjectCondition) ActivateAll(ActiveObjects);
    if (deleteObjectCondition) DestroyAll(DeleteObjects);
    if (openDoor) OpenAll(Doors);
}
