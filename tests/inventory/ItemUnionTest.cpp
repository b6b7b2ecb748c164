// Item combination: when it fires and when it stays silent, the four-stage animation and its
// timing, where the members and the result end up, and what the store holds at each moment.
#include "../core/GameTestSupport.h"
#include "../platform/EngineTestSupport.h"

namespace {

using gametest::GameTest;

// Fixture with a six-slot box, enough for a whole group with other items beside it. The helpers
// read the pictures, the panel and the sounds straight from the ItemUnion component, so the tests
// can look at any moment of the animation.
class ItemUnionTest : public GameTest {
protected:
    void SetUp() override {
        AddGameBasics("LivingRoom0", 6);
        Frame();
    }
    // Pictures 0 to 3 start left, right, below and above the centre; a group uses as many as it
    // has members, in that order.
    GameObject* Member(int i) { return itemUnion->unionImageObjects[i].get(); }
    Image* MemberImage(int i) { return Member(i)->GetComponent<Image>(); }
    GameObject* ResultPicture() { return itemUnion->newItemImageObjects.get(); }
    GameObject* Panel() { return itemUnion->unionPanel.get(); }
    int Selected() {
        for (std::size_t i = 0; i < box->itemSlots.size(); ++i)
            if (box->itemSlots[i]->selectNow) return static_cast<int>(i);
        return -1;
    }
    int DecideSounds() { return itemUnion->seDecideUnion->playCount(); }
    int SuccessSounds() { return itemUnion->seSucceseUnion->playCount(); }
};

TEST_F(ItemUnionTest, IncompleteGroupDoesNothingAndLogsNothing) {
    Give(ItemType::MatchBako);
    // Cleared after Give, so that the empty log below speaks for the selection alone.
    Log::Clear();
    box->OnSelectSlot(0);
    Frame();
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(DecideSounds(), 0);
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_EQ(SlotType(0), ItemType::MatchBako);
}

TEST_F(ItemUnionTest, ItemOfNoGroupIsIgnored) {
    Give(ItemType::Axe);
    Log::Clear();
    box->OnSelectSlot(0);
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(ItemUnionTest, GroupMissingFromTheListLogsUnionError01) {
    auto list = std::make_shared<UnionItemListEntity>();
    // Glue's group is absent from this list. Setting the list in code gets past the check at
    // loading that refuses such a pair.
    list->UnionItemList = {{UnionGroup::MatchSet, 2}};
    itemUnion->unionItemListEntity = list;
    Give(ItemType::Glue);
    box->OnSelectSlot(0);
    EXPECT_TRUE(Log::Contains("Union Error 01"));
    EXPECT_FALSE(Panel()->activeSelf());
}

TEST_F(ItemUnionTest, MissingResultLogsUnionError02AtEverySelectionOfAMember) {
    // The copy is shallow: both lists share the item records, but erasing Key from this one leaves
    // the catalogue's former list whole.
    auto list = std::make_shared<ItemListEntity>(*catalogue->itemListEntity);
    std::erase_if(list->itemList, [](const ItemRef& i) { return i->type == ItemType::Key; });
    catalogue->itemListEntity = list;
    Give(ItemType::Glue);
    Log::Clear();
    // Glue is one of three members, yet the error appears: the result is looked up before the
    // members are counted.
    box->OnSelectSlot(0);
    EXPECT_TRUE(Log::Contains("Union Error 02")) << "logged although the group is incomplete";
    Give(ItemType::BrokenKeyA);
    Give(ItemType::BrokenKeyB);
    // Without this the line logged by the first selection would satisfy the next check.
    Log::Clear();
    box->OnSelectSlot(2);
    EXPECT_TRUE(Log::Contains("Union Error 02"));
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_EQ(SlotType(0), ItemType::Glue);
}

TEST_F(ItemUnionTest, CombinationRunsItsStagesAndPutsTheResultInTheFirstFreeSlot) {
    Give(ItemType::Axe);
    Give(ItemType::MatchBako);
    Give(ItemType::MatchBou);
    // Giving items may save as well, so the count is taken here and only the saves of the
    // combination are measured.
    const int saves = prefs().saveCount();
    box->OnSelectSlot(2);  // the stick; the box in the lower slot still starts on the left

    // Stage 1, at once.
    EXPECT_EQ(DecideSounds(), 1);
    EXPECT_TRUE(Panel()->activeSelf());
    EXPECT_EQ(MemberImage(0)->sprite.path, "items/MatchBako.svg");
    EXPECT_EQ(MemberImage(1)->sprite.path, "items/MatchBou.svg");
    EXPECT_TRUE(Member(0)->activeSelf());
    EXPECT_TRUE(Member(1)->activeSelf());
    EXPECT_FALSE(Member(2)->activeSelf());
    EXPECT_FALSE(ResultPicture()->activeSelf());
    EXPECT_EQ(ResultPicture()->GetComponent<Image>()->sprite.path, "items/MatchSet.svg");
    EXPECT_TRUE(box->itemSlots[1]->IsEmpty());
    EXPECT_TRUE(box->itemSlots[2]->IsEmpty());
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Pref(ItemType::MatchBako), 2);
    EXPECT_EQ(Pref(ItemType::MatchBou), 2);
    EXPECT_EQ(Pref(ItemType::MatchSet), 1) << "the result is saved with the members";
    // With a single save there is no stored state in which the members are gone and the result is
    // not yet there.
    EXPECT_EQ(prefs().saveCount(), saves + 1) << "members and result reach the disk in one save";

    // Members move inwards at 0.6 per second and fade from 1 s.
    Wait(0.5);
    // At 0.5 s a member has covered 0.5 x 0.6 = 0.3 of the 300 units, so it stands near -210. The
    // wide bounds allow for the length of a frame.
    EXPECT_LT(Member(0)->transform().localPosition().x, -150);
    EXPECT_GT(Member(0)->transform().localPosition().x, -250);
    EXPECT_EQ(MemberImage(0)->color.a, 1.0f);
    Wait(0.55);
    EXPECT_LT(MemberImage(0)->color.a, 1.0f);
    Wait(0.7);
    // 1.75 s have passed; the whole way takes 1 / 0.6, about 1.67 s, so the members have arrived
    // and must stop exactly at the centre.
    EXPECT_EQ(Member(0)->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Member(1)->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(SuccessSounds(), 0);

    // Stage 3 at 2.5 s: the result grows to 450.
    Wait(0.8);
    // Now at 2.55 s. 26 steps take away 260/255, which leaves an alpha of about -0.02.
    EXPECT_LT(MemberImage(0)->color.a, 0.0f) << "26 steps of 10/255, not clamped";
    EXPECT_EQ(SuccessSounds(), 1);
    EXPECT_TRUE(ResultPicture()->activeSelf());
    Wait(1.0);
    EXPECT_EQ(ResultPicture()->GetComponent<RectTransform>()->sizeDelta, (Vec2{450, 450}));
    EXPECT_TRUE(box->itemSlots[1]->IsEmpty()) << "the result enters the box only at the end";

    // Stage 4 at 4.5 s.
    Wait(1.0);
    EXPECT_FALSE(Panel()->activeSelf());
    EXPECT_FALSE(Member(0)->activeSelf());
    // The panel is put back to its starting state, with alpha, picture, place and size restored,
    // so that the next combination starts from the same values.
    EXPECT_EQ(MemberImage(0)->color.a, 1.0f);
    EXPECT_EQ(MemberImage(0)->sprite.path, "ui/union_default.svg");
    EXPECT_EQ(Member(0)->transform().localPosition(), (Vec3{-300, 0, 0}));
    EXPECT_EQ(ResultPicture()->GetComponent<RectTransform>()->sizeDelta, (Vec2{0, 0}));
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    // Slot 1 was freed by a member and is the lowest empty one, as the axe keeps slot 0.
    EXPECT_EQ(SlotType(1), ItemType::MatchSet);
    EXPECT_TRUE(box->itemSlots[2]->IsEmpty());
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(Pref(ItemType::MatchSet), 1);
    EXPECT_EQ(prefs().GetInt("IsContinue"), 1);
}

TEST_F(ItemUnionTest, ThreeMemberGroupUsesLeftRightAndBelow) {
    Give(ItemType::BrokenKeyB);
    Give(ItemType::Glue);
    Give(ItemType::BrokenKeyA);
    // The middle slot is selected, yet the pictures follow the order of the slots and not the
    // selection.
    box->OnSelectSlot(1);
    EXPECT_EQ(MemberImage(0)->sprite.path, "items/BrokenKeyB.svg");
    EXPECT_EQ(MemberImage(1)->sprite.path, "items/Glue.svg");
    EXPECT_EQ(MemberImage(2)->sprite.path, "items/BrokenKeyA.svg");
    EXPECT_FALSE(Member(3)->activeSelf());
    EXPECT_EQ(Member(2)->transform().localPosition().x, 0);
    EXPECT_LT(Member(2)->transform().localPosition().y, -290) << "starts below the centre";
    Wait(4.6);
    EXPECT_EQ(SlotType(0), ItemType::Key);
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(box->itemSlots[i]->IsEmpty()) << i;
}

TEST_F(ItemUnionTest, LaterEntryOfAGroupWins) {
    auto list = std::make_shared<UnionItemListEntity>();
    // Two members would satisfy the first entry, so the silence shows that the second one, asking
    // for three, is used.
    list->UnionItemList = {{UnionGroup::MatchSet, 2}, {UnionGroup::MatchSet, 3}};
    itemUnion->unionItemListEntity = list;
    Give(ItemType::MatchBou);
    Give(ItemType::MatchBako);
    box->OnSelectSlot(0);
    EXPECT_FALSE(Panel()->activeSelf()) << "three needed by the later entry";
}

TEST_F(ItemUnionTest, ResetPlacesFourPicturesAndReportsAnyExtraOne) {
    GameObject* extra = engine->CreateObject("Member4", Panel());
    // Colour and place differ from what Reset sets, so it can be told which of them it touches:
    // the fifth picture gets its colour back and is hidden, but has no place of its own and stays
    // at 7, 7.
    extra->AddComponent<Image>()->color = Color{1, 0, 0, 0.5f};
    extra->transform().SetLocalPosition({7, 7, 0});
    itemUnion->unionImageObjects.push_back(extra);
    Log::Clear();
    itemUnion->Reset();
    EXPECT_TRUE(Log::Contains("Union Start Error"));
    EXPECT_EQ(extra->transform().localPosition(), (Vec3{7, 7, 0}));
    EXPECT_EQ(extra->GetComponent<Image>()->color, (Color{1, 1, 1, 1}));
    EXPECT_FALSE(extra->activeSelf());
    const Vec3 expected[4] = {{-300, 0, 0}, {300, 0, 0}, {0, -300, 0}, {0, 300, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Member(i)->transform().localPosition(), expected[i]);
}

// A game closed during the animation comes back with the result and without the members.
TEST(ItemUnionRestart, GameClosedDuringTheAnimationKeepsTheResult) {
    enginetest::TempDir dir;
    const std::string path = dir / "prefs.json";
    // Deriving from the fixture lets one test run two games in turn. The empty TestBody makes the
    // type one that can be created, and the using lines open the protected members. GoogleTest
    // does not call SetUp on such an object, so each game is set up by hand.
    struct Game : GameTest {
        void TestBody() override {}
        using GameTest::AddGameBasics;
        using GameTest::box;
        using GameTest::engine;
        using GameTest::Frame;
        using GameTest::Give;
        using GameTest::SlotType;
        using GameTest::Wait;
    };
    {
        // Declared before the game so that it is destroyed after it: the engine holds a pointer to
        // the store.
        PreferenceStore store(path);
        Game g;
        g.engine->SetPrefs(&store);
        g.AddGameBasics();
        g.Frame();
        g.Give(ItemType::MatchBou);
        g.Give(ItemType::MatchBako);
        g.box->OnSelectSlot(1);
        // At 2.0 s the result is neither shown nor in a slot, so only the save made at the start
        // can bring it back.
        g.Wait(2.0);  // closed in the middle of the animation
    }
    // A new store on the same path knows only what was written to the file, as after a real
    // restart.
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("MatchSet"), 1);
    Game g;
    g.engine->SetPrefs(&store);
    g.AddGameBasics();
    g.Frame();
    EXPECT_EQ(g.SlotType(0), ItemType::MatchSet);
    EXPECT_TRUE(g.box->itemSlots[1]->IsEmpty());
}

}  // namespace
