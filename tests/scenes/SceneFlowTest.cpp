// The splash scene's single request for the title scene.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "scenes/StartSceneManager.h"

namespace {

using scenetest::FixtureSceneTest;

class SplashScene : public FixtureSceneTest {
protected:
    void OpenSplash() {
        Open("Menu");  // any scene, to build the engine; the splash is loaded over it
        ASSERT_TRUE(engine->LoadSceneFromText(
            "Splash", R"({"objects": [{"name": "Splash", "components": [{"type": "StartSceneManager"}]}]})",
            "splash fixture"));
    }
};

TEST_F(SplashScene, RequestsTheTitleOnceOnItsFirstFrameWithoutInput) {
    OpenSplash();
    auto* splash = Get<StartSceneManager>("/Splash");
    EXPECT_EQ(splash->flg, 0);
    Frame();
    EXPECT_EQ(splash->flg, 1);
    EXPECT_EQ(SceneFader::Instance().requestsAccepted(), 1);
    EXPECT_TRUE(SceneFader::Instance().fading());
    Frames(10);
    EXPECT_EQ(SceneFader::Instance().requestsAccepted(), 1);
    EXPECT_FALSE(Log::Contains("already running"));  // it never asked a second time
    EXPECT_EQ(engine->ActiveSceneName(), "Splash");
    ASSERT_TRUE(RunUntilScene("Menu", 0.3f));
    // Fully visible once the 0.3 s fade-in is over.
    Frames(20);
    EXPECT_FALSE(SceneFader::Instance().fading());
    EXPECT_FLOAT_EQ(SceneFader::Instance().alpha(), 0);
}

}  // namespace
