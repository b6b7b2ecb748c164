#pragma once
// Door-pattern judge: compares the open state of its doors with the answer every frame and,
// when all match, runs its success routine (lock, sound, camera move, objects shown and
// removed, gimmick cleared and saved, unlock). It never changes a door.
#include <string>
#include <vector>

#include "core/GimmickClearManager.h"
#include "navigation/DoorManager.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/Component.h"

class DoorsOpenJugde : public Component {
public:
    Ref<AudioSource> se;
    std::vector<Ref<DoorManager>> DoorManagers;
    std::vector<bool> AnserIndexes;  // open state door i must have
    std::string OpenPositionName;
    bool activeObjectCondition = false;
    std::vector<Ref<GameObject>> ActiveObjects;
    bool deleteObjectCondition = false;
    std::vector<Ref<GameObject>> DeleteObjects;
    bool isOpen = false;
    Ref<GimmickClearManager> myGimmick;

    void Start() override;
    void Update() override;

    void CameraMove(bool isButtonActive);
    void RightNow();
    // Restore step: solved, effect applied; the doors stay as the scene sets them.
    void PlayContinue();

private:
    Routine RightStopBefore();
    bool AllMatch() const;
};
