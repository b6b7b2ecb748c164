#pragma once
// Dial judge whose effect opens the door on its own object, and optionally further doors.
#include <vector>

#include "gimmicks/ChangeJugdeParent.h"
#include "navigation/DoorManager.h"

class OpenJudge : public ChangeJugdeParent {
public:
    bool isSynchronizationDoor = false;
    std::vector<Ref<DoorManager>> doors;

    void RightNow() override;
};
