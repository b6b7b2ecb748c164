#pragma once
// Composite judge: once every watched gimmick is cleared and input is not locked, runs its
// success routine (objects shown, sound, camera move, objects shown and removed, doors opened,
// own gimmick cleared and saved).
#include <string>
#include <vector>

#include "core/GimmickClearManager.h"
#include "gimmicks/GimmickEffects.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/Component.h"

class GimmickClearJudge : public Component, public ClearEffects {
public:
    Ref<AudioSource> se;
    std::vector<Ref<GimmickClearManager>> gimmicks;
    std::string MovePositionName;
    Ref<GimmickClearManager> myGimmick;
    bool isClear = false;  // fired or restored; distinct from myGimmick's clear state

    void Start() override;
    void Update() override;

    void CameraMove(bool isButtonActive);
    void PlayContinue();

private:
    Routine AllClear();
};
