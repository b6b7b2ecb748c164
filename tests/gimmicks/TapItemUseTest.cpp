// Using an item: only the right selected item at the target's position works; the routine
// consumes exactly the selected slot, saves, and leaves the target untappable.
#include "GimmickTestSupport.h"

namespace {

using gametest::GimmickTest;
using gametest::kFrameSlack;

class TapItemUseTest : public GimmickTest {
protected:
    // Builds an axe target with all four effects switched on, in the state before use: both
    // objects hidden, the lid shut, the removable object present. Call it before the first frame,
    // so that the fields and the registry entry are in place when the components start. Pass false
    // to leave the entry out.
    TapItemUse* AddUse(bool withEntry = true) {
        GameObject* o = engine->CreateObject("Box");
        o->AddComponent<BoxCollider>();
        auto* t = o->AddComponent<TapItemUse>();
        t->EnableCameraPositionName = "LivingRoom0";
        t->MovePositionName = "WoodBox";
        t->correctItemType = ItemType::Axe;
        t->se = o->AddComponent<AudioSource>();
        if (withEntry) AddEntry(o, GimmickName::Type::UseAxe, GimmickKind::TapItemUse);
        before = AddObject("Before", false);
        after = AddObject("After", false);
        door = AddDoor("Lid");
        t->beforeActiveObjectCondition = true;
        t->BeforeActiveObjects = {before};
        t->activeObjectCondition = true;
        t->ActiveObjects = {after};
        t->deleteObjectCondition = true;
        t->DeleteObjects = {AddObject("Removed", true)};
        t->openDoor = true;
        t->Doors = {door};
        return t;
    }
    // Set by AddUse and null until then. The object to be removed has no pointer here, because the
    // tests look it up by path once it may be gone.
    GameObject* before = nullptr;
    GameObject* after = nullptr;
    DoorManager* door = nullptr;
};

TEST_F(TapItemUseTest, RightItemConsumesExactlyTheSelectedSlot) {
    TapItemUse* t = AddUse();
    GameObject* o = t->gameObject();
    // The items fill slots 0, 1 and 2 in this order. With an axe in both 0 and 2, selecting 2
    // tells consuming the selected slot from consuming the first axe found, which would empty slot
    // 0.
    Give(ItemType::Axe);
    Give(ItemType::Ring);
    Give(ItemType::Axe);
    Frame();
    // Taken before the tap, so the later comparison counts only the saves made by the use itself.
    const int saves = prefs().saveCount();
    box->OnSelectSlot(2);
    ASSERT_TRUE(Tap(o));
    EXPECT_TRUE(before->activeSelf());
    EXPECT_EQ(t->se->playCount(), 1);
    EXPECT_EQ(SlotType(2), ItemType::Axe) << "visible until the last stage";
    // LockedFor runs the frames itself, so the checks below see the state at the moment the lock
    // is released. If the tap never set the lock it returns -1, which fails here too.
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
    EXPECT_EQ(Position(), "WoodBox");
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(door->getDoorOpen());
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    EXPECT_TRUE(box->itemSlots[2]->IsEmpty());
    EXPECT_EQ(box->GetActiveSlot(), nullptr);
    EXPECT_EQ(Pref(GimmickName::Type::UseAxe), 1);
    // 2 means used, 1 means held. The value is kept per item type, so it reads 2 even though slot
    // 0 still shows an axe.
    EXPECT_EQ(Pref(ItemType::Axe), 2);
    EXPECT_EQ(prefs().saveCount(), saves + 1) << "the clear and the used item in one save";
    // The removed object and the collider are checked one frame after the lock is released, when
    // their destruction has taken effect.
    Frame();
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr) << "never tappable again";
}

// Three refusals in turn: no selection, the ring selected, and the axe selected but the camera
// elsewhere. Each leaves the lock, the sound and the save count untouched.
TEST_F(TapItemUseTest, WrongItemOrNoSelectionOrOtherPositionDoesNothing) {
    TapItemUse* t = AddUse();
    Give(ItemType::Ring);
    Give(ItemType::Axe);
    Frame();
    Tap(t->gameObject());
    box->OnSelectSlot(0);
    Tap(t->gameObject());
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(box->GetActiveSlot(), box->itemSlots[0].get()) << "the selection stays";
    // The right item is selected now, so the camera position is the only thing left that can stop
    // the use.
    box->OnSelectSlot(1);
    camera->ChangeCameraPosition(std::string("LivingRoom1"));
    // The collider follows the camera position during a frame, so without this one the tap could
    // still hit it.
    Frame();
    EXPECT_FALSE(Tap(t->gameObject())) << "the collider is off away from its position";
    EXPECT_EQ(t->se->playCount(), 0);
    EXPECT_EQ(prefs().saveCount(), 0);
}

TEST_F(TapItemUseTest, LockedTapIsIgnored) {
    TapItemUse* t = AddUse();
    Give(ItemType::Axe);
    Frame();
    box->OnSelectSlot(0);
    lock->SetIsControlStop(true);
    Tap(t->gameObject());
    lock->SetIsControlStop(false);
    // Longer than the 1.5 s routine, so a use that had started in spite of the lock, or had waited
    // for its release, would have consumed the axe by now.
    Wait(2);
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    EXPECT_EQ(t->se->playCount(), 0);
}

TEST_F(TapItemUseTest, WithoutRegistryEntryTheItemIsStillConsumedAndTheLockReleased) {
    TapItemUse* t = AddUse(false);
    GameObject* o = t->gameObject();
    Give(ItemType::Axe);
    Frame();
    // Logged during the first frame, when the target looks for its entry, and so before any tap.
    EXPECT_TRUE(Log::Contains("No GimmickClearManager : Box"));
    box->OnSelectSlot(0);
    Tap(o);
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
    // The second report comes from the save step. The routine carries on past it: the item is
    // still marked as used, the slot emptied and the lock released.
    EXPECT_TRUE(Log::Contains("TapItemUse : no GimmickClearManager on Box; gimmick not saved"));
    EXPECT_EQ(Pref(ItemType::Axe), 2);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
    Frame();
    EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr);
}

