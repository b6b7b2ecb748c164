// The first scene's static parts baked away from the GL thread (GlRenderer::BakeStatic): a part
// taken from the bake draws exactly what the renderer would have made itself, and a part whose
// inputs changed after the bake, or whose picture the bake took for opaque wrongly, is made
// afresh instead of being served stale.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlRenderer.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/sdl/PictureCache.h"

namespace {

constexpr const char* kSeeThrough = "items/Axe.svg";  // a picture on a transparent ground

class StaticBake : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        engine_->CreateObject("Main Camera")->AddComponent<Camera>()->backgroundColor = {0.2f, 0.4f, 0.8f, 1};
        // A floor, a back wall, a crate and a picture box on the floor, a poster on the wall:
        // the crate and the picture box shade the floor, the wall stands too far off for them.
        floor_ = AddBox("Floor", {0, -1, 4}, {4, 0.1f, 4}, {0.7f, 0.6f, 0.5f, 1}, "materials/wood.svg");
        AddBox("Wall", {0, 0.5f, 6.2f}, {4, 3, 0.1f}, {0.9f, 0.9f, 0.85f, 1}, "materials/wallpaper.svg");
        crate_ = AddBox("Crate", {-0.8f, -0.7f, 4}, {0.5f, 0.5f, 0.5f}, {0.8f, 0.3f, 0.2f, 1}, "");
        AddBox("Picture box", {0.8f, -0.6f, 4.5f}, {0.6f, 0.6f, 0.6f}, {1, 1, 1, 1}, kSeeThrough);
        GameObject* poster = engine_->CreateObject("Poster");
        poster->isStatic = true;
        poster->transform().SetLocalPosition({0.8f, 0.8f, 6.1f});
        poster->transform().SetLocalEulerAngles({0, 180, 0});
        poster->AddComponent<QuadRenderer>()->sprite.path = "materials/carpet.svg";
        engine_->Frame(1.0f / 60);
    }

    BoxRenderer* AddBox(const char* name, Vec3 pos, Vec3 scale, Color color, const char* picture) {
        GameObject* o = engine_->CreateObject(name);
        o->isStatic = true;
        o->transform().SetLocalPosition(pos);
        o->transform().SetLocalScale(scale);
        auto* r = o->AddComponent<BoxRenderer>();
        r->color = color;
        r->texture.path = picture;
        return r;
    }

    // A renderer of its own on the window's context draws the scene until every part is built
    // (a part in view at once, the rest one a frame), with the bake offered if there is one.
    // held: whether it still holds the bake then.
    std::vector<std::uint8_t> Draw(const std::shared_ptr<GlRenderer::StaticBake>& bake, GlRenderer::Stats& stats,
                                   bool* held = nullptr) {
        windowtest::NoText text;
        GlRenderer renderer(text, sdl().pictures());
        std::string error;
        EXPECT_TRUE(renderer.Init(sdl().rendererName().find("(GLES)") != std::string::npos, error)) << error;
        if (bake) renderer.OfferStaticBake(bake);
        const int w = engine_->screenWidth(), h = engine_->screenHeight();
        for (int i = 0; i < 16; ++i) renderer.Draw(*engine_, w, h, true);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        stats = renderer.stats();
        if (held) *held = renderer.holdsStaticBake();
        return pixels;
    }

public:  // the cases change them
    BoxRenderer* floor_ = nullptr;
    BoxRenderer* crate_ = nullptr;
};

TEST_F(StaticBake, TakenPartsDrawWhatTheRendererMakesAndChangedOnesAreMadeAfresh) {
    auto truthful = [](const std::string& path) { return path == kSeeThrough; };
    auto allOpaque = [](const std::string&) { return false; };
    const struct {
        const char* name;
        std::function<void(StaticBake&)> afterBake;  // before the first frame
        std::function<bool(const std::string&)> translucent;
        bool everyPartTaken;
    } cases[] = {
        {"unchanged", nullptr, truthful, true},
        {"the crate moved",
         [](StaticBake& t) {
             t.crate_->transform().SetLocalPosition({-0.5f, -0.7f, 3.8f});
         },
         truthful, false},
        {"the floor recoloured",
         [](StaticBake& t) {
             t.floor_->color = {0.3f, 0.6f, 0.3f, 1};
         },
         truthful, false},
        {"the crate turned not static", [](StaticBake& t) { t.crate_->gameObject()->isStatic = false; }, truthful,
         false},
        {"a see-through picture taken for opaque", nullptr, allOpaque, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto bake =
            GlRenderer::BakeStatic(engine_->Roots(), c.translucent, engine_->screenWidth(), engine_->screenHeight());
        if (c.afterBake) c.afterBake(*this);
        engine_->Frame(1.0f / 60);
        GlRenderer::Stats made, taken;
        const std::vector<std::uint8_t> expected = Draw(nullptr, made);
        bool held = true;
        const std::vector<std::uint8_t> drawn = Draw(bake, taken, &held);
        EXPECT_FALSE(held) << "every part is built: what is left of the bake is let go";
        EXPECT_EQ(made.staticPartsTaken, 0);
        EXPECT_EQ(taken.staticParts, made.staticParts);
        ASSERT_GE(taken.staticParts, 4);
        EXPECT_EQ(taken.staticPartsBuilt, taken.staticParts) << "every part built";
        if (c.everyPartTaken) {
            EXPECT_EQ(taken.staticPartsTaken, taken.staticParts);
        } else {
            // Only what the change reaches is made again: the wall is too far from it.
            EXPECT_LT(taken.staticPartsTaken, taken.staticParts);
            EXPECT_GT(taken.staticPartsTaken, 0);
        }
        EXPECT_TRUE(drawn == expected) << "the frame differs from one the renderer made alone";
    }
}

// A bake told to stop begins no part: the renderer makes them all.
TEST_F(StaticBake, AStoppedBakeOffersNothing) {
    std::atomic<bool> stop{true};
    auto bake = GlRenderer::BakeStatic(
        engine_->Roots(), [](const std::string&) { return false; }, engine_->screenWidth(), engine_->screenHeight(),
        &stop);
    GlRenderer::Stats stats;
    Draw(bake, stats);
    EXPECT_EQ(stats.staticPartsTaken, 0);
    EXPECT_EQ(stats.staticPartsBuilt, stats.staticParts);
}

}  // namespace
