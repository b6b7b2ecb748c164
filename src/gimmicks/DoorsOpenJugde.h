#pragma once
// Door-pattern judge: its pieces are doors, each of which must have the open state its answer
// names; its effect shows and removes objects. It never changes a door, and a continued game
// leaves the doors as the scene sets them.
#include <vector>

#include "gimmicks/AnswerJudge.h"
#include "navigation/DoorManager.h"

class DoorsOpenJugde : public AnswerJudge {
public:
    DoorsOpenJugde() : AnswerJudge("DoorsOpenJugde") {}

    std::vector<Ref<DoorManager>> DoorManagers;
    std::vector<bool> AnserIndexes;  // open state door i must have
    bool activeObjectCondition = false;
    std::vector<Ref<GameObject>> ActiveObjects;
    bool deleteObjectCondition = false;
    std::vector<Ref<GameObject>> DeleteObjects;

    void RightNow() override;

protected:
    bool AllMatch() const override;
};
