// The app as an object: Init, then frames one at a time (as the browser's main loop drives it)
// or a whole play script, against the real scenes headless.
#include <gtest/gtest.h>

#include <fstream>

#include "../platform/EngineTestSupport.h"
#include "app/App.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

using namespace enginetest;

namespace {

std::vector<std::string> Args(const TempDir& dir, std::vector<std::string> more) {
    std::vector<std::string> a = {"--headless", "--assets",         FIVEROOMS_TEST_ASSETS,
                                  "--prefs",    dir / "prefs.json", "--reset"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

TEST(AppObject, FramesOneAtATimeReachTheTitleAsTheScriptSays) {
    Log::SetEcho(false);
    TempDir dir;
    // The shipped script: the title comes after 0.25 s and before 0.35 s of the splash.
    {
        App scripted;  // one engine at a time
        ASSERT_TRUE(scripted.Init(Args(dir, {"--script", FIVEROOMS_TEST_DIR "/app/splash_to_menu.play"})));
        ASSERT_TRUE(scripted.hasScript());
        EXPECT_EQ(scripted.RunScript(), 0) << scripted.scriptFailure();
        EXPECT_EQ(scripted.exitCode(), 0);
        EXPECT_FALSE(scripted.Frame());  // finished: no more frames
    }

    // Driven frame by frame: the same scene at the same frames.
    App app;
    ASSERT_TRUE(app.Init(Args(dir, {})));
    ASSERT_FALSE(app.hasScript());
    int frames = 0;
    while (app.engine()->ActiveSceneName() == "Splash" && frames < 600) {
        ASSERT_TRUE(app.Frame());
        ++frames;
    }
    EXPECT_EQ(app.engine()->ActiveSceneName(), "Menu");
    // 60 frames a second: past 0.25 s (15 frames), within 0.35 s (21 frames) plus the first one.
    EXPECT_GT(frames, 15);
    EXPECT_LE(frames, 22);
}

TEST(AppObject, AFailingScriptGivesItsLineAndNothingRunsAfter) {
    Log::SetEcho(false);
    TempDir dir;
    const std::string script = dir / "fail.play";
    std::ofstream(script) << "expect scene Splash\nexpect scene Result\n";
    App app;
    ASSERT_TRUE(app.Init(Args(dir, {"--script", script})));
    EXPECT_EQ(app.RunScript(), 1);
    EXPECT_EQ(app.exitCode(), 1);
    EXPECT_NE(app.scriptFailure().find("fail.play:2: expected scene Result, got Splash"), std::string::npos)
        << app.scriptFailure();
    EXPECT_FALSE(app.Frame());
}

TEST(AppObject, InitRefusesBadOptionsAndMissingAssets) {
    Log::SetEcho(false);
    TempDir dir;
    const struct {
        std::vector<std::string> args;
        int code;
    } cases[] = {
        {{"--no-such-option"}, 2},
        {{"--headless", "--assets", dir / "nothing-here"}, 2},
        // A misspelt scene is a command-line error.
        {{"--headless", "--assets", FIVEROOMS_TEST_ASSETS, "--prefs", dir / "p.json", "--scene", "NoSuchScene"}, 2},
    };
    for (const auto& c : cases) {
        App app;
        EXPECT_FALSE(app.Init(c.args)) << c.args[0];
        EXPECT_EQ(app.exitCode(), c.code) << c.args[0];
        EXPECT_FALSE(app.Frame());
    }
}

}  // namespace
