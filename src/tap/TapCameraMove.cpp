/*
 * Works out the collider's state every frame from camera position, door and gimmick, and turns a
 * tap into a camera move. The control lock is tested in OnTap and not in Move, so a subclass
 * calling Move must test it first.
 */
#include "tap/TapCameraMove.h"

#include "core/ControlStopper.h"
#include "navigation/CameraManager.h"

void TapCameraMove::Update() {
    BoxCollider* c = myBoxCollider.get();
    if (!c) return;
    if (!AtOwnPosition()) {
        c->enabled = false;
        return;
    }
    // A missing door or gimmick never satisfies its condition.
    const DoorManager* door = myDoorManager.get();
    const GimmickClearManager* gimmick = myGimmickClearManager.get();
    // A condition that is switched off counts as met. With doorConditions true and myDoorOpen
    // false, for example, the target can be tapped only while the door is shut.
    const bool doorOk = !doorConditions || (door && door->getDoorOpen() == myDoorOpen);
    const bool gimmickOk = !gimmickConditions || (gimmick && gimmick->GetIsClear() == myGimmickIsClear);
    c->enabled = doorOk && gimmickOk;
}

void TapCameraMove::Move() {
    if (CameraManager* m = CameraManager::instance.get()) m->ChangeCameraPosition(MovePositionName);
}

void TapCameraMove::OnTap() {
    if (ControlStopper::Locked()) return;
    Move();
}
