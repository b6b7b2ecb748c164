// The routine every answer judge shares, run by each kind of judge: the same stages at the
// same times, the judge's own name in the line of a clear that could not be saved, and the
// same restore step.
#include "GimmickTestSupport.h"

namespace {

using gametest::GimmickTest;
using gametest::kFrameSlack;

// Runs one timing test and one restore test over three kinds of judge, each with and without a
// registry entry. AddCaseJudge builds the judge a row asks for and returns it as an AnswerJudge,
// so the tests touch only what the kinds share. EffectApplied hides whether the effect is a shown
// object or an opened door. Times count from the solving frame: the move at 1.5 s, the effect at 2
// s, the save and unlock at 2.5 s.
enum class Kind { DialObjects, DialDoor, DoorPattern };

struct JudgeCase {
    const char* name;
    Kind kind;
    // When false, the judge is built without a GimmickClearManager, so its routine has nothing to
    // save through.
    bool withEntry;
    const char* unsavedLine;  // logged at the end without an entry
};
void PrintTo(const JudgeCase& c, std::ostream* os) { *os << c.name; }

// Both dial kinds log under the same ChangeJugdeParent prefix, while the door pattern logs under
// its own name.
const JudgeCase kCases[] = {
    {"DialObjects", Kind::DialObjects, true, ""},
    {"DialDoor", Kind::DialDoor, true, ""},
    {"DoorPattern", Kind::DoorPattern, true, ""},
    {"DialObjectsUnsaved", Kind::DialObjects, false,
     "ChangeJugdeParent : no GimmickClearManager on Judge; gimmick not saved"},
    {"DialDoorUnsaved", Kind::DialDoor, false,
     "ChangeJugdeParent : no GimmickClearManager on Judge; gimmick not saved"},
    {"DoorPatternUnsaved", Kind::DoorPattern, false,
     "DoorsOpenJugde : no GimmickClearManager on Judge; gimmick not saved"},
};

class AnswerJudgeTest : public GimmickTest, public ::testing::WithParamInterface<JudgeCase> {
protected:
    // A judge of the case's kind with no pieces (so already solved), whose effect shows
    // `shown` or opens `ownDoor`.
    AnswerJudge* AddCaseJudge() {
        const JudgeCase& c = GetParam();
        shown = AddObject("Shown", false);
        AnswerJudge* j = nullptr;
        switch (c.kind) {
            case Kind::DialObjects: {
                auto* d = AddJudge<ChangeObjectJugde>("Judge", kGimmick, GimmickKind::ChangeObjectJugde, c.withEntry);
                d->activeObjectCondition = true;
                d->ActiveObjects = {shown};
                j = d;
                break;
            }
            case Kind::DialDoor: {
                auto* d = AddJudge<OpenJudge>("Judge", kGimmick, GimmickKind::OpenJudge, c.withEntry);
                // Set for this kind alone; EffectApplied uses a null ownDoor to tell that the
                // effect is the shown object.
                ownDoor = d->gameObject()->AddComponent<DoorManager>();
                j = d;
                break;
            }
            case Kind::DoorPattern: {
                auto* d = AddJudge<DoorsOpenJugde>("Judge", kGimmick, GimmickKind::DoorOpenJugde, c.withEntry);
                d->activeObjectCondition = true;
                d->ActiveObjects = {shown};
                j = d;
                break;
            }
        }
        j->OpenPositionName = "BR3Locker";
        return j;
    }
    bool EffectApplied() const { return ownDoor ? ownDoor->getDoorOpen() : shown->activeSelf(); }

    static constexpr GimmickName::Type kGimmick = GimmickName::Type::TVMonitor;
    GameObject* shown = nullptr;
    DoorManager* ownDoor = nullptr;
};

TEST_P(AnswerJudgeTest, SolvedJudgeRunsTheSharedStagesAtTheirTimes) {
    const JudgeCase& c = GetParam();
    AnswerJudge* j = AddCaseJudge();
    Frame();
    // Taken right after the solving frame, as the zero point for the stage times below.
    const double solved = Time::time();
    ASSERT_TRUE(j->isOpen);
    EXPECT_TRUE(lock->GetIsControlStop());
    EXPECT_EQ(j->se->playCount(), 1);

    // Stops one slack before the 1.5 s move; the next wait of two slacks ends one slack after it.
    // The move is thus pinned between the two checks.
    Wait(1.5 - (Time::time() - solved) - kFrameSlack);
    EXPECT_EQ(Position(), "LivingRoom0");
    Wait(2 * kFrameSlack);
    EXPECT_EQ(Position(), "BR3Locker");
    EXPECT_FALSE(EffectApplied());

    // Now just past 2 s: the effect is there, but nothing is saved and input is still locked.
    Wait(0.5);
    EXPECT_TRUE(EffectApplied());
    EXPECT_EQ(prefs().saveCount(), 0);
    EXPECT_TRUE(lock->GetIsControlStop());

    // Just past 2.5 s, the end of the routine. The lock opens whether or not the gimmick could be
    // saved.
    Wait(0.5);
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(Pref(kGimmick), c.withEntry ? 1 : 0);
    EXPECT_EQ(Log::Contains("gimmick not saved"), !c.withEntry);
    if (!c.withEntry) {
        // Rows with an entry hold an empty unsavedLine, so it is looked up only for the others.
        EXPECT_TRUE(Log::Contains(c.unsavedLine));
    }
    // A judge without pieces goes on meeting its condition, so only the solved flag keeps it from
    // firing again; 3 s would cover another whole routine.
    Wait(3);
    EXPECT_EQ(j->se->playCount(), 1) << "solved once";
}

TEST_P(AnswerJudgeTest, RestoreAppliesTheEffectWithoutStaging) {
    AnswerJudge* j = AddCaseJudge();
    // Called directly, before any frame has run, so the flag and the effect must both be in place
    // when it returns.
    j->PlayContinue();
    EXPECT_TRUE(j->isOpen);
    EXPECT_TRUE(EffectApplied());
    // With no pieces the judge would normally solve in its first frame; these frames show that a
    // restored one does not start its routine.
    Frames(3);
    EXPECT_EQ(j->se->playCount(), 0);
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_EQ(prefs().saveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnswerJudgeTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
