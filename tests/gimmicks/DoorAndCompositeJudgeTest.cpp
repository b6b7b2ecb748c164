// The door-pattern judge and the composite judge: when they fire, their routines' effects and
// lock times, and their restore steps.
#include "GimmickTestSupport.h"

namespace {

using gametest::GimmickTest;
using gametest::kFrameSlack;

// Covers a judge that compares door states with a pattern and one that waits for other gimmicks to
// be cleared. Each fixture's builder wires up a set of effects, so shown objects, removed objects
// and doors reveal how far a routine got. The pattern judge fires even under the lock and runs for
// 2.5 s; the composite waits for a free lock and runs for 2 s. Restore tests write the saved keys
// before the first frame and expect the end state without sound or saving.
class DoorPatternTest : public GimmickTest {
protected:
    // Entry i of the answer is the wanted state of door i. Doors start shut, so any true in the
    // answer leaves the judge unsolved at first.
    DoorsOpenJugde* AddPattern(std::vector<bool> answer) {
        auto* j = AddJudge<DoorsOpenJugde>("Pattern", GimmickName::Type::TVMonitor, GimmickKind::DoorOpenJugde);
        for (std::size_t i = 0; i < answer.size(); ++i)
            j->DoorManagers.push_back(AddDoor("Drawer" + std::to_string(i)));
        j->AnserIndexes = answer;
        j->OpenPositionName = "BR3Locker";
        shown = AddObject("Shown", false);
        j->activeObjectCondition = true;
        j->ActiveObjects = {shown};
        j->deleteObjectCondition = true;
        j->DeleteObjects = {AddObject("Removed", true)};
        return j;
    }
    GameObject* shown = nullptr;
};

TEST_F(DoorPatternTest, MatchingOrEmptyPatternSolvesInTheFirstFrame) {
    auto* closed = AddPattern({false, false});
    auto* empty = AddJudge<DoorsOpenJugde>("Empty", GimmickName::Type::Wine, GimmickKind::DoorOpenJugde);
    Frame();
    EXPECT_TRUE(closed->isOpen) << "an all-closed answer is met by shut doors";
    EXPECT_TRUE(empty->isOpen);
}

TEST_F(DoorPatternTest, PatternSolvedRunsTheRoutineAndLaterTogglesUndoNothing) {
    DoorsOpenJugde* j = AddPattern({true, false, true});
    Frame();
    EXPECT_FALSE(j->isOpen);
    // The doors now read open, shut, shut against open, shut, open, so one is still wrong.
    j->DoorManagers[0]->setDoorOpen(true);
    Frame();
    EXPECT_FALSE(j->isOpen);
    j->DoorManagers[2]->setDoorOpen(true);
    lock->SetIsControlStop(true);  // the comparison ignores the lock
    Frame();
    ASSERT_TRUE(j->isOpen);
    EXPECT_EQ(j->se->playCount(), 1);
    // The test had set the lock as well, yet it opens when the routine ends: it is a single flag,
    // not a count of holders.
    EXPECT_NEAR(LockedFor(), 2.5, kFrameSlack);
    EXPECT_EQ(Position(), "BR3Locker");
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(Pref(GimmickName::Type::TVMonitor), 1);
    // Breaks the pattern after the solve; the 3 s that follow are longer than a full routine, so
    // an undo or a second run would show.
    j->DoorManagers[0]->setDoorOpen(false);
    Wait(3);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(j->se->playCount(), 1);
    EXPECT_TRUE(j->DoorManagers[2]->getDoorOpen()) << "the judge never changes a door";
}

TEST_F(DoorPatternTest, RestoreAppliesTheEffectAndLeavesTheDoorsAsTheSceneSetsThem) {
    SaveCleared(GimmickName::Type::TVMonitor);
    DoorsOpenJugde* j = AddPattern({true, true});
    Frame();
    // The first frame restores; the second lets the removal take effect before the lookup.
    Frame();
    EXPECT_TRUE(j->isOpen);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    // The answer wants this door open, yet it stays shut: the restore marks the judge solved
    // without touching the doors.
    EXPECT_FALSE(j->DoorManagers[0]->getDoorOpen());
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(j->se->playCount(), 0);
    EXPECT_EQ(prefs().saveCount(), 0);
    EXPECT_EQ(Position(), "LivingRoom0");
}

// Wires the composite's effects in two groups: the "before" object shows as soon as the judge
// fires, while the rest waits for a later stage.
class CompositeTest : public GimmickTest {
protected:
    // An empty list is allowed and counts as everything cleared.
    GimmickClearJudge* AddComposite(std::vector<GimmickClearManager*> watched) {
        auto* j = AddJudge<GimmickClearJudge>("Composite", GimmickName::Type::ShogiBan, GimmickKind::GimmickClearJudge);
        for (auto* g : watched) j->gimmicks.push_back(g);
        j->MovePositionName = "BR0ShogiBan";
        before = AddObject("Before", false);
        after = AddObject("After", false);
        door = AddDoor("Lid");
        j->beforeActiveObjectCondition = true;
        j->BeforeActiveObjects = {before};
        j->activeObjectCondition = true;
        j->ActiveObjects = {after};
        j->deleteObjectCondition = true;
        j->DeleteObjects = {AddObject("Removed", true)};
        j->openDoor = true;
        j->Doors = {door};
        return j;
    }
    // The TapGimmickClear kind restores without needing a judge component, so a bare object with
    // an entry is enough to be watched.
    GimmickClearManager* Watched(const std::string& name, GimmickName::Type g) {
        GameObject* o = engine->CreateObject(name);
        return AddEntry(o, g, GimmickKind::TapGimmickClear);
    }
    GameObject* before = nullptr;
    GameObject* after = nullptr;
    DoorManager* door = nullptr;
};

TEST_F(CompositeTest, EmptyListFiresOnTheFirstUnlockedFrame) {
    // Locked before the first frame, since with an empty list the judge would otherwise fire in
    // it.
    lock->SetIsControlStop(true);
    GimmickClearJudge* j = AddComposite({});
    Frame();
    EXPECT_FALSE(j->isClear);
    lock->SetIsControlStop(false);
    Frame();
    EXPECT_TRUE(j->isClear);
}

TEST_F(CompositeTest, WaitsForEveryWatchedGimmickAndForTheLock) {
    GimmickClearManager* a = Watched("A", GimmickName::Type::UseHisha);
    GimmickClearManager* b = Watched("B", GimmickName::Type::UseKin);
    GimmickClearJudge* j = AddComposite({a, b});
    Frame();
    // Clears the entry directly, with no routine or sound, so the composite is the only judge at
    // work.
    a->SetClear();
    Frame();
    EXPECT_FALSE(j->isClear);
    lock->SetIsControlStop(true);
    b->SetClear();
    // Both gimmicks are cleared now, so the lock alone holds the judge back through these frames.
    Frames(3);
    EXPECT_FALSE(j->isClear) << "never overlaps a running routine";
    lock->SetIsControlStop(false);
    Frame();
    ASSERT_TRUE(j->isClear);
    EXPECT_TRUE(before->activeSelf()) << "shown at once";
    EXPECT_FALSE(after->activeSelf());
    EXPECT_EQ(j->se->playCount(), 1);
    // Half a second shorter than the other judges' 2.5 s. The checks below run after the unlock,
    // so they see the later effects too.
    EXPECT_NEAR(LockedFor(), 2.0, kFrameSlack);
    EXPECT_EQ(Position(), "BR0ShogiBan");
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(door->getDoorOpen());
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(Pref(GimmickName::Type::ShogiBan), 1);
    EXPECT_TRUE(j->GetComponent<GimmickClearManager>()->GetIsClear());
}

TEST_F(CompositeTest, ContinuedWithOwnGimmickSavedAppliesTheEndStateAndNeverFires) {
    SaveCleared(GimmickName::Type::ShogiBan);
    // The watched gimmick is not saved as cleared, so the end state can come only from the
    // composite's own key.
    GimmickClearJudge* j = AddComposite({Watched("A", GimmickName::Type::UseHisha)});
    Frame();
    Frame();
    EXPECT_TRUE(j->isClear);
    EXPECT_TRUE(before->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(door->getDoorOpen());
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(j->se->playCount(), 0);
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(prefs().saveCount(), 0);
}

TEST_F(CompositeTest, ContinuedWithOnlyTheWatchedGimmicksSavedFiresWithItsFullRoutine) {
    SaveCleared(GimmickName::Type::UseHisha);
    SaveCleared(GimmickName::Type::UseKin);
    GimmickClearJudge* j =
        AddComposite({Watched("A", GimmickName::Type::UseHisha), Watched("B", GimmickName::Type::UseKin)});
    // One frame is enough for both steps: the watched entries restore themselves and the composite
    // then finds them all cleared. Its own key was not saved, so it runs the full routine instead
    // of a restore.
    Frame();
    EXPECT_TRUE(j->isClear);
    EXPECT_EQ(j->se->playCount(), 1);
    EXPECT_NEAR(LockedFor(), 2.0, kFrameSlack);
    EXPECT_EQ(Position(), "BR0ShogiBan");
    EXPECT_EQ(Pref(GimmickName::Type::ShogiBan), 1);
}

}  // namespace
