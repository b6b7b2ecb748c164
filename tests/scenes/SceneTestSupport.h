#pragma once
// A quiet engine over the fixture scenes of tests/scenes/scenes (title "Menu", a small "Game"
// with the in-game menu and the rewarded hint, and "Result"), with every game component
// registered and a store seeded before the first scene starts.
#include <map>
#include <memory>
#include <string>

#include "../support/EngineFixture.h"
#include "core/GameComponents.h"
#include "platform/objects/AudioSource.h"
#include "platform/services/SceneFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scenetest {

using testsupport::kDt;

class FixtureSceneTest : public testsupport::EngineFixture {
protected:
    // Builds the engine, seeds the store and loads the scene without running a frame.
    void Open(const std::string& scene, const std::map<std::string, int>& ints = {},
              const std::map<std::string, float>& floats = {}) {
        EngineOptions o = Options();
        o.sceneDirs = {std::string(FIVEROOMS_TEST_DIR) + "/scenes/scenes"};
        o.appVersion = FIVEROOMS_VERSION;
        MakeEngine(o, RegisterGameComponents);
        for (const auto& [k, v] : ints) prefs().SetInt(k, v);
        for (const auto& [k, v] : floats) prefs().SetFloat(k, v);
        ASSERT_TRUE(engine->LoadSceneNow(scene)) << (engine->LoadErrors().empty() ? "" : engine->LoadErrors()[0]);
    }
    // Opens the scene and runs its first frame (start steps included).
    void Start(const std::string& scene, const std::map<std::string, int>& ints = {},
               const std::map<std::string, float>& floats = {}) {
        Open(scene, ints, floats);
        Frame();
    }

    // Runs frames until the scene is active; false after `seconds` of game time.
    bool RunUntilScene(const std::string& name, float seconds = 5) {
        for (int i = 0; i < static_cast<int>(seconds / kDt) && engine->ActiveSceneName() != name; ++i) Frame();
        return engine->ActiveSceneName() == name;
    }

    GameObject* Find(const std::string& path) {
        GameObject* o = engine->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    template <typename T>
    T* Get(const std::string& path) {
        GameObject* o = Find(path);
        T* t = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t;
    }
    bool Active(const std::string& path) { return Find(path)->activeInHierarchy(); }
    AudioSource* Source(const std::string& path) { return Get<AudioSource>(path); }
    int ButtonSounds() { return Source("/Audio/SE/Button")->playCount(); }
    // Presses a UI button the way a player does: its onClick, scene-configured calls included.
    void Click(const std::string& path) {
        Button* b = Get<Button>(path);
        ASSERT_TRUE(b->gameObject()->activeInHierarchy()) << path << " is not visible";
        b->OnPointerClick();
    }
};

}  // namespace scenetest
