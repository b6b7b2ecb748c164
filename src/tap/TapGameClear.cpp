/*
 * Enables the exit each frame from camera position and door state, and on an unlocked tap asks the
 * fader for the result scene.
 */
#include "tap/TapGameClear.h"

#include "core/ControlStopper.h"
#include "platform/services/SceneFader.h"

void TapGameClear::Update() {
    BoxCollider* c = myBoxCollider.get();
    if (!c) return;
    if (!AtOwnPosition()) {
        c->enabled = false;
        return;
    }
    if (doorConditions) {
        const DoorManager* d = myDoorManager.get();
        // A required door that is missing keeps the exit disabled.
        c->enabled = d && d->getDoorOpen() == myDoorOpen;
    } else {
        c->enabled = true;
    }
}

void TapGameClear::OnTap() {
    if (ControlStopper::Locked() || isGameClear) return;
    GameClear();
}

void TapGameClear::GameClear() {
    // The flag is set only if the fader accepts, so after a refused request another tap can try
    // again.
    if (SceneFader::Instance().Request("Result", 2.0f)) isGameClear = true;
}
