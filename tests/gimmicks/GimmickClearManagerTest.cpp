// The gimmick registry entry: its validation messages and when and how it restores a gimmick.
#include "GimmickTestSupport.h"

namespace {

using gametest::GimmickTest;

// Checks the entry that links a gimmick to its saved key: what it logs for unset fields and when
// it marks a saved gimmick as cleared again. The tests write the prefs, create an entry and run
// one frame, because validation and restore both happen in that frame. The outcome is read from
// the clear flag and the log.
class RegistryTest : public GimmickTest {};

TEST_F(RegistryTest, ValidationReportsEachMissingSettingAndGoesOn) {
    // Name, type and object are all left unset, so one frame has to produce all three messages.
    auto* g = engine->CreateObject("G")->AddComponent<GimmickClearManager>();
    Frame();
    EXPECT_TRUE(Log::Contains("GimmickClearManager : Gimmick Name is None"));
    EXPECT_TRUE(Log::Contains("GimmickClearManager : Gimmick Type is None"));
    EXPECT_TRUE(Log::Contains("GimmickClearManager : Gimmick Object is Null"));
    EXPECT_FALSE(g->GetIsClear());
    // An entry that failed validation can still be marked as cleared by hand.
    g->SetClear();
    EXPECT_TRUE(g->GetIsClear());
}

TEST_F(RegistryTest, RestoresOnlyAContinuedGameWithTheKeyAtExactlyOne) {
    struct Case {
        int isContinue, key;
        bool cleared;
    };
    // The two values are judged differently: a continue value of 2 still restores, while a key of
    // 2 does not. The rows hold one value at 1 and vary the other.
    const Case cases[] = {{0, 1, false}, {1, 2, false}, {1, 0, false}, {1, 1, true}, {2, 1, true}};
    for (const Case& c : cases) {
        prefs().SetInt("IsContinue", c.isContinue);
        prefs().SetInt("Books", c.key);
        GameObject* o = engine->CreateObject("G");
        auto* g = AddEntry(o, GimmickName::Type::Books, GimmickKind::TapGimmickClear);
        Frame();
        EXPECT_EQ(g->GetIsClear(), c.cleared) << c.isContinue << "/" << c.key;
        // The frame after Destroy lets the old entry go before the next round creates another
        // object of the same name.
        engine->Destroy(o);
        Frame();
    }
}

TEST_F(RegistryTest, RestoreByKindAndItsMessages) {
    struct Case {
        GimmickKind kind;
        const char* message;  // nullptr: no error expected
    };
    // The object carries an entry but none of the components named here, so each of those kinds
    // finds nothing to replay. TapGimmickClear has no component to look for and stays silent.
    const Case cases[] = {
        {GimmickKind::TapGimmickClear, nullptr},
        {GimmickKind::None, "GimmickClearManager : Gimmick Type is Default"},
        {GimmickKind::TapItemUse, "GimmickClearManager : TapItemUse Component is Null"},
        {GimmickKind::OpenJudge, "GimmickClearManager : OpenJudge Component is Null"},
        {GimmickKind::ChangeObjectJugde, "GimmickClearManager : ChangeObjectJugde Component is Null"},
        {GimmickKind::DoorOpenJugde, "GimmickClearManager : DoorsOpenJugde Component is Null"},
        {GimmickKind::GimmickClearJudge, "GimmickClearManager : GimmickClearJudge Component is Null"},
    };
    SaveCleared(GimmickName::Type::Kotatsu);
    for (const Case& c : cases) {
        // Needed in every round: the checks search the whole log, so a message from an earlier
        // kind could satisfy or spoil them.
        Log::Clear();
        GameObject* o = engine->CreateObject("G");
        auto* g = AddEntry(o, GimmickName::Type::Kotatsu, c.kind);
        Frame();
        EXPECT_TRUE(g->GetIsClear()) << "cleared even when the effects could not be replayed";
        if (c.message) {
            EXPECT_TRUE(Log::Contains(c.message)) << c.message;
        } else {
            EXPECT_TRUE(Log::Lines().empty());
        }
        // This kind logs twice, once when the fields are validated and once when the restore finds
        // no kind to act on.
        if (c.kind == GimmickKind::None) {
            EXPECT_TRUE(Log::Contains("GimmickClearManager : Gimmick Type is None"));
        }
        engine->Destroy(o);
        Frame();
    }
    EXPECT_EQ(prefs().saveCount(), 0);
}

TEST_F(RegistryTest, WithoutGimmickObjectAJudgeKindStaysUncleared) {
    SaveCleared(GimmickName::Type::Kotatsu);
    // Created without the AddEntry helper, so the gimmick object is left unset while name and kind
    // are filled in.
    auto* judged = engine->CreateObject("A")->AddComponent<GimmickClearManager>();
    judged->gimmickName = GimmickName::Type::Kotatsu;
    judged->gimmickType = GimmickKind::OpenJudge;
    auto* looked = engine->CreateObject("B")->AddComponent<GimmickClearManager>();
    looked->gimmickName = GimmickName::Type::Kotatsu;
    looked->gimmickType = GimmickKind::TapGimmickClear;
    Frame();
    // A judge kind needs the object to look for its component and gives up without it. This
    // differs from an object that merely lacks the component, which is still marked as cleared.
    EXPECT_FALSE(judged->GetIsClear());
    EXPECT_TRUE(looked->GetIsClear());
}

}  // namespace
