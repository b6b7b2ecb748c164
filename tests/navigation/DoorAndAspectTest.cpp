// Doors take the pose their flag names every frame; the aspect keeper's viewport.
#include "../core/GameTestSupport.h"
#include "navigation/AspectKeeper.h"
#include "navigation/DoorSwing.h"

namespace {

using gametest::GameTest;

class DoorTest : public GameTest {
protected:
    // The two poses differ in x, 1 closed and 2 open, so one coordinate tells which was applied.
    // The flag is set before any frame has run.
    DoorManager* MakeDoor(bool open) {
        auto* d = engine->CreateObject("Door")->AddComponent<DoorManager>();
        d->BeforePosition = {1, 0, 0};
        d->AfterPosition = {2, 0, 0};
        d->AfterRotation = {0, 90, 0};
        d->doorOpen = open;
        return d;
    }
};

TEST_F(DoorTest, DoorConfiguredOpenIsDrawnOpenFromTheFirstFrame) {
    DoorManager* d = MakeDoor(true);
    Frame();
    EXPECT_EQ(d->transform().localPosition(), (Vec3{2, 0, 0}));
    EXPECT_NEAR(d->transform().localEulerAngles().y, 90, 1e-3);
}

TEST_F(DoorTest, PoseFollowsTheFlagOnTheNextFrameAndOverridesOtherMoves) {
    DoorManager* d = MakeDoor(false);
    Frame();
    EXPECT_EQ(d->transform().localPosition(), (Vec3{1, 0, 0}));
    d->setDoorOpen(true);
    // Setting the flag moves nothing by itself; the pose changes in the next frame.
    EXPECT_EQ(d->transform().localPosition(), (Vec3{1, 0, 0}));
    Frame();
    EXPECT_EQ(d->transform().localPosition(), (Vec3{2, 0, 0}));
    // The pose is written again each frame even when the flag has not changed, so a move made by
    // other code lasts only until then.
    d->transform().SetLocalPosition({5, 5, 5});
    Frame();
    EXPECT_EQ(d->transform().localPosition(), (Vec3{2, 0, 0}));
    // No frame runs between these calls, so only the last value counts and the door is drawn
    // closed.
    d->setDoorOpen(false);
    d->setDoorOpen(true);
    d->setDoorOpen(false);
    Frame();
    EXPECT_EQ(d->transform().localPosition(), (Vec3{1, 0, 0}));
    EXPECT_FALSE(d->getDoorOpen());
}

TEST(AspectKeeperTest, ViewportForTheWorkedValues) {
    struct Case {
        Vec2 aspect;
        int w, h;
        ViewportRect expected;
    };
    // The longer side is cut and the rest centred. 2500x1000 has ratio 2.5 against a target of 2,
    // so the width is 2 / 2.5 = 0.8 and x is (1 - 0.8) / 2 = 0.1. 1000x2000 has ratio 0.5, so the
    // height is 0.5 / 2 = 0.25 and y is 0.375.
    const Case cases[] = {
        {{2, 1}, 2000, 1000, {0, 0, 1, 1}},
        {{2, 1}, 2500, 1000, {0.1f, 0, 0.8f, 1}},
        {{2, 1}, 1000, 2000, {0, 0.375f, 1, 0.25f}},
        {{1, 2}, 1000, 1000, {0.25f, 0, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        const ViewportRect r = AspectKeeper::Viewport(c.aspect, c.w, c.h);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.y, c.expected.y, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.width, c.expected.width, 1e-6) << c.w << "x" << c.h;
        EXPECT_NEAR(r.height, c.expected.height, 1e-6) << c.w << "x" << c.h;
    }
}

TEST(AspectKeeperTest, ReservedBandsAreCutFromTheKeptFrame) {
    struct Case {
        const char* what;
        int w, h;
        // Bands are fractions of the kept frame, not of the screen. At 900x2000 the frame is 0.8
        // high and starts at 0.1; a bottom band of 0.25 takes 0.25 * 0.8 = 0.2, which leaves y 0.3
        // and height 0.6. Bands that add up to 1, or a negative one, are ignored.
        float bottom, top;
        ViewportRect expected;
    };
    // Target 9:16; a 900x1600 screen is exactly that shape, 1800x1600 pillarboxes, 900x2000 letterboxes.
    const Case cases[] = {
        {"no bands", 900, 1600, 0, 0, {0, 0, 1, 1}},
        {"bottom band", 900, 1600, 0.25f, 0, {0, 0.25f, 1, 0.75f}},
        {"both bands", 900, 1600, 0.25f, 0.125f, {0, 0.25f, 1, 0.625f}},
        {"pillarbox keeps the bands of its frame", 1800, 1600, 0.25f, 0, {0.25f, 0.25f, 0.5f, 0.75f}},
        {"letterbox cuts from the centred frame", 900, 2000, 0.25f, 0, {0, 0.1f + 0.2f, 1, 0.6f}},
        {"bands leaving nothing draw the whole frame", 900, 1600, 0.5f, 0.5f, {0, 0, 1, 1}},
        {"a negative band draws the whole frame", 900, 1600, -0.25f, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        const ViewportRect r = AspectKeeper::Viewport({9, 16}, c.w, c.h, c.bottom, c.top);
        EXPECT_NEAR(r.x, c.expected.x, 1e-6) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-6) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1e-6) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1e-6) << c.what;
    }
}

