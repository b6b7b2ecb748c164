// Which pictures are made ahead on the worker threads: the world pictures of a scene as it
// starts (UI pictures wait until their drawn size is known), never one the renderer already
// has; and a scene's first frame is drawn whole whether or not its pictures were ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "core/GameComponents.h"
#include "platform/gl/GlTexture.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PictureCache.h"
#include "platform/ui/Image.h"

namespace {

const std::string kPictures = std::string(FIVEROOMS_TEST_ASSETS) + "/pictures";

// A floor of wood with a carpet on it (a child), a plain box, a card (a quad), a second wood
// box and a button on a canvas. The wood is named twice and must be made once; the button is a
// UI picture and waits for its drawn size.
const char* kRoom = R"({"settings": {"clearColor": [0, 0, 1, 1]}, "objects": [
  {"name": "Main Camera", "position": [0, 0, -3], "components": [{"type": "Camera"}]},
  {"name": "Floor", "scale": [4, 4, 0.1], "components": [{"type": "BoxRenderer", "texture": "materials/wood.svg"}],
   "children": [{"name": "Rug", "components": [{"type": "BoxRenderer", "texture": "materials/carpet.svg"}]},
                {"name": "Plain", "components": [{"type": "BoxRenderer"}]}]},
  {"name": "Card", "components": [{"type": "QuadRenderer", "sprite": "scene/paper.svg"}]},
  {"name": "Shelf", "components": [{"type": "BoxRenderer", "texture": "materials/wood.svg"}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Button", "components": [{"type": "RectTransform", "size": [200, 60]},
                                      {"type": "Image", "sprite": "ui/button.svg"}]}]}
]})";
const std::vector<std::string> kRoomWorld = {"materials/wood.svg", "materials/carpet.svg", "scene/paper.svg"};

class PicturePreload : public windowtest::WindowFixture {};

