#include "gimmicks/ChangeJugdeParent.h"

#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "navigation/CameraManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"

void ChangeJugdeParent::Start() {
    myGimmick = GetComponent<GimmickClearManager>();
    if (!myGimmick) Log::Info("No GimmickClearManager : " + gameObject()->name());
}

bool ChangeJugdeParent::AllMatch() const {
    for (std::size_t i = 0; i < TapChanges.size(); ++i) {
        const TapObjectChange* dial = TapChanges[i].get();
        // A short answer list can never be met by the dials it lacks.
        if (!dial || i >= AnserIndexes.size() || dial->Index() != AnserIndexes[i]) return false;
    }
    return true;
}

void ChangeJugdeParent::Update() {
    if (isOpen) return;
    if (AllMatch()) StartCoroutine(RightStopBefore());
}

void ChangeJugdeParent::CameraMove(bool isButtonActive) {
    if (CameraManager* m = CameraManager::instance.get()) m->ChangeCameraPosition(OpenPositionName, isButtonActive);
}

void ChangeJugdeParent::FreezeDials() {
    for (auto& d : TapChanges) {
        TapObjectChange* dial = d.get();
        if (!dial) continue;
        dial->enabled = false;
        if (auto* c = dial->gameObject()->GetComponent<BoxCollider>()) c->enabled = false;
        Engine::Get().Destroy(dial);
    }
}

Routine ChangeJugdeParent::RightStopBefore() {
    InputLockHold lock;  // released early if this routine is cut short
    isOpen = true;
    if (auto* s = se.get()) s->Play();
    FreezeDials();
    co_await WaitSeconds{1.5f};

    CameraMove(false);
    co_await WaitSeconds{0.5f};

    RightNow();
    co_await WaitSeconds{0.5f};

    if (GimmickClearManager* g = myGimmick.get()) {
        g->SetClear();
        if (ContinueManager* p = ContinueManager::instance.get()) p->SaveGimmickClear(g->GetGimmickName(), 1);
    } else {
        Log::Error("ChangeJugdeParent : no GimmickClearManager on " + gameObject()->name() + "; gimmick not saved");
    }
    lock.Release();
}

void ChangeJugdeParent::PlayContinue() {
    for (std::size_t i = 0; i < TapChanges.size(); ++i)
        if (TapObjectChange* dial = TapChanges[i].get())
            dial->CoercionRightIndex(i < AnserIndexes.size() ? AnserIndexes[i] : -1);
    isOpen = true;
    FreezeDials();
    RightNow();
}
