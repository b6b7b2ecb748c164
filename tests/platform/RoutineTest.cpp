// Staged routines: when each stage runs, and that a routine ends with its object.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Routine.h"
#include "platform/objects/Time.h"

using namespace enginetest;

namespace {

// Minus one is stored exactly in a float, so the equality test in Run is reliable. Zero could not
// serve as the marker, since a wait of 0.0f is a real WaitSeconds case in the timing table.
constexpr float kNextFrame = -1;  // in a wait list: co_await NextFrame{}

// Counts the coroutine frames alive, so that a cancelled routine is seen to release its locals.
struct LiveGuard {
    // One counter serves the whole test program, so the RoutineTest constructor sets it back to 0;
    // a frame leaked by one test would otherwise shift the counts of the next.
    static inline int alive = 0;
    LiveGuard() { ++alive; }
    ~LiveGuard() { --alive; }
    // A copy would be destroyed without having been counted, and alive would drop below the true
    // number of frames.
    LiveGuard(const LiveGuard&) = delete;
    LiveGuard& operator=(const LiveGuard&) = delete;
};

// Runs a routine with the given waits; records the frame of each stage.
class Stager : public Component {
public:
    // Has to be filled in before Run starts and left alone until it ends: the loop in Run keeps
    // its iterators in the coroutine frame across each suspension, and a reallocation would leave
    // them dangling.
    std::vector<float> waits;
    long long startInFrame = -1;  // starts from Start (0), Update of that frame (>0), or by hand (-1)
    // Belongs to the component and is lost with it, which is why Stage also writes to the shared
    // event log.
    std::vector<long long> stageFrames;