TEST_F(TapItemUseTest, UseCutShortReleasesTheLockAndCanBeTriedAgain) {
    TapItemUse* t = AddUse();
    Give(ItemType::Axe);
    Frame();
    box->OnSelectSlot(0);
    Tap(t->gameObject());
    // Well inside the 1.5 s routine and before its last stage, which is where the item is
    // consumed.
    Wait(0.5);
    // Deactivating the object stops its running routine, so the lock must be released by something
    // other than the routine's normal end.
    t->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(SlotType(0), ItemType::Axe) << "the item was not consumed";
    EXPECT_FALSE(prefs().HasKey("UseAxe"));
    t->gameObject()->SetActive(true);
    // The second tap needs the target's collider on, which depends on the camera being at
    // LivingRoom0. Leaving and returning, with a frame at each position, brings that about
    // whatever the broken-off use left behind.
    camera->ChangeCameraPosition(std::string("LivingRoom1"));
    Frame();
    camera->ChangeCameraPosition(std::string("LivingRoom0"));
    Frame();
    // No slot is selected again, so this tap works only if the selection outlived the interrupted
    // use.
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
    EXPECT_EQ(Pref(GimmickName::Type::UseAxe), 1);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
}

TEST_F(TapItemUseTest, RestoreAppliesTheEndStateAndRemovesTheCollider) {
    // The saved keys must be in the store before the first frame, because the cleared state is
    // read when the components start.
    SaveCleared(GimmickName::Type::UseAxe);
    prefs().SetInt("Axe", 2);
    TapItemUse* t = AddUse();
    GameObject* o = t->gameObject();
    // Two frames: the restore happens as the components start, and the objects it destroys are
    // gone after the next one.
    Frame();
    Frame();
    EXPECT_TRUE(before->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(door->getDoorOpen());
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
    // A restore applies the end state only. The camera stays where the game starts, no sound plays
    // and nothing is saved again.
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_EQ(t->se->playCount(), 0);
    EXPECT_EQ(prefs().saveCount(), 0);
}

}  // namespace

namespace {

// A tap that uses nothing tells the player so, and changes nothing else: no lock, no sound, no
// save, the selection kept, the gimmick uncleared, the target still there to be used.
TEST_F(TapItemUseTest, TapThatUsesNothingShowsALineAndChangesNothing) {
    TapItemUse* t = AddUse();
    // A line for one particular item, which takes the place of the general wrong-item line. The
    // ring has no entry here and so gets the general one.
    t->itemLines = {{ItemType::MatchBou, "マッチ棒だけでは火がつけられない"}};
    FeedbackLine* line = AddFeedbackLine();
    Give(ItemType::Ring);
    Give(ItemType::MatchBou);
    Give(ItemType::Axe);
    Frame();
    struct Case {
        int select;  // -1: nothing selected
        const char* line;
    };
    // The select values are slot numbers in the order of the Give calls: 0 is the ring, 1 the
    // match stick. The row with -1 must come first, since a refused tap keeps the selection and
    // nothing in the loop clears it.
    const Case cases[] = {
        {-1, "何かを使えそうだ"},
        {0, "ここでは使えないようだ"},
        {1, "マッチ棒だけでは火がつけられない"},
    };
    for (const Case& c : cases) {
        if (c.select >= 0) box->OnSelectSlot(c.select);
        Frame();
        // Tap reports that the target was hit, not that an item was used, so it is true for the
        // refused taps as well.
        ASSERT_TRUE(Tap(t->gameObject())) << c.line;
        EXPECT_EQ(line->Current(), c.line);
        EXPECT_TRUE(line->label->gameObject()->activeSelf());
        EXPECT_FALSE(lock->GetIsControlStop());
        EXPECT_EQ(c.select < 0 ? nullptr : box->itemSlots[c.select].get(), box->GetActiveSlot()) << "selection stays";
        Wait(2);
        EXPECT_EQ(line->Current(), "") << "the line goes away by itself";
        EXPECT_FALSE(line->label->gameObject()->activeSelf());
    }
    EXPECT_EQ(t->se->playCount(), 0);
    EXPECT_EQ(prefs().saveCount(), 0);
    EXPECT_FALSE(t->GetComponent<GimmickClearManager>()->GetIsClear());
    EXPECT_FALSE(before->activeSelf());
    EXPECT_FALSE(door->getDoorOpen());
    // Slot 2 holds the axe. After three refused taps the target must still accept the right item
    // and run the full routine.
    box->OnSelectSlot(2);
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_EQ(line->Current(), "") << "the right item says nothing";
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
    EXPECT_EQ(Pref(GimmickName::Type::UseAxe), 1);
}

TEST_F(TapItemUseTest, NoLineWhileLockedOrWhenTheLineIsEmpty) {
    TapItemUse* t = AddUse();
    FeedbackLine* line = AddFeedbackLine();
    Give(ItemType::Ring);
    Frame();
    box->OnSelectSlot(0);
    lock->SetIsControlStop(true);
    Tap(t->gameObject());
    EXPECT_EQ(line->Current(), "");
    lock->SetIsControlStop(false);
    // With the general line empty and no entry for the ring, there is no text to show, so the
    // label must stay hidden instead of appearing blank.
    t->wrongItemLine.clear();
    Tap(t->gameObject());
    EXPECT_EQ(line->Current(), "");
    EXPECT_FALSE(line->label->gameObject()->activeSelf());
}

}  // namespace