TEST_F(PicturePreload, WorldPicturesOfASceneAndOfItsObjects) {
    ASSERT_TRUE(engine_->LoadSceneFromText("Room", kRoom, "room.json"));
    RegisterGameComponents(engine_->registry());
    // A scene's world pictures at their own size (no window size: no UI pictures).
    auto inFile = [this](const std::string& scene) {
        return PictureCache::FirstFramePictures(Engine::PreparedObjects(*engine_->PrepareScene(scene)), 0, 0);
    };
    auto paths = [](const std::vector<PictureRequest>& requests) {
        std::vector<std::string> out;
        for (const PictureRequest& r : requests) out.push_back(r.path);
        return out;
    };
    const struct {
        const char* name;
        std::vector<std::string> pictures;
        std::vector<std::string> expected;
    } cases[] = {
        {"loaded scene", PictureCache::WorldPictures(engine_->scene()), kRoomWorld},
        {"its objects", paths(PictureCache::FirstFramePictures(engine_->Roots(), 0, 0)), kRoomWorld},
        {"missing file", paths(inFile("NoSuchScene")), {}},
        // The shipped title draws its room in four materials with glows round its lamps and soft
        // shadows under its furniture; its logo and buttons are UI.
        {"shipped title",
         paths(inFile("Menu")),
         {"materials/wallpaper.svg", "materials/wood.svg", "materials/carpet.svg", "materials/wood_dark.svg",
          "scene/glow.svg", "scene/contact_shadow.svg"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got = c.pictures, want = c.expected;
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.name;
    }
}

TEST(PictureCachePreload, APictureAlreadyTakenIsNotMadeAgain) {
    FontLibrary fonts;
    PictureCache cache(fonts, kPictures);
    RgbaImage image;
    std::string error;
    ASSERT_TRUE(cache.Load("materials/wood.svg", image, error)) << error;
    // A UI picture taken at a drawn size may still be wanted at its own size in the world.
    ASSERT_TRUE(cache.Load("ui/button.svg", image, error, 100, 30)) << error;
    cache.Preload({"materials/wood.svg", "ui/button.svg", "scene/paper.svg"});
    cache.WaitForWorkers();
    EXPECT_EQ(cache.preloaded(), (std::vector<std::string>{"ui/button.svg", "scene/paper.svg"}));
    EXPECT_EQ(cache.workerRasters(), 2);
    // Taking a preloaded picture uses the worker's raster.
    ASSERT_TRUE(cache.Load("scene/paper.svg", image, error)) << error;
    EXPECT_EQ(image.width, 256);
    cache.Preload({"scene/paper.svg"});
    cache.WaitForWorkers();
    EXPECT_EQ(cache.workerRasters(), 2);
}

// A worker hands a picture over premultiplied and with its alpha looked at, so that the
// renderer's thread only uploads it: the same pixels and the same facts the renderer makes from a
// straight raster. One with SVG texts stays straight (its texts are drawn onto it when it is
// taken), and the upload looks at it.
TEST(PictureCachePreload, APictureMadeAheadComesPremultipliedAsTheRendererWouldMakeIt) {
    FontLibrary fonts;
    std::string file, error;
    int index = 0;
    ASSERT_TRUE(FontLibrary::Locate(file, index));
    ASSERT_TRUE(fonts.OpenFace(file, index, false, error)) << error;
    const struct {
        const char* path;
        bool premultiplied;
    } cases[] = {{"items/Axe.svg", true}, {"materials/wood.svg", true}, {"items/Koma_Kin.svg", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        PictureCache ahead(fonts, kPictures), here(fonts, kPictures);
        ahead.Preload({c.path});
        ahead.WaitForWorkers();
        RgbaImage made, straight;
        ASSERT_TRUE(ahead.Load(c.path, made, error)) << error;
        ASSERT_TRUE(here.Load(c.path, straight, error)) << error;
        EXPECT_EQ(ahead.workerRasters(), 1);
        EXPECT_EQ(here.workerRasters(), 0);
        EXPECT_FALSE(straight.premultiplied);
        EXPECT_EQ(made.premultiplied, c.premultiplied);
        EXPECT_EQ(made.translucent.has_value(), c.premultiplied);
        EXPECT_FALSE(straight.translucent.has_value());
        LookAtAlpha(straight);
        if (made.translucent) {
            EXPECT_EQ(*made.translucent, *straight.translucent);
            EXPECT_EQ(made.visible, straight.visible);
        }
        if (!made.premultiplied) PremultiplyAlpha(made.pixels.data(), made.pixels.size());
        PremultiplyAlpha(straight.pixels.data(), straight.pixels.size());
        EXPECT_EQ(made.width, straight.width);
        EXPECT_TRUE(made.pixels == straight.pixels);
        EXPECT_TRUE(std::any_of(straight.pixels.begin(), straight.pixels.end(), [](unsigned char v) { return v > 0; }));
    }
}

// The first frame of a scene whose pictures nobody made ahead still shows them: the renderer
// makes what the workers do not have, and the frame is never drawn with a hole.
TEST_F(PicturePreload, FirstFrameOfASceneHasItsPicturesAndHandsTheRestToTheWorkers) {
    const char* scene = R"({"settings": {"clearColor": [0, 0, 1, 1]}, "objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Wall", "position": [0, 0, 3], "scale": [4, 4, 0.1],
       "components": [{"type": "BoxRenderer", "texture": "materials/carpet.svg", "unlit": true}]},
      {"name": "Far", "position": [0, 0, 50], "components": [{"type": "BoxRenderer", "texture": "materials/tatami.svg"}]}
    ]})";
    ASSERT_TRUE(engine_->LoadSceneFromText("Carpeted", scene, "carpeted.json"));
    engine_->Frame(1.0f / 60);
    sdl().Render(*engine_);
    const std::vector<std::string>& asked = sdl().pictures().preloaded();
    for (const char* p : {"materials/carpet.svg", "materials/tatami.svg"})
        EXPECT_NE(std::find(asked.begin(), asked.end(), p), asked.end()) << p << " was not handed to the workers";
    ReadBack();
    // Plain white would be the box without its picture; the carpet is a deep red weave.
    int carpet = 0, total = 0;
    for (int y = h_ / 3; y < 2 * h_ / 3; y += 7)
        for (int x = w_ / 3; x < 2 * w_ / 3; x += 7) {
            const windowtest::Rgb c = At(x, y);
            carpet += c.r > c.g + 40 && c.r > c.b + 40;
            ++total;
        }
    EXPECT_GT(carpet, total / 2) << "the wall is drawn without its picture";
}

