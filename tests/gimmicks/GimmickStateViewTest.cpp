// A view of a gimmick's clear state: one set of objects until it is cleared, the other after,
// in a continued game from the first frame; it never clears or saves anything itself.
#include "GimmickTestSupport.h"
#include "gimmicks/GimmickStateView.h"

namespace {

using gametest::GimmickTest;

class GimmickStateViewTest : public GimmickTest {
protected:
    GimmickStateView* AddView() {
        GameObject* o = engine->CreateObject("Pillow");
        entry = AddEntry(o, GimmickName::Type::UnderThePillow, GimmickKind::TapGimmickClear);
        flat = AddObject("Flat", true);
        aside = AddObject("Aside", false);
        auto* v = engine->CreateObject("View")->AddComponent<GimmickStateView>();
        v->gimmick = entry;
        v->unclearedObjects = {flat};
        v->clearedObjects = {aside};
        return v;
    }
    GimmickClearManager* entry = nullptr;
    GameObject* flat = nullptr;
    GameObject* aside = nullptr;
};

TEST_F(GimmickStateViewTest, FollowsTheClearStateAndChangesNothingElse) {
    AddView();
    Frame();
    EXPECT_TRUE(flat->activeSelf());
    EXPECT_FALSE(aside->activeSelf());
    entry->SetClear();
    Frame();
    EXPECT_FALSE(flat->activeSelf());
    EXPECT_TRUE(aside->activeSelf());
    EXPECT_EQ(prefs().saveCount(), 0);
}

TEST_F(GimmickStateViewTest, ContinuedGameShowsTheClearedStateFromTheStart) {
    SaveCleared(GimmickName::Type::UnderThePillow);
    AddView();
    Frame();
    EXPECT_TRUE(entry->GetIsClear());
    EXPECT_FALSE(flat->activeSelf());
    EXPECT_TRUE(aside->activeSelf());
}

}  // namespace
