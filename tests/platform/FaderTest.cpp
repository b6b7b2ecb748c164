// The scene fader: the overlay's alpha over a transition, when the new scene arrives, requests
// during a transition, and the fader's life across loads.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/services/SceneFader.h"
#include "platform/ui/Image.h"

using namespace enginetest;

namespace {

// Asks the fader for a scene on its first frame, like the splash scene's manager.
class Requester : public Component {
public:
    // Target and interval are filled from the scene file through the fields registered in the
    // fixture. A scene that leaves interval out, like the default A.json, keeps 0.3.
    std::string target;
    float interval = 0.3f;
    bool asked = false;
    void Update() override {
        if (asked) return;
        // Set before the call and whatever its result, so a refused request is not repeated. A
        // newly loaded scene A has a new Requester, which asks again.
        asked = true;
        SceneFader::Instance().Request(target, interval);
    }
};

struct FrameSample {
    double time;
    std::string scene;
    float alpha;
    bool fading;
};

class Fader : public QuietEngineTest {
protected:
    // The engine gets the folder's path here, but the scene files are written only afterwards in
    // the body. That works because the tests load scenes once construction is over.
    Fader() : engine(Options(assets.path().string())) {
        engine.registry()
            .Register<Requester>("Requester")
            .Field("target", &Requester::target)
            .Field("interval", &Requester::interval);
        assets.Write("scenes/A.json",
                     R"({"objects": [{"name": "Asker", "components": [{"type": "Requester", "target": "B"}]}]})");
        assets.Write("scenes/B.json", R"({"objects": [{"name": "InB"}]})");
        assets.Write("scenes/C.json", R"({"objects": [{"name": "InC"}]})");
    }
    // Rewrites scene A, so it must be called before A is loaded. std::to_string gives six
    // decimals, for example 0.250000 for 0.25f, which is a valid JSON number.
    void UseInterval(float interval) {
        assets.Write(
            "scenes/A.json",
            R"({"objects": [{"name": "Asker", "components": [{"type": "Requester", "target": "B", "interval": )" +
                std::to_string(interval) + "}]}]}");
    }
    // Runs frames until the fader is idle again (or a limit), sampling after each frame.
    std::vector<FrameSample> RunTransition(float dt, int limit = 2000) {
        std::vector<FrameSample> out;
        // The limit keeps a fader that never goes idle from hanging the test. In that case the
        // last sample still says fading, which callers can check. Otherwise the last sample is the
        // first idle frame, and if nothing fades at all there is just that one.
        for (int i = 0; i < limit; ++i) {
            engine.Frame(dt);
            const SceneFader& f = SceneFader::Instance();
            out.push_back({Time::time(), engine.ActiveSceneName(), f.alpha(), f.fading()});
            if (!f.fading()) break;
        }
        return out;
    }
    // Must stay declared before the engine: its path is needed to build the engine, and members
    // are destroyed in reverse order, so the folder outlives the engine that reads from it.
    TempDir assets;
    Engine engine;
};

// One transition at a fixed frame step; interval is the length of each half, so a whole transition
// takes about twice that.
struct FadeCase {
    const char* name;
    float dt, interval;
    friend void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }
};

class FaderTiming : public Fader, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FaderTiming, AlphaRisesLinearlyToOneThenTheSceneLoadsThenFallsToZero) {
    const float dt = GetParam().dt, interval = GetParam().interval;
    UseInterval(interval);
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    const auto samples = RunTransition(dt);
    ASSERT_FALSE(samples.empty());
    ASSERT_FALSE(samples.back().fading) << "the transition never ended";
    // Asker's Update makes the request during this frame, so sample 0 is the zero point of the
    // fade and sample i lies i * dt after it.
    const double requestedAt = samples.front().time;  // the first frame asks

    // Finds the first sample in which A is no longer active; it splits the list into fade-out and
    // fade-in.
    std::size_t load = 0;
    while (load < samples.size() && samples[load].scene == "A") ++load;
    ASSERT_LT(load, samples.size()) << "scene B never became active";

    // Fade-out: alpha follows elapsed / interval, one frame's step at a time, and reaches 1.
    for (std::size_t i = 0; i < load; ++i) {
        EXPECT_TRUE(samples[i].fading);
        // With ExactSteps each frame adds (1/64) / 0.25 = 1/16, so sample 8 should show 0.5 and
        // sample 16 reaches 1. The min keeps the expected value at 1 if the old scene stays on for
        // further frames.
        const float expected = std::min(1.0f, static_cast<float>(i) * dt / interval);
        EXPECT_NEAR(samples[i].alpha, expected, 1e-4) << "frame " << i << " of the fade-out";
    }
    // A fully black frame with the old scene still active must come before the switch, otherwise
    // the change would be visible.
    EXPECT_NEAR(samples[load - 1].alpha, 1.0f, 1e-5) << "the old scene left before the screen was black";

    // The new scene arrives once the fade-out has run its interval, not later than a frame after.
    const double loadedAfter = samples[load].time - requestedAt;
    EXPECT_GE(loadedAfter + 1e-6, interval);
    // One frame of slack is for an interval that is not a whole number of steps, the other for the
    // black frame before the load. In ExactSteps the load may thus fall on sample 17 or 18, that
    // is 0.266 or 0.281 seconds after the request.
    EXPECT_LE(loadedAfter, interval + 2 * dt + 1e-6);

