// The tap target base and the dials: a target is tappable only at its own camera position, the
// collider state is decided once per change of position, and dials cycle their faces.
#include "../core/GameTestSupport.h"
#include "tap/TapObjectChange.h"

namespace {

using gametest::GameTest;

// Places dials in front of a camera and checks when their colliders are on and which face they
// show. A dial is an object with a collider and one child per face; a tap moves the index on, and
// the faces are read back as a string of ones and zeros. Colliders are decided while a frame runs,
// so tests step a frame after adding a dial or moving the camera.
class TapBaseTest : public GameTest {
protected:
    void SetUp() override {
        lock = AddLock();
        camera = AddCamera("LivingRoom0");
    }
    // A dial of n faces, the first shown, tappable at `at`.
    TapObjectChange* AddDial(int n, const std::string& at = "LivingRoom0") {
        GameObject* o = engine->CreateObject("Dial");
        o->AddComponent<BoxCollider>();
        auto* d = o->AddComponent<TapObjectChange>();
        d->EnableCameraPositionName = at;
        // Exactly one face starts active, the one that matches the starting index of 0.
        for (int i = 0; i < n; ++i) {
            GameObject* f = engine->CreateObject("Face" + std::to_string(i), o);
            f->SetActive(i == 0);
            d->Objects.push_back(f);
        }
        return d;
    }
    // One digit per face in order, so "0100" is a four-face dial showing its second face. Two
    // visible faces, or none, show up as well.
    std::string Shown(const TapObjectChange* d) {
        std::string s;
        for (auto& f : d->Objects) s += f->activeSelf() ? "1" : "0";
        return s;
    }
    // The frame is part of the move, because colliders react to a new position in their update.
    void Go(const char* where) {
        camera->ChangeCameraPosition(std::string(where));
        Frame();
    }
};

TEST_F(TapBaseTest, TappableOnlyAtItsOwnPosition) {
    TapObjectChange* d = AddDial(2, "LR0Left");
    auto* c = d->gameObject()->GetComponent<BoxCollider>();
    Frame();
    EXPECT_FALSE(c->enabled);
    // The last row returns to the first position, so the collider has to come back on after being
    // turned off.
    const std::pair<const char*, bool> cases[] = {
        {"LR0Left", true}, {"LR0LInside", false}, {"LivingRoom0", false}, {"LR0Left", true}};
    for (auto [where, enabled] : cases) {
        Go(where);
        EXPECT_EQ(c->enabled, enabled) << where;
    }
}

TEST_F(TapBaseTest, ColliderStateIsDecidedOncePerChangeOfPosition) {
    TapObjectChange* d = AddDial(2);
    auto* c = d->gameObject()->GetComponent<BoxCollider>();
    Frame();
    ASSERT_TRUE(c->enabled);
    c->enabled = false;  // as a judge does to its dials
    Frame();
    EXPECT_FALSE(c->enabled) << "staying at the position keeps what another part decided";
    // Each move runs its own frame, so the dial sees the departure before the return.
    Go("LivingRoom1");
    Go("LivingRoom0");
    EXPECT_TRUE(c->enabled) << "leaving and coming back decides again";
}

TEST_F(TapBaseTest, UnconfiguredPositionIsNeverTappable) {
    TapObjectChange* d = AddDial(2, "");
    Frame();
    EXPECT_FALSE(d->gameObject()->GetComponent<BoxCollider>()->enabled);
    EXPECT_FALSE(Tap(d->gameObject()));
}

TEST_F(TapBaseTest, DialCyclesItsFacesAndWrapsAround) {
    TapObjectChange* d = AddDial(4);
    Frame();
    // With four faces the fourth tap goes from index 3 to 0, and the fifth shows that the dial
    // carries on after the wrap.
    const std::pair<int, const char*> steps[] = {{1, "0100"}, {2, "0010"}, {3, "0001"}, {0, "1000"}, {1, "0100"}};
    for (auto [index, faces] : steps) {
        ASSERT_TRUE(Tap(d->gameObject()));
        EXPECT_EQ(d->Index(), index);
        EXPECT_EQ(Shown(d), faces);
    }
}

TEST_F(TapBaseTest, OneFaceDialStaysOnItsFace) {
    TapObjectChange* d = AddDial(1);
    Frame();
    // The next index wraps from 0 to 0, and the face that is turned away from is also the one to
    // show, so it must not end up hidden.
    Tap(d->gameObject());
    EXPECT_EQ(d->Index(), 0);
    EXPECT_EQ(Shown(d), "1");
}

TEST_F(TapBaseTest, LockedTapTurnsNothingAndIsNotDeliveredLater) {
    TapObjectChange* d = AddDial(3);
    Frame();
    lock->SetIsControlStop(true);
    Tap(d->gameObject());
    lock->SetIsControlStop(false);
    // A tap kept back during the lock would turn the dial in this frame, giving index 1 and "010".
    Frame();
    EXPECT_EQ(d->Index(), 0);
    EXPECT_EQ(Shown(d), "100");
}

TEST_F(TapBaseTest, CoercionShowsTheGivenFaceWithoutChangingIndex) {
    TapObjectChange* d = AddDial(4);
    Frame();
    d->CoercionRightIndex(2);
    EXPECT_EQ(Shown(d), "0010");
    EXPECT_EQ(d->Index(), 0);
    // Index 7 matches none of the four faces, so all are hidden and the call does nothing else
    // that shows here.
    d->CoercionRightIndex(7);
    EXPECT_EQ(Shown(d), "0000");
}

}  // namespace
