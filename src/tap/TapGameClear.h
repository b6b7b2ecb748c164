#pragma once
// The exit: a tap at its position, while its door is in the configured state, fades to the
// result scene. Once that transition has begun, further taps are ignored.
#include "navigation/DoorManager.h"
#include "tap/TapCollider.h"

class TapGameClear : public TapCollider {
public:
    bool doorConditions = false;
    Ref<DoorManager> myDoorManager;
    bool myDoorOpen = false;

    // Replaces the base rule: at its position it is enabled when the door condition holds (or
    // always without one); elsewhere disabled.
    void Update() override;

protected:
    void OnTap() override;

private:
    void GameClear();
    bool isGameClear = false;  // the transition to the result scene has been requested
};
