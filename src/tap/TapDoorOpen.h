#pragma once
// Tapping it opens the closed door on its own object or closes the open one, optionally only
// once a gimmick is cleared. Keeps the base enabling rule.
#include "core/GimmickClearManager.h"
#include "navigation/DoorManager.h"
#include "tap/TapCollider.h"

class TapDoorOpen : public TapCollider {
public:
    bool isNeedGimmickClear = false;
    Ref<GimmickClearManager> myGimmick;
    Ref<DoorManager> myDoorManager;  // the door on this object, found at start

    void Start() override;

protected:
    void OnTap() override;
};
