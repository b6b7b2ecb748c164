// Renders small fixture scenes through the real window front end (SDL's offscreen driver, no
// desktop needed) and checks the pixels that matter to a player.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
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
#include "platform/objects/TextMesh.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PictureCache.h"
#include "platform/services/SceneFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

using windowtest::Rgb;

class WindowSmoke : public windowtest::WindowFixture {
protected:
    // A camera at the origin looking along +z; viewport in normalised coordinates.
    Camera* AddCamera(ViewportRect rect = {}) {
        GameObject* o = engine_->CreateObject("Main Camera");
        auto* cam = o->AddComponent<Camera>();
        cam->rect = rect;
        cam->backgroundColor = {0.2f, 0.4f, 0.8f, 1};  // blue, so black bars stand out
        return cam;
    }
    GameObject* AddBox(const std::string& name, Vec3 pos, Color color, bool isStatic) {
        GameObject* o = engine_->CreateObject(name);
        o->isStatic = isStatic;
        o->transform().SetLocalPosition(pos);
        o->AddComponent<BoxRenderer>()->color = color;
        return o;
    }

    void Grab() {
        ReadBack();
        ASSERT_EQ(w_, engine_->screenWidth());
        ASSERT_EQ(h_, engine_->screenHeight());
    }
    static bool IsBlack(Rgb c) { return c.r < 8 && c.g < 8 && c.b < 8; }
    static bool IsRed(Rgb c) { return c.r > 120 && c.g < 50 && c.b < 50; }
};

TEST_F(WindowSmoke, RedBoxInFrontOfTheCameraIsRedInTheMiddleStaticOrNot) {
    for (bool isStatic : {true, false}) {
        SCOPED_TRACE(isStatic ? "static" : "dynamic");
        engine_ = nullptr;
        SetUp();
        AddCamera();
        AddBox("Red", {0, 0, 3}, {1, 0, 0, 1}, isStatic);
        engine_->Frame(1.0f / 60);
        Grab();
        EXPECT_TRUE(IsRed(At(w_ / 2, h_ / 2))) << At(w_ / 2, h_ / 2).r << "," << At(w_ / 2, h_ / 2).g;
        // Beyond the box the camera's background shows.
        EXPECT_TRUE(IsBackground(At(5, 5)));
    }
}

// One program is linked at Init, each other when a frame first draws with it, and the frame
// after the first links all the rest (picture, plain and coverage, opaque and cut-out), so that
// no later view waits for a link.
TEST_F(WindowSmoke, TheFrameAfterTheFirstLinksEveryProgram) {
    windowtest::NoText text;
    GlRenderer renderer(text, sdl().pictures());
    std::string error;
    ASSERT_TRUE(renderer.Init(sdl().rendererName().find("(GLES)") != std::string::npos, error)) << error;
    EXPECT_EQ(renderer.stats().programsLinked, 1);
    AddCamera();
    AddBox("Plain", {0, 0, 3}, {1, 0, 0, 1}, false);
    engine_->Frame(1.0f / 60);
    const int w = engine_->screenWidth(), h = engine_->screenHeight();
    ASSERT_TRUE(renderer.Draw(*engine_, w, h, true));
    EXPECT_LT(renderer.stats().programsLinked, 6) << "the first frame links only what it draws with";
    ASSERT_TRUE(renderer.Draw(*engine_, w, h, true));
    EXPECT_EQ(renderer.stats().programsLinked, 6);
}

