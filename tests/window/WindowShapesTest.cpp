// Round solids, glowing surfaces and smooth edges through the real window front end (SDL's
// offscreen driver): what a silhouette looks like on screen, static and moving alike, and the
// shade static boxes cast on what they stand on.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "WindowFixture.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"

namespace {

using windowtest::Rgb;

class WindowShapes : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        GameObject* o = engine_->CreateObject("Main Camera");
        o->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.8f, 1};
    }

    BoxRenderer* AddSolid(Vec3 pos, Vec3 rot, Vec3 scale, BoxShape shape, bool isStatic) {
        GameObject* o = engine_->CreateObject("Solid");
        o->isStatic = isStatic;
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalEulerAngles(rot);
        o->transform().SetLocalScale(scale);
        auto* r = o->AddComponent<BoxRenderer>();
        r->color = {1, 0, 0, 1};
        r->shape = shape;
        return r;
    }
    void Grab() {
        engine_->Frame(1.0f / 60);
        ReadBack();
    }
    static bool IsRed(Rgb c) { return c.r > 60 && c.g < 40 && c.b < 40; }
};

TEST_F(WindowShapes, RoundSolidsHaveRoundSilhouettes) {
    // A unit solid 3 units ahead, its axis turned towards the camera: a box shows a square,
    // the round ones a disc. 130 px from the centre along a side is inside every outline;
    // 130 px along both is inside the square only.
    const struct {
        const char* name;
        BoxShape shape;
        float bevel;
        bool cornerFilled;
    } cases[] = {
        {"Box", BoxShape::Box, 0, true},
        {"Cylinder", BoxShape::Cylinder, 0, false},
        {"Sphere", BoxShape::Sphere, 0, false},
        {"RoundedBox", BoxShape::Rounded, 0.45f, false},
        {"BarelyRoundedBox", BoxShape::Rounded, 0.01f, true},
    };
    for (const auto& c : cases)
        for (bool isStatic : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (isStatic ? " static" : " moving"));
            TearDown();
            SetUp();
            AddSolid({0, 0, 3}, {90, 0, 0}, {1, 1, 1}, c.shape, isStatic)->bevel = c.bevel;
            Grab();
            const int cx = w_ / 2, cy = h_ / 2;
            for (auto [dx, dy] : {std::pair{0, 0}, {130, 0}, {-130, 0}, {0, 130}, {0, -130}})
                EXPECT_TRUE(IsRed(At(cx + dx, cy + dy))) << dx << "," << dy;
            for (auto [dx, dy] : {std::pair{130, 130}, {-130, -130}})
                EXPECT_EQ(IsRed(At(cx + dx, cy + dy)), c.cornerFilled) << dx << "," << dy;
            if (!c.cornerFilled) {
                EXPECT_TRUE(IsBackground(At(cx + 130, cy + 130)));
            }
        }
}