// A scene's pictures are let go when it is left; on its return they go to the workers again
// and its first frame is drawn with them.
TEST_F(PicturePreload, AScenesPicturesAreMadeAheadAgainOnItsReturn) {
    const char* carpeted = R"({"settings": {"clearColor": [0, 0, 1, 1]}, "objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Wall", "position": [0, 0, 3], "scale": [4, 4, 0.1],
       "components": [{"type": "BoxRenderer", "texture": "materials/carpet.svg", "unlit": true}]}]})";
    const char* elsewhere = R"({"settings": {"clearColor": [0, 0, 1, 1]}, "objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Wall", "position": [0, 0, 3], "components": [{"type": "BoxRenderer", "texture": "materials/tatami.svg"}]}
    ]})";
    auto handedOver = [&] {
        const std::vector<std::string>& asked = sdl().pictures().preloaded();
        return std::count(asked.begin(), asked.end(), "materials/carpet.svg");
    };
    auto carpetShown = [&] {
        ReadBack();
        int carpet = 0, total = 0;
        for (int y = h_ / 3; y < 2 * h_ / 3; y += 7)
            for (int x = w_ / 3; x < 2 * w_ / 3; x += 7) {
                const windowtest::Rgb c = At(x, y);
                carpet += c.r > c.g + 40 && c.r > c.b + 40;
                ++total;
            }
        return carpet > total / 2;
    };
    // (An earlier scene of the window may have left the carpet with the renderer: the first
    // visit need not ask for it.)
    const struct {
        const char* name;
        bool carpet, returning;
    } visits[] = {{"Leaving", true, false}, {"Elsewhere", false, false}, {"Leaving", true, true}};
    for (const auto& v : visits) {
        SCOPED_TRACE(v.returning ? "return" : v.name);
        const auto before = handedOver();
        ASSERT_TRUE(engine_->LoadSceneFromText(v.name, v.carpet ? carpeted : elsewhere, "scene.json"));
        engine_->Frame(1.0f / 60);
        sdl().Render(*engine_);
        if (v.returning) {
            EXPECT_EQ(handedOver(), before + 1) << "the carpet was not made ahead again";
        }
        if (v.carpet) {
            EXPECT_TRUE(carpetShown()) << "the wall is drawn without its picture";
        }
    }
}

}  // namespace

