/*
 * Toggles the door found on its own object at start. While isNeedGimmickClear is set, a missing or
 * uncleared gimmick blocks closing as well as opening.
 */
#include "tap/TapDoorOpen.h"

#include "core/ControlStopper.h"

void TapDoorOpen::Start() {
    TapCollider::Start();
    myDoorManager = GetComponent<DoorManager>();
}

void TapDoorOpen::OnTap() {
    if (ControlStopper::Locked()) return;
    if (isNeedGimmickClear) {
        const GimmickClearManager* g = myGimmick.get();
        if (!g || !g->GetIsClear()) return;
    }
    if (DoorManager* d = myDoorManager.get()) d->setDoorOpen(!d->getDoorOpen());
}