TEST_F(WindowShapes, StaticBoxesShadeTheFloorAtTheirFeet) {
    // A grey floor 4 m ahead with a crate on it. On the row of floor 5 cm before the crate's
    // front, the floor right before it is darker than the floor half a metre past its side,
    // but only when both are static and lit: moving things and unlit ones are not shaded.
    const struct {
        const char* name;
        bool isStatic, unlit, shaded;
    } cases[] = {
        {"static", true, false, true},
        {"moving", false, false, false},
        {"unlit", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        BoxRenderer* floor = AddSolid({0, -1, 4}, {}, {6, 0.1f, 6}, BoxShape::Box, c.isStatic);
        BoxRenderer* crate = AddSolid({0, -0.55f, 4}, {}, {0.8f, 0.8f, 0.8f}, BoxShape::Box, c.isStatic);
        floor->color = crate->color = {0.5f, 0.5f, 0.5f, 1};
        floor->unlit = crate->unlit = c.unlit;
        // The game's kind of light: as much ambient as direct, short of the lighting's ceiling.
        engine_->settings().ambient = {0.5f, 0.5f, 0.5f, 1};
        engine_->settings().lightColor = {0.5f, 0.5f, 0.5f, 1};
        Grab();
        // The floor's top (y = -0.95) at z = 3.55, through the camera's 60 degree view.
        const float f = 1 / std::tan(30 * kDegToRad), aspect = static_cast<float>(w_) / static_cast<float>(h_);
        auto px = [&](float x) {
            return static_cast<int>((f / aspect * x / 3.55f + 1) * 0.5f * static_cast<float>(w_));
        };
        const int row = static_cast<int>((1 + f * 0.95f / 3.55f) * 0.5f * static_cast<float>(h_));
        const Rgb near = At(px(0), row), far = At(px(0.9f), row);
        EXPECT_GT(far.r, 60);
        if (c.shaded) {
            EXPECT_LT(near.r, far.r * 0.9) << near.r << " vs " << far.r;
        } else {
            EXPECT_NEAR(near.r, far.r, 3);
        }
    }
}

}  // namespace

namespace {

// A sample count no driver offers is refused; the game still gets a plain window.
TEST(WindowMultisample, AnUnavailableSampleCountFallsBackToAPlainWindow) {
    windowtest::UseOffscreenDrivers();
    SdlOptions o = windowtest::TestWindowOptions();
    o.samples = 1024;
    std::string error;
    std::unique_ptr<Backend> b = CreateSdlBackend(o, error);
    ASSERT_NE(b, nullptr) << error;
    EXPECT_LT(dynamic_cast<SdlBackend&>(*b).samples(), 1024);
}

// Multisampling doubles a software rasteriser's frame time: there the window is plain.
TEST(WindowMultisample, SoftwareGlGetsAPlainWindow) {
    windowtest::UseOffscreenDrivers();
    SdlOptions o = windowtest::TestWindowOptions();
    o.samples = 4;
    std::string error;
    std::unique_ptr<Backend> b = CreateSdlBackend(o, error);
    ASSERT_NE(b, nullptr) << error;
    auto& sdl = dynamic_cast<SdlBackend&>(*b);
    if (sdl.rendererName().find("llvmpipe") == std::string::npos) GTEST_SKIP() << "not software GL";
    EXPECT_EQ(sdl.samples(), 0);
}

// Software GL shows only once a context exists, so finding it means starting the driver twice
// (multisampled, then plain). The window's placement keeps what the last run found, and a run
// told so starts the driver once.
TEST(WindowMultisample, ARunThatFoundSoftwareGlLastTimeStartsTheDriverOnce) {
    windowtest::UseOffscreenDrivers();
    std::optional<std::string> forced;  // Mesa's switch would skip the multisampled try anyway
    if (const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE")) forced = v;
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    struct Restore {
        std::optional<std::string>& v;
        ~Restore() {
            if (v) setenv("LIBGL_ALWAYS_SOFTWARE", v->c_str(), 1);
        }
    } restore{forced};
    for (const bool lastRun : {false, true}) {
        SCOPED_TRACE(lastRun ? "software GL found last run" : "nothing known");
        SdlOptions o = windowtest::TestWindowOptions();
        o.samples = 4;
        o.softwareLastRun = lastRun;
        std::string error;
        std::unique_ptr<Backend> b = CreateSdlBackend(o, error);
        ASSERT_NE(b, nullptr) << error;
        auto& sdl = dynamic_cast<SdlBackend&>(*b);
        if (sdl.rendererName().find("llvmpipe") == std::string::npos) GTEST_SKIP() << "not software GL";
        EXPECT_EQ(sdl.samples(), 0);
        EXPECT_TRUE(sdl.Placement().softwareGl);  // what the next run is told
        EXPECT_EQ(sdl.windowsMade(), lastRun ? 1 : 2);
    }
}

}  // namespace