namespace {

// Which pictures a first frame draws, found before the scene wakes: the world pictures at their
// own size, then the UI pictures at the size the window draws them (canvases by sorting order,
// parents before children), leaving out what is not drawn.
TEST_F(PicturePreload, FirstFramePicturesFollowTheDrawnLayout) {
    const char* scene = R"({"objects": [
      {"name": "Main Camera", "components": [{"type": "Camera"}]},
      {"name": "Floor", "active": false, "components": [{"type": "BoxRenderer", "texture": "materials/wood.svg"}]},
      {"name": "Card", "components": [{"type": "QuadRenderer", "sprite": "scene/paper.svg"}]},
      {"name": "Front", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
        {"name": "Button", "components": [{"type": "RectTransform", "size": [200, 60]},
                                          {"type": "Image", "sprite": "ui/button.svg"}]},
        {"name": "Again", "components": [{"type": "RectTransform", "size": [200, 60]},
                                         {"type": "Image", "sprite": "ui/button.svg"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "size": [300, 300]},
                                                           {"type": "Image", "sprite": "ui/panel.svg"}]},
        {"name": "Off", "components": [{"type": "RectTransform", "size": [300, 300]},
                                       {"type": "Image", "sprite": "ui/hint.svg"}]},
        {"name": "Plain", "components": [{"type": "RectTransform", "size": [300, 300]}, {"type": "Image"}]}]},
      {"name": "Back", "components": [{"type": "Canvas", "sortingOrder": -1}], "children": [
        {"name": "Wide", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                         "size": [0, 400]}, {"type": "Image", "sprite": "ui/banner.svg"}]}]},
      {"name": "Closed", "active": false, "children": [
        {"name": "Shut", "components": [{"type": "Canvas"}], "children": [
          {"name": "Logo", "components": [{"type": "RectTransform", "size": [400, 150]},
                                          {"type": "Image", "sprite": "ui/title_logo.svg"}]}]}]}
    ]})";
    ASSERT_TRUE(engine_->LoadSceneFromText("Layout", scene, "layout.json")) << engine_->LoadErrors()[0];
    engine_->Find("/Front/Off")->GetComponent<Image>()->enabled = false;
    const struct {
        int w, h;
        std::vector<PictureRequest> expected;
    } cases[] = {
        // The reference resolution: canvas units are pixels.
        {1080,
         1920,
         {{"materials/wood.svg", 0, 0},
          {"scene/paper.svg", 0, 0},
          {"ui/banner.svg", 1080, 400},
          {"ui/button.svg", 200, 60}}},
        // Half of it, and a window wider than 9:16 (scaled by its height).
        {540,
         960,
         {{"materials/wood.svg", 0, 0},
          {"scene/paper.svg", 0, 0},
          {"ui/banner.svg", 540, 200},
          {"ui/button.svg", 100, 30}}},
        {800,
         480,
         {{"materials/wood.svg", 0, 0},
          {"scene/paper.svg", 0, 0},
          {"ui/banner.svg", 800, 100},
          {"ui/button.svg", 50, 15}}},
    };
    for (const auto& c : cases) {
        const auto got = PictureCache::FirstFramePictures(engine_->Roots(), c.w, c.h);
        ASSERT_EQ(got.size(), c.expected.size()) << c.w << "x" << c.h;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i] == c.expected[i])
                << c.w << "x" << c.h << " #" << i << ": " << got[i].path << " " << got[i].width << "x" << got[i].height;
    }
}

// The title as the game starts it: prepared beside the window's start, its first frame's
// pictures handed to the workers at the window's size; the first frame then makes none of its
// own pictures on the main thread and shows them all.
TEST_F(PicturePreload, TheTitlesFirstFrameFindsEveryPictureMadeAhead) {
    RegisterGameComponents(engine_->registry());
    auto prepared = engine_->PrepareScene("Menu");
    PictureCache& cache = sdl().pictures();
    cache.WaitForWorkers();
    const int before = cache.callerRasters();
    const auto wanted = PictureCache::FirstFramePictures(Engine::PreparedObjects(*prepared), engine_->screenWidth(),
                                                         engine_->screenHeight());
    bool logo = false;
    for (const auto& r : wanted) logo = logo || (r.path == "ui/title_logo.svg" && r.width > 0);
    EXPECT_TRUE(logo) << "the logo is drawn at a size of its own";
    cache.Preload(wanted);
    cache.WaitForWorkers();
    // The start of a new scene lets go of what the last one left untaken, but not of what its
    // own first frame draws: the logo is not handed to the workers again.
    auto logoAsked = [&] {
        const std::vector<std::string> asked = cache.preloaded();
        return std::count(asked.begin(), asked.end(), "ui/title_logo.svg");
    };
    const auto asked = logoAsked();
    ASSERT_TRUE(engine_->LoadPreparedScene(*prepared));
    engine_->Frame(1.0f / 60);
    sdl().Render(*engine_);
    EXPECT_EQ(logoAsked(), asked) << "made again";
    EXPECT_EQ(cache.callerRasters(), before) << "the first frame rasterised pictures itself";
    EXPECT_FALSE(Log::Contains("cannot draw the picture"));
}

}  // namespace