// The first frame in a context draws plain geometry with the picture programs over the white
// texel, so that a software rasteriser builds one triangle set-up for it and not two; the frames
// after it use the plain programs. A player must not see the switch.
TEST_F(WindowSmoke, TheFirstFrameDrawsPlainGeometryAsTheFramesAfterIt) {
    windowtest::NoText text;
    GlRenderer renderer(text, sdl().pictures());
    std::string error;
    ASSERT_TRUE(renderer.Init(sdl().rendererName().find("(GLES)") != std::string::npos, error)) << error;
    AddCamera();
    AddBox("Static", {-0.7f, 0.3f, 3}, {0.9f, 0.3f, 0.2f, 1}, true);
    // Pictures drawn before the plain see-through box and panel: they must not take their texture.
    AddBox("Tiles", {0.6f, -0.4f, 3.5f}, {1, 1, 1, 1}, false)->GetComponent<BoxRenderer>()->texture =
        Sprite{"materials/floor_tiles.svg"};
    AddBox("SeeThrough", {0.1f, 0, 2.5f}, {0.2f, 0.4f, 0.9f, 0.5f}, false);
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    UiFactory::AddImage(UiFactory::Box(canvas, "Picture", {0.5f, 0.5f}, {-100, 250}, {300, 300}), {1, 1, 1, 1}, false)
        ->sprite = Sprite{"materials/floor_tiles.svg"};
    UiFactory::AddImage(UiFactory::Box(canvas, "Panel", {0.5f, 0.5f}, {0, 200}, {500, 300}), {0.1f, 0.8f, 0.3f, 0.6f},
                        false);
    engine_->Frame(1.0f / 60);
    const int w = engine_->screenWidth(), h = engine_->screenHeight();
    auto draw = [&] {
        EXPECT_TRUE(renderer.Draw(*engine_, w, h, true));
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
        gl::glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    const std::vector<std::uint8_t> first = draw();
    // Init's opaque picture program and the see-through one: no plain program yet.
    EXPECT_EQ(renderer.stats().programsLinked, 2);
    const std::vector<std::uint8_t> second = draw();
    EXPECT_EQ(renderer.stats().programsLinked, 6);
    EXPECT_TRUE(first == second) << "the first frame differs from the one after it";
}

TEST_F(WindowSmoke, WorldIsLeftHandedOnScreen) {
    // +x is to the camera's right and +y up: a box moved to +x appears right of centre.
    AddCamera();
    AddBox("Right", {1.2f, 0, 4}, {1, 0, 0, 1}, false);
    AddBox("Up", {0, 1.0f, 4}, {0, 1, 0, 1}, true);
    engine_->Frame(1.0f / 60);
    Grab();
    EXPECT_TRUE(IsRed(At(w_ / 2 + w_ / 4, h_ / 2)));
    EXPECT_FALSE(IsRed(At(w_ / 2 - w_ / 4, h_ / 2)));
    const Rgb up = At(w_ / 2, h_ / 2 - h_ / 6);
    EXPECT_GT(up.g, 120);
    EXPECT_LT(up.r, 50);
}

TEST_F(WindowSmoke, OutsideTheViewportIsBlack) {
    // A 9:16 picture inside a wider window leaves bars left and right (the aspect keeper's job).
    engine_->SetScreenSize(w_ = 540, h_ = 960);
    AddCamera({0.2f, 0.1f, 0.6f, 0.8f});
    AddBox("Red", {0, 0, 3}, {1, 0, 0, 1}, true);
    engine_->Frame(1.0f / 60);
    Grab();
    EXPECT_TRUE(IsBlack(At(10, h_ / 2)));               // left bar
    EXPECT_TRUE(IsBlack(At(w_ - 10, h_ / 2)));          // right bar
    EXPECT_TRUE(IsBlack(At(w_ / 2, 10)));               // top bar
    EXPECT_TRUE(IsBlack(At(w_ / 2, h_ - 10)));          // bottom bar
    EXPECT_TRUE(IsBackground(At(w_ / 5 + 6, h_ / 2)));  // just inside the viewport
    EXPECT_TRUE(IsRed(At(w_ / 2, h_ / 2)));
}

TEST_F(WindowSmoke, FaderAtFullBlackCoversEverything) {
    AddCamera();
    AddBox("Red", {0, 0, 3}, {1, 0, 0, 1}, false);
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    UiFactory::AddImage(UiFactory::Stretch(canvas, "Panel"), {1, 1, 1, 1}, true);
    ASSERT_TRUE(SceneFader::Instance().Request("NoSuchScene", 0.5f));
    for (int i = 0; i < 200 && SceneFader::Instance().alpha() < 1.0f; ++i) engine_->Frame(1.0f / 60);
    ASSERT_FLOAT_EQ(SceneFader::Instance().alpha(), 1.0f);
    Grab();
    for (auto [x, y] : {std::pair{w_ / 2, h_ / 2}, {3, 3}, {w_ - 3, h_ - 3}})
        EXPECT_TRUE(IsBlack(At(x, y))) << x << "," << y;
}

TEST_F(WindowSmoke, JapaneseTextHasWidthAndInk) {
    EXPECT_GT(sdl().MeasureText("一萬", 40), 40);
    EXPECT_GT(sdl().MeasureText("ヒントを見る", 40), sdl().MeasureText("ヒント", 40));

    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    GameObject* label = UiFactory::Box(canvas, "Label", {0.5f, 0.5f}, {0, 0}, {800, 200});
    UiFactory::AddText(label, "脱出おめでとう", 80, {1, 1, 1, 1});
    engine_->Frame(1.0f / 60);
    Grab();
    int ink = 0;
    for (int y = h_ / 2 - 40; y < h_ / 2 + 40; ++y)
        for (int x = 0; x < w_; ++x)
            if (At(x, y).r > 128) ++ink;
    EXPECT_GT(ink, 300);
}

TEST_F(WindowSmoke, UiTintsPressedAndDisabledButtons) {
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    GameObject* o = UiFactory::Box(canvas, "Button", {0.5f, 0.5f}, {0, 0}, {600, 300});
    UiFactory::AddImage(o, {1, 1, 1, 1}, true);
    Button* b = UiFactory::AddButton(o);
    engine_->Frame(1.0f / 60);
    Grab();
    const int normal = At(w_ / 2, h_ / 2).r;
    b->interactable = false;
    Grab();
    const int disabled = At(w_ / 2, h_ / 2).r;
    EXPECT_GT(normal, 240);
    EXPECT_LT(disabled, normal - 40);
}

TEST_F(WindowSmoke, ScrollViewClipsItsContent) {
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    GameObject* view = UiFactory::Box(canvas, "View", {0.5f, 0.5f}, {0, 0}, {600, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    // Content taller than the view: red, starting at the view's top and running far below it.
    GameObject* content = UiFactory::Box(view, "Content", {0.5f, 1}, {0, 0}, {600, 1800});
    content->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    UiFactory::AddImage(content, {1, 0, 0, 1}, true);
    scroll->content = content;
    engine_->Frame(1.0f / 60);
    Grab();
    const float scale = static_cast<float>(w_) / 1080.0f;
    const int viewBottom = h_ / 2 + static_cast<int>(300 * scale);
    EXPECT_TRUE(IsRed(At(w_ / 2, viewBottom - 5)));
    EXPECT_TRUE(IsBlack(At(w_ / 2, viewBottom + 10)));
}

TEST_F(WindowSmoke, SvgPicturesKeepTheirCharacters) {
    // The tile's 萬 is an SVG <text>: drawn by us, red, in the lower half of the picture.
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    GameObject* o = UiFactory::Box(canvas, "Tile", {0.5f, 0.5f}, {0, 0}, {1024, 1024});
    UiFactory::AddImage(o, {1, 1, 1, 1}, false)->sprite = Sprite{"items/Pai_1.svg"};
    engine_->Frame(1.0f / 60);
    Grab();
    // Picture pixels (0..256) map onto the 1024-unit box centred on the screen.
    const float scale = static_cast<float>(w_) / 1080.0f * 1024.0f / 256.0f;
    const float left = w_ / 2.0f - 512 * static_cast<float>(w_) / 1080.0f;
    const float top = h_ / 2.0f - 512 * static_cast<float>(w_) / 1080.0f;
    int red = 0;
    for (int py = 100; py < 175; ++py)
        for (int px = 90; px < 166; ++px)
            if (IsRed(At(static_cast<int>(left + px * scale), static_cast<int>(top + py * scale)))) ++red;
    EXPECT_GT(red, 200);
}

// A UI quad that hides what is under it is drawn without blending and a picture's quad only
// where the picture is not transparent: what shows must be what blending shows.
TEST_F(WindowSmoke, UiCoversWhatIsUnderItOnlyWhereItIsOpaque) {
    // The arrow's plate is a rounded square filling its picture (256 units, drawn here at one
    // pixel a unit): its corners are transparent.
    struct Case {
        const char* name;
        const char* sprite;
        Color color;
        int x, y;  // in the picture, from its top left
        std::function<bool(Rgb)> seen;
    } cases[] = {
        {"opaque panel", "", {1, 1, 1, 1}, 128, 128, [](Rgb c) { return c.r > 245 && c.g > 245 && c.b > 245; }},
        {"half see-through panel",
         "",
         {1, 1, 1, 0.5f},
         128,
         128,
         [](Rgb c) { return c.r > 245 && c.g > 110 && c.g < 150 && c.b > 110 && c.b < 150; }},
        {"picture's plate",
         "ui/arrow_left.svg",
         {1, 1, 1, 1},
         40,
         30,
         [](Rgb c) { return c.r < 80 && c.g < 80 && c.b > 60 && c.b < 100; }},
        {"picture's rounded corner", "ui/arrow_left.svg", {1, 1, 1, 1}, 3, 3, IsRed},
        {"half see-through picture's plate",
         "ui/arrow_left.svg",
         {1, 1, 1, 0.5f},
         40,
         30,
         [](Rgb c) { return c.r > 140 && c.r < 170 && c.g < 50 && c.b > 25 && c.b < 55; }},
    };
    for (const Case& c : cases) {
        TearDown(), SetUp();  // a fresh engine for each
        GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
        UiFactory::AddImage(UiFactory::Stretch(canvas, "Under"), {1, 0, 0, 1}, false);
        GameObject* o = UiFactory::Box(canvas, "Over", {0.5f, 0.5f}, {0, 0}, {512, 512});
        if (*c.sprite)
            UiFactory::AddImage(o, c.color, false)->sprite = Sprite{c.sprite};
        else
            UiFactory::AddImage(o, c.color, false);
        engine_->Frame(1.0f / 60);
        Grab();
        const int left = w_ / 2 - 128, top = h_ / 2 - 128;
        const Rgb px = At(left + c.x, top + c.y);
        EXPECT_TRUE(c.seen(px)) << c.name << ": " << px.r << "," << px.g << "," << px.b;
        EXPECT_TRUE(IsRed(At(left - 3, top + 128))) << c.name << ": beside it";
    }
}

// Drawn at one pixel a texel, a UI picture shows its own pixels over what is under it, all
// over its box: trimmed to its visible texels, nothing of it is lost or moved.
TEST_F(WindowSmoke, UiPictureShowsItsOwnPixelsOverWhatIsUnderIt) {
    FontLibrary fonts;
    PictureCache pictures(fonts, std::string(FIVEROOMS_TEST_ASSETS) + "/pictures");
    for (const char* sprite : {"items/Key.svg", "ui/slot_frame1.svg", "ui/arrow_left.svg"}) {
        TearDown(), SetUp();
        RgbaImage image;
        std::string error;
        ASSERT_TRUE(pictures.Load(sprite, image, error, 256, 256)) << sprite << ": " << error;
        ASSERT_EQ(image.width, 256);
        ASSERT_EQ(image.height, 256);
        GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
        UiFactory::AddImage(UiFactory::Stretch(canvas, "Under"), {1, 0, 0, 1}, false);
        GameObject* o = UiFactory::Box(canvas, "Over", {0.5f, 0.5f}, {0, 0}, {512, 512});
        UiFactory::AddImage(o, {1, 1, 1, 1}, false)->sprite = Sprite{sprite};
        engine_->Frame(1.0f / 60);
        Grab();
        const OverRed seen = CompareOverRed(image, w_ / 2 - 128, h_ / 2 - 128);
        EXPECT_EQ(seen.wrong, 0) << sprite;
        EXPECT_GT(seen.clear, 0) << sprite << ": the picture should have transparent texels";
    }
}

// An unchanged frame is not drawn again (idle CPU), but any visible change is.
TEST_F(WindowSmoke, UnchangedFramesAreSkippedAndChangesAreNot) {
    AddCamera();
    GameObject* wall = AddBox("Wall", {0, 0, 5}, {0.5f, 0.5f, 0.5f, 1}, true);
    GameObject* door = AddBox("Door", {1, 0, 4}, {0.5f, 0.3f, 0.1f, 1}, false);
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    Image* panel =
        UiFactory::AddImage(UiFactory::Box(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {200, 200}), {1, 1, 1, 1}, true);
    Text* label = UiFactory::AddText(UiFactory::Box(canvas, "Label", {0.5f, 0}, {0, 100}, {600, 100}), "ヒント", 40,
                                     {1, 1, 1, 1});

    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"image colour",
         [&] {
             panel->color = {1, 0, 0, 1};
         }},
        {"text", [&] { label->text = "ヒントを見る"; }},
        {"static box colour",
         [&] {
             wall->GetComponent<BoxRenderer>()->color = {0.2f, 0.2f, 0.9f, 1};
         }},
        {"moving box",
         [&] {
             door->transform().SetLocalEulerAngles({0, 30, 0});
         }},
        {"object hidden", [&] { panel->gameObject()->SetActive(false); }},
        {"window size", [&] { engine_->SetScreenSize(540, 900); }},
    };
    engine_->Frame(1.0f / 60);
    sdl().Render(*engine_);
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        engine_->Frame(1.0f / 60);
        const long long drawn = sdl().framesDrawn(), skipped = sdl().framesSkipped();
        sdl().Render(*engine_);
        EXPECT_EQ(sdl().framesDrawn(), drawn);
        EXPECT_EQ(sdl().framesSkipped(), skipped + 1);
        c.apply();
        engine_->Frame(1.0f / 60);
        sdl().Render(*engine_);
        EXPECT_EQ(sdl().framesDrawn(), drawn + 1);
    }
}

