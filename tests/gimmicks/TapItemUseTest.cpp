// Using an item: only the right selected item at the target's position works; the routine
// consumes exactly the selected slot, saves, and leaves the target untappable.
#include "GimmickTestSupport.h"

namespace {

using gametest::GimmickTest;
using gametest::kFrameSlack;

class TapItemUseTest : public GimmickTest {
protected:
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
    GameObject* before = nullptr;
    GameObject* after = nullptr;
    DoorManager* door = nullptr;
};

TEST_F(TapItemUseTest, RightItemConsumesExactlyTheSelectedSlot) {
    TapItemUse* t = AddUse();
    GameObject* o = t->gameObject();
    Give(ItemType::Axe);
    Give(ItemType::Ring);
    Give(ItemType::Axe);
    Frame();
    box->OnSelectSlot(2);
    ASSERT_TRUE(Tap(o));
    EXPECT_TRUE(before->activeSelf());
    EXPECT_EQ(t->se->playCount(), 1);
    EXPECT_EQ(SlotType(2), ItemType::Axe) << "visible until the last stage";
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
    EXPECT_EQ(Position(), "WoodBox");
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(door->getDoorOpen());
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    EXPECT_TRUE(box->itemSlots[2]->IsEmpty());
    EXPECT_EQ(box->GetActiveSlot(), nullptr);
    EXPECT_EQ(Pref(GimmickName::Type::UseAxe), 1);
    EXPECT_EQ(Pref(ItemType::Axe), 2);
    Frame();
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr) << "never tappable again";
}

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
    box->OnSelectSlot(1);
    camera->ChangeCameraPosition(std::string("LivingRoom1"));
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
    Wait(2);
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    EXPECT_EQ(t->se->playCount(), 0);
}

TEST_F(TapItemUseTest, WithoutRegistryEntryTheItemIsStillConsumedAndTheLockReleased) {
    TapItemUse* t = AddUse(false);
    GameObject* o = t->gameObject();
    Give(ItemType::Axe);
    Frame();
    EXPECT_TRUE(Log::Contains("No GimmickClearManager : Box"));
    box->OnSelectSlot(0);
    Tap(o);
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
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
    Wait(0.5);
    t->gameObject()->SetActive(false);
    Frame();
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(SlotType(0), ItemType::Axe) << "the item was not consumed";
    EXPECT_FALSE(prefs().HasKey("UseAxe"));
    t->gameObject()->SetActive(true);
    camera->ChangeCameraPosition(std::string("LivingRoom1"));
    Frame();
    camera->ChangeCameraPosition(std::string("LivingRoom0"));
    Frame();
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_NEAR(LockedFor(), 1.5, kFrameSlack);
    EXPECT_EQ(Pref(GimmickName::Type::UseAxe), 1);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
}

TEST_F(TapItemUseTest, RestoreAppliesTheEndStateAndRemovesTheCollider) {
    SaveCleared(GimmickName::Type::UseAxe);
    prefs().SetInt("Axe", 2);
    TapItemUse* t = AddUse();
    GameObject* o = t->gameObject();
    Frame();
    Frame();
    EXPECT_TRUE(before->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(door->getDoorOpen());
    EXPECT_EQ(engine->Find("/Removed"), nullptr);
    EXPECT_EQ(o->GetComponent<BoxCollider>(), nullptr);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_EQ(t->se->playCount(), 0);
    EXPECT_EQ(prefs().saveCount(), 0);
}

}  // namespace
