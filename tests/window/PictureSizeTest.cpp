// How large the pictures' textures are made: SVG pictures at the size they are drawn, UI
// pictures without mipmaps, world pictures with their whole chain.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PictureCache.h"

namespace {

// Checks picture sizing at two levels. The PictureSize tests rasterise a real SVG from the asset
// folder and run one table of sizes twice: first through the static functions, then through a
// cache whose workers have already made the picture. The PictureTextureTest cases put a recording
// fake behind GlRenderer instead, so texture sizes, mipmap levels and calls to the picture source
// can be checked without image files. Two of them walk a table of steps with a single renderer, so
// the order of the rows matters: what one step leaves is where the next begins.
const std::string kPictures = std::string(FIVEROOMS_TEST_ASSETS) + "/pictures";
const std::string kLogo = "ui/title_logo.svg";  // viewBox 1024 x 384

// A drawn width or height of 0 means that side was not given; width and height are the pixels
// expected of the finished raster.
struct SizeCase {
    const char* name;
    int drawnWidth, drawnHeight;
    int width, height;
};
// The logo's shape is 8:3. A 100 x 100 box needs the larger of the scales 100/1024 and 100/384, so
// the height fits exactly and the width becomes 266.7, rounded to 267. The huge box would scale
// the same way but stops at 2048 wide, which leaves a height of 768.
const SizeCase kSizes[] = {
    {"its own size", 0, 0, 1024, 384},
    {"drawn box of the same shape", 200, 75, 200, 75},
    {"width alone", 200, 0, 200, 75},
    {"taller box: covered, same shape", 100, 100, 267, 100},
    {"huge box: capped", 10000, 10000, 2048, 768},
};

TEST(PictureSize, SvgIsRasterisedAtTheDrawnSize) {
    for (const SizeCase& c : kSizes) {
        const PictureCache::Size planned = PictureCache::SvgRasterSize(1024, 384, c.drawnWidth, c.drawnHeight);
        // With neither side given the plan is 0 x 0, which stands for the picture's own size, so
        // the table's 1024 x 384 applies to the raster below but not to the plan.
        EXPECT_EQ(planned.width, c.drawnWidth || c.drawnHeight ? c.width : 0) << c.name;
        EXPECT_EQ(planned.height, c.drawnWidth || c.drawnHeight ? c.height : 0) << c.name;
        PictureCache::Raster r = PictureCache::Rasterize(kPictures + "/" + kLogo, c.drawnWidth, c.drawnHeight);
        // Has to be an ASSERT, since the lines below read through the surface pointer.
        ASSERT_NE(r.surface, nullptr) << c.name << ": " << r.error;
        EXPECT_EQ(r.surface->w, c.width) << c.name;
        EXPECT_EQ(r.surface->h, c.height) << c.name;
        // The raster's surface belongs to the caller, so each round of the loop frees its own.
        SDL_FreeSurface(r.surface);
    }
}

// A worker makes the picture at its own size before anyone knows where it is drawn; the
// drawn size still wins when it is taken.
TEST(PictureSize, PreloadedSvgIsMadeAgainAtTheDrawnSize) {
    FontLibrary fonts;
    for (const SizeCase& c : kSizes) {
        // A new cache for each case, so that no size made for an earlier row can answer this one.
        PictureCache cache(fonts, kPictures);
        cache.Preload({kLogo});
        // Without this wait the load could run before the worker's own-size raster exists, and the
        // case of replacing a finished one would go untested.
        cache.WaitForWorkers();
        RgbaImage image;
        std::string error;
        ASSERT_TRUE(cache.Load(kLogo, image, error, c.drawnWidth, c.drawnHeight)) << c.name << ": " << error;
        EXPECT_EQ(image.width, c.width) << c.name;
        EXPECT_EQ(image.height, c.height) << c.name;
    }
}

// A picture source that makes a plain picture of the size asked for (64 x 32 when none) and
// notes each request.
class FakePictures : public PictureSource {
public:
    // Each side falls back by itself, so a request of 200 x 0 gives 200 x 32. It never fails and
    // leaves the error string alone.
    bool Load(const std::string& path, RgbaImage& out, std::string&, int drawnWidth, int drawnHeight) override {
        requests.push_back({path, drawnWidth, drawnHeight});
        out.width = drawnWidth > 0 ? drawnWidth : 64;
        out.height = drawnHeight > 0 ? drawnHeight : 32;
        // Four bytes a pixel, so the default picture takes 64 * 32 * 4 = 8192 bytes.
        out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 200);
        return true;
    }
    void Released(const std::string& path) override { released.push_back(path); }
    struct Request {
        std::string path;
        int width, height;
    };
    // Kept in call order and never cleared here; a test either clears the list itself or compares
    // its length before and after.
    std::vector<Request> requests;
    std::vector<std::string> released;
};

// Needs the fixture's window only for its GL context.
class PictureTextureTest : public windowtest::WindowFixture {};

TEST_F(PictureTextureTest, OnlyWorldPicturesCarryMipmaps) {
    windowtest::NoText text;
    FakePictures pictures;
    GlRenderer renderer(text, pictures);
    // This reference is read again after the second Picture call, so the renderer must keep it
    // valid while it adds another texture.
    const GlTexture& world = renderer.Picture("a.svg");
    EXPECT_EQ(world.levels, 7);  // 64x32 down to 1x1
    // Asks for 64 x 32, the size the fake also gives the world picture, so the two textures differ
    // in their use and not in their dimensions.
    const GlTexture& ui = renderer.Picture("a.svg", false, 64, 32);
    EXPECT_EQ(ui.levels, 1);
    EXPECT_NE(ui.id, world.id) << "the UI and the world share no texture";
}

