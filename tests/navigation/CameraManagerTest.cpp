// The camera manager: jumps place the camera object, the buttons show the moves the position
// allows (Back gated by the two doors), clicks follow the links, the input lock hides the
// buttons and restores them once, and a name that is not a position is refused.
#include "../core/GameTestSupport.h"

namespace {

using gametest::GameTest;

// Each test starts with an input lock, a camera at LivingRoom0 and one frame already run. The
// buttons are then read back through Buttons().
class CameraManagerTest : public GameTest {
protected:
    void SetUp() override {
        lock = AddLock();
        camera = AddCamera("LivingRoom0");
        Frame();
    }
    // Letters are added in the fixed order L, R, B, so a result can be compared as a whole: "LB"
    // also proves that Right is hidden, and "" that all three are.
    std::string Buttons() {
        std::string s;
        if (Active("/Left")) s += "L";
        if (Active("/Right")) s += "R";
        if (Active("/Back")) s += "B";
        return s;
    }
};

TEST_F(CameraManagerTest, StartsAtTheDefaultPositionAndRegistersItself) {
    EXPECT_EQ(CameraManager::instance.get(), camera);
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_EQ(camera->transform().position(), (Vec3{-4, 2, -2.5f}));
    EXPECT_EQ(Buttons(), "LR");
}

TEST_F(CameraManagerTest, ButtonsShowTheMovesOfThePosition) {
    struct Case {
        const char* at;
        bool livingRoomOpen, bedRoomOpen;
        const char* buttons;
    };
    // Hallway0 has no Right link, and its Back needs the living room door: "L" closed, "LB" open.
    // LivingRoom2's Back needs the bedroom door, so opening only the living room leaves "LR".
    // BedRoom6 shows Back with both doors closed. The template's links are empty strings but
    // present, hence "LRB".
    const Case cases[] = {
        {"Hallway0", false, false, "L"},       {"Hallway0", true, false, "LB"},    {"LivingRoom2", false, false, "LR"},
        {"LivingRoom2", false, true, "LRB"},   {"LivingRoom2", true, false, "LR"}, {"BedRoom6", false, false, "LRB"},
        {"LR7CGimmick", false, false, "B"},    {"Hallway4", false, false, "R"},    {"ToiletRoom0", false, false, "RB"},
        {"テンプレート", false, false, "LRB"},
    };
    for (const Case& c : cases) {
        // Both flags are set for each row, before the jump: the camera is shared by the rows, and
        // the jump is what reads the doors.
        livingRoomDoor->setDoorOpen(c.livingRoomOpen);
        bedRoomDoor->setDoorOpen(c.bedRoomOpen);
        camera->ChangeCameraPosition(std::string(c.at));
        EXPECT_EQ(Buttons(), c.buttons) << c.at;
    }
}

TEST_F(CameraManagerTest, ClicksFollowTheLinksOfTheCurrentPosition) {
    camera->ChangeCameraPosition(std::string("LivingRoom7"));
    Click("/Right");
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_EQ(Buttons(), "LR");
    Click("/Left");
    EXPECT_EQ(Position(), "LivingRoom7");
    bedRoomDoor->setDoorOpen(true);
    camera->ChangeCameraPosition(std::string("LivingRoom2"));
    Click("/Back");
    EXPECT_EQ(Position(), "BedRoom2");
    // Back follows the stored link, not the way the player came: BedRoom6 leads to LivingRoom6,
    // though the bedroom was entered from LivingRoom2.
    camera->ChangeCameraPosition(std::string("BedRoom6"));
    Click("/Back");
    EXPECT_EQ(Position(), "LivingRoom6");
}

TEST_F(CameraManagerTest, DoorGateIsReadOnlyWhenTheButtonsAreRefreshed) {
    camera->ChangeCameraPosition(std::string("Hallway0"));
    livingRoomDoor->setDoorOpen(true);
    Frame();
    EXPECT_EQ(Buttons(), "L");
    // Going to Hallway7 and returning refreshes the buttons, so the door opened earlier now counts
    // and "L" becomes "LB".
    Click("/Left");
    Click("/Right");
    EXPECT_EQ(Position(), "Hallway0");
    EXPECT_EQ(Buttons(), "LB");
    Click("/Back");
    EXPECT_EQ(Position(), "LivingRoom1");
}

TEST_F(CameraManagerTest, JumpWithoutRefreshLeavesTheButtonsOfThePreviousPosition) {
    // With false the position and the pose change but the buttons stay "LR"; a refresh would give
    // "B".
    camera->ChangeCameraPosition(std::string("LR7CGimmick"), false);
    EXPECT_EQ(Position(), "LR7CGimmick");
    EXPECT_EQ(camera->transform().position(), (Vec3{-8.1f, 2.01f, 0.87f}));
    EXPECT_EQ(Buttons(), "LR");
}

TEST_F(CameraManagerTest, LockHidesTheButtonsAndTheFirstFreeFrameShowsThoseOfTheNewPosition) {
    lock->SetIsControlStop(true);
    Frame();
    EXPECT_EQ(Buttons(), "");
    // Jumping without a refresh under the lock means the "B" expected after release can only come
    // from the release itself. Putting back the buttons shown before the lock would give "LR".
    camera->ChangeCameraPosition(std::string("LR7CGimmick"), false);
    Frame();
    EXPECT_EQ(Buttons(), "");
    lock->SetIsControlStop(false);
    Frame();
    EXPECT_EQ(Buttons(), "B");
    EXPECT_FALSE(camera->stopFlg);
    // Shown once: something else hiding a button afterwards stays in force.
    engine->Find("/Back")->SetActive(false);
    Frame();
    EXPECT_EQ(Buttons(), "");
}

TEST_F(CameraManagerTest, LockSetAndReleasedBetweenFramesChangesNothing) {
    lock->SetIsControlStop(true);
    lock->SetIsControlStop(false);
    Frame();
    EXPECT_EQ(Buttons(), "LR");
    EXPECT_FALSE(camera->stopFlg);
}

TEST_F(CameraManagerTest, AbsentNameIsIgnoredAndUnknownNameRefusedWithAnError) {
    camera->ChangeCameraPosition(std::nullopt);
    EXPECT_EQ(Position(), "LivingRoom0");
    // Differs from the heading LivingRoom3 only in case, so a lookup that ignored case would move
    // the camera here.
    camera->ChangeCameraPosition(std::string("livingroom3"));
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_EQ(camera->transform().position(), (Vec3{-4, 2, -2.5f}));
    EXPECT_EQ(Buttons(), "LR");
    EXPECT_TRUE(Log::Contains("CameraManager : no camera position named 'livingroom3'"));
}

TEST_F(CameraManagerTest, CameraLooksAlongPlusXFromLivingRoom2AndPitchTiltsDown) {
    camera->ChangeCameraPosition(std::string("LivingRoom2"));
    const Vec3 f = camera->transform().forward();
    // Pitch 10 and heading 90 give (cos 10, -sin 10, 0), about (0.985, -0.174, 0); the bounds lie
    // just inside those values.
    EXPECT_GT(f.x, 0.98f);
    EXPECT_LT(f.y, -0.17f);
    EXPECT_NEAR(f.z, 0, 1e-5);
}

}  // namespace
