// Dial-combination judges: when they fire, their success routine stage by stage, the two
// effects, the restore step, and how the lock is released when the routine cannot finish.
#include "GimmickTestSupport.h"

namespace {

using gametest::GimmickTest;
using gametest::kFrameSlack;

// Follows dial judges from the tap that completes the answer to the save and unlock.
// AddObjectJudge builds a judge one tap short of its answer, with one object to show and one to
// remove. The tests tap the first dial, step through the stages and read the shared lock, the
// position, the prefs and the log. Restore tests save the gimmick as cleared before the first
// frame, because that is the frame in which the entry restores it.
class DialJudgeTest : public GimmickTest {
protected:
    // Dials start at index 0, so the answer 1, 0 leaves the second dial already right and needs
    // exactly one tap on the first. Until then the judge stays unsolved.
    ChangeObjectJugde* AddObjectJudge(bool withEntry = true) {
        auto* j =
            AddJudge<ChangeObjectJugde>("Judge", GimmickName::Type::Books, GimmickKind::ChangeObjectJugde, withEntry);
        dial0 = AddDial("Dial0");
        dial1 = AddDial("Dial1");
        j->TapChanges = {dial0, dial1};
        j->AnserIndexes = {1, 0, 2};  // the extra entry is ignored
        j->OpenPositionName = "LR0CTopInside";
        shown = AddObject("Shown", false);
        removed = AddObject("Removed", true);
        j->activeObjectCondition = true;
        j->ActiveObjects = {shown};
        j->deleteObjectCondition = true;
        j->DeleteObjects = {removed};
        return j;
    }
    // Solving or restoring removes the dial components, after which these raw pointers must not be
    // used. Tests fetch the game object beforehand.
    TapObjectChange* dial0 = nullptr;
    TapObjectChange* dial1 = nullptr;
    GameObject* shown = nullptr;
    GameObject* removed = nullptr;
};

TEST_F(DialJudgeTest, DialsAlreadyAtTheAnswerOrNoDialsSolveInTheFirstFrame) {
    auto* a = AddJudge<ChangeObjectJugde>("A", GimmickName::Type::Clock, GimmickKind::ChangeObjectJugde);
    a->TapChanges = {AddDial("D")};
    a->AnserIndexes = {0};
    a->OpenPositionName = "LR0Center";
    // This judge gets no dials at all, so there is nothing that could fail to match.
    auto* b = AddJudge<OpenJudge>("B", GimmickName::Type::Chess, GimmickKind::OpenJudge);
    b->OpenPositionName = "LR0Center";
    Frame();
    EXPECT_TRUE(a->isOpen);
    EXPECT_TRUE(b->isOpen);
    EXPECT_TRUE(lock->GetIsControlStop());
}

TEST_F(DialJudgeTest, SuccessRoutineRunsItsStagesAtTheirTimes) {
    ChangeObjectJugde* j = AddObjectJudge();
    Frame();
    EXPECT_FALSE(j->isOpen);
    GameObject* d0 = dial0->gameObject();  // the dial component goes away with the solve
    ASSERT_TRUE(Tap(d0));                  // the solving tap
    Frame();
    const double solved = Time::time();
    ASSERT_TRUE(j->isOpen);
    EXPECT_TRUE(lock->GetIsControlStop());
    EXPECT_EQ(j->se->playCount(), 1);
    // The collider is switched off in the solving frame itself, so the dial cannot be tapped
    // further; the component is gone a frame later.
    EXPECT_FALSE(d0->GetComponent<BoxCollider>()->enabled);
    Frame();
    EXPECT_EQ(d0->GetComponent<TapObjectChange>(), nullptr) << "dials are removed";
    EXPECT_TRUE(d0->FindChild("Face1")->activeSelf()) << "faces stay at the answer";
    EXPECT_EQ(Buttons(), "") << "hidden under the lock";

    // One frame has already passed since the solve, so its time is taken off the 1.5 s before
    // stopping one slack short.
    Wait(1.5 - (Time::time() - solved) - kFrameSlack);
    EXPECT_EQ(Position(), "LivingRoom0");
    Wait(2 * kFrameSlack);
    EXPECT_EQ(Position(), "LR0CTopInside");
    EXPECT_EQ(Buttons(), "") << "moved without refreshing the buttons";
    EXPECT_FALSE(shown->activeSelf());

    // About 2 s after the solve: the effect comes half a second after the move.
    Wait(0.5);
    EXPECT_TRUE(shown->activeSelf());
    // The new object shows at once, but a removal is looked up only after another frame.
    Frame();
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    // The effect precedes the save, so at this point neither the entry nor the prefs record the
    // clear.
    EXPECT_FALSE(j->GetComponent<GimmickClearManager>()->GetIsClear());
    EXPECT_EQ(prefs().saveCount(), 0);

    // About 2.5 s after the solve, where the save and the unlock happen.
    Wait(0.5);
    EXPECT_TRUE(j->GetComponent<GimmickClearManager>()->GetIsClear());
    EXPECT_EQ(Pref(GimmickName::Type::Books), 1);
    EXPECT_EQ(prefs().GetInt("IsContinue"), 1);
    EXPECT_FALSE(lock->GetIsControlStop());
    Frame();
    EXPECT_EQ(Buttons(), "B") << "refreshed for the new position on the first free frame";
    EXPECT_EQ(j->se->playCount(), 1);
}

TEST_F(DialJudgeTest, InputStaysLockedForTwoAndAHalfSeconds) {
    AddObjectJudge();
    Frame();
    Tap(dial0->gameObject());
    Frame();
    // The stages add up: 1.5 s to the move, 0.5 s to the effect and 0.5 s to the unlock.
    EXPECT_NEAR(LockedFor(), 2.5, kFrameSlack);
}

TEST_F(DialJudgeTest, ObjectJudgeWithBothFlagsOffOnlyStagesAndSaves) {
    ChangeObjectJugde* j = AddObjectJudge();
    j->activeObjectCondition = false;
    j->deleteObjectCondition = false;
    Frame();
    Tap(dial0->gameObject());
    Frame();
    // Slightly longer than the 2.5 s routine, so the save has happened when the checks run.
    Wait(2.6);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_NE(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(Position(), "LR0CTopInside");
    EXPECT_EQ(Pref(GimmickName::Type::Books), 1);
}

TEST_F(DialJudgeTest, OpenJudgeOpensItsOwnDoorAndTheOthersOnlyWhenSynchronised) {
    // The judge's own door opens in both rounds; only the listed door depends on the flag.
    for (bool sync : {false, true}) {
        auto* j = AddJudge<OpenJudge>(sync ? "Sync" : "Alone", GimmickName::Type::Chess, GimmickKind::OpenJudge);
        auto* own = j->gameObject()->AddComponent<DoorManager>();
        DoorManager* other = AddDoor("Other");
        j->isSynchronizationDoor = sync;
        j->doors = {other};
        // Applies the effect directly. No frame runs in this test, so judging and restoring play
        // no part in the result.
        j->RightNow();
        EXPECT_TRUE(own->getDoorOpen());
        EXPECT_EQ(other->getDoorOpen(), sync);
    }
}

TEST_F(DialJudgeTest, RestoreShowsTheAnswerAndTheEffectWithoutStaging) {
    // Has to precede the first frame; a key written later would miss the restore.
    SaveCleared(GimmickName::Type::Books);
    ChangeObjectJugde* j = AddObjectJudge();
    // A Ref turns false once its target is destroyed, which the raw dial0 pointer cannot report.
    Ref<TapObjectChange> dial(dial0);
    GameObject* faces = dial0->gameObject();
    Frame();
    EXPECT_TRUE(j->isOpen);
    EXPECT_TRUE(j->GetComponent<GimmickClearManager>()->GetIsClear());
    EXPECT_TRUE(faces->FindChild("Face1")->activeSelf());
    // The first dial's answer is 1, so Face1 has to replace the starting Face0 even though nobody
    // tapped.
    EXPECT_FALSE(faces->FindChild("Face0")->activeSelf());
    EXPECT_FALSE(dial) << "the dial is removed";
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(j->se->playCount(), 0);
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(Position(), "LivingRoom0");
    // Restoring reads the saved state and does not write it again.
    EXPECT_EQ(prefs().saveCount(), 0);
    Frame();
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
}

TEST_F(DialJudgeTest, RestoredOpenJudgeOpensItsDoors) {
    SaveCleared(GimmickName::Type::Chess);
    auto* j = AddJudge<OpenJudge>("Open", GimmickName::Type::Chess, GimmickKind::OpenJudge);
    auto* own = j->gameObject()->AddComponent<DoorManager>();
    DoorManager* other = AddDoor("Other");
    j->isSynchronizationDoor = true;
    j->doors = {other};
    j->TapChanges = {AddDial("D")};
    // The dial starts at 0 and not at 2, so the judge cannot solve itself and the doors can open
    // only through the restore.
    j->AnserIndexes = {2};
    Frame();
    EXPECT_TRUE(own->getDoorOpen());
    EXPECT_TRUE(other->getDoorOpen());
    EXPECT_EQ(j->se->playCount(), 0);
}

TEST_F(DialJudgeTest, JudgeWithoutRegistryEntryFinishesLogsAndUnlocks) {
    AddObjectJudge(false);
    Frame();
    // The missing entry is reported in the first frame, well before the dials are solved.
    EXPECT_TRUE(Log::Contains("No GimmickClearManager : Judge"));
    Tap(dial0->gameObject());
    Frame();
    // LockedFor steps frames until the lock opens, so the checks after it see the finished
    // routine. Its length is the same without an entry.
    EXPECT_NEAR(LockedFor(), 2.5, kFrameSlack);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_TRUE(Log::Contains("ChangeJugdeParent : no GimmickClearManager on Judge; gimmick not saved"));
    EXPECT_FALSE(prefs().HasKey("Books"));
}

TEST_F(DialJudgeTest, RoutineCutShortReleasesTheLock) {
    for (bool destroy : {true, false}) {
        // Has no dials, so the routine starts in the very next frame.
        auto* j = AddJudge<ChangeObjectJugde>("Cut", GimmickName::Type::Clock, GimmickKind::ChangeObjectJugde);
        j->OpenPositionName = "LR0Center";
        Frame();
        ASSERT_TRUE(lock->GetIsControlStop());
        // Interrupts the routine inside its first 1.5 s, while it holds the lock and has not yet
        // moved the position.
        Wait(0.5);
        if (destroy)
            engine->Destroy(j->gameObject());
        else
            j->gameObject()->SetActive(false);
        Frame();
        EXPECT_FALSE(lock->GetIsControlStop()) << (destroy ? "destroyed" : "deactivated");
        // With the 0.5 s above this makes 3 s, past the 2.5 s at which a routine still running
        // would have saved the key.
        Wait(2.5);
        EXPECT_FALSE(prefs().HasKey("Clock"));
        // The other round has already destroyed its judge, so the pointer may be used here only
        // when it was deactivated.
        if (!destroy) engine->Destroy(j->gameObject());
        Frame();
    }
}

}  // namespace
