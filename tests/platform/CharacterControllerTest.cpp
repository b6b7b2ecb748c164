// The character controller: blocked by enabled colliders of active objects, sliding along them,
// and never stuck in something it already touches.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/CharacterController.h"

using namespace enginetest;

namespace {

// A capsule of radius 0.3 and height 1.8 standing at the origin (its bottom at y 0).
class EngineCharacter : public QuietEngineTest {
protected:
    EngineCharacter() : engine(Options()) { cc = engine.CreateObject("Player")->AddComponent<CharacterController>(); }
    GameObject* Block(const std::string& name, Vec3 centre, Vec3 size) {
        GameObject* o = engine.CreateObject(name);
        o->transform().SetPosition(centre);
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    Vec3 Pos() const { return cc->transform().position(); }
    Engine engine;
    CharacterController* cc;
};

TEST_F(EngineCharacter, WallBlocksTheMoveIntoItAndTheOtherAxesSlide) {
    Block("Wall", {0, 1, 1}, {10, 2, 0.2f});  // its near face at z 0.9
    cc->Move({0.5f, 0, 0.8f});
    EXPECT_FLOAT_EQ(Pos().x, 0.5f);  // slid sideways
    EXPECT_FLOAT_EQ(Pos().z, 0.0f);  // but did not enter the wall
    cc->Move({0, 0, 0.5f});
    EXPECT_FLOAT_EQ(Pos().z, 0.5f);  // up to it is fine
}

TEST_F(EngineCharacter, DisabledOrInactiveCollidersDoNotBlock) {
    GameObject* a = Block("A", {0, 1, 1}, {10, 2, 0.2f});
    a->GetComponent<BoxCollider>()->enabled = false;
    GameObject* b = Block("B", {0, 1, 2}, {10, 2, 0.2f});
    b->SetActive(false);
    cc->Move({0, 0, 3});
    EXPECT_FLOAT_EQ(Pos().z, 3.0f);
}

TEST_F(EngineCharacter, FloorStopsAFallAndReportsGround) {
    Block("Floor", {0, -0.5f, 0}, {20, 1, 20});  // top at y 0
    EXPECT_TRUE(cc->Move({0, -0.1f, 0}));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_FLOAT_EQ(Pos().y, 0.0f);
    EXPECT_FALSE(cc->Move({0, 0.2f, 0}));
    EXPECT_FLOAT_EQ(Pos().y, 0.2f);
}

TEST_F(EngineCharacter, StandingSlightlyInTheFloorStillWalksAndCannotSinkFurther) {
    Block("Floor", {0, -0.5f, 0}, {20, 1, 20});
    cc->transform().SetPosition({0, -0.001f, 0});  // a rounding error into the floor
    cc->Move({0.5f, 0, 0.5f});
    EXPECT_FLOAT_EQ(Pos().x, 0.5f) << "stuck in the floor it stands on";
    EXPECT_FLOAT_EQ(Pos().z, 0.5f) << "stuck in the floor it stands on";
    EXPECT_TRUE(cc->Move({0, -0.1f, 0}));
    EXPECT_FLOAT_EQ(Pos().y, -0.001f);
    cc->Move({0, 0.1f, 0});
    EXPECT_NEAR(Pos().y, 0.099f, 1e-6);  // and can get out upwards
}

TEST_F(EngineCharacter, StandingInTheFloorAtItsEdgeStillWalksInwards) {
    Block("Floor", {0, -0.5f, 0}, {2, 1, 2});         // x and z from -1 to 1
    cc->transform().SetPosition({0.9f, -0.001f, 0});  // hanging over the edge, a little in the floor
    cc->Move({-0.5f, 0, 0});
    EXPECT_FLOAT_EQ(Pos().x, 0.4f);
}

TEST_F(EngineCharacter, OwnColliderDoesNotBlock) {
    cc->gameObject()->AddComponent<BoxCollider>()->size = {0.6f, 1.8f, 0.6f};
    cc->Move({1, 0, 1});
    EXPECT_FLOAT_EQ(Pos().x, 1.0f);
    EXPECT_FLOAT_EQ(Pos().z, 1.0f);
}

}  // namespace