// The renderer keeps what it collected between frames: whatever changes on an object, be it
// moved (or its parent), resized, recoloured, retexted, hidden or switched off, shows in the next frame.
TEST_F(WindowSmoke, EveryKindOfChangeShowsInTheNextFrame) {
    struct Fixture {
        GameObject *mover, *parent, *child, *wall;
        BoxRenderer *moverBox, *wallBox;
        Image* panel;
        Text* label;
    };
    const int cx = 270, cy = 480;  // the moving box fills the middle
    const int px = 103, py = 813;  // the child box, low on the left
    const int wx = 470, wy = 150;  // the static wall, high on the right
    const int ux = 270, uy = 100;  // the UI panel, at the top
    auto whiteIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (const Rgb c = At(x, y); c.r > 200 && c.g > 200 && c.b > 200) ++n;
        return n;
    };
    const struct {
        const char* change;
        std::function<void(Fixture&)> apply;
        std::function<bool()> shows;
    } cases[] = {
        {"box moved",
         [](Fixture& f) {
             f.mover->transform().SetLocalPosition({3, 0, 3});
         },
         [&] { return IsBackground(At(cx, cy)); }},
        {"parent moved",
         [](Fixture& f) {
             f.parent->transform().SetLocalPosition({0, 3, 0});
         },
         [&] { return IsBackground(At(px, py)); }},
        {"box scaled",
         [](Fixture& f) {
             f.mover->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
         },
         [&] { return IsBackground(At(cx + 40, cy + 40)); }},
        {"box colour",
         [](Fixture& f) {
             f.moverBox->color = {0, 1, 0, 1};
         },
         [&] { return At(cx, cy).g > 120 && At(cx, cy).r < 50; }},
        {"static box colour",
         [](Fixture& f) {
             f.wallBox->color = {0, 1, 0, 1};
         },
         [&] { return At(wx, wy).g > 120 && At(wx, wy).r < 50; }},
        {"object hidden", [](Fixture& f) { f.mover->SetActive(false); }, [&] { return IsBackground(At(cx, cy)); }},
        {"renderer switched off", [](Fixture& f) { f.moverBox->enabled = false; },
         [&] { return IsBackground(At(cx, cy)); }},
        {"static renderer switched off", [](Fixture& f) { f.wallBox->enabled = false; },
         [&] { return IsBackground(At(wx, wy)); }},
        {"image colour",
         [](Fixture& f) {
             f.panel->color = {1, 0, 0, 1};
         },
         [&] { return IsRed(At(ux, uy)); }},
        {"panel moved",
         [](Fixture& f) {
             f.panel->gameObject()->transform().SetLocalPosition({300, -200, 0});
         },
         [&] { return whiteIn(ux, uy, ux + 1, uy + 1) == 0; }},
        {"text", [](Fixture& f) { f.label->text = "ヒントを見る"; }, [&] { return whiteIn(120, 880, 420, 940) > 50; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        engine_ = nullptr;
        SetUp();
        AddCamera();
        Fixture f{};
        f.mover = AddBox("Mover", {0, 0, 3}, {1, 0, 0, 1}, false);
        f.moverBox = f.mover->GetComponent<BoxRenderer>();
        f.parent = engine_->CreateObject("Parent");
        f.child = engine_->CreateObject("Child", f.parent);
        f.child->transform().SetLocalPosition({-0.6f, -1.2f, 3});
        f.child->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
        f.child->AddComponent<BoxRenderer>()->color = {1, 0, 0, 1};
        f.wall = AddBox("Wall", {0.9f, 1.2f, 3}, {1, 0, 0, 1}, true);
        f.wallBox = f.wall->GetComponent<BoxRenderer>();
        GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
        f.panel =
            UiFactory::AddImage(UiFactory::Box(canvas, "Panel", {0.5f, 1}, {0, -200}, {200, 200}), {1, 1, 1, 1}, false);
        f.label =
            UiFactory::AddText(UiFactory::Box(canvas, "Label", {0.5f, 0}, {0, 100}, {600, 100}), "", 60, {1, 1, 1, 1});
        engine_->Frame(1.0f / 60);
        Grab();
        ASSERT_FALSE(c.shows()) << "shown before the change";
        c.apply(f);
        engine_->Frame(1.0f / 60);
        sdl().Render(*engine_);
        Grab();
        EXPECT_TRUE(c.shows());
    }
}

// A part of the static geometry holds a run per kind (opaque boxes, cut-out quads), each
// after the other in one buffer: every run draws its own objects.
TEST_F(WindowSmoke, StaticOpaqueAndCutOutRunsOfOnePartBothShow) {
    AddCamera();
    // Both within one unit cell of the grid the parts are planned on.
    GameObject* box = AddBox("Red", {0.2f, 0.2f, 3.5f}, {1, 0, 0, 1}, true);
    box->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    GameObject* q = engine_->CreateObject("Green");
    q->isStatic = true;
    q->transform().SetLocalPosition({0.75f, 0.2f, 3.5f});
    q->transform().SetLocalScale({0.4f, 0.4f, 1});
    q->AddComponent<QuadRenderer>()->color = {0, 1, 0, 1};
    engine_->Frame(1.0f / 60);
    Grab();
    // At z = 3.5 the view spans about +-1.13 across and +-2.02 up and down.
    const int y = h_ / 2 - static_cast<int>(0.2f / 2.02f * h_ / 2);
    const Rgb left = At(w_ / 2 + static_cast<int>(0.2f / 1.13f * w_ / 2), y);
    const Rgb right = At(w_ / 2 + static_cast<int>(0.75f / 1.13f * w_ / 2), y);
    EXPECT_TRUE(IsRed(left)) << left.r << "," << left.g << "," << left.b;
    EXPECT_TRUE(right.g > 120 && right.r < 60 && right.b < 60) << right.r << "," << right.g << "," << right.b;
}

// A box shows its picture, static or not; one without a picture is its plain colour all over
// the face it turns to the camera.
TEST_F(WindowSmoke, BoxesShowTheirPicturesAndPlainBoxesTheirColour) {
    struct Case {
        const char* name;
        const char* texture;
        bool isStatic;
        bool varied;
    } cases[] = {
        {"static, tiled picture", "materials/floor_tiles.svg", true, true},
        {"moving, tiled picture", "materials/floor_tiles.svg", false, true},
        {"static, no picture", "", true, false},
        {"moving, no picture", "", false, false},
    };
    for (const Case& c : cases) {
        TearDown(), SetUp();
        AddCamera();
        GameObject* box = AddBox("Box", {0, 0, 3}, {1, 1, 1, 1}, c.isStatic);
        box->transform().SetLocalScale({1.2f, 1.2f, 0.2f});
        if (*c.texture) box->GetComponent<BoxRenderer>()->texture = Sprite{c.texture};
        engine_->Frame(1.0f / 60);
        Grab();
        // The middle of the face the camera sees: about a third of the box across.
        std::vector<int> seen;
        for (int y = h_ / 2 - 50; y < h_ / 2 + 50; y += 2)
            for (int x = w_ / 2 - 50; x < w_ / 2 + 50; x += 2) {
                const Rgb p = At(x, y);
                const int key = p.r << 16 | p.g << 8 | p.b;
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            }
        if (c.varied)
            EXPECT_GT(seen.size(), 20u) << c.name;
        else
            EXPECT_EQ(seen.size(), 1u) << c.name;
    }
}

// A face's colour, its light and its baked visibility reach the screen as they were given,
// whether the box is drawn on its own or merged into a static part: a face alone in the open
// sees the whole sky, so lit it shows its colour times ambient plus the direct light.
TEST_F(WindowSmoke, FacesShowTheirColourAndLightAsGiven) {
    const struct {
        const char* name;
        bool isStatic, unlit;
        Color color;
        Rgb expected;
    } cases[] = {
        {"static, unlit", true, true, {0.2f, 0.6f, 1, 1}, {51, 153, 255}},
        {"moving, unlit", false, true, {0.2f, 0.6f, 1, 1}, {51, 153, 255}},
        // (0.25 ambient + 0.5 direct, the light straight onto the face)
        {"static, lit", true, false, {0.8f, 0.4f, 1, 1}, {153, 77, 191}},
        {"moving, lit", false, false, {0.8f, 0.4f, 1, 1}, {153, 77, 191}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown(), SetUp();
        AddCamera();
        engine_->settings().lightDirection = {0, 0, 1};
        engine_->settings().lightColor = {0.5f, 0.5f, 0.5f, 1};
        engine_->settings().ambient = {0.25f, 0.25f, 0.25f, 1};
        GameObject* box = AddBox("Box", {0, 0, 3}, c.color, c.isStatic);
        box->GetComponent<BoxRenderer>()->unlit = c.unlit;
        engine_->Frame(1.0f / 60);
        Grab();
        const Rgb p = At(w_ / 2, h_ / 2);
        EXPECT_NEAR(p.r, c.expected.r, 2);
        EXPECT_NEAR(p.g, c.expected.g, 2);
        EXPECT_NEAR(p.b, c.expected.b, 2);
    }
}

// World text is drawn in its own colour from its glyphs' coverage: ink where the glyphs are,
// the background around them, near and far away (mipmapped).
TEST_F(WindowSmoke, WorldTextShowsInItsColourNearAndFar) {
    for (float distance : {3.0f, 12.0f}) {
        SCOPED_TRACE(distance);
        engine_ = nullptr;
        SetUp();
        AddCamera();
        GameObject* o = engine_->CreateObject("Sign");
        o->transform().SetLocalPosition({0, 0, distance});
        auto* text = o->AddComponent<TextMesh>();
        text->text = "出口";
        text->height = 0.6f;
        text->color = {1, 1, 0, 1};
        engine_->Frame(1.0f / 60);
        Grab();
        int yellow = 0, other = 0;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Rgb c = At(x, y);
                if (c.r > 200 && c.g > 200 && c.b < 90)
                    ++yellow;
                else if (c.r > c.g + 40)
                    ++other;  // yellow over the blue sky never gets redder than green
            }
        EXPECT_GT(yellow, distance < 5 ? 400 : 20);
        EXPECT_EQ(other, 0);
    }
}

// Objects whose centre lies outside the view but which reach into it are still drawn; those
// wholly outside are not even submitted.
TEST_F(WindowSmoke, BoxesReachingIntoTheViewAreDrawnAtTheEdges) {
    // At z = 3 the view spans about +-0.97 across and +-1.73 up and down.
    const struct {
        const char* edge;
        Vec3 position;
        int x, y;  // a pixel just inside that edge
    } cases[] = {
        {"left", {-1.3f, 0, 3}, 2, 480},
        {"right", {1.3f, 0, 3}, 537, 480},
        {"top", {0, 2.05f, 3}, 270, 2},
        {"bottom", {0, -2.05f, 3}, 270, 957},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        engine_ = nullptr;
        SetUp();
        AddCamera();
        AddBox("Edge", c.position, {1, 0, 0, 1}, false)->GetComponent<BoxRenderer>()->unlit = true;
        AddBox("Behind", {0, 0, -3}, {1, 0, 0, 1}, false);
        engine_->Frame(1.0f / 60);
        Grab();
        EXPECT_TRUE(IsRed(At(c.x, c.y)));
        EXPECT_EQ(sdl().lastDrawCalls(), 1);  // the box behind the camera was left out
    }
}

}  // namespace
