// Picking up an item: into the box with its sound and its save, gone from the scene; pickups
// already obtained remove themselves; locked taps and a full box leave it lying.
#include "../core/GameTestSupport.h"
#include "tap/TapItemGet.h"

namespace {

using gametest::GameTest;

// These tests build a small scene, run a frame so that its components start, tap a pickup and then
// read back the box slots, the saved prefs, the sound's play count and the scene. The tap puts the
// item in the box and writes its pref at once, while the object's removal is checked only after a
// further frame. Prefs that stand for an earlier game have to be set before the scene starts,
// because the pickups look at them then.
class TapItemGetTest : public GameTest {
protected:
    // With withSound false, se stays unset, which is the case of a pickup that has no sound.
    TapItemGet* AddPickup(ItemType t, bool withSound = true, const std::string& name = "Pickup") {
        GameObject* o = engine->CreateObject(name);
        o->AddComponent<BoxCollider>();
        auto* p = o->AddComponent<TapItemGet>();
        p->itemType = t;
        p->EnableCameraPositionName = "LivingRoom0";
        if (withSound) p->se = o->AddComponent<AudioSource>();
        return p;
    }
};

TEST_F(TapItemGetTest, PickupGoesIntoTheBoxPlaysSavesAndDisappears) {
    AddGameBasics();
    TapItemGet* p = AddPickup(ItemType::Axe);
    // Taken before the tap and read before the next Frame, since the AudioSource sits on the
    // pickup and goes with it.
    AudioSource* se = p->se.get();
    Frame();
    ASSERT_TRUE(Tap(p->gameObject()));
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    EXPECT_EQ(box->GetActiveSlot(), nullptr);
    EXPECT_EQ(se->playCount(), 1);
    EXPECT_EQ(Pref(ItemType::Axe), 1);
    EXPECT_EQ(prefs().GetInt("IsContinue"), 1);
    Frame();
    EXPECT_EQ(engine->Find("/Pickup"), nullptr);
}

TEST_F(TapItemGetTest, ObtainedItemsRemoveTheirPickupAtStartAndUsedOnesStayOutOfTheBox) {
    prefs().SetInt("IsContinue", 1);
    // Both values remove the pickup, but only 1 puts the item in the box: Ring at 2 is used up, so
    // Axe at 1 gets slot 0 and slot 1 stays empty.
    prefs().SetInt("Ring", 2);
    prefs().SetInt("Axe", 1);
    AddGameBasics();
    AddPickup(ItemType::Ring, true, "Ring");
    AddPickup(ItemType::Axe, true, "Axe");
    AddPickup(ItemType::Pai_1, true, "Pai");
    Frame();
    Frame();
    EXPECT_EQ(engine->Find("/Ring"), nullptr);
    EXPECT_EQ(engine->Find("/Axe"), nullptr);
    EXPECT_NE(engine->Find("/Pai"), nullptr);
    EXPECT_EQ(SlotType(0), ItemType::Axe);
    EXPECT_TRUE(box->itemSlots[1]->IsEmpty());
}

TEST_F(TapItemGetTest, TwoPickupsOfOneTypeOnlyTheNextSceneStartRemovesTheOther) {
    AddGameBasics();
    TapItemGet* a = AddPickup(ItemType::Glue, false, "A");
    AddPickup(ItemType::Glue, false, "B");
    Frame();
    Tap(a->gameObject());
    Frame();
    // B started while Glue was still unsaved, and taking A does not make it look again.
    EXPECT_NE(engine->Find("/B"), nullptr);
}

TEST_F(TapItemGetTest, LockedTapLeavesTheItemAndWritesNothing) {
    AddGameBasics();
    TapItemGet* p = AddPickup(ItemType::Axe);
    Frame();
    lock->SetIsControlStop(true);
    Tap(p->gameObject());
    Frame();
    EXPECT_NE(engine->Find("/Pickup"), nullptr);
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
    // HasKey tells a pref never written from one written as 0.
    EXPECT_FALSE(prefs().HasKey("Axe"));
    EXPECT_EQ(p->se->playCount(), 0);
}

TEST_F(TapItemGetTest, FullBoxLeavesTheItemLyingAndSavesNothing) {
    AddGameBasics("LivingRoom0", 1);
    TapItemGet* first = AddPickup(ItemType::Axe, true, "First");
    TapItemGet* second = AddPickup(ItemType::Ring, true, "Second");
    Frame();
    Tap(first->gameObject());
    // Counted after the first pickup, whose own save would otherwise hide whether the refused one
    // saved.
    const int saves = prefs().saveCount();
    Tap(second->gameObject());
    Frame();
    EXPECT_NE(engine->Find("/Second"), nullptr);
    EXPECT_FALSE(prefs().HasKey("Ring"));
    EXPECT_EQ(prefs().saveCount(), saves);
    EXPECT_EQ(second->se->playCount(), 0);
    EXPECT_EQ(SlotType(0), ItemType::Axe);
}

TEST_F(TapItemGetTest, PickupWithoutSoundIsSilentAndOtherwiseTheSame) {
    AddGameBasics();
    TapItemGet* p = AddPickup(ItemType::Key, false);
    Frame();
    Tap(p->gameObject());
    EXPECT_EQ(SlotType(0), ItemType::Key);
    EXPECT_EQ(Pref(ItemType::Key), 1);
}

}  // namespace
