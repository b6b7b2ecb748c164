// The two share messages and their links, byte for byte, on each operating system; and what
// the share buttons of the in-game menu and the result scene hand to the share sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/services/ShareSheet.h"
#include "scenes/ShareMessage.h"

namespace {

using Kind = ShareMessage::Kind;
using scenetest::FixtureSceneTest;

// The two links differ so that a message carrying the wrong one cannot pass.
constexpr const char* kStore = "https://store.example/app";
constexpr const char* kWeb = "https://web.example/five";

// Written out as UTF-8 bytes so that a half-width mark, a missing space or a stray line feed
// cannot hide: ！ EF BC 81, ？ EF BC 9F, 、 E3 80 81.
const std::string kInGame =
    "\xE6\xB0\x97\xE3\x81\x8C\xE4\xBB\x98\xE3\x81\x84\xE3\x81\x9F\xE3\x82\x89\xE9\x96\x89\xE3\x81\x98"
    "\xE8\xBE\xBC\xE3\x82\x81\xE3\x82\x89\xE3\x82\x8C\xE3\x81\xA6\xE3\x82\x8B\xEF\xBC\x81\xEF\xBC\x9F\n"  // 気が付いたら閉じ込められてる！？
    "\xE8\xAC\x8E\xE3\x82\x92\xE8\xA7\xA3\xE3\x81\x84\xE3\x81\xA6\xE9\x83\xA8\xE5\xB1\x8B\xE3\x81\x8B"
    "\xE3\x82\x89\xE6\x8A\x9C\xE3\x81\x91\xE5\x87\xBA\xE3\x81\x9D\xE3\x81\x86\xEF\xBC\x81\xEF\xBC\x81\n";  // 謎を解いて部屋から抜け出そう！！
const std::string kResult =
    "\xE3\x82\x84\xE3\x81\xA3\xE3\x81\x9F\xEF\xBC\x81\xEF\xBC\x81\n"  // やった！！
    "\xE9\x96\x89\xE3\x81\x98\xE8\xBE\xBC\xE3\x82\x81\xE3\x82\x89\xE3\x82\x8C\xE3\x81\x9F\xE9\x83\xA8"
    "\xE5\xB1\x8B\xE3\x81\x8B\xE3\x82\x89\xE6\x8A\x9C\xE3\x81\x91\xE5\x87\xBA\xE3\x81\x97\xE3\x81\x9F"
    "\xE3\x81\x9E\xEF\xBC\x81\xEF\xBC\x81\n";  // 閉じ込められた部屋から抜け出したぞ！！
// Follows either opening, both of which end in a line feed. The last space matters: a system's
// hashtag is appended straight after it, and on other systems the message ends with that space and
// no line feed.
const std::string kShared =
    "\xE3\x81\x95\xE3\x81\x82\xE3\x80\x81\xE3\x81\xBF\xE3\x82\x93\xE3\x81\xAA\xE3\x82\x82\xE6\x8C\x91"
    "\xE6\x88\xA6\xE3\x81\x97\xE3\x81\xA6\xE3\x81\xBF\xE3\x82\x88\xE3\x81\x86\xEF\xBC\x81\xEF\xBC\x81\n"  // さあ、みんなも挑戦してみよう！！
    "#\xE8\x84\xB1\xE5\x87\xBA\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0 "  // #脱出ゲーム + space
    "#\xE3\x82\xBD\xE3\x83\xA9\xE3\x82\xAB\xE3\x82\xB4 ";             // #ソラカゴ + space

struct ShareCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    Kind kind;
    OperatingSystem os;
    std::string text;
    std::string link;
    std::string log;
};

// Two kinds on three systems. Only Android gets the store link; iPhone and other systems share the
// web link, and other systems get no hashtag of their own. ResultIPhone, for example, expects
// kResult, kShared and "#iPhone\n", with kWeb and the log line "iPhone".
const std::vector<ShareCase>& Cases() {
    static const std::vector<ShareCase> cases = {
        {"InGameAndroid", Kind::InGame, OperatingSystem::Android, kInGame + kShared + "#Android\n", kStore, "Android"},
        {"InGameIPhone", Kind::InGame, OperatingSystem::IPhone, kInGame + kShared + "#iPhone\n", kWeb, "iPhone"},
        {"InGameOther", Kind::InGame, OperatingSystem::Other, kInGame + kShared, kWeb, "Other OS"},
        {"ResultAndroid", Kind::Result, OperatingSystem::Android, kResult + kShared + "#Android\n", kStore, "Android"},
        {"ResultIPhone", Kind::Result, OperatingSystem::IPhone, kResult + kShared + "#iPhone\n", kWeb, "iPhone"},
        {"ResultOther", Kind::Result, OperatingSystem::Other, kResult + kShared, kWeb, "Other OS"},
    };
    return cases;
}

class ShareTexts : public ::testing::TestWithParam<ShareCase> {};