TEST_F(DoorTest, AspectKeeperFollowsTheScreenEveryFrame) {
    auto* cam = engine->CreateObject("Cam")->AddComponent<Camera>();
    auto* k = cam->gameObject()->AddComponent<AspectKeeper>();
    k->targetCamera = cam;
    k->aspectVec = {2, 1};
    engine->SetScreenSize(2500, 1000);
    Frame();
    EXPECT_NEAR(cam->rect.width, 0.8f, 1e-6);
    engine->SetScreenSize(1000, 2000);
    Frame();
    EXPECT_NEAR(cam->rect.height, 0.25f, 1e-6);
    // The width is back at 1, so the rect is worked out from the screen each frame and not cut
    // down from the previous one.
    EXPECT_NEAR(cam->rect.width, 1, 1e-6);
    // The frame here starts at 0.375 and is 0.25 high. Half of it, 0.125, goes to the band, which
    // leaves y 0.5 and height 0.125.
    k->reservedBottom = 0.5f;  // the controls' band, taken from the scene's settings
    Frame();
    EXPECT_NEAR(cam->rect.y, 0.5f, 1e-6);
    EXPECT_NEAR(cam->rect.height, 0.125f, 1e-6);
}

}  // namespace

namespace {

// A swinging door: the DoorManager's flag and pose change at once as before; only the door's
// parts ease from where the old pose had them to their place. A door open from the start does
// not swing.
class DoorSwingTest : public ::testing::Test {
protected:
    // The leaf hangs half a unit along x from the hinge, so turning the door by -90 degrees moves
    // its middle onto the z axis. That makes closed, open and halfway easy to tell apart by
    // position.
    DoorSwingTest() {
        Log::SetEcho(false);
        engine = std::make_unique<Engine>(EngineOptions{});
        hinge = engine->CreateObject("Door");
        door = hinge->AddComponent<DoorManager>();
        door->AfterRotation = {0, -90, 0};
        leaf = engine->CreateObject("Leaf", hinge);
        leaf->transform().SetLocalPosition({0.5f, 1, 0});
        swing = hinge->AddComponent<DoorSwing>();
    }
    // Where the leaf's middle is drawn, in the door's parent space.
    Vec3 LeafAt() { return leaf->transform().position(); }
    // The raw pointers below come from this engine, so they are usable only while it lives.
    std::unique_ptr<Engine> engine;
    GameObject* hinge = nullptr;
    GameObject* leaf = nullptr;
    DoorManager* door = nullptr;
    DoorSwing* swing = nullptr;
};

TEST_F(DoorSwingTest, PartsEaseFromTheOldPoseWhileTheDoorIsAlreadyOpen) {
    engine->Frame(1.0f / 60);
    // Read after a first frame, so the door has already taken its closed pose and the later change
    // of the flag is a real one.
    const Vec3 closed = LeafAt();
    door->setDoorOpen(true);
    engine->Frame(1.0f / 60);
    EXPECT_TRUE(door->getDoorOpen());
    // The -90 degree turn reads back as 270.
    EXPECT_NEAR(hinge->transform().localEulerAngles().y, 270, 1e-3) << "the door itself is open at once";
    EXPECT_TRUE(swing->Swinging());
    // The hinge has already turned fully, so the leaf can only be where it was because its own
    // local pose makes up for the turn.
    EXPECT_LT(Distance(LeafAt(), closed), 1e-4f) << "drawn where it was";
    // 12 frames are 0.2 s, enough to have left the closed place. The 30 after them add 0.5 s, by
    // which time the swing must be over.
    for (int i = 0; i < 12; ++i) engine->Frame(1.0f / 60);
    const Vec3 midway = LeafAt();
    EXPECT_GT(Distance(midway, closed), 0.05f);
    for (int i = 0; i < 30; ++i) engine->Frame(1.0f / 60);
    EXPECT_FALSE(swing->Swinging());
    // Compared exactly: the part must get its own rest pose back, not merely come close, or small
    // errors could pile up over many swings.
    EXPECT_EQ(leaf->transform().localPosition().x, 0.5f) << "the part is back at rest in the door";
    // The absolute value leaves open to which side a turn of -90 degrees carries the leaf; only
    // its distance from the hinge along z matters.
    EXPECT_NEAR(std::fabs(LeafAt().z), 0.5f, 1e-4f) << "drawn open: the leaf now runs along z";
    EXPECT_NEAR(LeafAt().x, 0, 1e-4f);
}

TEST_F(DoorSwingTest, DoorOpenFromTheStartDoesNotSwing) {
    // Set before the first frame, so the door's first placement is already the open one and there
    // is no earlier drawn pose to ease from.
    door->doorOpen = true;
    engine->Frame(1.0f / 60);
    engine->Frame(1.0f / 60);
    EXPECT_FALSE(swing->Swinging());
    EXPECT_NEAR(std::fabs(LeafAt().z), 0.5f, 1e-4f);
}

}  // namespace
