// The window's icon, which the task bar and the title bar show (_NET_WM_ICON on X11). Without a
// window manager nothing displays it, so what is checked is the picture the window was given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "WindowFixture.h"
#include "app/AppOptions.h"
#include "app/WindowFactory.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/sdl/SdlBackend.h"

namespace {

TEST(WindowIcon, TheGameWindowCarriesTheGamesIcon) {
    // As the game opens its window: the icon is found in the assets it plays from.
    Log::SetEcho(false);
    EngineOptions eo;
    eo.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(eo);
    AppOptions o;
    o.windowGiven = true;
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the factory opens sound; no device is needed here
    std::string error;
    auto backend = CreateWindowBackend(engine, o, "", error);
    ASSERT_NE(backend, nullptr) << error;
    auto* sdl = dynamic_cast<SdlBackend*>(backend.get());
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(sdl->iconWidth(), 128);
    EXPECT_EQ(sdl->iconHeight(), 128);
}

TEST(WindowIcon, AnIconThatCannotBeReadLeavesAWindowWithoutOne) {
    struct Case {
        const char* name;
        std::string path;
        int width;
        int errors;  // error lines in the log
    };
    const std::string icons = std::string(FIVEROOMS_TEST_ASSETS) + "/pictures/icon/";
    const Case cases[] = {
        {"a picture", icons + "fiverooms-48.png", 48, 0},
        {"none asked for", "", 0, 0},
        {"a missing file", icons + "no-such-icon.png", 0, 1},
        {"not a picture", std::string(FIVEROOMS_TEST_ASSETS) + "/sounds.json", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::SetEcho(false);
        Log::Clear();
        SdlOptions so = windowtest::TestWindowOptions();
        so.iconPath = c.path;
        std::string error;
        auto backend = CreateSdlBackend(so, error);
        ASSERT_NE(backend, nullptr) << error;  // the window opens either way
        auto& sdl = static_cast<SdlBackend&>(*backend);
        EXPECT_EQ(sdl.iconWidth(), c.width);
        EXPECT_EQ(sdl.iconHeight(), c.width);
        int errors = 0;
        for (const auto& line : Log::Lines())
            if (line.level == LogLevel::Error && line.text.find("no icon") != std::string::npos) ++errors;
        EXPECT_EQ(errors, c.errors);
    }
}

}  // namespace
