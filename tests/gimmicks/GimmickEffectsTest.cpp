// The steps the gimmicks share: which configured effects each stage of a clear applies, and
// how a clear is found, saved and reported.
#include "GimmickTestSupport.h"
#include "gimmicks/GimmickEffects.h"

namespace {

using gametest::GimmickTest;

// Selects which ClearEffects call a row makes: Before runs ShowBefore, After runs ApplyAfter,
// Restore runs Restore. The rows expect Restore to give in one call what the other two give
// between them.
enum class Stage { Before, After, Restore };

// One row: four condition flags go into a ClearEffects, one stage is run, and the four expected
// values are compared with the scene. The object to be removed starts shown and the other two
// start hidden, so each effect leaves a visible difference.
struct EffectsCase {
    const char* name;
    bool before, active, remove, door;  // the four condition flags
    Stage stage;
    // Expected afterwards: before-object shown, object shown, object gone, door open.
    bool beforeShown, activeShown, removed, doorOpen;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// EffectsCase. A failure then prints the row's name instead of its raw bytes.
void PrintTo(const EffectsCase& c, std::ostream* os) { *os << c.name; }

// AllOnBefore sets all four flags but runs ShowBefore, so only the before-object may appear while
// the other three results stay false. OnlyBeforeAfter is the reverse check: its one flag belongs
// to a stage that is not run, so nothing changes. The Only...Restore rows turn on one flag each,
// which shows that no flag drives another's list.
const EffectsCase kEffectsCases[] = {
    {"AllOnBefore", true, true, true, true, Stage::Before, true, false, false, false},
    {"AllOnAfter", true, true, true, true, Stage::After, false, true, true, true},
    {"AllOnRestore", true, true, true, true, Stage::Restore, true, true, true, true},
    {"AllOffRestore", false, false, false, false, Stage::Restore, false, false, false, false},
    {"OnlyBeforeRestore", true, false, false, false, Stage::Restore, true, false, false, false},
    {"OnlyActiveRestore", false, true, false, false, Stage::Restore, false, true, false, false},
    {"OnlyRemoveRestore", false, false, true, false, Stage::Restore, false, false, true, false},
    {"OnlyDoorRestore", false, false, false, true, Stage::Restore, false, false, false, true},
    {"OnlyBeforeAfter", true, false, false, false, Stage::After, false, false, false, false},
};

class ClearEffectsTest : public GimmickTest, public ::testing::WithParamInterface<EffectsCase> {};

TEST_P(ClearEffectsTest, EachStageAppliesOnlyItsFlaggedLists) {
    const EffectsCase& c = GetParam();
    ClearEffects e;
    GameObject* before = AddObject("Before", false);
    GameObject* active = AddObject("Active", false);
    GameObject* gone = AddObject("Gone", false);  // a destroyed entry is skipped
    DoorManager* door = AddDoor("Door");
    e.beforeActiveObjectCondition = c.before;
    e.BeforeActiveObjects = {before};
    e.activeObjectCondition = c.active;
    e.ActiveObjects = {gone, active};
    e.deleteObjectCondition = c.remove;
    e.DeleteObjects = {AddObject("Removed", true)};
    e.openDoor = c.door;
    // The null entry stands ahead of the real door, as the destroyed entry does in ActiveObjects.
    // A loop that stopped at the first bad entry would leave the door shut and fail the rows that
    // expect it open.
    e.Doors = {nullptr, door};
    // Destroyed after the list was filled, so ActiveObjects still holds its entry when the stage
    // runs.
    engine->Destroy(gone);
    Frame();

    switch (c.stage) {
        case Stage::Before:
            e.ShowBefore();
            break;
        case Stage::After:
            e.ApplyAfter();
            break;
        case Stage::Restore:
            e.Restore();
            break;
    }
    // The removed object is looked up by path below, and a removal is checked only after a further
    // frame.
    Frame();
    EXPECT_EQ(before->activeSelf(), c.beforeShown);
    EXPECT_EQ(active->activeSelf(), c.activeShown);
    EXPECT_EQ(engine->Find("/Removed") == nullptr, c.removed);
    EXPECT_EQ(door->getDoorOpen(), c.doorOpen);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ClearEffectsTest, ::testing::ValuesIn(kEffectsCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct SaveCase {
    const char* name;
    bool withEntry;
    int savedPref;          // UseAxe in the store afterwards (0: absent)
    const char* startLine;  // logged when the judge looks for its entry; "" for none
    const char* saveLine;   // logged when the clear is saved; "" for none
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

const SaveCase kSaveCases[] = {
    {"WithEntry", true, 1, "", ""},
    {"WithoutEntry", false, 0, "No GimmickClearManager : Judge",
     "SomeJudge : no GimmickClearManager on Judge; gimmick not saved"},
};

class SaveClearTest : public GimmickTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveClearTest, EntryIsFoundMarkedAndSavedOrItsAbsenceReported) {
    const SaveCase& c = GetParam();
    GameObject* o = AddObject("Judge", true);
    auto* probe = o->AddComponent<AudioSource>();  // any component on the judge's object
    GimmickClearManager* entry =
        c.withEntry ? AddEntry(o, GimmickName::Type::UseAxe, GimmickKind::TapItemUse) : nullptr;
    Frame();
    // Drops what the first frame logged, so the checks below see only the lines of FindOwnGimmick
    // and SaveClear.
    Log::Clear();

    Ref<GimmickClearManager> found = FindOwnGimmick(*probe);
    EXPECT_EQ(found.get(), entry);
    // The first character tells whether the row expects a line at all. WithEntry has an empty
    // startLine, so there the check demands that nothing was logged.
    EXPECT_EQ(Log::Contains("No GimmickClearManager"), *c.startLine != '\0');
    if (*c.startLine) {
        EXPECT_TRUE(Log::Contains(c.startLine));
    }

    // In the WithoutEntry row this passes null: SaveClear has to report the missing entry and
    // leave the store alone.
    SaveClear(found.get(), "SomeJudge", *o);
    if (entry) {
        EXPECT_TRUE(entry->GetIsClear());
    }
    EXPECT_EQ(Pref(GimmickName::Type::UseAxe), c.savedPref);
    // A clear is written with exactly one save, and a missing entry causes none.
    EXPECT_EQ(prefs().saveCount(), c.savedPref ? 1 : 0);
    EXPECT_EQ(Log::Contains("gimmick not saved"), *c.saveLine != '\0');
    if (*c.saveLine) {
        EXPECT_TRUE(Log::Contains(c.saveLine));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveClearTest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GimmickTest, MoveCameraToLeavesOrUpdatesTheButtonsAsAsked) {
    Frame();
    const std::string atStart = Buttons();
    MoveCameraTo("WoodBox", false);
    EXPECT_EQ(Position(), "WoodBox");
    EXPECT_EQ(Buttons(), atStart) << "buttons untouched during a success routine";
    // The camera is already at WoodBox, so the change of buttons can come only from the flag.
    MoveCameraTo("WoodBox", true);
    EXPECT_EQ(Buttons(), "B") << "a close-up has only Back";
}

}  // namespace