    // Records one stage at once and one more after each wait, so three waits give four stages. The
    // body uses the component through its this pointer, so it must not be resumed once the
    // component is gone.
    Routine Run() {
        // Lives in the coroutine frame: it is counted when the body begins and released when the
        // body ends or when the suspended frame is destroyed. That lets the tests tell a cancelled
        // routine that was freed from one that was merely forgotten.
        LiveGuard guard;
        Stage();
        for (float w : waits) {
            if (w == kNextFrame)
                co_await NextFrame{};
            else
                co_await WaitSeconds{w};
            Stage();
        }
    }
    void Start() override {
        if (startInFrame == 0) StartCoroutine(Run());
    }
    void Update() override {
        // Logged before the routine is started, so a first stage run inside StartCoroutine appears
        // after the Update of the same frame.
        Events().push_back("Update:" + std::to_string(Time::frameCount()));
        // Compares for equality, so the routine starts once and not again in each later frame. The
        // default of -1 passes neither this test nor the one in Start.
        if (startInFrame > 0 && Time::frameCount() == startInFrame) StartCoroutine(Run());
    }

private:
    // Writes the frame number twice: to stageFrames for exact comparison per component, and to the
    // event log, which shows the order against updates and can still be read after the component
    // is destroyed.
    void Stage() {
        stageFrames.push_back(Time::frameCount());
        Events().push_back("Stage:" + std::to_string(Time::frameCount()));
    }
};

class RoutineTest : public QuietEngineTest {
protected:
    RoutineTest() : engine(Options()) { LiveGuard::alive = 0; }
    // Frames are counted from 1, so after RunFrames(2) on a new engine Time::frameCount() is 2.
    void RunFrames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    Engine engine;
};

// --- timing ----------------------------------------------------------------------------------

struct TimingCase {
    const char* name;
    float dt;
    long long startFrame;  // 0: from Start in frame 1
    std::vector<float> waits;
    // Begins with 0 in each case, because the first stage runs in the very frame that starts the
    // routine.
    std::vector<long long> expectedOffsets;  // stage frames minus the frame the routine started in
    friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineTiming : public RoutineTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(RoutineTiming, EachStageRunsInTheFirstFrameItsWaitHasRunOut) {
    const TimingCase& c = GetParam();
    auto* s = engine.CreateObject("S")->AddComponent<Stager>();
    // Setting the fields after AddComponent is early enough, because Start does not run before the
    // first frame; the case that starts from Start depends on this.
    s->waits = c.waits;
    s->startInFrame = c.startFrame;
    // The longest case has its last stage 146 frames after the start, so 400 extra frames leave
    // ample room for a stage that comes late or once too often.
    RunFrames(static_cast<int>(c.startFrame) + 400, c.dt);
    // Start runs in frame 1, so a startFrame of 0 is measured from there.
    const long long f = c.startFrame == 0 ? 1 : c.startFrame;
    std::vector<long long> offsets;
    for (long long frame : s->stageFrames) offsets.push_back(frame - f);
    EXPECT_EQ(offsets, c.expectedOffsets);
    // Once the last stage has run, the engine must have dropped the routine and freed its frame,
    // not just stopped resuming it.
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(LiveGuard::alive, 0);
}

// A wait is counted from the frame in which the stage before it ran, and ends in the first frame
// at or past its time. With 0.1 s frames, 0.25 s is over at offset 3 (0.3 s); the following 0.05 s
// counts from there and ends at offset 4, whereas counting from 0.25 s would give 3 again. At 60
// frames a second, 0.02 s is 1.2 frames and so takes 2, which is the step from 24 to 26.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineTiming,
    ::testing::Values(TimingCase{"Waits_1_5_0_5_0_5_At60Fps", 1.0f / 60, 7, {1.5f, 0.5f, 0.5f}, {0, 90, 120, 150}},
                      TimingCase{"Waits_1_5_0_5_0_5_FromStart", 1.0f / 60, 0, {1.5f, 0.5f, 0.5f}, {0, 90, 120, 150}},
                      TimingCase{
                          "NextFrameThreeTimes", 1.0f / 60, 3, {kNextFrame, kNextFrame, kNextFrame}, {0, 1, 2, 3}},
                      TimingCase{"ZeroWaitStillWaitsAFrame", 1.0f / 60, 3, {0.0f, 0.0f}, {0, 1, 2}},
                      TimingCase{"WaitEndingBetweenFrames", 0.1f, 2, {0.25f, 0.05f}, {0, 3, 4}},
                      TimingCase{"ShortWaitsAt60Fps", 1.0f / 60, 4, {0.1f, 0.3f, 0.02f, 2.0f}, {0, 6, 24, 26, 146}},
                      TimingCase{"MixedWaits", 1.0f / 60, 5, {kNextFrame, 0.5f, kNextFrame}, {0, 1, 31, 32}}),
    [](const auto& info) { return std::string(info.param.name); });

// The routine is started by hand between two frames, so its first stage carries the number of the
// frame last run, 2. With a wait still ahead, it stays in the engine's count.
TEST_F(RoutineTest, FirstStageRunsInsideStartCoroutine) {
    auto* s = engine.CreateObject("S")->AddComponent<Stager>();
    s->waits = {1.0f};
    RunFrames(2);
    s->StartCoroutine(s->Run());
    ASSERT_EQ(s->stageFrames.size(), 1u);
    EXPECT_EQ(s->stageFrames[0], 2);
    EXPECT_EQ(engine.RunningRoutineCount(), 1u);
}

// No frame is run at all. With waits empty the loop in Run is skipped, so the body ends within the
// StartCoroutine call, and the routine must neither stay registered nor keep its frame.
TEST_F(RoutineTest, RoutineWithoutWaitsFinishesInsideStartCoroutine) {
    auto* s = engine.CreateObject("S")->AddComponent<Stager>();
    s->StartCoroutine(s->Run());
    EXPECT_EQ(s->stageFrames.size(), 1u);
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(LiveGuard::alive, 0);
}

// The second Stager never starts a routine and only adds its Update entries. Without it, a routine
// resumed straight after its own component's Update would give the same log as one resumed after
// the whole update pass.
TEST_F(RoutineTest, RoutinesResumeAfterEveryUpdateOfTheFrame) {
    auto* s = engine.CreateObject("S")->AddComponent<Stager>();
    s->waits = {kNextFrame};
    s->startInFrame = 1;
    engine.CreateObject("Later")->AddComponent<Stager>();  // updates after S in file order
    RunFrames(2);
    EXPECT_EQ(Joined(Events()), "Update:1 Stage:1 Update:1 Update:2 Update:2 Stage:2");
}

// --- ending with the object --------------------------------------------------------------------

enum class Stop { DestroyObject, DestroyParent, DestroyComponent, DeactivateObject, DeactivateParent };

struct StopCase {
    const char* name;
    Stop stop;
    // The routine starts in frame 1, so offset 10 acts in frame 11 and offset 90 in frame 91.
    int atOffset;  // frames after the routine started; 90 is the frame its first wait runs out
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineStop : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

// Starts a routine in frame 1, ends or deactivates its owner in a chosen later frame, and then
// runs well past the time of the remaining stages. Only the stage of frame 1 may have been logged.
TEST_P(RoutineStop, RemainingStagesNeverRun) {
    const StopCase& c = GetParam();
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* owner = engine.CreateObject("Owner", parent);
    auto* s = owner->AddComponent<Stager>();
    s->waits = {1.5f, 0.5f};
    s->startInFrame = 1;
    // Acts during the update pass, which comes before the routines resume.
    auto* actor = engine.CreateObject("Actor")->AddComponent<Probe>("actor");
    // The raw pointer s dangles once its object or component is destroyed; the Ref gives null
    // then, so the check further down can tell whether the Stager still exists.
    Ref<Stager> ref(s);
    // Captures locals by reference, which holds because the frames that call it are run from
    // within this test body. The frame check lets it act once, so owner and parent are not touched
    // again after they are destroyed.
    actor->onUpdate = [&](Probe&) {
        if (Time::frameCount() != 1 + c.atOffset) return;
        switch (c.stop) {
            case Stop::DestroyObject:
                engine.Destroy(owner);
                break;
            case Stop::DestroyParent:
                engine.Destroy(parent);
                break;
            case Stop::DestroyComponent:
                engine.Destroy(s);
                break;
            case Stop::DeactivateObject:
                owner->SetActive(false);
                break;
            case Stop::DeactivateParent:
                parent->SetActive(false);
                break;
        }
    };
    // Stops right after the frame in which the actor acted, so that frame's resume step has
    // already passed before the object is made active again.
    RunFrames(1 + c.atOffset);
    // Coming back does not revive the routine.
    if (c.stop == Stop::DeactivateObject) owner->SetActive(true);
    if (c.stop == Stop::DeactivateParent) parent->SetActive(true);
    // Without the stop, stages would come in frames 91 and 121. The earliest case is at frame 11
    // here and reaches 211, beyond both.
    RunFrames(200);
    // In the destroy cases there is no component left to ask, and the event log below carries the
    // proof alone.
    if (Stager* alive = ref.get()) {
        EXPECT_EQ(alive->stageFrames, std::vector<long long>{1});
    }
    // rfind with position 0 matches only at the start of the string, so this counts the entries
    // that begin with "Stage:" and passes over the Update ones.
    EXPECT_EQ(
        std::count_if(Events().begin(), Events().end(), [](const std::string& e) { return e.rfind("Stage:", 0) == 0; }),
        1)
        << Joined(Events());
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(LiveGuard::alive, 0) << "the cancelled routine's frame was not released";
}

// Each way of stopping is tried twice: in the middle of the first wait, and in the frame where
// that wait ends (1.5 s at 60 frames a second is 90 frames). In the second group the stop comes in
// the update pass, just ahead of the resume, so a routine already due must still be held back.
INSTANTIATE_TEST_SUITE_P(Routine, RoutineStop,
                         ::testing::Values(StopCase{"DestroyObjectMidWait", Stop::DestroyObject, 10},
                                           StopCase{"DestroyParentMidWait", Stop::DestroyParent, 10},
                                           StopCase{"DestroyComponentMidWait", Stop::DestroyComponent, 10},
                                           StopCase{"DeactivateObjectMidWait", Stop::DeactivateObject, 10},
                                           StopCase{"DeactivateParentMidWait", Stop::DeactivateParent, 10},
                                           StopCase{"DestroyObjectInTheDueFrame", Stop::DestroyObject, 90},
                                           StopCase{"DestroyParentInTheDueFrame", Stop::DestroyParent, 90},
                                           StopCase{"DestroyComponentInTheDueFrame", Stop::DestroyComponent, 90},
                                           StopCase{"DeactivateObjectInTheDueFrame", Stop::DeactivateObject, 90},
                                           StopCase{"DeactivateParentInTheDueFrame", Stop::DeactivateParent, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// A wait of 0.5 s is 30 frames, so the routine begun in frame 1 would log Stage:31. The load comes
// after frame 2, and the 60 frames that follow cover the moment it would have resumed.
TEST_F(RoutineTest, SceneLoadEndsTheOldScenesRoutines) {
    auto* s = engine.CreateObject("S")->AddComponent<Stager>();
    s->waits = {0.5f};
    s->startInFrame = 1;
    RunFrames(2);
    ASSERT_TRUE(engine.LoadSceneFromText("Next", R"({"objects": []})", "next.json"));
    RunFrames(60);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Stage:31"), 0) << Joined(Events());
    EXPECT_EQ(engine.RunningRoutineCount(), 0u);
    EXPECT_EQ(LiveGuard::alive, 0);
}

TEST_F(RoutineTest, SceneLoadReleasesTheOldScenesRoutinesAtOnce) {
    // Not in the next scene's first frame, where their locals' destructors (an input lock's
    // release) would act on the new scene.
    auto* s = engine.CreateObject("S")->AddComponent<Stager>();
    s->waits = {0.5f};
    s->startInFrame = 1;
    RunFrames(2);
    // Shows that the routine is really suspended before the load; otherwise the count of 0
    // afterwards would prove nothing.
    ASSERT_EQ(LiveGuard::alive, 1);
    ASSERT_TRUE(engine.LoadSceneFromText("Next", R"({"objects": []})", "next.json"));
    // Checked with no Frame call since the load, so the release has to happen inside
    // LoadSceneFromText itself.
    EXPECT_EQ(LiveGuard::alive, 0);
}

}  // namespace
