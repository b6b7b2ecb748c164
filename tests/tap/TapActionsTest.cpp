// Camera-move, gimmick-clear, door and exit taps: their enabling rules, what one tap does, and
// that the input lock drops taps.
#include "../core/GameTestSupport.h"
#include "core/GimmickClearManager.h"
#include "platform/services/SceneFader.h"
#include "tap/TapCameraMove.h"
#include "tap/TapDoorOpen.h"
#include "tap/TapGameClear.h"
#include "tap/TapGimmickClear.h"

namespace {

using gametest::GameTest;

// Builds a small room in code, with a lock, progress, a camera, a door and a gimmick, then adds
// tap targets and taps them. A target's collider is decided while a frame runs, so each test
// configures its targets first, runs a frame and then taps; after a change of door or position
// another frame is needed before the collider follows. The result of a tap tells whether the
// target was hit, not whether it acted: a disabled collider gives false, while a locked tap gives
// true and changes nothing.
class TapActionsTest : public GameTest {
protected:
    void SetUp() override {
        lock = AddLock();
        progress = AddProgress();
        camera = AddCamera("LivingRoom0");
        door = engine->CreateObject("Door")->AddComponent<DoorManager>();
        gimmick = engine->CreateObject("Gimmick")->AddComponent<GimmickClearManager>();
        gimmick->gimmickName = GimmickName::Type::Books;
        gimmick->gimmickType = GimmickKind::TapGimmickClear;
        gimmick->gimmickObject = gimmick->gameObject();
        // Starts the shared objects before a test adds its targets, which then need a frame of
        // their own.
        Frame();
    }
    // Builds a target with its collider, tappable from the given camera position. Callers fill in
    // the remaining fields before the next frame, so that the first decision already sees them.
    template <typename T>
    T* AddTarget(const std::string& name, const std::string& at = "LivingRoom0") {
        GameObject* o = engine->CreateObject(name);
        o->AddComponent<BoxCollider>();
        T* t = o->template AddComponent<T>();
        t->EnableCameraPositionName = at;
        return t;
    }
    DoorManager* door = nullptr;
    GimmickClearManager* gimmick = nullptr;
};

TEST_F(TapActionsTest, CameraMoveEnablingFollowsItsConditionsEveryFrame) {
    struct Case {
        // The expected value is atPosition and (no door condition or door open) and (no gimmick
        // condition or cleared). The rows include door and gimmick states that break an unused
        // condition, which must then be ignored: {true, true, false, true, false} is enabled
        // although the gimmick is not cleared.
        bool atPosition, doorCond, gimmickCond, doorOpen, clear;
        bool enabled;
    };
    // Required states: door open, gimmick cleared.
    const Case cases[] = {
        {false, false, false, true, true, false}, {true, false, false, false, false, true},
        {true, true, false, true, false, true},   {true, true, false, false, true, false},
        {true, false, true, false, true, true},   {true, false, true, true, false, false},
        {true, true, true, true, true, true},     {true, true, true, true, false, false},
        {true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        auto* t = AddTarget<TapCameraMove>("Move");
        t->MovePositionName = "LR0Left";
        t->doorConditions = c.doorCond;
        t->myDoorManager = door;
        // The state that the condition asks for, not the door's present state, which is set
        // separately below.
        t->myDoorOpen = true;
        t->gimmickConditions = c.gimmickCond;
        t->myGimmickClearManager = gimmick;
        t->myGimmickIsClear = true;
        door->setDoorOpen(c.doorOpen);
        // Sets the flag directly, since the enabling rule needs the state alone and not the act of
        // clearing.
        gimmick->isClear = c.clear;
        camera->ChangeCameraPosition(std::string(c.atPosition ? "LivingRoom0" : "LivingRoom1"));
        Frame();
        EXPECT_EQ(t->gameObject()->GetComponent<BoxCollider>()->enabled, c.enabled)
            << c.atPosition << c.doorCond << c.gimmickCond << c.doorOpen << c.clear;
        // Removes the target and runs a frame, so the next row does not share the room with an
        // object of the same name and place.
        engine->Destroy(t->gameObject());
        Frame();
    }
}

TEST_F(TapActionsTest, DoorTapMakesADoorGatedMoveTappableOnTheNextFrame) {
    auto* move = AddTarget<TapCameraMove>("Move");
    move->MovePositionName = "LR0Left";
    move->doorConditions = true;
    move->myDoorManager = door;
    move->myDoorOpen = true;
    door->gameObject()->AddComponent<BoxCollider>();
    auto* opener = door->gameObject()->AddComponent<TapDoorOpen>();
    opener->EnableCameraPositionName = "LivingRoom0";
    Frame();
    // The door is still closed, so the collider is off and the tap does not hit.
    EXPECT_FALSE(Tap(move->gameObject()));
    ASSERT_TRUE(Tap(door->gameObject()));
    EXPECT_TRUE(door->getDoorOpen());
    // Opening the door does not touch the other target's collider; that target looks at the door
    // in its own update, so a frame must pass first.
    Frame();
    // The door tap itself leaves the camera where it was.
    EXPECT_EQ(Position(), "LivingRoom0");
    ASSERT_TRUE(Tap(move->gameObject()));
    EXPECT_EQ(Position(), "LR0Left");
    EXPECT_TRUE(Active("/Back"));
}

TEST_F(TapActionsTest, GimmickClearTapMovesEveryTimeButClearsAndSavesOnce) {
    auto* t = AddTarget<TapGimmickClear>("Look");
    t->MovePositionName = "LR0Left";
    t->clearGimmick = gimmick;
    Frame();
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_EQ(Position(), "LR0Left");
    EXPECT_TRUE(gimmick->GetIsClear());
    EXPECT_EQ(Pref(GimmickName::Type::Books), 1);
    // Clearing a gimmick also marks the game as one that can be continued, the flag that the title
    // scene reads.
    EXPECT_EQ(prefs().GetInt("IsContinue"), 1);
    const int saves = prefs().saveCount();
    // The first tap moved the camera away, which turns the target off. It must be back at
    // LivingRoom0, with a frame run, before a second tap can hit.
    camera->ChangeCameraPosition(std::string("LivingRoom0"));
    Frame();
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_EQ(Position(), "LR0Left");
    // The camera moved again but the save count stands still, so clearing a cleared gimmick writes
    // nothing.
    EXPECT_EQ(prefs().saveCount(), saves);
}

TEST_F(TapActionsTest, DoorTapTogglesAndCanWaitForAGimmick) {
    door->gameObject()->AddComponent<BoxCollider>();
    auto* t = door->gameObject()->AddComponent<TapDoorOpen>();
    t->EnableCameraPositionName = "LivingRoom0";
    t->isNeedGimmickClear = true;
    t->myGimmick = gimmick;
    Frame();
    // The test did not set this field: the component found the door manager on its own object.
    EXPECT_EQ(t->myDoorManager.get(), door);
    Tap(door->gameObject());
    EXPECT_FALSE(door->getDoorOpen()) << "the gimmick is not cleared yet";
    // No frame runs between this and the next tap, so the door must ask for the gimmick's state at
    // the moment of the tap.
    gimmick->SetClear();
    Tap(door->gameObject());
    EXPECT_TRUE(door->getDoorOpen());
    Tap(door->gameObject());
    EXPECT_FALSE(door->getDoorOpen());
    EXPECT_EQ(prefs().saveCount(), 0) << "a door is never saved";
}

TEST_F(TapActionsTest, LockedTapsDoNothingOnAnyOfTheFour) {
    auto* move = AddTarget<TapCameraMove>("Move");
    move->MovePositionName = "LR0Left";
    auto* look = AddTarget<TapGimmickClear>("Look");
    look->MovePositionName = "LR0Right";
    look->clearGimmick = gimmick;
    door->gameObject()->AddComponent<BoxCollider>();
    door->gameObject()->AddComponent<TapDoorOpen>()->EnableCameraPositionName = "LivingRoom0";
    auto* exit = AddTarget<TapGameClear>("Exit");
    // Lets the colliders switch on before the lock is set, so that the taps below really hit and
    // the lock is the only thing that stops them.
    Frame();
    lock->SetIsControlStop(true);
    // A hit is expected from every target. The checks after the loop then show that no camera
    // move, clear, door change or fade followed.
    for (GameObject* o : {move->gameObject(), look->gameObject(), door->gameObject(), exit->gameObject()})
        EXPECT_TRUE(Tap(o)) << o->name();
    EXPECT_EQ(Position(), "LivingRoom0");
    EXPECT_FALSE(gimmick->GetIsClear());
    EXPECT_FALSE(door->getDoorOpen());
    EXPECT_FALSE(SceneFader::Instance().fading());
}

TEST_F(TapActionsTest, ExitEnablingWithAndWithoutItsDoorCondition) {
    // Two exits at the same position, one with a door condition and one without, so each step
    // shows the effect of the door apart from that of the position.
    auto* gated = AddTarget<TapGameClear>("Gated");
    gated->doorConditions = true;
    gated->myDoorManager = door;
    gated->myDoorOpen = true;
    auto* plain = AddTarget<TapGameClear>("Plain");
    auto enabled = [](TapGameClear* t) { return t->gameObject()->GetComponent<BoxCollider>()->enabled; };
    Frame();
    EXPECT_FALSE(enabled(gated));
    EXPECT_TRUE(enabled(plain));
    door->setDoorOpen(true);
    Frame();
    EXPECT_TRUE(enabled(gated));
    // Leaving the position turns both off, although the door stays open.
    camera->ChangeCameraPosition(std::string("LivingRoom1"));
    Frame();
    EXPECT_FALSE(enabled(gated));
    EXPECT_FALSE(enabled(plain));
    camera->ChangeCameraPosition(std::string("LivingRoom0"));
    Frame();
    EXPECT_TRUE(enabled(plain)) << "without a door condition the exit works again at its position";
}

TEST_F(TapActionsTest, ExitFadesToTheResultSceneAfterTwoSecondsAndIgnoresFurtherTaps) {
    auto* exit = AddTarget<TapGameClear>("Exit");
    exit->doorConditions = true;
    exit->myDoorManager = door;
    exit->myDoorOpen = true;
    door->setDoorOpen(true);
    Frame();
    // Taken before the first tap and compared after the second, so a rise of one means that the
    // second tap added no request.
    const int before = SceneFader::Instance().requestsAccepted();
    ASSERT_TRUE(Tap(exit->gameObject()));
    Log::Clear();
    Tap(exit->gameObject());
    EXPECT_EQ(SceneFader::Instance().requestsAccepted(), before + 1);
    EXPECT_TRUE(SceneFader::Instance().fading());
    EXPECT_EQ(prefs().saveCount(), 0) << "the clear is recorded by the result scene";
    // The two waits bracket the change: still the old scene at 1.9 seconds, the new one by 2.1.
    Wait(1.9);
    EXPECT_EQ(engine->ActiveSceneName(), "Game");
    Wait(0.2);
    EXPECT_EQ(engine->ActiveSceneName(), "Result");
}

}  // namespace
