/*
 * Drives play scripts end to end: Parse turns script text into a list of commands or an error, and
 * Run carries those commands out against a real Engine, advancing it only through the frame
 * function it is given. Each test that runs a script first loads a small fixture scene from JSON
 * text. Run returns 0 or 1 and fills a failure string; where that string is checked it is compared
 * whole, so its wording and line number are part of the contract, while parse errors are compared
 * only by their start. Facts about the camera position and item slots reach the runner through
 * GameQueries callbacks, which a test fills in or leaves unset.
 */
#include <gtest/gtest.h>

#include "app/PlayScript.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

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
    // The quotes hold the path together across its space and are then dropped, and the comment
    // after it is cut off.
    EXPECT_EQ(s->commands()[0].args[0], "/Main Camera/Thing");
    EXPECT_EQ(s->commands()[0].line, 2);
    // The text argument takes the rest of its line, spaces included. The script holds a backslash
    // followed by n, which the parser turns into a real line break.
    EXPECT_EQ(s->commands()[1].args[1], "こんにちは 世界\n二行目");
    // Both words belong to the command name. In the same way "expect text" has its path at args[0]
    // and its text at args[1].
    EXPECT_EQ(s->commands()[2].name, "until scene");
    EXPECT_EQ(s->commands()[3].args[0], "Union Error 01");
}

TEST(PlayScriptParse, BadScriptsNameFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"fly /x\n", "t.play:1: unknown command 'fly'"},
        {"wait\n", "t.play:1: 'wait' takes 1 argument(s), got 0"},
        {"\nwait soon\n", "t.play:2: 'wait' takes a non-negative number"},
        {"expect active /a maybe\n", "t.play:1: 'expect active' takes true or false"},
        {"key pagedown\n", "t.play:1: 'key' takes a key"},
        {"hold\n", "t.play:1: "},
        {"tap \"/open\n", "t.play:1: unterminated quote"},
        {"expect pref IsContinue one\n", "t.play:1: 'expect pref' takes a number or absent"},
        {"expect wishes\n", "t.play:1: unknown command 'expect wishes'"},
    };
    for (const auto& [text, message] : cases) {
        std::string err;
        EXPECT_FALSE(PlayScript::Parse("t.play", text, err)) << text;
        // rfind with position 0 can match only at index 0, so this asks whether err starts with
        // message. Whatever follows is left free: the "hold" row pins just the file and line.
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
    // The comma expression steps the engine and counts the call, so frames ends up as the number
    // of frames the runner asked for.
    const int rc = s->Run(
        engine, [&] { engine.Frame(1.0f / 60), ++frames; }, 1.0f / 60, GameQueries{}, failure);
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
    // At 1/60 s a frame, 1.5 s is 90 frames and 0.5 s is 30. The step appears twice, in the frame
    // function and as an argument to Run, and the two must agree for a wait to cover that much
    // engine time. 1/60 has no exact float form, so the exact count below also shows that rounding
    // neither drops nor adds a frame.
    EXPECT_EQ(s->Run(
                  engine, [&] { engine.Frame(1.0f / 60), ++frames; }, 1.0f / 60, GameQueries{}, failure),
              0);
    EXPECT_EQ(frames, 121);  // one start frame, then 90 + 30
}

TEST(PlayScriptRun, HugeCountsAndSlotIndexesAreTakenAtTheirWord) {
    // Such numbers once wrapped round in the conversion to an integer: "frames 1e30" ran no frame
    // at all, and "expect slot 1e20" asked the item box for a negative slot.
    Log::SetEcho(false);
    GameQueries q;
    q.slotCount = [] { return 3; };
    // Records each index the runner asks for, so the test can show at the end that it asked for
    // none.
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
        // A fresh engine for each row keeps a quit requested in one from ending the next.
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
                // The first call is the start frame, so the second is the first frame of the huge
                // count. The quit is what lets those rows finish at all.
                if (++frames == 2) engine.RequestQuit();
            },
            1.0f / 60, q, failure);
        EXPECT_EQ(rc, c.rc);
        EXPECT_EQ(failure, c.failure);
    }
    // The index 1e20 has to be compared with the slot count while it is still a floating-point
    // number; an empty list shows that slotItem was not called with a converted one.
    EXPECT_TRUE(asked.empty());
}

