#pragma once
// A dial-combination judge: compares the indexes of its dials with the answer every frame and,
// when all match, runs its success routine (lock, sound, dials frozen, camera move, effect,
// gimmick cleared and saved, unlock). Subclasses give the effect (RightNow).
#include <string>
#include <vector>

#include "core/GimmickClearManager.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/Component.h"
#include "tap/TapObjectChange.h"

class ChangeJugdeParent : public Component {
public:
    Ref<AudioSource> se;
    std::vector<Ref<TapObjectChange>> TapChanges;  // the dials, in answer order
    std::vector<int> AnserIndexes;                 // index dial i must show
    std::string OpenPositionName;
    Ref<GimmickClearManager> myGimmick;  // on the judge's own object, found at start
    bool isOpen = false;                 // solved: stops comparing

    void Start() override;
    void Update() override;

    // The puzzle's effect; nothing in the base.
    virtual void RightNow() {}
    void CameraMove(bool isButtonActive);
    // The restore step of a continued game: answer shown, dials frozen, effect applied; no
    // sound, camera move, lock or save.
    void PlayContinue();

protected:
    Routine RightStopBefore();

private:
    bool AllMatch() const;
    void FreezeDials();
};