namespace {

// A scene that starts later (the title after the splash, the game after the title) hands the UI
// pictures it shows to the workers at their drawn size, as the first scene does; what was made
// for one scene's first frame and not taken is let go when the next starts.
TEST_F(PicturePreload, ALaterSceneHandsItsUiPicturesOverAndTheNextLetsGoOfWhatWasNotTaken) {
    PictureCache& cache = sdl().pictures();
    auto show = [&](const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine_->LoadSceneFromText(name, text, name + ".json")) << engine_->LoadErrors()[0];
        engine_->Frame(1.0f / 60);
        sdl().Render(*engine_);
        cache.WaitForWorkers();
    };
    show("Before", R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})");
    const int before = cache.heldRasters();
    show("Hinted", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hint", "components": [{"type": "RectTransform", "size": [270, 270]},
                                        {"type": "Image", "sprite": "ui/hint.svg"}]}]}]})");
    const std::vector<std::string> asked = cache.preloaded();
    EXPECT_NE(std::find(asked.begin(), asked.end(), "ui/hint.svg"), asked.end()) << "not handed to the workers";
    EXPECT_EQ(cache.heldRasters(), before) << "the frame took what was made for it";
    // Made for a frame that drew it at another size: held until the next scene starts.
    cache.Preload(std::vector<PictureRequest>{{"ui/menu.svg", 77, 77}});
    cache.WaitForWorkers();
    EXPECT_EQ(cache.heldRasters(), before + 1);
    show("After", R"({"objects": [{"name": "Main Camera", "components": [{"type": "Camera"}]}]})");
    EXPECT_EQ(cache.heldRasters(), before);
}

// A UI picture a worker made ahead, with what it found of its alpha, draws its own pixels over
// what is under it: see-through where it is, trimmed to its visible texels without losing any.
TEST_F(PicturePreload, AUiPictureMadeAheadDrawsItsOwnPixelsOverWhatIsUnderIt) {
    PictureCache& cache = sdl().pictures();
    FontLibrary fonts;
    PictureCache here(fonts, kPictures);
    for (const char* sprite : {"ui/arrow_left.svg", "items/Key.svg"}) {
        SCOPED_TRACE(sprite);
        // Its own scene each: the renderer lets go of the last one's pictures.
        const std::string scene = std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
          "children": [{"name": "Under", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                                       {"type": "Image", "color": [1, 0, 0, 1]}]},
                       {"name": "Over", "active": false, "components": [{"type": "RectTransform", "size": [512, 512]},
                                                      {"type": "Image", "sprite": ")") +
                                  sprite + R"("}]}]}]})";
        ASSERT_TRUE(engine_->LoadSceneFromText(sprite, scene, "ahead.json")) << engine_->LoadErrors()[0];
        // The scene's first frame without the picture; then it is made ahead and shown.
        engine_->Frame(1.0f / 60);
        sdl().Render(*engine_);
        GameObject* over = engine_->scene().Find("/Canvas/Over");
        ASSERT_NE(over, nullptr);
        over->SetActive(true);
        cache.Preload(
            PictureCache::FirstFramePictures(engine_->Roots(), engine_->screenWidth(), engine_->screenHeight()));
        cache.WaitForWorkers();
        const int made = cache.callerRasters();
        engine_->Frame(1.0f / 60);
        sdl().Render(*engine_);
        EXPECT_EQ(cache.callerRasters(), made) << "the frame made the picture itself";
        ReadBack();
        RgbaImage image;
        std::string error;
        ASSERT_TRUE(here.Load(sprite, image, error, 256, 256)) << error;
        ASSERT_EQ(image.width, 256);
        const OverRed seen = CompareOverRed(image, w_ / 2 - 128, h_ / 2 - 128);
        EXPECT_EQ(seen.wrong, 0);
        EXPECT_GT(seen.clear, 0) << "the picture should have transparent texels";
    }
}

}  // namespace
