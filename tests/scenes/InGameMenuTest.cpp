// The in-game menu: the input lock on the menu button, the sub-panels and their shared back
// button, the way back to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "core/ControlStopper.h"
#include "scenes/MenuManager.h"

namespace {

using scenetest::FixtureSceneTest;

// The back button test compares these panel paths by pointer, so its table must use these
// constants rather than the same text spelled out again.
constexpr const char* kMenuPanel = "/Canvas/Menu/MenuPanel";
constexpr const char* kHint = "/Canvas/Menu/HintPanel";
constexpr const char* kTitle = "/Canvas/Menu/TitlePanel";
constexpr const char* kSound = "/Canvas/Menu/SoundPanel";

class InGameMenu : public FixtureSceneTest {
protected:
    // Goes through the static instance, so the tests call it only after Start has loaded a scene
    // and run its first frame.
    void SetLock(bool on) { ControlStopper::instance->SetIsControlStop(on); }
};

TEST_F(InGameMenu, MenuPanelIsClosedAtStartWhateverTheSceneHolds) {
    Open("Game");
    // Guards the check below: were the panel already closed in the fixture, the test would pass
    // without the start steps closing anything. Open runs no frame, so the scene's own state is
    // still visible here.
    ASSERT_TRUE(Find(kMenuPanel)->activeSelf());  // the fixture leaves it open
    Frame();
    EXPECT_FALSE(Active(kMenuPanel));
}

TEST_F(InGameMenu, MenuButtonIsIgnoredSilentlyWhileInputIsLockedAndWorksAfterwards) {
    Start("Game");
    SetLock(true);
    Click("/Canvas/MenuButton");
    EXPECT_FALSE(Active(kMenuPanel));
    EXPECT_EQ(ButtonSounds(), 0);
    Frame();
    EXPECT_FALSE(Active(kMenuPanel));  // not queued for later

    SetLock(false);
    Click("/Canvas/MenuButton");
    // No frame runs between click and check: the panel has to open within the click itself. A
    // total of one sound also shows that the refused click added none.
    EXPECT_TRUE(Active(kMenuPanel));
    EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(InGameMenu, EveryOtherButtonWorksWhileInputIsLocked) {
    Start("Game");
    Click("/Canvas/MenuButton");
    // The menu must be open before the lock goes on, because the menu button is the one the lock
    // refuses.
    SetLock(true);
    struct Step {
        const char* button;
        const char* opens;
    };
    for (const Step& s : std::vector<Step>{{"HintButton", kHint}, {"TitleButton", kTitle}, {"SoundButton", kSound}}) {
        SCOPED_TRACE(s.button);
        const int sounds = ButtonSounds();
        // The assertion inside Click returns only from Click, so a hidden button fails the test
        // while the checks below still run. It also proves on each later pass that the menu panel
        // stayed open.
        Click(std::string(kMenuPanel) + "/" + s.button);
        EXPECT_TRUE(Active(s.opens));
        EXPECT_EQ(ButtonSounds(), sounds + 1);
        Click(std::string(s.opens) + "/BackButton");
        EXPECT_FALSE(Active(s.opens));
        EXPECT_EQ(ButtonSounds(), sounds + 2);
    }
    Click(std::string(kMenuPanel) + "/BackButton");
    EXPECT_FALSE(Active(kMenuPanel));
}

// The shared back button: with the sound panel open it closes only that and stores the volumes;
// otherwise it closes the hint panel and the title confirmation and stores nothing. The menu
// panel stays open either way.
TEST_F(InGameMenu, SharedBackButtonClosesBySoundPanelFirst) {
    struct Case {
        const char* what;
        std::vector<const char*> open;
        std::vector<const char*> openAfter;
        bool stores;
    };
    const std::vector<Case> cases = {
        {"sound panel", {kSound}, {}, true},
        {"hint panel", {kHint}, {}, false},
        {"title confirmation", {kTitle}, {}, false},
        {"hint and title together", {kHint, kTitle}, {}, false},
        {"sound over hint", {kHint, kSound}, {kHint}, true},
        {"nothing open", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a fresh engine and store: the hint row expects no volume keys, although
        // the sound row before it has just stored them.
        engine.reset();
        Start("Game");
        Click("/Canvas/MenuButton");
        // Activated directly, so that combinations such as hint and sound together can be set up.
        for (const char* p : c.open) Find(p)->SetActive(true);
        const int saves = prefs().saveCount();
        const int sounds = ButtonSounds();
        // Called directly because with nothing open there is no visible back button for Click to
        // press; the sound is still expected then.
        Get<MenuManager>("/Canvas/Menu")->OnSomethingBackButton();
        EXPECT_EQ(ButtonSounds(), sounds + 1);
        for (const char* p : {kHint, kTitle, kSound}) {
            // Compares addresses, not text. For "sound over hint", openAfter holds kHint, so only
            // the hint panel is wanted active.
            const bool want = std::find(c.openAfter.begin(), c.openAfter.end(), p) != c.openAfter.end();
            EXPECT_EQ(Active(p), want) << p;
        }
        EXPECT_TRUE(Active(kMenuPanel));
        EXPECT_EQ(prefs().HasKey("BGMVolume"), c.stores);
        EXPECT_EQ(prefs().HasKey("SEVolume"), c.stores);
        // Both volumes go out in a single save, so the count rises by one, not two.
        EXPECT_EQ(prefs().saveCount(), saves + (c.stores ? 1 : 0));
    }
}

TEST_F(InGameMenu, DecideReturnsToTheTitleAndKeepsTheSavedProgress) {
    Start("Game", {{"IsContinue", 1}, {"Books", 1}, {"Axe", 1}});
    Click("/Canvas/MenuButton");
    Click("/Canvas/Menu/MenuPanel/TitleButton");
    const int sounds = ButtonSounds();
    Click("/Canvas/Menu/TitlePanel/DecideButton");
    EXPECT_EQ(ButtonSounds(), sounds + 1);
    EXPECT_TRUE(SceneFader::Instance().fading());
    Frames(17);  // 0.3 s of fade-out
    // The click only starts the fade; the game scene stays active until the fade-out has ended.
    EXPECT_EQ(engine->ActiveSceneName(), "Game");
    ASSERT_TRUE(RunUntilScene("Menu", 1));
    EXPECT_EQ(prefs().GetInt("Books", 0), 1);
    EXPECT_EQ(prefs().GetInt("Axe", 0), 1);
    // RunUntilScene stops as soon as the title is active; one more frame lets its start steps run
    // before the continue button is checked.
    Frame();
    EXPECT_TRUE(Get<Button>("/Canvas/ContinueButton")->interactable);
}

}  // namespace