    // Fade-in: from black back to clear, linearly, over the same interval.
    for (std::size_t i = load; i < samples.size() - 1; ++i) {
        // Counts from the arrival frame, which must itself still be fully black. The loop stops
        // short of the last sample, the idle one, whose alpha is checked for zero on its own.
        const float expected = 1.0f - std::min(1.0f, static_cast<float>(i - load) * dt / interval);
        EXPECT_NEAR(samples[i].alpha, expected, 1e-4) << "frame " << i - load << " of the fade-in";
        EXPECT_EQ(samples[i].scene, "B");
    }
    EXPECT_FLOAT_EQ(samples.back().alpha, 0.0f);
    const double total = samples.back().time - requestedAt;
    EXPECT_GE(total + 1e-6, 2 * interval);
    // Allows two frames of slack for each half.
    EXPECT_LE(total, 2 * interval + 4 * dt + 1e-6);
    EXPECT_NE(engine.Find("/InB"), nullptr);
    EXPECT_EQ(engine.Find("/Asker"), nullptr);
}

// 1/64 and 0.25 are exact in binary, so ExactSteps has no rounding in its steps. The 1/60 cases
// add up inexact steps, and CoarseFrames crosses each half in about three frames, where being a
// single step off would show clearly.
INSTANTIATE_TEST_SUITE_P(Fader, FaderTiming,
                         ::testing::Values(FadeCase{"ExactSteps", 1.0f / 64, 0.25f},
                                           FadeCase{"Splash60Fps", 1.0f / 60, 0.3f},
                                           FadeCase{"Result60Fps", 1.0f / 60, 2.0f},
                                           FadeCase{"Title60Fps", 1.0f / 60, 1.5f},
                                           FadeCase{"CoarseFrames", 0.1f, 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Fader, OverlayIsBlackShownOnlyWhileFadingAndNeverTakesTaps) {
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    engine.Frame(1.0f / 60);
    GameObject* overlay = engine.Find("/SceneFader/Overlay");
    ASSERT_NE(overlay, nullptr);
    auto* image = overlay->GetComponent<Image>();
    // The frame above made the request, so ten more bring the fade to about 10/60 / 0.3 = 0.56,
    // well inside the fade-out, with the overlay partly opaque.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
    EXPECT_TRUE(overlay->activeInHierarchy());
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_EQ(image->color.r, 0.0f);
    EXPECT_EQ(image->color.g, 0.0f);
    EXPECT_EQ(image->color.b, 0.0f);
    EXPECT_EQ(engine.eventSystem().HitTestUI({270, 480}), nullptr) << "the overlay must let taps through";
    RunTransition(1.0f / 60);
    EXPECT_FALSE(overlay->activeInHierarchy());
    EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(Fader, SecondRequestDuringATransitionIsIgnoredAndLogged) {
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    // The first frame asks and the other four advance the fade to about 0.22, so the fader is busy
    // and scene A is still active.
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);
    SceneFader& fader = SceneFader::Instance();
    ASSERT_TRUE(fader.fading());
    EXPECT_FALSE(fader.Request("C", 0.1f));  // during the fade-out
    EXPECT_TRUE(Log::Contains("SceneFader : ") && Log::Contains("already running"));
    // The fade-out needs about 18 frames at this step; the bound only keeps a failure from looping
    // forever.
    for (int i = 0; i < 100 && engine.ActiveSceneName() != "B"; ++i) engine.Frame(1.0f / 60);
    ASSERT_EQ(engine.ActiveSceneName(), "B");
    EXPECT_FALSE(fader.Request("C", 0.1f));  // during the fade-in
    RunTransition(1.0f / 60);
    EXPECT_EQ(engine.ActiveSceneName(), "B");
    // Only Asker's own request counts as accepted, not the two refused ones.
    EXPECT_EQ(fader.requestsAccepted(), 1);
    // A refused request must be dropped, not queued: a second of idle frames must not bring up
    // scene C.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(engine.ActiveSceneName(), "B");

    // Once idle, the next request is served.
    EXPECT_TRUE(fader.Request("C", 0.1f));
    RunTransition(1.0f / 60);
    EXPECT_EQ(engine.ActiveSceneName(), "C");
    EXPECT_FALSE(engine.fatalError());
}

TEST_F(Fader, TheSameFaderSurvivesEveryLoad) {
    ASSERT_TRUE(engine.LoadSceneNow("A"));
    engine.Frame(1.0f / 60);
    SceneFader* first = &SceneFader::Instance();
    // Comparing addresses alone could be fooled by a new fader placed where the old one was. The
    // handle empties when its object is destroyed, so together they prove it is the same living
    // fader.
    Ref<SceneFader> ref(first);
    Ref<GameObject> asker(engine.Find("/Asker"));
    RunTransition(1.0f / 60);
    EXPECT_FALSE(asker) << "the requester's scene object should be gone";
    ASSERT_TRUE(ref);
    EXPECT_EQ(&SceneFader::Instance(), first);
    ASSERT_TRUE(engine.LoadSceneNow("C"));  // a direct load keeps it too
    EXPECT_TRUE(ref);
    EXPECT_EQ(&SceneFader::Instance(), first);
    ASSERT_NE(engine.Find("/SceneFader"), nullptr);
    EXPECT_TRUE(engine.Find("/SceneFader")->persistent());
}

}  // namespace
