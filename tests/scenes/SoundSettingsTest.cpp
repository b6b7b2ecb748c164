// The two volumes between the store, the sliders and the sound sources, in the title scene,
// the in-game menu and the result scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "scenes/MenuManager.h"

namespace {

using scenetest::FixtureSceneTest;

// Loads scenes by name over a seeded preference store and compares source volumes, slider values
// and the stored BGMVolume and SEVolume keys. The scene table lets one test body run against
// several scenes, each on a fresh engine, and null slider paths make the slider steps drop out.
// The slider tests open the panel by clicks, move a slider and read the sources with no frame in
// between, because sound follows the slider at once while storing waits for the panel to close.
// The last test uses the plain fixture and removes a slider before the scene's first frame.
struct SceneSliders {
    const char* scene;
    const char* bgmSlider;  // nullptr: the scene has no sliders
    const char* seSlider;
};
const std::vector<SceneSliders> kScenes = {
    {"Menu", "/Canvas/Option/BGMSlider", "/Canvas/Option/SESlider"},
    {"Game", "/Canvas/Menu/SoundPanel/BGMSlider", "/Canvas/Menu/SoundPanel/SESlider"},
    {"Result", nullptr, nullptr},
};

class Volumes : public FixtureSceneTest {
protected:
    float Vol(const std::string& path) { return Source(path)->volume(); }
    // Checks both volumes and the loose source on each call, so a change that leaks from one
    // volume into the other fails too.
    void ExpectSources(float bgm, float se) {
        EXPECT_FLOAT_EQ(Vol("/Audio/BGM"), bgm);
        EXPECT_FLOAT_EQ(Vol("/Audio/SE/Button"), se);
        EXPECT_FLOAT_EQ(Vol("/Audio/SE/Pickup"), se);
        // Not a direct child of the effects parent: keeps its own volume.
        EXPECT_FLOAT_EQ(Vol("/Audio/Loose"), 0.8f);
    }
    // Opens the panel that holds the sliders, moves them, closes it.
    void OpenSliders(const std::string& scene) {
        // The title reaches its sliders in one click, the game in two. Any other scene name falls
        // into the game branch, so callers first skip scenes that have no sliders.
        if (scene == "Menu") {
            Click("/Canvas/OptionButton");
        } else {
            Click("/Canvas/MenuButton");
            Click("/Canvas/Menu/MenuPanel/SoundButton");
        }
    }
    void CloseSliders(const std::string& scene) {
        Click(scene == "Menu" ? "/Canvas/Option/Back" : "/Canvas/Menu/SoundPanel/BackButton");
    }
};

TEST_F(Volumes, FreshStoreGivesHalfVolumeEverywhereAndWritesNothing) {
    for (const auto& s : kScenes) {
        SCOPED_TRACE(s.scene);
        engine.reset();
        Start(s.scene);
        ExpectSources(0.5f, 0.5f);
        if (s.bgmSlider) {
            EXPECT_FLOAT_EQ(Get<Slider>(s.bgmSlider)->value(), 0.5f);
            EXPECT_FLOAT_EQ(Get<Slider>(s.seSlider)->value(), 0.5f);
        }
        // HasKey is asked instead of the value, because a written 0.5 would look the same as the
        // default.
        EXPECT_FALSE(prefs().HasKey("BGMVolume"));
        EXPECT_FALSE(prefs().HasKey("SEVolume"));
    }
}

TEST_F(Volumes, StoredVolumesReachSlidersAndSourcesAtSceneStart) {
    for (const auto& s : kScenes) {
        SCOPED_TRACE(s.scene);
        engine.reset();
        // The second argument seeds integer keys, the third float keys. The two volumes differ, so
        // swapped keys or sliders would show.
        Start(s.scene, {}, {{"BGMVolume", 0.2f}, {"SEVolume", 0.35f}});
        ExpectSources(0.2f, 0.35f);
        if (s.bgmSlider) {
            EXPECT_FLOAT_EQ(Get<Slider>(s.bgmSlider)->value(), 0.2f);
            EXPECT_FLOAT_EQ(Get<Slider>(s.seSlider)->value(), 0.35f);
        }
    }
}

TEST_F(Volumes, SourcesTakeTheSliderValueSoTheSliderRangeLimitsThem) {
    // Open stops short of the first frame, so the slider's limit can be lowered before the stored
    // volumes are applied.
    Open("Menu", {}, {{"BGMVolume", 1.0f}, {"SEVolume", 0.9f}});
    Get<Slider>("/Canvas/Option/BGMSlider")->maxValue = 0.6f;
    Frame();
    // The stored 1.0 is cut to the slider's new maximum of 0.6, while 0.9 passes through the other
    // slider unchanged.
    EXPECT_FLOAT_EQ(Vol("/Audio/BGM"), 0.6f);
    EXPECT_FLOAT_EQ(Vol("/Audio/SE/Button"), 0.9f);
}

TEST_F(Volumes, MovingASliderChangesItsSourcesAtOnceWithoutStoring) {
    for (const auto& s : kScenes) {
        if (!s.bgmSlider) continue;
        SCOPED_TRACE(s.scene);
        engine.reset();
        Start(s.scene);
        OpenSliders(s.scene);
        // The sliders move one after the other: 0.5/0.1 after the first step, 0.9/0.1 after the
        // second, which shows that each drives its own sources alone.
        Get<Slider>(s.seSlider)->SetValue(0.1f);
        ExpectSources(0.5f, 0.1f);
        Get<Slider>(s.bgmSlider)->SetValue(0.9f);
        ExpectSources(0.9f, 0.1f);
        EXPECT_FALSE(prefs().HasKey("BGMVolume"));
        EXPECT_FALSE(prefs().HasKey("SEVolume"));
    }
}

TEST_F(Volumes, ClosingTheSliderPanelStoresBothVolumesAndSaves) {
    for (const auto& s : kScenes) {
        if (!s.bgmSlider) continue;
        SCOPED_TRACE(s.scene);
        engine.reset();
        Start(s.scene);
        OpenSliders(s.scene);
        Get<Slider>(s.seSlider)->SetValue(0.25f);  // only one slider moves
        // Counted after the panel is open, so the one extra save belongs to the closing click.
        const int saves = prefs().saveCount();
        CloseSliders(s.scene);
        EXPECT_FLOAT_EQ(prefs().GetFloat("SEVolume", -1), 0.25f);
        // The fallback of -1 tells a missing key from a stored 0.5, so this proves that the
        // unmoved slider is written as well.
        EXPECT_FLOAT_EQ(prefs().GetFloat("BGMVolume", -1), 0.5f);
        EXPECT_EQ(prefs().saveCount(), saves + 1);
    }
}

TEST_F(Volumes, ResultSceneNeverChangesTheStoredVolumes) {
    Start("Result", {}, {{"BGMVolume", 0.4f}, {"SEVolume", 0.6f}});
    Click("/Canvas/ShareButton");
    Click("/Canvas/TitleButton");
    Frames(10);
    EXPECT_FLOAT_EQ(prefs().GetFloat("BGMVolume", -1), 0.4f);
    EXPECT_FLOAT_EQ(prefs().GetFloat("SEVolume", -1), 0.6f);
    ExpectSources(0.4f, 0.6f);
}

TEST_F(Volumes, VolumeChosenOnTheTitleIsHeardInTheGameAndItsSlidersOpenAtIt) {
    Start("Menu");
    Click("/Canvas/OptionButton");
    Get<Slider>("/Canvas/Option/BGMSlider")->SetValue(0.15f);
    Get<Slider>("/Canvas/Option/SESlider")->SetValue(0.85f);
    Click("/Canvas/Option/Back");
    Click("/Canvas/StartButton");
    ASSERT_TRUE(RunUntilScene("Game"));
    Frame();
    ExpectSources(0.15f, 0.85f);
    // The sliders are read without opening the sound panel, so they must already hold the stored
    // values.
    EXPECT_FLOAT_EQ(Get<Slider>("/Canvas/Menu/SoundPanel/BGMSlider")->value(), 0.15f);
    EXPECT_FLOAT_EQ(Get<Slider>("/Canvas/Menu/SoundPanel/SESlider")->value(), 0.85f);
}

}  // namespace

namespace {

TEST_F(FixtureSceneTest, MissingSlidersAreReportedAndTheStoredVolumesStillPlay) {
    Open("Game", {}, {{"BGMVolume", 0.3f}, {"SEVolume", 0.6f}});
    // One missing slider is enough for the report, and both sources must still get their volumes
    // from the store.
    Get<MenuManager>("/Canvas/Menu")->mySESlider = nullptr;
    Frame();
    EXPECT_TRUE(Log::Contains("MenuManager : Volume Slider is Null"));
    EXPECT_FLOAT_EQ(Source("/Audio/BGM")->volume(), 0.3f);
    EXPECT_FLOAT_EQ(Source("/Audio/SE/Button")->volume(), 0.6f);
    // Closing the sound panel cannot store what no slider holds.
    Click("/Canvas/MenuButton");
    Click("/Canvas/Menu/MenuPanel/SoundButton");
    Click("/Canvas/Menu/SoundPanel/BackButton");
    EXPECT_FALSE(Active("/Canvas/Menu/SoundPanel"));
    EXPECT_FLOAT_EQ(prefs().GetFloat("SEVolume", -1), 0.6f);
}

}  // namespace
