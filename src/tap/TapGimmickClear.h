#pragma once
// A camera-move tap that also clears one gimmick (the first time) and saves it: looking at
// something is all that gimmick asks for.
#include "tap/TapCameraMove.h"

class TapGimmickClear : public TapCameraMove {
public:
    Ref<GimmickClearManager> clearGimmick;

protected:
    void OnTap() override;
};
