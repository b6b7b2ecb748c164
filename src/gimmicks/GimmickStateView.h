#pragma once
// Shows one set of scene objects while a gimmick is not cleared and another once it is (the
// pillow lying flat, then pushed aside), for gimmicks whose clearing moves nothing by itself.
// It only shows and hides: it reads the clear state every frame and never sets or saves it.
#include <vector>

#include "core/GimmickClearManager.h"
#include "platform/objects/Component.h"

class GimmickStateView : public Component {
public:
    Ref<GimmickClearManager> gimmick;               // scene-configured
    std::vector<Ref<GameObject>> unclearedObjects;  // scene-configured: active until cleared
    std::vector<Ref<GameObject>> clearedObjects;    // scene-configured: active once cleared

    void Update() override;
};
