// Start-up failures a player can meet: no display, no Japanese font. Each must be one clear line
// naming the way out, and no window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/GlRenderer.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/UiFactory.h"

namespace {

// Sets or clears an environment variable for one scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) saved_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvOverride() { saved_ ? setenv(name_, saved_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(WindowStartup, NoDisplaySaysHowToRunHeadless) {
    Log::SetEcho(false);
    // Nothing asked for and no desktop: SDL would fall back to drawing nowhere.
    EnvOverride driver("SDL_VIDEODRIVER", nullptr), display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    // The jobs that wait for the window's size hear there is none.
    SdlOptions o = windowtest::TestWindowOptions();
    static const std::vector<std::unique_ptr<GameObject>> noObjects;
    o.firstObjects = []() -> const std::vector<std::unique_ptr<GameObject>>& { return noObjects; };
    o.firstPictures = [](int, int) { return std::vector<PictureRequest>{}; };
    std::string error;
    auto backend = CreateSdlBackend(o, error);
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(error, "no display: run with --headless, or set DISPLAY / use xvfb-run");
}

// Phones and some boards offer only GLES 3.0: the same shaders with the GLES prelude.
TEST(WindowStartup, GlesContextDrawsTheSamePicture) {
    Log::SetEcho(false);
    EnvOverride driver("SDL_VIDEODRIVER",
                       std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
    SdlOptions o = windowtest::TestWindowOptions();
    o.preferGles = true;
    std::string error;
    auto backend = CreateSdlBackend(o, error);
    ASSERT_NE(backend, nullptr) << error;
    auto& sdl = *dynamic_cast<SdlBackend*>(backend.get());
    if (sdl.rendererName().find("(GLES)") == std::string::npos) GTEST_SKIP() << "no GLES 3.0 context here";
    EngineOptions eo;
    eo.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(eo);
    sdl.Attach(engine);
    engine.CreateObject("Main Camera")->AddComponent<Camera>();
    GameObject* box = engine.CreateObject("Red");
    box->transform().SetLocalPosition({0, 0, 3});
    box->AddComponent<BoxRenderer>()->color = {1, 0, 0, 1};
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    UiFactory::AddText(UiFactory::Box(canvas, "Label", {0.5f, 0}, {0, 200}, {900, 200}), "脱出成功", 100, {1, 1, 1, 1});
    engine.Frame(1.0f / 60);
    std::vector<std::uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(sdl.ReadPixels(engine, px, w, h));
    const std::size_t mid =
        (static_cast<std::size_t>(h / 2) * static_cast<std::size_t>(w) + static_cast<std::size_t>(w / 2)) * 4;
    EXPECT_GT(px[mid], 120);
    EXPECT_LT(px[mid + 1], 50);
    int ink = 0;
    for (int y = h - 200 * w / 1080 - 40; y < h - 200 * w / 1080 + 40; ++y)
        for (int x = 0; x < w; ++x)
            ink +=
                px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 1] >
                128;
    EXPECT_GT(ink, 300);
}

TEST(WindowStartup, UnusableFontNamesThePackage) {
    Log::SetEcho(false);
    EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
    std::string latinFont;
    for (const char* f :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
          "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
          "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"})
        if (std::filesystem::exists(f)) latinFont = f;
    const struct {
        std::string font;
        const char* expected;
    } cases[] = {
        {"/nonexistent/font.ttc", "cannot open the font /nonexistent/font.ttc"},
        {latinFont, "has no Japanese characters: install the package fonts-noto-cjk"},
    };
    for (const auto& c : cases) {
        if (c.font.empty()) continue;  // no Latin-only font on this machine
        SCOPED_TRACE(c.font);
        SdlOptions o = windowtest::TestWindowOptions();
        o.fontPath = c.font;
        std::string error;
        EXPECT_EQ(CreateSdlBackend(o, error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

// The first frame's UI pictures are made at the size the window will have, worked out before
// it exists: fitted into the display, or the display's when fullscreen.
TEST(WindowStartup, FirstPicturesAreAskedForAtTheWindowsOwnSize) {
    Log::SetEcho(false);
    EnvOverride driver("SDL_VIDEODRIVER",
                       std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
    const struct {
        const char* name;
        int width, height;
        bool fullscreen;
    } cases[] = {
        {"fits", 360, 640, false},
        {"taller than any display", 1080, 16000, false},
        {"fullscreen", 540, 960, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SdlOptions o = windowtest::TestWindowOptions();
        o.width = c.width, o.height = c.height, o.fullscreen = c.fullscreen;
        o.fitToDisplay = true;
        std::vector<std::pair<int, int>> asked;  // written on a worker, read once the start is over
        o.firstPictures = [&asked](int w, int h) {
            asked.emplace_back(w, h);
            return std::vector<PictureRequest>{};
        };
        std::string error;
        auto backend = CreateSdlBackend(o, error);
        ASSERT_NE(backend, nullptr) << error;
        EngineOptions eo;
        eo.assetsDir = FIVEROOMS_TEST_ASSETS;
        Engine engine(eo);
        dynamic_cast<SdlBackend&>(*backend).Attach(engine);
        ASSERT_EQ(asked.size(), 2u);
        EXPECT_EQ(asked[0], std::make_pair(0, 0)) << "the world pictures first";
        EXPECT_EQ(asked[1], std::make_pair(engine.screenWidth(), engine.screenHeight()));
        if (!c.fullscreen) {
            EXPECT_EQ(engine.screenWidth() * 16, engine.screenHeight() * 9) << "portrait 9:16";
        }
    }
}

// Programs are linked when first drawn with: each one, for either kind of context, must link
// all the same (the first frame draws with only some of them).
TEST(WindowStartup, EveryProgramLinks) {
    Log::SetEcho(false);
    EnvOverride driver("SDL_VIDEODRIVER",
                       std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "offscreen");
    windowtest::NoText text;
    for (const bool gles : {false, true}) {
        SCOPED_TRACE(gles ? "GLES" : "GL");
        SdlOptions o = windowtest::TestWindowOptions();
        o.preferGles = gles;
        std::string error;
        auto backend = CreateSdlBackend(o, error);
        ASSERT_NE(backend, nullptr) << error;
        auto& sdl = *dynamic_cast<SdlBackend*>(backend.get());
        const bool isGles = sdl.rendererName().find("(GLES)") != std::string::npos;
        if (gles && !isGles) GTEST_SKIP() << "no GLES 3.0 context here";
        // All at once, or one by one while the start waits for its workers.
        GlRenderer all(text, sdl.pictures()), oneByOne(text, sdl.pictures());
        ASSERT_TRUE(all.Init(isGles, error)) << error;
        EXPECT_TRUE(all.LinkRemainingPrograms(error)) << error;
        EXPECT_EQ(error, "");
        ASSERT_TRUE(oneByOne.Init(isGles, error)) << error;
        int linked = 0;
        while (oneByOne.LinkNextProgram()) ++linked;
        EXPECT_GT(linked, 0);
        EXPECT_FALSE(oneByOne.LinkNextProgram()) << "nothing left";
        EXPECT_TRUE(oneByOne.LinkRemainingPrograms(error)) << error;
    }
}

}  // namespace
