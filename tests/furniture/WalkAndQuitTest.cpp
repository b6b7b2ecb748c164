// The free-walking character and the quit key.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../support/EngineFixture.h"
#include "core/GameComponents.h"
#include "furniture/PlayerMovement.h"
#include "furniture/Quitgame.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/CharacterController.h"

namespace {

using testsupport::kDt;

// Steps a walking character with keys held and compares its displacement with speed multiplied by
// time, then checks the quit key in a bare engine. The fixture puts a controller and a movement
// component on one object and links them by hand. Tests press keys with Hold, advance time with
// Run, and read the transform or the velocity.
class Walk : public ::testing::Test {
protected:
    Walk() {
        Log::SetEcho(false);
        engine = std::make_unique<Engine>();
        RegisterGameComponents(engine->registry());
        character = engine->CreateObject("Character");
        controller = character->AddComponent<CharacterController>();
        walk = character->AddComponent<PlayerMovement>();
        walk->controller = controller;
    }
    // Only the press is sent, so the key stays down for the rest of the test.
    void Hold(Key k) { engine->input().PushKey(k, true); }
    void Run(float seconds) {
        // Rounded because the float quotient may land just under a whole number, and truncation
        // would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) engine->Frame(kDt);
    }
    // Leaves out y, because the character falls during these runs.
    float Horizontal() const {
        const Vec3 p = character->transform().position();
        return std::sqrt(p.x * p.x + p.z * p.z);
    }

    std::unique_ptr<Engine> engine;
    GameObject* character = nullptr;
    CharacterController* controller = nullptr;
    PlayerMovement* walk = nullptr;
};

TEST_F(Walk, BothAxesAtFullWalkDiagonallyAtRootTwoTimesSpeed) {
    Hold(Key::Right);
    Hold(Key::Up);
    Run(1);
    const Vec3 p = character->transform().position();
    // Each axis covers 5 units in the second, so the length is sqrt(50), about 7.07; the input is
    // not normalised to 5.
    EXPECT_NEAR(Horizontal(), std::sqrt(2.0f) * 5, 1e-3f);
    EXPECT_NEAR(p.x, p.z, 1e-4f);
}

TEST_F(Walk, DirectionsAreTheCharactersOwnRightAndForward) {
    character->transform().SetEulerAngles({0, 90, 0});  // heading 90: forward is +x
    walk->speed = 2;
    Hold(Key::W);
    Run(1);
    const Vec3 p = character->transform().position();
    EXPECT_NEAR(p.x, 2, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
}

TEST_F(Walk, GravityAcceleratesTheFallWithNoGroundBelow) {
    Run(1);
    // Falling speed grows by gravity each second; the distance is the sum of the frame steps.
    EXPECT_NEAR(walk->currentVelocity().y, -15, 1e-3f);
    EXPECT_FLOAT_EQ(walk->currentVelocity().x, 0);
    EXPECT_FLOAT_EQ(walk->currentVelocity().z, 0);
    const float fallen = -character->transform().position().y;
    // After frame n the speed is 15 * n * kDt, so that frame adds 15 * n * kDt * kDt. Summing n
    // from 1 to 60 gives 1830, hence 15 * 1830 / 3600 = 7.625, slightly more than the 7.5 of
    // continuous motion.
    EXPECT_NEAR(fallen, 15 * kDt * kDt * (60 * 61 / 2.0f), 1e-2f);
    EXPECT_NEAR(Horizontal(), 0, 1e-6f);
}

TEST(Quit, EscapeQuitsInTheFrameItGoesDown) {
    Log::SetEcho(false);
    Engine engine;
    RegisterGameComponents(engine.registry());
    engine.CreateObject("Quit")->AddComponent<Quitgame>();
    engine.Frame(kDt);
    // A different key comes first, to show that not just any key press requests the quit.
    engine.input().PushKey(Key::Right, true);
    engine.Frame(kDt);
    EXPECT_FALSE(engine.quitRequested());
    engine.input().PushKey(Key::Escape, true);
    engine.Frame(kDt);
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
