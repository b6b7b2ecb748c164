// Which static parts the renderer holds as the camera goes about: those near it are made in the
// background before they come into view, those far from it and out of view are let go, and a
// part made again, or made in the background, draws exactly what one made at once draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlRenderer.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"

namespace {

class NoPictures : public PictureSource {
public:
    bool Load(const std::string&, RgbaImage&, std::string& error, int, int) override {
        error = "none here";
        return false;
    }
};

class StaticReach : public windowtest::WindowFixture {
protected:
    static constexpr int kW = 540, kH = 960;

    // A box on a slab, shading each other, around a spot: two parts (the slab's cell is larger).
    void AddCorner(const std::string& name, Vec3 at, Color c) {
        GameObject* slab = engine_->CreateObject(name + "Slab");
        slab->isStatic = true;
        slab->transform().SetLocalPosition(at + Vec3{0, -0.55f, 0});
        slab->transform().SetLocalScale({2.5f, 0.1f, 2.5f});
        slab->AddComponent<BoxRenderer>()->color = {0.8f, 0.8f, 0.8f, 1};
        GameObject* box = engine_->CreateObject(name + "Box");
        box->isStatic = true;
        box->transform().SetLocalPosition(at);
        box->AddComponent<BoxRenderer>()->color = c;
    }
    void SetUp() override {
        WindowFixture::SetUp();
        camera_ = engine_->CreateObject("Main Camera");
        camera_->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.8f, 1};
        AddCorner("Ahead", {0, 0, 3}, {0.9f, 0.2f, 0.1f, 1});    // in the first view
        AddCorner("Behind", {0, 0, -3}, {0.1f, 0.7f, 0.2f, 1});  // near it, out of view
        AddCorner("Far", {60, 0, 0}, {0.2f, 0.3f, 0.9f, 1});     // across the apartment
    }
    void Look(Vec3 from, float heading) {
        camera_->transform().SetLocalPosition(from);
        camera_->transform().SetLocalEulerAngles({0, heading, 0});
        engine_->Frame(1.0f / 60);
    }
    std::vector<std::uint8_t> Drawn(GlRenderer& renderer) {
        renderer.Draw(*engine_, kW, kH, true);
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kW) * kH * 4);
        gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }
    static std::uint32_t Pixel(const std::vector<std::uint8_t>& rgba, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * kW + static_cast<std::size_t>(x)) * 4;
        return static_cast<std::uint32_t>(rgba[i] | rgba[i + 1] << 8 | rgba[i + 2] << 16);
    }
    // What a renderer that has never drawn anything shows of the view: every part made at once.
    std::vector<std::uint8_t> DrawnAtOnce() {
        GlRenderer fresh(text_, pictures_);
        std::string error;
        EXPECT_TRUE(fresh.Init(false, error)) << error;
        return Drawn(fresh);
    }

    GameObject* camera_ = nullptr;
    windowtest::NoText text_;
    NoPictures pictures_;
};

TEST_F(StaticReach, NearPartsAreMadeAheadFarOnesLetGoAndEveryPartDrawsAsIfMadeAtOnce) {
    engine_->SetScreenSize(kW, kH);
    GlRenderer renderer(text_, pictures_);
    std::string error;
    ASSERT_TRUE(renderer.Init(false, error)) << error;

    const struct Step {
        const char* name;
        Vec3 from;
        float heading;
        int held;                // parts held once the background work is done
        long long builtInView;   // parts the step's first frame has to make, those in view
        long long droppedSince;  // parts let go during the step
    } steps[] = {
        {"the first view: what is behind is made too, the far corner is not", {0, 0.2f, 0}, 0, 4, 2, 0},
        {"turning round finds what is behind made", {0, 0.2f, 0}, 180, 4, 0, 0},
        {"across the apartment: the far corner is made, the near ones go", {60, 0.2f, -4}, 0, 2, 2, 4},
        {"back again: made anew, drawn the same", {0, 0.2f, 0}, 0, 4, 2, 2},
        {"from afar: what is in view stays, however far", {0, 0.2f, -20}, 0, 4, 0, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Look(s.from, s.heading);
        const long long built = renderer.stats().staticPartsBuilt;
        const long long dropped = renderer.stats().staticPartsDropped;
        const std::vector<std::uint8_t> first = Drawn(renderer);
        ASSERT_EQ(renderer.stats().staticParts, 6) << "the fixture's layout: a box and its slab per corner";
        EXPECT_EQ(renderer.stats().staticPartsBuilt - built, s.builtInView);
        for (int frame = 0; frame < 20; ++frame) renderer.Draw(*engine_, kW, kH, false);
        EXPECT_EQ(renderer.stats().staticPartsHeld, s.held);
        EXPECT_EQ(renderer.stats().staticPartsDropped - dropped, s.droppedSince);
        EXPECT_NE(Pixel(first, kW / 2, kH / 2), Pixel(first, 2, 2)) << "a corner is in the middle of the view";
        EXPECT_TRUE(first == DrawnAtOnce()) << "the view differs from one whose parts were all made at once";
        EXPECT_TRUE(Drawn(renderer) == first) << "the background work changed the view";
    }
}

}  // namespace