TEST_P(ShareTexts, MessageLinkAndLogLineByOperatingSystem) {
    const ShareCase& c = GetParam();
    // Passing both links keeps the expected values independent of the build settings, which
    // ShareTextsBuild covers through the call without links.
    const auto m = ShareMessage::Compose(c.kind, c.os, kStore, kWeb);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.link, c.link);
    EXPECT_EQ(m.logLine, c.log);
}

// The lambda names each test after its row, such as InGameAndroid, where the default would be a
// bare index.
INSTANTIATE_TEST_SUITE_P(All, ShareTexts, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShareTextsBuild, DefaultLinksAreTheBuildSettings) {
    EXPECT_EQ(ShareMessage::Compose(Kind::Result, OperatingSystem::Android).link, FIVEROOMS_STORE_URL);
    EXPECT_EQ(ShareMessage::Compose(Kind::Result, OperatingSystem::Other).link, FIVEROOMS_SHARE_URL);
}

// The buttons, on the system the test runs as.
class ShareButtons : public FixtureSceneTest, public ::testing::WithParamInterface<OperatingSystem> {
protected:
    // The cast is unchecked: it relies on the fixture's engine having a ClipboardShareSheet, whose
    // history the test reads.
    ClipboardShareSheet& sheet() { return static_cast<ClipboardShareSheet&>(engine->share()); }
};

TEST_P(ShareButtons, EachButtonHandsItsMessageToTheShareSheetWithoutSoundOrStoreChange) {
    struct Where {
        const char* scene;
        const char* button;
        Kind kind;
    };
    for (const Where& w : std::vector<Where>{{"Game", "/Canvas/Menu/MenuPanel/ShareButton", Kind::InGame},
                                             {"Result", "/Canvas/ShareButton", Kind::Result}}) {
        SCOPED_TRACE(w.scene);
        // A new engine for each scene, so that the history holds only this scene's two shares when
        // it is counted.
        engine.reset();
        // Open rather than Start, so that the operating system is set before the first frame runs
        // the start steps.
        Open(w.scene, {{"NumOfClear", 1}});
        engine->SetOperatingSystem(GetParam());
        Frame();
        // The in-game share button sits inside the menu panel, which the first frame closes, and
        // Click refuses a button that is not visible. The result scene has its button directly on
        // the canvas.
        if (std::string(w.scene) == "Game") Click("/Canvas/MenuButton");
        // Taken after the first frame and the menu click, since start steps may change the store
        // (the result scene erases progress) and opening the menu plays a sound. Whatever differs
        // later comes from sharing.
        const std::string storeBefore = prefs().Serialize();
        const int saves = prefs().saveCount();
        const int sounds = ButtonSounds();
        // Emptied so that the first line found afterwards is the one the share wrote.
        Log::Clear();

        Click(w.button);
        Click(w.button);  // sharing can be repeated
        // Composed without links, so the buttons are expected to use the build's own. The exact
        // wording is checked in ShareTexts; here only the hand-over matters.
        const auto expected = ShareMessage::Compose(w.kind, GetParam());
        ASSERT_EQ(sheet().history().size(), 2u);
        for (const auto& shared : sheet().history()) {
            EXPECT_EQ(shared.text, expected.text);
            EXPECT_EQ(shared.link, expected.link);
        }
        ASSERT_FALSE(Log::Lines().empty());
        EXPECT_EQ(Log::Lines().front().text, expected.logLine);
        EXPECT_EQ(Log::Lines().front().level, LogLevel::Info);
        EXPECT_EQ(ButtonSounds(), sounds);
        EXPECT_EQ(prefs().Serialize(), storeBefore);
        EXPECT_EQ(prefs().saveCount(), saves);
    }
}

// Each system runs the whole test, both scenes included.
INSTANTIATE_TEST_SUITE_P(All, ShareButtons,
                         ::testing::Values(OperatingSystem::Android, OperatingSystem::IPhone, OperatingSystem::Other));

TEST_F(FixtureSceneTest, ResultTitleButtonPlaysTheSoundAndFadesToTheTitleOverOnePointFiveSeconds) {
    Start("Result", {{"IsContinue", 1}, {"Books", 1}});
    EXPECT_FALSE(prefs().HasKey("Books"));  // erased when the result scene opened
    Click("/Canvas/TitleButton");
    EXPECT_EQ(ButtonSounds(), 1);
    // Together with the wait below this brackets the fade: the result scene must still be active
    // after 85 frames, and the title must follow within another 0.2 s of game time, so a clearly
    // shorter or longer fade fails.
    Frames(85);  // still fading out
    EXPECT_EQ(engine->ActiveSceneName(), "Result");
    ASSERT_TRUE(RunUntilScene("Menu", 0.2f));
    Frame();
    // IsContinue was seeded as 1, yet after the result scene there is nothing to continue; leaving
    // from the in-game menu keeps this button usable.
    EXPECT_FALSE(Get<Button>("/Canvas/ContinueButton")->interactable);
}

}  // namespace