TEST_F(PictureTextureTest, UiPictureIsMadeAgainOnlyWhenDrawnMuchLarger) {
    struct Step {
        const char* name;
        int drawnWidth, drawnHeight;
        bool madeAgain;
        int textureWidth;
    };
    // The limit is 1.25 times the present texture on either side. From 200 x 75 that is 250 and
    // 93.75, so 250 x 93 still fits while 251 is too wide. The remade texture is 251 x 75, so in
    // the last row the height of 94 alone passes the limit.
    const Step steps[] = {
        {"first drawn", 200, 75, true, 200},
        {"same size", 200, 75, false, 200},
        {"smaller", 100, 40, false, 200},
        {"a quarter larger", 250, 93, false, 200},
        {"wider by more than a quarter", 251, 75, true, 251},
        {"taller by more than a quarter", 251, 94, true, 251},
    };
    windowtest::NoText text;
    FakePictures pictures;
    GlRenderer renderer(text, pictures);
    for (const Step& s : steps) {
        const std::size_t before = pictures.requests.size();
        const GlTexture& t = renderer.Picture("logo.svg", false, s.drawnWidth, s.drawnHeight);
        EXPECT_EQ(pictures.requests.size() - before, s.madeAgain ? 1u : 0u) << s.name;
        // A failed EXPECT above does not end the test, and back() on an empty list would be
        // undefined.
        if (s.madeAgain && !pictures.requests.empty()) {
            EXPECT_EQ(pictures.requests.back().width, s.drawnWidth) << s.name;
            EXPECT_EQ(pictures.requests.back().height, s.drawnHeight) << s.name;
        }
        EXPECT_EQ(t.width, s.textureWidth) << s.name;
        EXPECT_EQ(t.levels, 1) << s.name;
    }
    EXPECT_EQ(renderer.pictureCount(), 1u) << "the old texture is replaced, not kept";
}

// Leaving a scene lets go of the pictures only it draws; those the next one has anywhere
// (shared, or on a panel that is hidden there) stay, and a return asks for the rest again.
TEST_F(PictureTextureTest, PicturesOfASceneLeftAreLetGoAndComeBackOnItsReturn) {
    const char* kTitle = R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Own", "position": [0, 0, 3], "components": [{"type": "BoxRenderer", "texture": "materials/carpet.svg"}]},
      {"name": "Both", "position": [1, 0, 3], "components": [{"type": "BoxRenderer", "texture": "materials/wood.svg"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Logo", "components": [{"type": "RectTransform", "size": [200, 60]},
                                        {"type": "Image", "sprite": "ui/button.svg"}]},
        {"name": "Panel", "components": [{"type": "RectTransform", "size": [100, 50]},
                                         {"type": "Image", "sprite": "ui/panel.svg"}]}]}]})";
    const char* kGame = R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Both", "position": [1, 0, 3], "components": [{"type": "BoxRenderer", "texture": "materials/wood.svg"}]},
      {"name": "Card", "position": [-1, 0, 3], "components": [{"type": "QuadRenderer", "sprite": "scene/paper.svg"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "active": false, "components": [{"type": "RectTransform", "size": [100, 50]},
                                                          {"type": "Image", "sprite": "ui/panel.svg"}]}]}]})";
    using Names = std::vector<std::string>;
    // The second step drops the carpet and the button and adds the paper: 4 - 2 + 1 = 3 kept. The
    // button is missing from the released column because it was made at a drawn size. Going back
    // drops the paper and asks for two again: 3 - 1 + 2 = 4.
    const struct {
        const char* scene;
        const char* text;
        Names asked;     // of the picture source, sorted
        Names released;  // made at their own size
        std::size_t kept;
    } steps[] = {
        {"Title", kTitle, {"materials/carpet.svg", "materials/wood.svg", "ui/button.svg", "ui/panel.svg"}, {}, 4},
        {"Game", kGame, {"scene/paper.svg"}, {"materials/carpet.svg"}, 3},
        {"Title", kTitle, {"materials/carpet.svg", "ui/button.svg"}, {"scene/paper.svg"}, 4},
    };
    windowtest::NoText text;
    FakePictures pictures;
    GlRenderer renderer(text, pictures);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.scene);
        // Both lists are emptied before the scene loads, so they hold just what this step's load
        // and draw cause.
        pictures.requests.clear();
        pictures.released.clear();
        ASSERT_TRUE(engine_->LoadSceneFromText(s.scene, s.text, "scene.json")) << engine_->LoadErrors()[0];
        renderer.Draw(*engine_, 540, 960, true);
        Names asked;
        for (const auto& r : pictures.requests) asked.push_back(r.path);
        // Sorting makes the order of the requests irrelevant, but duplicates stay, so a picture
        // asked for twice in a step fails the comparison.
        std::sort(asked.begin(), asked.end());
        EXPECT_EQ(asked, s.asked);
        EXPECT_EQ(pictures.released, s.released);
        EXPECT_EQ(renderer.pictureCount(), s.kept);
    }
}

}  // namespace