// Every check the runner makes, each with a script whose last line must fail and the exact line
// it prints. The lines before it pass on the same fixture, so a check that always fails breaks a
// row as surely as one that never does.
const char* const kRunnerFixture = R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera"}]},
    {"name": "Box", "position": [0, 0, 5], "components": [{"type": "BoxCollider"}]},
    {"name": "Behind", "position": [0, 0, -5], "components": [{"type": "BoxCollider"}]},
    {"name": "Plain", "position": [0, 0, 5]},
    {"name": "Hidden", "active": false, "components": [{"type": "BoxCollider"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform", "size": [400, 80]},
                                         {"type": "Text", "text": "こんにちは 世界"}]},
        {"name": "Button", "components": [{"type": "RectTransform", "size": [200, 80]}, {"type": "Image"},
                                          {"type": "Button", "interactable": false}]},
        {"name": "Volume", "components": [{"type": "RectTransform", "size": [400, 40]}, {"type": "Image"},
                                          {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0.5}]},
        {"name": "Off", "active": false, "components": [{"type": "RectTransform", "size": [400, 40]},
                                                        {"type": "Image"}, {"type": "Slider"}]}
    ]}
]})";

// One row of the table below. gtest makes name part of the test's name, so it must be unique in
// the suite and free of spaces and punctuation.
struct RunnerCase {
    const char* name;
    const char* script;
    const char* failure;  // "" for a script that must pass
};

