#include "gimmicks/DoorsOpenJugde.h"

#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "gimmicks/GimmickEffects.h"
#include "navigation/CameraManager.h"
#include "platform/base/Log.h"

void DoorsOpenJugde::Start() {
    myGimmick = GetComponent<GimmickClearManager>();
    if (!myGimmick) Log::Info("No GimmickClearManager : " + gameObject()->name());
}

bool DoorsOpenJugde::AllMatch() const {
    for (std::size_t i = 0; i < DoorManagers.size(); ++i) {
        const DoorManager* d = DoorManagers[i].get();
        if (!d || i >= AnserIndexes.size() || d->getDoorOpen() != AnserIndexes[i]) return false;
    }
    return true;
}

void DoorsOpenJugde::Update() {
    if (isOpen) return;
    if (AllMatch()) StartCoroutine(RightStopBefore());
}

void DoorsOpenJugde::CameraMove(bool isButtonActive) {
    if (CameraManager* m = CameraManager::instance.get()) m->ChangeCameraPosition(OpenPositionName, isButtonActive);
}

void DoorsOpenJugde::RightNow() {
    if (activeObjectCondition) ActivateAll(ActiveObjects);
    if (deleteObjectCondition) DestroyAll(DeleteObjects);
}

Routine DoorsOpenJugde::RightStopBefore() {
    InputLockHold lock;  // released early if this routine is cut short
    isOpen = true;
    if (auto* s = se.get()) s->Play();
    co_await WaitSeconds{1.5f};

    CameraMove(false);
    co_await WaitSeconds{0.5f};

    RightNow();
    co_await WaitSeconds{0.5f};

    if (GimmickClearManager* g = myGimmick.get()) {
        g->SetClear();
        if (ContinueManager* p = ContinueManager::instance.get()) p->SaveGimmickClear(g->GetGimmickName(), 1);
    } else {
        Log::Error("DoorsOpenJugde : no GimmickClearManager on " + gameObject()->name() + "; gimmick not saved");
    }
    lock.Release();
}

void DoorsOpenJugde::PlayContinue() {
    isOpen = true;
    RightNow();
}
