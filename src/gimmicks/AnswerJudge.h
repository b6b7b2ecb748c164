#pragma once
// What the dial judges and the door-pattern judge share. Every frame the judge compares its
// pieces with its answer and, when all match, runs the success routine: input locked, sound,
// pieces frozen; after 1.5 s the camera's move to OpenPositionName; half a second later the
// effect (RightNow); half a second after that the gimmick cleared and saved, input unlocked.
// A continued game gets the end state at once, without sound, camera move, lock or save.
#include <string>

#include "core/GimmickClearManager.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/Component.h"

class AnswerJudge : public Component {
public:
    Ref<AudioSource> se;
    std::string OpenPositionName;
    Ref<GimmickClearManager> myGimmick;  // on the judge's own object, found at start
    bool isOpen = false;                 // solved: stops comparing

    void Start() override;
    void Update() override;

    // The puzzle's effect; nothing here.
    virtual void RightNow() {}
    void CameraMove(bool isButtonActive);
    // The restore step of a continued game: answer shown, pieces frozen, effect applied.
    void PlayContinue();

protected:
    // `logName` names the judge in the log line of a clear that could not be saved.
    explicit AnswerJudge(const char* logName) : logName_(logName) {}
    Routine RightStopBefore();

    // Whether every piece shows its answer.
    virtual bool AllMatch() const = 0;
    // Sets the pieces to the answer (restore step only); nothing here.
    virtual void ShowAnswer() {}
    // Keeps the pieces from changing once solved; nothing here.
    virtual void FreezePieces() {}

private:
    const char* logName_;
};
