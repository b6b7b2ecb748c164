// The item box: first free slot, selection rules, the input lock, frames following the
// selection, and emptying a slot.
#include "../core/GameTestSupport.h"
#include "inventory/ItemNameLabel.h"
#include "inventory/ItemZoom.h"

namespace {

using gametest::GameTest;

// Fixture with a four-slot box; one frame has run before a test body starts. The tests drive the
// box through its own calls and read the slots directly.
class ItemBoxTest : public GameTest {
protected:
    void SetUp() override {
        AddGameBasics("LivingRoom0", 4);
        Frame();
    }
    // Returns the lowest index whose slot is marked selected, or -1 when none is. A result of 1
    // therefore also shows that slot 0 is not selected.
    int Selected() {
        for (std::size_t i = 0; i < box->itemSlots.size(); ++i)
            if (box->itemSlots[i]->selectNow) return static_cast<int>(i);
        return -1;
    }
    // The two frames are children found by name: ItemSlotFrame1 is active on an unselected slot,
    // ItemSlotFrame2 on the selected one.
    GameObject* Frame1(int i) { return box->itemSlots[i]->gameObject()->FindChild("ItemSlotFrame1"); }
    GameObject* Frame2(int i) { return box->itemSlots[i]->gameObject()->FindChild("ItemSlotFrame2"); }
};

TEST_F(ItemBoxTest, SetItemFillsTheFirstFreeSlotWithItsPictureAndNoSelection) {
    Give(ItemType::Axe);
    Give(ItemType::Ring);
    Give(ItemType::Pai_1);
    // Slots 0 and 2 are emptied while the ring stays in slot 1, so Key must go to 0 and Glue must
    // pass over 1 to reach 2.
    box->DeleteItem(box->itemSlots[0].get());
    box->DeleteItem(box->itemSlots[2].get());
    Give(ItemType::Key);
    EXPECT_EQ(SlotType(0), ItemType::Key) << "an emptied slot is filled before a higher free one";
    Give(ItemType::Glue);
    EXPECT_EQ(SlotType(2), ItemType::Glue);
    EXPECT_EQ(box->itemSlots[2]->image->sprite.path, "items/Glue.svg");
    EXPECT_EQ(Selected(), -1);
}

TEST_F(ItemBoxTest, FullBoxDropsTheItemSilently) {
    for (ItemType t : {ItemType::Axe, ItemType::Ring, ItemType::Pai_1, ItemType::Pai_2}) Give(t);
    EXPECT_FALSE(box->HasEmptySlot());
    // SetItem is called directly here because its false result is the only sign that the item was
    // not taken.
    EXPECT_FALSE(box->SetItem(catalogue->Spawn(ItemType::Pai_3)));
    for (int i = 0; i < 4; ++i) EXPECT_NE(SlotType(i), ItemType::Pai_3);
}

TEST_F(ItemBoxTest, SelectionRules) {
    Give(ItemType::Axe);
    Give(ItemType::Ring);
    box->OnSelectSlot(1);
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(box->GetActiveSlot(), box->itemSlots[1].get());
    box->OnSelectSlot(0);
    EXPECT_EQ(Selected(), 0);
    box->OnSelectSlot(0);
    EXPECT_EQ(Selected(), 0) << "tapping the selected slot keeps it selected";
    // Slot 3 exists but is empty, which clears the selection; index 9 below lies outside the four
    // slots and is logged.
    box->OnSelectSlot(3);
    EXPECT_EQ(Selected(), -1) << "an empty slot clears the selection";
    EXPECT_EQ(box->GetActiveSlot(), nullptr);
    box->OnSelectSlot(9);
    EXPECT_TRUE(Log::Contains("ItemBox : no slot 9"));
}

// The selected item's name under the box, and its large view on a second tap of its slot; the
// selection and the combination go on exactly as without them.
class ItemLookTest : public ItemBoxTest {
protected:
    // The base SetUp must come first, since it provides the box. The references of both components
    // are set before the closing Frame(), so that frame already finds them wired.
    void SetUp() override {
        ItemBoxTest::SetUp();
        GameObject* z = engine->CreateObject("ItemZoom");
        zoom = z->AddComponent<ItemZoom>();
        GameObject* panel = engine->CreateObject("Panel", z);
        zoom->panel = panel;
        zoom->image = engine->CreateObject("Picture", panel)->AddComponent<Image>();
        zoom->nameText = engine->CreateObject("Name", panel)->AddComponent<Text>();
        GameObject* l = engine->CreateObject("NameLabel");
        name = l->AddComponent<ItemNameLabel>();
        name->label = engine->CreateObject("Text", l)->AddComponent<Text>();
        Frame();
    }
    ItemZoom* zoom = nullptr;
    ItemNameLabel* name = nullptr;
};

TEST_F(ItemLookTest, SecondTapOnTheSelectedSlotShowsTheItemLarge) {
    EXPECT_FALSE(zoom->IsOpen());
    Give(ItemType::Axe);
    Give(ItemType::MatchBou);
    Give(ItemType::Ring);
    box->OnSelectSlot(0);
    EXPECT_FALSE(zoom->IsOpen()) << "the first tap only selects";
    box->OnSelectSlot(0);
    ASSERT_TRUE(zoom->IsOpen());
    EXPECT_EQ(zoom->image->sprite.path, "items/Axe.svg");
    EXPECT_EQ(zoom->nameText->text, "斧");
    EXPECT_EQ(Selected(), 0) << "still selected";
    zoom->Close();
    // Slot 0 is still selected after Close(), so this tap is a change of slot and not a second
    // tap.
    box->OnSelectSlot(2);
    EXPECT_FALSE(zoom->IsOpen()) << "another slot only selects";
    // The match stick belongs to a group that needs two members. With only one held no combination
    // starts, and the second tap falls through to the large view.
    box->OnSelectSlot(1);
    box->OnSelectSlot(1);
    EXPECT_TRUE(zoom->IsOpen()) << "a member of an incomplete group";
    EXPECT_EQ(zoom->nameText->text, "マッチ棒");
    EXPECT_FALSE(itemUnion->unionPanel->activeSelf());
    zoom->Close();
    // Slot 1 is still selected, so without the lock this tap would open the view again.
    lock->SetIsControlStop(true);
    box->OnSelectSlot(1);
    EXPECT_FALSE(zoom->IsOpen()) << "locked taps do nothing";
    lock->SetIsControlStop(false);
}

TEST_F(ItemLookTest, CompletedCombinationShowsThePanelNotTheLargeView) {
    Give(ItemType::MatchBou);
    // The stick is selected while its group is incomplete. The box arrives afterwards, so only the
    // second tap can start the combination.
    box->OnSelectSlot(0);
    Give(ItemType::MatchBako);
    box->OnSelectSlot(0);
    EXPECT_TRUE(itemUnion->unionPanel->activeSelf()) << "the second tap still asks the combination";
    EXPECT_FALSE(zoom->IsOpen());
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
    // A stored 2 marks an item that has been used up; a held one is stored as 1.
    EXPECT_EQ(Pref(ItemType::MatchBou), 2);
}

TEST_F(ItemLookTest, NameLabelFollowsTheSelection) {
    Give(ItemType::Ring);
    Give(ItemType::BrokenKeyB);
    Frame();
    EXPECT_FALSE(name->label->gameObject()->activeSelf()) << "nothing selected";
    box->OnSelectSlot(1);
    Frame();
    EXPECT_EQ(name->label->text, "割れた鍵（先端側）");
    EXPECT_TRUE(name->label->gameObject()->activeSelf());
    box->OnSelectSlot(0);
    Frame();
    EXPECT_EQ(name->label->text, "指輪");
    // Deleting the selected slot clears the selection, so the label is emptied and hidden although
    // slot 1 still holds an item.
    box->DeleteItem(box->itemSlots[0].get());
    Frame();
    EXPECT_EQ(name->label->text, "");
    EXPECT_FALSE(name->label->gameObject()->activeSelf());
}

TEST_F(ItemBoxTest, LockedSelectionChangesNothing) {
    Give(ItemType::Axe);
    Give(ItemType::Ring);
    box->OnSelectSlot(0);
    lock->SetIsControlStop(true);
    // Unlocked, this tap would move the selection to slot 1 and the next would clear it, so both
    // kinds of change are covered.
    box->OnSelectSlot(1);
    box->OnSelectSlot(3);
    EXPECT_EQ(Selected(), 0);
}

TEST_F(ItemBoxTest, FramesFollowTheSelectionOnTheNextFrameAndEmptyingResetsThemAtOnce) {
    Give(ItemType::Axe);
    EXPECT_TRUE(Frame1(0)->activeSelf());
    EXPECT_FALSE(Frame2(0)->activeSelf());
    box->OnSelectSlot(0);
    EXPECT_TRUE(Frame1(0)->activeSelf());
    Frame();
    EXPECT_FALSE(Frame1(0)->activeSelf());
    EXPECT_TRUE(Frame2(0)->activeSelf());
    // No Frame() follows before the checks, so the frames, the selection and the picture must be
    // reset inside DeleteItem.
    box->DeleteItem(box->itemSlots[0].get());
    EXPECT_TRUE(Frame1(0)->activeSelf());
    EXPECT_FALSE(Frame2(0)->activeSelf());
    EXPECT_EQ(Selected(), -1);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
    EXPECT_EQ(box->itemSlots[0]->image->sprite.path, "ui/slot_empty.svg");
}

TEST_F(ItemBoxTest, DeletingASlotThatIsNotInTheBoxIsIgnored) {
    Give(ItemType::Axe);
    GameObject* o = engine->CreateObject("Stray");
    o->AddComponent<Image>();
    auto* stray = o->AddComponent<ItemSlot>();
    // The stray slot must hold something, or IsEmpty() could not show that DeleteItem left it
    // alone.
    stray->SetItem(catalogue->Spawn(ItemType::Ring));
    box->DeleteItem(stray);
    EXPECT_FALSE(stray->IsEmpty());
    EXPECT_EQ(SlotType(0), ItemType::Axe);
}

}  // namespace
