// Round solids, glowing surfaces and smooth edges through the real window front end (SDL's
// offscreen driver): what a silhouette looks like on screen, static and moving alike.
#include <memory>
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

}  // namespace
