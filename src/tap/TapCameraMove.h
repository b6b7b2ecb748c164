#pragma once
// Tapping it jumps the camera to MovePositionName. Optionally it is tappable only while a door
// is in a given state and/or a gimmick has a given clear state; decided every frame.
#include <string>

#include "core/GimmickClearManager.h"
#include "navigation/DoorManager.h"
#include "tap/TapCollider.h"

class TapCameraMove : public TapCollider {
public:
    std::string MovePositionName;
    bool doorConditions = false;
    Ref<DoorManager> myDoorManager;
    bool myDoorOpen = false;
    bool gimmickConditions = false;
    Ref<GimmickClearManager> myGimmickClearManager;
    bool myGimmickIsClear = false;

    // Replaces the base rule: evaluated every frame.
    void Update() override;

protected:
    void OnTap() override;
    void Move();
};
