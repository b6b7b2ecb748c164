#pragma once
// A dial-combination judge: its pieces are dials, each of which must show the face its answer
// names; solved, the dials are frozen. Subclasses give the effect (RightNow).
#include <vector>

#include "gimmicks/AnswerJudge.h"
#include "tap/TapObjectChange.h"

class ChangeJugdeParent : public AnswerJudge {
public:
    ChangeJugdeParent() : AnswerJudge("ChangeJugdeParent") {}

    std::vector<Ref<TapObjectChange>> TapChanges;  // the dials, in answer order
    std::vector<int> AnserIndexes;                 // index dial i must show

protected:
    bool AllMatch() const override;
    void ShowAnswer() override;
    void FreezePieces() override;
};