// gtest finds this by argument-dependent lookup when it prints a parameter. Without it the struct
// would be shown as raw bytes, here three pointers.
void PrintTo(const RunnerCase& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own; it gives the test body GetParam(). Engine, preferences and queries
// are built in the body, so no row sees what another changed.
class PlayScriptChecks : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(PlayScriptChecks, FailsWithFileLineExpectedAndGot) {
    Log::SetEcho(false);
    Engine engine;
    PreferenceStore prefs;
    prefs.SetInt("Clock", 2);
    // 0.25 has an exact float form, so neither the comparison nor the "got 0.25" in the message
    // depends on rounding.
    prefs.SetFloat("BGMVolume", 0.25f);
    engine.SetPrefs(&prefs);
    ASSERT_TRUE(engine.LoadSceneFromText("Fixture", kRunnerFixture, "fixture")) << engine.LoadErrors().front();
    GameQueries q;
    q.cameraPosition = [] { return std::optional<std::string>("Living_1"); };
    q.slotCount = [] { return 2; };
    // Answers "empty" for any index but 0, even past the two slots. The row asking for slot 2 to
    // be empty must still fail with "got only 2 slots", so the runner has to check the count
    // before it asks for the item.
    q.slotItem = [](int i) { return std::string(i == 0 ? "Axe" : "empty"); };
    q.selectedSlot = [] { return 0; };
    std::string err, failure;
    auto s = PlayScript::Parse("t.play", GetParam().script, err);
    ASSERT_TRUE(s) << err;
    const int rc = s->Run(
        engine, [&] { engine.Frame(1.0f / 60); }, 1.0f / 60, q, failure);
    EXPECT_EQ(failure, GetParam().failure);
    // The first character of an empty string is the terminating zero, so a row with no expected
    // failure wants rc 0 and any other wants 1.
    EXPECT_EQ(rc, *GetParam().failure ? 1 : 0);
}

// The rows lean on positions and flags in the fixture: Box at z = 5 can be tapped while Behind at
// z = -5 is off screen, and Hidden is inactive yet still exists. ClickPasses uses a button that is
// not interactable, because click checks that its target exists, is active and lies under a
// canvas, not that the button will respond. Changing a fixture object means checking each row that
// names it.
INSTANTIATE_TEST_SUITE_P(
    EveryCheck, PlayScriptChecks,
    ::testing::Values(
        RunnerCase{"ExpectCamera", "expect camera Living_1\nexpect camera Bedroom_2\n",
                   "t.play:2: expected camera Bedroom_2, got Living_1"},
        RunnerCase{"ExpectScene", "expect scene Fixture\nexpect scene Menu\n",
                   "t.play:2: expected scene Menu, got Fixture"},
        RunnerCase{"ExpectActiveTrue", "expect active /Box true\nexpect active /Hidden true\n",
                   "t.play:2: expected /Hidden active true, got false"},
        RunnerCase{"ExpectActiveFalse", "expect active /Hidden false\nexpect active /Box false\n",
                   "t.play:2: expected /Box active false, got true"},
        RunnerCase{"ExpectActiveMissing", "expect active /Nowhere true\n",
                   "t.play:1: expected /Nowhere active true, got no such object"},
        RunnerCase{"ExpectExistsTrue", "expect exists /Hidden true\nexpect exists /Nowhere true\n",
                   "t.play:2: expected /Nowhere exists true, got false"},
        RunnerCase{"ExpectExistsFalse", "expect exists /Nowhere false\nexpect exists /Canvas/Label false\n",
                   "t.play:2: expected /Canvas/Label exists false, got true"},
        RunnerCase{"ExpectInteractable",
                   "expect interactable /Canvas/Button false\nexpect interactable /Canvas/Button true\n",
                   "t.play:2: expected /Canvas/Button interactable true, got false"},
        RunnerCase{"ExpectInteractableNotAButton", "expect interactable /Canvas/Label true\n",
                   "t.play:1: expected /Canvas/Label to be a button, got no Button on it"},
        RunnerCase{"ExpectSlot", "expect slot 0 Axe\nexpect slot 1 empty\nexpect slot 1 Ring\n",
                   "t.play:3: expected slot 1 Ring, got empty"},
        RunnerCase{"ExpectSlotBeyondTheBox", "expect slot 2 empty\n",
                   "t.play:1: expected slot 2 empty, got only 2 slots"},
        RunnerCase{"ExpectSelected", "expect selected 0\nexpect selected none\n",
                   "t.play:2: expected selected none, got 0"},
        RunnerCase{"ExpectPrefInt", "expect pref Clock 2\nexpect pref Clock 1\n",
                   "t.play:2: expected pref Clock 1, got 2"},
        RunnerCase{"ExpectPrefFloat", "expect pref BGMVolume 0.25\nexpect pref BGMVolume 0.5\n",
                   "t.play:2: expected pref BGMVolume 0.5, got 0.25"},
        RunnerCase{"ExpectPrefAbsent", "expect pref Books absent\nexpect pref Clock absent\n",
                   "t.play:2: expected pref Clock absent, got present"},
        RunnerCase{"ExpectPrefMissing", "expect pref Books 2\n", "t.play:1: expected pref Books 2, got absent"},
        RunnerCase{"ExpectText", "expect text /Canvas/Label こんにちは 世界\nexpect text /Canvas/Label こんばんは\n",
                   "t.play:2: expected text 'こんばんは', got 'こんにちは 世界'"},
        RunnerCase{"ExpectTextNotAText", "expect text /Box こんにちは\n",
                   "t.play:1: expected /Box to be a text, got no Text on it"},
        RunnerCase{"ExpectLog", "expect log no line says this\n",
                   "t.play:1: expected a log line containing 'no line says this', got none"},
        RunnerCase{"UntilSceneTimesOut", "until scene Fixture\nuntil scene Menu 0.5\n",
                   "t.play:2: expected scene Menu within 0.5 s, got scene Fixture"},
        RunnerCase{"TapPasses", "tap /Box\n", ""},
        RunnerCase{"TapMissing", "tap /Nowhere\n", "t.play:1: expected /Nowhere to exist, got no such object"},
        RunnerCase{"TapNoCollider", "tap /Plain\n", "t.play:1: expected /Plain to have a box collider, got none"},
        RunnerCase{"TapOffScreen", "tap /Behind\n", "t.play:1: expected /Behind on screen, got off screen"},
        RunnerCase{"ClickPasses", "click /Canvas/Button\n", ""},
        RunnerCase{"ClickMissing", "click /Canvas/Nowhere\n",
                   "t.play:1: expected /Canvas/Nowhere to exist, got no such object"},
        RunnerCase{"ClickInactive", "click /Hidden\n", "t.play:1: expected /Hidden active to click it, got inactive"},
        RunnerCase{"ClickNotUi", "click /Box\n", "t.play:1: expected /Box to be a UI widget, got no canvas above it"},
        RunnerCase{"SlidePasses", "slide /Canvas/Volume 0.75\n", ""},
        RunnerCase{"SlideMissing", "slide /Canvas/Nowhere 1\n",
                   "t.play:1: expected /Canvas/Nowhere to be a slider, got no such object"},
        RunnerCase{"SlideNotASlider", "slide /Canvas/Label 1\n",
                   "t.play:1: expected /Canvas/Label to be a slider, got no Slider on it"},
        RunnerCase{"SlideInactive", "slide /Canvas/Off 1\n",
                   "t.play:1: expected /Canvas/Off active to drag it, got inactive"}),
    [](const ::testing::TestParamInfo<RunnerCase>& i) { return std::string(i.param.name); });

// With the callbacks unset, each check has to name the part that is absent. "expect selected none"
// must fail as well: having no item box is not the same as having nothing selected.
TEST(PlayScriptRun, QueriesWithoutAGameSayWhatIsMissing) {
    Log::SetEcho(false);
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"expect camera Living_1\n", "t.play:1: expected camera Living_1, got no camera manager"},
        {"expect slot 0 Axe\n", "t.play:1: expected slot 0 Axe, got no item box"},
        {"expect selected none\n", "t.play:1: expected selected none, got no item box"},
        {"tap /A\n", "t.play:1: expected a camera, got none in scene Fixture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Engine engine;
        // A has a collider but the scene holds no camera, so the tap row can fail only for want of
        // a camera.
        ASSERT_TRUE(engine.LoadSceneFromText(
            "Fixture", R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider"}]}]})", "fixture"));
        std::string err, failure;
        auto s = PlayScript::Parse("t.play", c.script, err);
        ASSERT_TRUE(s) << err;
        EXPECT_EQ(s->Run(
                      engine, [&] { engine.Frame(1.0f / 60); }, 1.0f / 60, GameQueries{}, failure),
                  1);
        EXPECT_EQ(failure, c.failure);
    }
}

}  // namespace
