// A shut door tapped: a short line and a small rattle, nothing opened, locked or saved; the door
// parts end where they were, and the target is off while the door is open or elsewhere.
#include "../core/GameTestSupport.h"
#include "tap/TapLockedDoor.h"

namespace {

using gametest::GameTest;

// SetUp builds one shut door whose hinge carries the visible leaf and, beside it, the tap target.
// Each test taps that target, lets time pass with Frame or Wait, and compares local positions, the
// feedback line and the door's state. A target that is off does not receive the tap at all, while
// a locked one receives it and does nothing.
class TapLockedDoorTest : public GameTest {
protected:
    void SetUp() override {
        lock = AddLock();
        progress = AddProgress();
        camera = AddCamera("LivingRoom6");
        line = AddFeedbackLine();
        GameObject* hinge = engine->CreateObject("RedDoor");
        hinge->transform().SetLocalPosition({-9, 0, -1});
        door = hinge->AddComponent<DoorManager>();
        // Both positions equal the hinge's own, so opening differs from shut only by the turn of
        // -90 about y.
        door->BeforePosition = door->AfterPosition = {-9, 0, -1};
        door->AfterRotation = {0, -90, 0};
        leaf = engine->CreateObject("Leaf", hinge);
        leaf->transform().SetLocalPosition({0.45f, 1.1f, 0});
        GameObject* o = engine->CreateObject("Locked", hinge);
        o->transform().SetLocalPosition({0.45f, 1.1f, 0});
        o->AddComponent<BoxCollider>();
        tap = o->AddComponent<TapLockedDoor>();
        tap->EnableCameraPositionName = "LivingRoom6";
        tap->myDoorManager = door;
        // Lets the components start before a test taps.
        Frame();
    }
    FeedbackLine* line = nullptr;
    DoorManager* door = nullptr;
    GameObject* leaf = nullptr;
    TapLockedDoor* tap = nullptr;
};

TEST_F(TapLockedDoorTest, ShutDoorSaysItIsLockedAndRattlesBackIntoPlace) {
    // A copy from before the tap, so the later checks compare with the resting place.
    const Vec3 leafAt = leaf->transform().localPosition();
    ASSERT_TRUE(Tap(tap->gameObject()));
    EXPECT_EQ(line->Current(), "鍵がかかっている");
    EXPECT_TRUE(tap->IsRattling());
    Frame();
    EXPECT_GT(Length(leaf->transform().localPosition() - leafAt), 0.001f) << "the leaf moves";
    const Vec3 tapAt = tap->gameObject()->transform().localPosition();
    EXPECT_EQ(tapAt.x, 0.45f) << "the target itself stays put";
    Wait(1);
    EXPECT_FALSE(tap->IsRattling());
    // EXPECT_EQ on floats allows no drift: the leaf has to be back at exactly its old x and z, not
    // merely near them.
    EXPECT_EQ(leaf->transform().localPosition().x, leafAt.x);
    EXPECT_EQ(leaf->transform().localPosition().z, leafAt.z);
    EXPECT_FALSE(door->getDoorOpen());
    EXPECT_FALSE(lock->GetIsControlStop());
    EXPECT_EQ(prefs().saveCount(), 0);
    EXPECT_EQ(Position(), "LivingRoom6");
}

TEST_F(TapLockedDoorTest, RattleCutShortPutsThePartsBack) {
    const Vec3 leafAt = leaf->transform().localPosition();
    ASSERT_TRUE(Tap(tap->gameObject()));
    Frame();
    // Switched off one frame into the rattle, the target must still put back the leaf, which is a
    // separate object that stays active.
    tap->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(leaf->transform().localPosition().x, leafAt.x);
    EXPECT_FALSE(tap->IsRattling());
}

TEST_F(TapLockedDoorTest, OffWhileOpenElsewhereOrLocked) {
    door->setDoorOpen(true);
    // The target follows the door and the camera as frames run, so each change gets a Frame before
    // the tap that tests it.
    Frame();
    EXPECT_FALSE(Tap(tap->gameObject())) << "the open door is walked through, not rattled";
    door->setDoorOpen(false);
    Frame();
    camera->ChangeCameraPosition(std::string("LivingRoom5"));
    Frame();
    EXPECT_FALSE(Tap(tap->gameObject()));
    camera->ChangeCameraPosition(std::string("LivingRoom6"));
    Frame();
    lock->SetIsControlStop(true);
    // Here the tap does arrive, unlike the two above, so the empty line shows that the lock made
    // the target ignore it.
    ASSERT_TRUE(Tap(tap->gameObject()));
    EXPECT_EQ(line->Current(), "");
    EXPECT_FALSE(tap->IsRattling());
}

}  // namespace
