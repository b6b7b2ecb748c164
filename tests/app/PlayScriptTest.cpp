#include <gtest/gtest.h>

#include "app/PlayScript.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

TEST(PlayScriptParse, ReadsCommandsCommentsQuotesAndText) {
    std::string err;
    auto s = PlayScript::Parse("t.play",
                               "# a comment\n"
                               "tap \"/Main Camera/Thing\"   # trailing comment\n"
                               "\n"
                               "expect text /Canvas/Label こんにちは 世界\\n二行目\n"
                               "until scene Menu 3\n"
                               "expect log Union Error 01\n",
                               err);
    ASSERT_TRUE(s) << err;
    ASSERT_EQ(s->commands().size(), 4u);
    EXPECT_EQ(s->commands()[0].name, "tap");
    EXPECT_EQ(s->commands()[0].args[0], "/Main Camera/Thing");
    EXPECT_EQ(s->commands()[0].line, 2);
    EXPECT_EQ(s->commands()[1].args[1], "こんにちは 世界\n二行目");
    EXPECT_EQ(s->commands()[2].name, "until scene");
    EXPECT_EQ(s->commands()[3].args[0], "Union Error 01");
}

TEST(PlayScriptParse, BadScriptsNameFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fly /x\n", "t.play:1: unknown command 'fly'"},
        {"wait\n", "t.play:1: 'wait' takes 1 argument(s), got 0"},
        {"\nwait soon\n", "t.play:2: 'wait' takes a non-negative number"},
        {"expect active /a maybe\n", "t.play:1: 'expect active' takes true or false"},
        {"key space\n", "t.play:1: 'key' knows only 'escape'"},
        {"tap \"/open\n", "t.play:1: unterminated quote"},
        {"expect pref IsContinue one\n", "t.play:1: 'expect pref' takes a number or absent"},
        {"expect wishes\n", "t.play:1: unknown command 'expect wishes'"},
    };
    for (const auto& [text, message] : cases) {
        std::string err;
        EXPECT_FALSE(PlayScript::Parse("t.play", text, err)) << text;
        EXPECT_EQ(err.rfind(message, 0), 0u) << "got: " << err;
    }
}

TEST(PlayScriptRun, FailsAtTheFirstUnmetExpectationWithFileAndLine) {
    Log::SetEcho(false);
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneFromText("Fixture", R"({"objects": [{"name": "A", "active": false}]})", "fixture"));
    std::string err;
    auto s = PlayScript::Parse("t.play",
                               "expect scene Fixture\nframes 2\nexpect exists /A true\nexpect active /A true\n"
                               "expect scene Never\n",
                               err);
    ASSERT_TRUE(s) << err;
    int frames = 0;
    std::string failure;
    const int rc = s->Run(engine, [&] { engine.Frame(1.0f / 60), ++frames; }, 1.0f / 60, GameQueries{}, failure);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(failure, "t.play:4: expected /A active true, got false");
    EXPECT_EQ(frames, 3);  // one start frame, then "frames 2"
}

TEST(PlayScriptRun, WaitRunsTheFramesOfThatMuchGameTime) {
    Log::SetEcho(false);
    Engine engine;
    ASSERT_TRUE(engine.LoadSceneFromText("Fixture", R"({"objects": []})", "fixture"));
    std::string err, failure;
    auto s = PlayScript::Parse("t.play", "wait 1.5\nwait 0.5\n", err);
    ASSERT_TRUE(s);
    int frames = 0;
    EXPECT_EQ(s->Run(engine, [&] { engine.Frame(1.0f / 60), ++frames; }, 1.0f / 60, GameQueries{}, failure), 0);
    EXPECT_EQ(frames, 121);  // one start frame, then 90 + 30
}

TEST(PlayScriptRun, HugeCountsAndSlotIndexesAreTakenAtTheirWord) {
    // Such numbers once wrapped round in the conversion to an integer: "frames 1e30" ran no frame
    // at all, and "expect slot 1e20" asked the item box for a negative slot.
    Log::SetEcho(false);
    GameQueries q;
    q.slotCount = [] { return 3; };
    std::vector<int> asked;
    q.slotItem = [&](int i) {
        asked.push_back(i);
        return std::string("empty");
    };
    const struct {
        const char* script;
        int rc;
        const char* failure;
    } cases[] = {
        // The frame function asks to quit on the first frame after the start one.
        {"frames 1e30\nexpect scene Never\n", 0, ""},
        {"wait 1e300\nexpect scene Never\n", 0, ""},
        {"expect slot 1e20 Axe\n", 1, "t.play:1: expected slot 1e20 Axe, got only 3 slots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Engine engine;
        ASSERT_TRUE(engine.LoadSceneFromText("Fixture", R"({"objects": []})", "fixture"));
        std::string err, failure;
        auto s = PlayScript::Parse("t.play", c.script, err);
        ASSERT_TRUE(s) << err;
        int frames = 0;
        const int rc = s->Run(
            engine,
            [&] {
                engine.Frame(1.0f / 60);
                if (++frames == 2) engine.RequestQuit();
            },
            1.0f / 60, q, failure);
        EXPECT_EQ(rc, c.rc);
        EXPECT_EQ(failure, c.failure);
    }
    EXPECT_TRUE(asked.empty());
}

}  // namespace
