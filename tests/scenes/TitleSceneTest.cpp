// The title scene: version line, the opening glide, the five states and which buttons act in
// each, the confirmation over a saved game, and the move towards the game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/Camera.h"
#include "platform/objects/Math.h"
#include "platform/ui/ScrollRect.h"
#include "scenes/MenuSceneManager.h"

namespace {

using scenetest::FixtureSceneTest;

// Drives the title scene by clicking its buttons and stepping a fixed number of frames, then
// checks panels, flags, store keys, camera poses and scene requests. Camera tests recompute the
// expected pose from the frame count, so they depend on the step size and on the first step
// running inside the start step or the click itself. The state tests put the title into one of
// five states, take a snapshot, click a main button and compare. Tests that enter the game run on
// until the scene has really changed.
constexpr const char* kStart = "/Canvas/StartButton";
constexpr const char* kContinue = "/Canvas/ContinueButton";
constexpr const char* kOption = "/Canvas/OptionButton";
constexpr const char* kCredit = "/Canvas/CreditButton";
constexpr const char* kConfirm = "/Canvas/StartConfirmation";
constexpr const char* kOptionPanel = "/Canvas/Option";
constexpr const char* kCreditPanel = "/Canvas/Credit";

// The fixture's poses (tests/scenes/scenes/Menu.json).
const Vec3 kBeforePos{0, 2, -10}, kAfterPos{0, 3, -6}, kStartPos{4, 1.5f, 2};
const Vec3 kBeforeRot{0, 0, 0}, kAfterRot{20, 30, 0}, kStartRot{0, 90, 0};

// Compares each axis on its own. A tolerance of 0 demands equal values, which is how a resting
// camera is checked.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
// A quaternion and its negative describe the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between the two, so the default tolerance still admits
// about 1.6 degrees, and 1e-3 about 5 degrees.
void ExpectSameOrientation(Quat a, Quat b, float tol = 1e-4f) { EXPECT_NEAR(std::fabs(Dot(a, b)), 1.0f, tol); }

class TitleScene : public FixtureSceneTest {
protected:
    MenuSceneManager* title() { return Get<MenuSceneManager>("/Systems/MenuSceneManager"); }
    Transform& camera() { return Find("/Main Camera")->transform(); }
    // Counts requests the fader accepted, so a second request that it turned down would not show
    // here.
    int Requests() { return SceneFader::Instance().requestsAccepted(); }
};

TEST_F(TitleScene, VersionLineIsVerAndTheBuildVersion) {
    Start("Menu");
    EXPECT_EQ(Get<Text>("/Canvas/Version")->text, std::string("Ver ") + FIVEROOMS_VERSION);
}

TEST_F(TitleScene, ContinueIsOfferedExactlyWhenTheStoreHoldsASavedGame) {
    struct Case {
        const char* what;
        std::map<std::string, int> store;
        bool offered;
    };
    // IsContinue alone decides: 1 and 2 both offer the button, 0 or a missing key does not, and a
    // cleared gimmick such as Books makes no difference.
    const std::vector<Case> cases = {
        {"fresh store", {}, false},
        {"IsContinue 0", {{"IsContinue", 0}}, false},
        {"progress recorded", {{"IsContinue", 1}}, true},
        {"continue chosen earlier", {{"IsContinue", 2}}, true},
        {"a cleared gimmick without the flag", {{"Books", 1}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine.reset();
        Start("Menu", c.store);
        EXPECT_EQ(Get<Button>(kContinue)->interactable, c.offered);
    }
}

TEST_F(TitleScene, OpeningGlideStartsAtTheBeforePoseAndEasesTowardsTheAfterPose) {
    Start("Menu");
    // The first step runs inside the start step, at progress 0.
    ExpectNear(camera().position(), kBeforePos);
    ExpectSameOrientation(camera().rotation(), Quat::Euler(kBeforeRot));

    // Two seconds in: progress 0.5, eased by sin(progress * pi / 2).
    Frames(120);
    // The pose is applied before the progress advances: after 1 + 120 steps it shows 120 * dt * 0.25.
    const float t = std::sin(120 * scenetest::kDt * 0.25f * 3.1415927f * 0.5f);
    // With t = sin(pi / 4), about 0.707, the camera should stand near y 2.71 and z -7.17, clearly
    // past the straight half of the way.
    ExpectNear(camera().position(), Lerp(kBeforePos, kAfterPos, t), 1e-3f);
    ExpectSameOrientation(camera().rotation(), Nlerp(Quat::Euler(kBeforeRot), Quat::Euler(kAfterRot), t), 1e-3f);

    // After the four seconds the camera rests close to the after pose and stays there.
    Frames(200);
    // 320 frames have run since the start, well past the 240 that a progress of 0.25 per second
    // needs. The pose only has to be near the end pose, but from here on it must not change at
    // all.
    const Vec3 rest = camera().position();
    ExpectNear(rest, kAfterPos, 1e-2f);
    Frames(30);
    ExpectNear(camera().position(), rest, 0);
}

// The title's five states, and for each whether the start, continue, option and credit buttons
// act. A button that does not act plays no sound and changes nothing.
enum class State { Idle, Confirming, Options, Credits, Entering };
// These words also become test name suffixes, where GoogleTest accepts only letters, digits and
// underscores and wants each name once. A new state needs a name of that kind, as the "?" fallback
// would be refused.
const char* Name(State s) {
    switch (s) {
        case State::Idle:
            return "idle";
        case State::Confirming:
            return "confirming";
        case State::Options:
            return "options";
        case State::Credits:
            return "credits";
        case State::Entering:
            return "entering";
    }
    return "?";
}

class TitleStates : public TitleScene, public ::testing::WithParamInterface<State> {
protected:
    // A saved game exists, so that continue is offered and start asks first.
    void Reach(State s) {
        // IsContinue 1 matters for two states: without it the start button would enter the game
        // instead of asking, and the continue button would not be interactable.
        Start("Menu", {{"IsContinue", 1}, {"Books", 1}});
        switch (s) {
            case State::Idle:
                break;
            case State::Confirming:
                Click(kStart);
                break;
            case State::Options:
                Click(kOption);
                break;
            case State::Credits:
                Click(kCredit);
                break;
            case State::Entering:
                // Continue enters without a question, whereas start would stop at the confirmation
                // because of the saved game.
                Click(kContinue);
                break;
        }
    }
    // Holds what a click could change, so that one comparison proves that nothing happened. The
    // defaulted operator compares every member, so a field added here is checked without further
    // code.
    struct Snapshot {
        bool confirm, option, credit, disabled, entering;
        int sounds, requests, isContinue;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    // The values are matched to the members by position. Two swapped flags would still compile, so
    // keep this list in the order of the struct.
    Snapshot Take() {
        return {
            Active(kConfirm),           Active(kOptionPanel), Active(kCreditPanel), title()->tapDisabled(),
            title()->gameStartTapped(), ButtonSounds(),       Requests(),           prefs().GetInt("IsContinue", 0)};
    }
};

TEST_P(TitleStates, FlagsAndPanelsOfEachState) {
    const State s = GetParam();
    Reach(s);
    EXPECT_EQ(title()->tapDisabled(), s != State::Idle);
    EXPECT_EQ(title()->gameStartTapped(), s == State::Entering);
    EXPECT_EQ(Active(kConfirm), s == State::Confirming);
    EXPECT_EQ(Active(kOptionPanel), s == State::Options);
    EXPECT_EQ(Active(kCreditPanel), s == State::Credits);
}

TEST_P(TitleStates, OnlyTheIdleStateLetsTheFourMainButtonsAct) {
    const State s = GetParam();
    for (const char* button : {kStart, kContinue, kOption, kCredit}) {
        SCOPED_TRACE(std::string(Name(s)) + " / " + button);
        // Each button gets a new engine and reaches the state afresh, because an earlier click may
        // have left the idle state.
        engine.reset();
        Reach(s);
        const Snapshot before = Take();
        Click(button);
        // Gives delayed effects a frame to appear. While entering, this frame also moves the
        // camera, which the snapshot leaves out; the progress is then about 0.025, far below the
        // point where the scene is requested.
        Frame();
        const Snapshot after = Take();
        if (s == State::Idle) {
            EXPECT_EQ(after.sounds, before.sounds + 1);
            EXPECT_TRUE(after.disabled);
        } else {
            // Equality covers the sound and request counts too, so a dead button must be silent as
            // well as without effect.
            EXPECT_EQ(after, before);
        }
    }
}

// The lambda names each run after its state, for example
// All/TitleStates.FlagsAndPanelsOfEachState/idle.
INSTANTIATE_TEST_SUITE_P(All, TitleStates,
                         ::testing::Values(State::Idle, State::Confirming, State::Options, State::Credits,
                                           State::Entering),
                         [](const auto& info) { return std::string(Name(info.param)); });

TEST_F(TitleScene, StartWithoutASavedGameEntersAtOnceAndTouchesNothing) {
    Start("Menu", {{"NumOfClear", 3}});
    // NumOfClear does not count as a saved game, so no question is asked. Comparing the number of
    // keys catches any key that the click adds, whatever its name.
    const size_t keys = prefs().size();
    Click(kStart);
    EXPECT_FALSE(Active(kConfirm));
    EXPECT_TRUE(title()->gameStartTapped());
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(prefs().size(), keys);
    ASSERT_TRUE(RunUntilScene("Game"));
    EXPECT_EQ(prefs().GetInt("NumOfClear", 0), 3);
}

TEST_F(TitleScene, ConfirmationNoReturnsToIdleAndEveryButtonWorksAgain) {
    Start("Menu", {{"IsContinue", 1}, {"Books", 1}});
    Click(kStart);
    ASSERT_TRUE(Active(kConfirm));
    Click("/Canvas/StartConfirmation/No");
    EXPECT_FALSE(Active(kConfirm));
    EXPECT_FALSE(title()->tapDisabled());
    EXPECT_EQ(prefs().GetInt("Books", 0), 1);
    // One sound for the start button and one for No.
    EXPECT_EQ(ButtonSounds(), 2);

    // Each panel is closed before the next button is clicked, since the main buttons act in the
    // idle state only.
    Click(kOption);
    EXPECT_TRUE(Active(kOptionPanel));
    Click("/Canvas/Option/Back");
    Click(kCredit);
    EXPECT_TRUE(Active(kCreditPanel));
    Click("/Canvas/Credit/Back");
    Click(kStart);
    EXPECT_TRUE(Active(kConfirm));
}

TEST_F(TitleScene, ConfirmationYesErasesTheSavedGameAndEntersANewOne) {
    Start("Menu", {{"IsContinue", 1}, {"Books", 1}, {"Axe", 2}, {"NumOfClear", 4}},
          {{"BGMVolume", 0.3f}, {"SEVolume", 0.7f}});
    Click(kStart);
    Click("/Canvas/StartConfirmation/Yes");
    EXPECT_FALSE(Active(kConfirm));
    EXPECT_TRUE(title()->gameStartTapped());
    // The keys must be gone, not set to zero, while the clear count and the volumes outlive the
    // saved game.
    for (const char* key : {"IsContinue", "Books", "Axe"}) EXPECT_FALSE(prefs().HasKey(key)) << key;
    EXPECT_EQ(prefs().GetInt("NumOfClear", 0), 4);
    EXPECT_FLOAT_EQ(prefs().GetFloat("BGMVolume", 0), 0.3f);
    ASSERT_TRUE(RunUntilScene("Game"));
}

TEST_F(TitleScene, ContinueStoresTwoAndSavesBeforeTheMoveBegins) {
    Start("Menu", {{"IsContinue", 1}});
    // The store is compared right after the click, before any frame runs, so the value and its
    // save cannot depend on the move.
    const int saves = prefs().saveCount();
    Click(kContinue);
    EXPECT_EQ(prefs().GetInt("IsContinue", 0), 2);
    EXPECT_EQ(prefs().saveCount(), saves + 1);
    EXPECT_TRUE(title()->gameStartTapped());
    ASSERT_TRUE(RunUntilScene("Game"));
    EXPECT_EQ(prefs().GetInt("IsContinue", 0), 2);
}

TEST_F(TitleScene, MoveTowardsTheGameRequestsGameOnceWhenItsProgressPassesThreeQuarters) {
    Start("Menu");
    Click(kStart);
    // Progress advances by dt * 0.75 per step, the first step at once: 0.75 is passed on the
    // step that follows one second of frames.
    Frames(58);
    EXPECT_EQ(Requests(), 0);
    EXPECT_FALSE(SceneFader::Instance().fading());
    Frames(4);
    EXPECT_EQ(Requests(), 1);
    // Pressing again while entering changes nothing; the camera keeps moving during the fade.
    Click(kStart);
    Click(kContinue);
    const Vec3 during = camera().position();
    Frame();
    EXPECT_NE(camera().position(), during);
    ASSERT_TRUE(RunUntilScene("Game"));
    EXPECT_EQ(Requests(), 1);
    // A second of frames in the new scene would reveal a late second request.
    Frames(60);
    EXPECT_EQ(engine->ActiveSceneName(), "Game");
    EXPECT_EQ(SceneFader::Instance().requestsAccepted(), 1);
}

TEST_F(TitleScene, StartDuringTheGlideStopsItAndTheMoveBeginsFromThatPose) {
    Start("Menu");
    Frames(60);
    const Vec3 fromPos = camera().position();
    const Quat fromRot = camera().rotation();
    // Makes sure that the glide is really under way. At either end pose the test could pass
    // without anything to stop. After 60 frames the eased progress is sin(pi / 8), about 0.38.
    ASSERT_GT(Distance(fromPos, kBeforePos), 0.1f);
    ASSERT_GT(Distance(fromPos, kAfterPos), 0.1f);

    Click(kStart);
    // The first step runs at once: the progress is one step in already.
    float progress = scenetest::kDt * 0.75f;
    // The expected path starts from the pose read before the click. A glide that still ran would
    // pull the camera off it, and the loop would notice within its 30 frames.
    ExpectNear(camera().position(), Slerp(fromPos, kStartPos, progress), 1e-4f);
    for (int i = 0; i < 30; ++i) {
        Frame();
        progress += scenetest::kDt * 0.75f;
        ExpectNear(camera().position(), Slerp(fromPos, kStartPos, progress), 1e-3f);
        ExpectSameOrientation(camera().rotation(), Nlerp(fromRot, Quat::Euler(kStartRot), progress), 1e-3f);
    }
}

TEST_F(TitleScene, MoveTowardsTheGameFollowsTheArcAroundTheOriginNotAStraightLine) {
    Start("Menu");
    Frames(300);  // the glide is over
    const Vec3 from = camera().position();
    Click(kStart);
    // The click makes the first step, so 39 frames bring it to 40 steps of 0.0125.
    Frames(39);  // progress 0.5
    const Vec3 mid = camera().position();
    // Halfway, the length from the origin is the mean of the two lengths.
    EXPECT_NEAR(Length(mid), (Length(from) + Length(kStartPos)) / 2, 1e-2f);
    // The lengths are about 6.71 and 4.72, so the arc keeps the camera about 5.71 from the origin
    // halfway. The straight midpoint lies only about 3.6 from it, so the two paths cannot be
    // confused.
    EXPECT_GT(Distance(mid, Lerp(from, kStartPos, 0.5f)), 0.1f);
}

TEST_F(TitleScene, EveryOpeningOfTheCreditPanelShowsTheTopAndSelectsTheScrollbar) {
    Start("Menu");
    auto* scroll = Get<ScrollRect>("/Canvas/Credit/Scroll");
    // The first round leaves the list scrolled to 0.2, so the second proves that opening resets it
    // and does not merely show a fresh panel.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Click(kCredit);
        Frame();
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
        EXPECT_EQ(engine->eventSystem().selected(), Find("/Canvas/Credit/Scroll/Scrollbar"));
        scroll->SetVerticalNormalizedPosition(0.2f);
        Click("/Canvas/Credit/Back");
        EXPECT_FALSE(Active(kCreditPanel));
    }
}

TEST_F(TitleScene, ClosingTheCreditPanelStoresNothing) {
    Start("Menu");
    // Unlike the option panel, this one must close without a save, and without writing default
    // volumes into the store.
    const int saves = prefs().saveCount();
    Click(kCredit);
    Click("/Canvas/Credit/Back");
    EXPECT_EQ(prefs().saveCount(), saves);
    EXPECT_FALSE(prefs().HasKey("BGMVolume"));
    EXPECT_FALSE(prefs().HasKey("SEVolume"));
}

TEST_F(TitleScene, UnsetButtonSoundOnlySilencesTheHandlers) {
    // Open holds the scene before its first frame, which leaves room to clear the field.
    Open("Menu", {{"IsContinue", 1}});
    // Unset the sound before the scene starts.
    title()->seYes = nullptr;
    Frame();
    Click(kStart);
    EXPECT_TRUE(Active(kConfirm));
    Click("/Canvas/StartConfirmation/Yes");
    EXPECT_TRUE(title()->gameStartTapped());
    // Both clicks took effect, so a count of 0 means silence and not ignored buttons.
    EXPECT_EQ(ButtonSounds(), 0);
}

}  // namespace
