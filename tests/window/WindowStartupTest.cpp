// Start-up failures a player can meet: no display, no Japanese font. Each must be one clear line
// naming the way out, and no window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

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

SdlOptions Options() {
    SdlOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    o.audio = false;
    return o;
}

TEST(WindowStartup, NoDisplaySaysHowToRunHeadless) {
    Log::SetEcho(false);
    // Nothing asked for and no desktop: SDL would fall back to drawing nowhere.
    EnvOverride driver("SDL_VIDEODRIVER", nullptr), display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    auto backend = CreateSdlBackend(Options(), error);
    EXPECT_EQ(backend, nullptr);
    EXPECT_EQ(error, "no display: run with --headless, or set DISPLAY / use xvfb-run");
}

TEST(WindowStartup, UnusableFontNamesThePackage) {
    Log::SetEcho(false);
    EnvOverride driver("SDL_VIDEODRIVER", "offscreen");
    std::string latinFont;
    for (const char* f : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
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
        SdlOptions o = Options();
        o.fontPath = c.font;
        std::string error;
        EXPECT_EQ(CreateSdlBackend(o, error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
