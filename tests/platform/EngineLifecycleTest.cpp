// Lifecycle order of components and the life of handles across deferred destruction.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

using namespace enginetest;

namespace {

// A, with a child A1 carrying a late and a plain probe; B with an early probe; C inactive; D.
constexpr const char* kOrderScene = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "A"}],
   "children": [{"name": "A1", "components": [{"type": "LateProbe", "label": "A1late"},
                                              {"type": "Probe", "label": "A1"}]}]},
  {"name": "B", "components": [{"type": "EarlyProbe", "label": "B"}]},
  {"name": "C", "active": false, "components": [{"type": "Probe", "label": "C"}]},
  {"name": "D", "components": [{"type": "Probe", "label": "D"}]}
]})";

// Gives each test a fresh engine that knows the three probe types. The base class empties Events()
// in its constructor and again in its destructor. The engine is a member here, so it is destroyed
// before that last clear, and entries written while it goes down cannot leak into the next test.
class EngineLifecycle : public QuietEngineTest {
protected:
    // The probe types must be registered before a scene is loaded, because the scene text names
    // them by type string. EarlyProbe gets execution order -100 and LateProbe 50.
    EngineLifecycle() : engine(Options()) { RegisterProbes(engine.registry()); }
    // Returns null when the path leads nowhere or the object has no probe. The lookup also has to
    // match derived types: a test below uses it on /B, which carries an EarlyProbe.
    Probe* ProbeAt(const std::string& path) {
        GameObject* o = engine.Find(path);
        return o ? o->GetComponent<Probe>() : nullptr;
    }
    Engine engine;
};

TEST_F(EngineLifecycle, AwakeAllThenStartsByExecutionOrderThenUpdatesInFileOrder) {
    ASSERT_TRUE(engine.LoadSceneFromText("Order", kOrderScene, "order.json")) << Joined(engine.LoadErrors());
    // Every created component is awake before any frame, inactive ones included, in file order.
    EXPECT_EQ(Joined(Events()), "Awake:A Awake:A1late Awake:A1 Awake:B Awake:C Awake:D");

    // Drops the Awake entries so that the next comparison holds exactly one frame.
    Events().clear();
    engine.Frame(1.0f / 60);
    // Starts are sorted by execution order: B (-100) comes first, A1late (50) last, and A, A1 and
    // D keep their file order between them. Updates ignore that order, so A1late runs ahead of A1,
    // simply because it is listed first on their object. C is inactive and writes nothing.
    EXPECT_EQ(Joined(Events()),
              "Start:B Start:A Start:A1 Start:D Start:A1late "
              "Update:A Update:A1late Update:A1 Update:B Update:D");

    // C was only awake until now. Its Start comes in the first frame after activation, nobody else
    // starts again, and its Update takes its file position between B and D.
    engine.Find("/C")->SetActive(true);
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Joined(Events()), "Start:C Update:A Update:A1late Update:A1 Update:B Update:C Update:D");
}

// Follows what others did in the frame: its LateUpdate comes after every Update (of components
// before and after it) and after the routine stages of the frame.
class Follower : public Component {
public:
    void Start() override { StartCoroutine(Stages()); }
    void Update() override { Events().push_back("Update:follower"); }
    void LateUpdate() override { Events().push_back("Late:follower"); }

private:
    // An endless routine that waits before it writes, so its first entry comes only once it has
    // been resumed after a NextFrame. That is why the test below throws away its first frame.
    Routine Stages() {
        for (;;) {
            co_await NextFrame{};
            Events().push_back("Routine:follower");
        }
    }
};

TEST_F(EngineLifecycle, LateUpdateComesAfterEveryUpdateAndRoutineOfTheFrame) {
    GameObject* first = engine.CreateObject("First");
    // Follower is created before the other probe, so its Update runs first. If LateUpdate were
    // called straight after each component's own Update, "Late:follower" would land before
    // "Update:second".
    first->AddComponent<Follower>();
    engine.CreateObject("Second")->AddComponent<Probe>("second");
    engine.Frame(1.0f / 60);
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Joined(Events()), "Update:follower Update:second Routine:follower Late:follower");
    // Held like Update: not while its object is inactive.
    first->SetActive(false);
    Events().clear();
    engine.Frame(1.0f / 60);
    // The routine entry is missing as well: deactivating the object holds its coroutine, not just
    // Update and LateUpdate.
    EXPECT_EQ(Joined(Events()), "Update:second");
}

// Each way of being kept from running: neither Start nor Update until it is lifted.
struct HeldCase {
    const char* name;
    // Both functions get the same three objects, and release must undo exactly what hold did, or
    // the probe would stay held in the second half of the test.
    std::function<void(GameObject&parent, GameObject&child, Probe&probe)> hold, release;
    // GoogleTest finds this by argument-dependent lookup and prints the case name in failures in
    // place of the raw bytes of the struct.
    friend void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }
};

// Uses WithParamInterface, not TestWithParam, because the fixture already brings in the GoogleTest
// base class and a second copy of it would be ambiguous.
class EngineHeld : public EngineLifecycle, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(EngineHeld, NeitherStartsNorUpdatesUntilReleased) {
    GameObject* parent = engine.CreateObject("P");
    GameObject* child = engine.CreateObject("C", parent);
    auto* probe = child->AddComponent<Probe>("x");
    GetParam().hold(*parent, *child, *probe);
    // The probe was awake as soon as it was added, so its Awake entry has to go before silence can
    // be checked.
    Events().clear();
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(Joined(Events()), "");

    GetParam().release(*parent, *child, *probe);
    engine.Frame(1.0f / 60);
    // Start and the first Update fall in the same frame once the hold is lifted.
    EXPECT_EQ(Joined(Events()), "Start:x Update:x");
    engine.Frame(1.0f / 60);
    // The list was not cleared in between, so it holds both frames. The second one adds only an
    // Update, which shows that Start ran once.
    EXPECT_EQ(Joined(Events()), "Start:x Update:x Update:x");
}

// InactiveParent leaves the child's own active flag on, so that case passes only if the parent's
// state reaches down the tree. DisabledComponent leaves both objects active and switches off just
// the probe.
INSTANTIATE_TEST_SUITE_P(
    Engine, EngineHeld,
    ::testing::Values(HeldCase{"InactiveObject", [](GameObject&, GameObject& c, Probe&) { c.SetActive(false); },
                               [](GameObject&, GameObject& c, Probe&) { c.SetActive(true); }},
                      HeldCase{"InactiveParent", [](GameObject& p, GameObject&, Probe&) { p.SetActive(false); },
                               [](GameObject& p, GameObject&, Probe&) { p.SetActive(true); }},
                      HeldCase{"DisabledComponent", [](GameObject&, GameObject&, Probe& x) { x.enabled = false; },
                               [](GameObject&, GameObject&, Probe& x) { x.enabled = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineLifecycle, ComponentAddedDuringUpdateIsAwakeAtOnceAndStartsNextFrameBeforeItsUpdate) {
    GameObject* host = engine.CreateObject("Host");
    auto* spawner = host->AddComponent<Probe>("spawner");
    int frame = 0;
    // The counter makes the hook add a component in the first frame only. The new one joins the
    // very object whose Update is running, so the pass has to cope with components being added
    // beneath it.
    spawner->onUpdate = [&](Probe& self) {
        if (++frame == 1) self.gameObject()->AddComponent<Probe>("late");
    };
    Events().clear();
    engine.Frame(1.0f / 60);
    // "late" comes after the spawner in creation order, yet gets no Update in this frame because
    // it has not started.
    EXPECT_EQ(Joined(Events()), "Start:spawner Update:spawner Awake:late");
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Joined(Events()), "Start:late Update:spawner Update:late");
}

TEST_F(EngineLifecycle, ExecutionOrderAlsoHoldsForComponentsAddedInCode) {
    engine.CreateObject("P")->AddComponent<Probe>("plain");
    // Only Probe has a constructor that takes a label, so the derived probes are labelled after
    // AddComponent. Their Awake entry has already been written with an empty label by then, and
    // the clear below removes it.
    engine.CreateObject("L")->AddComponent<LateProbe>()->label = "late";
    engine.CreateObject("E")->AddComponent<EarlyProbe>()->label = "early";
    Events().clear();
    engine.Frame(1.0f / 60);
    // The objects were created as plain, late, early. Starts are reordered to early (-100), plain,
    // late (50), while Updates stay in creation order.
    EXPECT_EQ(Joined(Events()), "Start:early Start:plain Start:late Update:plain Update:late Update:early");
}

TEST_F(EngineLifecycle, ObjectDeactivatedByAnEarlierStartDoesNotStart) {
    ASSERT_TRUE(engine.LoadSceneFromText("Order", kOrderScene, "order.json"));
    // B starts first (execution order -100) and switches D off before D's turn.
    ProbeAt("/B")->onStart = [this](Probe&) { engine.Find("/D")->SetActive(false); };
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Start:D"), 0) << Joined(Events());
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Update:D"), 0) << Joined(Events());

    // D missed its turn but did not lose its Start: it gets it in the first frame after it is
    // active again.
    engine.Find("/D")->SetActive(true);
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Start:D"), 1) << Joined(Events());
}

// Destroying an object, or an ancestor of it, from an earlier component of the same pass: what is
// on its way out neither starts nor updates any more in that frame.
struct DoomedCase {
    const char* name;
    bool destroyParent;
    bool fromStart;  // else from an earlier Update
    friend void PrintTo(const DoomedCase& c, std::ostream* os) { *os << c.name; }
};

class EngineDoomed : public EngineLifecycle, public ::testing::WithParamInterface<DoomedCase> {};

TEST_P(EngineDoomed, DoesNotRunAfterTheDestroyCall) {
    const DoomedCase& c = GetParam();
    auto* killer = engine.CreateObject("Killer")->AddComponent<Probe>("killer");
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* victim = engine.CreateObject("Victim", parent);
    victim->AddComponent<Probe>("victim");  // created after the killer: starts and updates after it
    // The Update cases need a victim that has already started, so that its Update is what the
    // destroy call prevents. The Start cases must skip this frame, because the killer's onStart
    // fires only in its first one.
    if (!c.fromStart) engine.Frame(1.0f / 60);
    GameObject* target = c.destroyParent ? parent : victim;
    auto act = [&](Probe&) { engine.Destroy(target); };
    if (c.fromStart)
        killer->onStart = act;
    else
        killer->onUpdate = act;
    // Removes the Start and Update that the victim legitimately wrote in the warm-up frame.
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Start:victim"), 0) << Joined(Events());
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Update:victim"), 0) << Joined(Events());
    // The victim is gone by the end of the same frame and is told exactly once, also when only its
    // parent was named in the call.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:victim"), 1) << Joined(Events());
}

INSTANTIATE_TEST_SUITE_P(Engine, EngineDoomed,
                         ::testing::Values(DoomedCase{"SelfFromStart", false, true},
                                           DoomedCase{"ParentFromStart", true, true},
                                           DoomedCase{"SelfFromUpdate", false, false},
                                           DoomedCase{"ParentFromUpdate", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- handles -----------------------------------------------------------------------------------

TEST_F(EngineLifecycle, RefsStayValidUntilTheEndOfTheFrameThatDestroys) {
    GameObject* victim = engine.CreateObject("Victim");
    GameObject* child = engine.CreateObject("Child", victim);
    auto* victimProbe = victim->AddComponent<Probe>("victim");
    auto* childProbe = child->AddComponent<Probe>("child");
    // The four handles cover an object, its child, a component by its own type and a component
    // through its base type. Only the parent is destroyed below, so the child's two handles show
    // that destruction spreads downwards.
    Ref<GameObject> objectRef(victim), childRef(child);
    Ref<Probe> probeRef(victimProbe);
    Ref<Component> childProbeRef(childProbe);

    auto* killer = engine.CreateObject("Killer")->AddComponent<Probe>("killer");
    bool validRightAfterDestroy = false;
    int frame = 0;
    killer->onUpdate = [&](Probe&) {
        // Frame 1 passes untouched as a baseline with all handles valid, and the destroy call
        // comes in frame 2.
        if (++frame != 2) return;
        engine.Destroy(objectRef.get());
        // Has to be recorded inside the Update, since by the time Frame() returns the handles are
        // already empty.
        validRightAfterDestroy = objectRef && childRef && probeRef && childProbeRef;
    };
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(objectRef && childRef && probeRef && childProbeRef);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(validRightAfterDestroy);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(childProbeRef);
    EXPECT_EQ(engine.Find("/Victim"), nullptr);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:victim"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:child"), 1);
}

TEST_F(EngineLifecycle, DestroyOutsideAFrameTakesEffectAtTheEndOfTheNextFrame) {
    GameObject* o = engine.CreateObject("O");
    auto* p = o->AddComponent<Probe>("o");
    Ref<GameObject> ref(o);
    Ref<Probe> pref(p);
    engine.Destroy(o);
    engine.Destroy(o);  // twice is harmless
    // No frame is running, so the destruction is only queued and both handles still resolve.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(pref);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(pref);
    // Two destroy calls for one object still lead to a single OnDestroy.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:o"), 1);
}

TEST_F(EngineLifecycle, DestroyedComponentGoesAtTheFrameEndWhileItsObjectStays) {
    GameObject* o = engine.CreateObject("O");
    auto* keep = o->AddComponent<Probe>("keep");
    // A distinct type lets GetComponent<LateProbe>() ask for this component alone, without finding
    // "keep".
    auto* gone = o->AddComponent<LateProbe>();
    gone->label = "gone";
    Ref<Probe> keepRef(keep);
    Ref<LateProbe> goneRef(gone);
    engine.Frame(1.0f / 60);
    engine.Destroy(gone);
    EXPECT_TRUE(goneRef);                              // still there until the frame ends
    EXPECT_EQ(o->GetComponent<LateProbe>(), nullptr);  // but no longer found
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(goneRef);
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(o->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:gone"), 1);
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "OnDestroy:keep"), 0);
}

TEST_F(EngineLifecycle, SceneLoadDestroysTheOldSceneAndItsHandles) {
    ASSERT_TRUE(engine.LoadSceneFromText("Order", kOrderScene, "order.json"));
    Ref<GameObject> a(engine.Find("/A"));
    Ref<Probe> a1(ProbeAt("/A/A1"));
    engine.Frame(1.0f / 60);
    ASSERT_TRUE(engine.LoadSceneFromText("Next", R"({"objects": [{"name": "N"}]})", "next.json"));
    // No frame has run since the load, so unlike Destroy() it empties the old scene's handles at
    // once.
    EXPECT_FALSE(a);
    EXPECT_FALSE(a1);
    EXPECT_EQ(engine.ActiveSceneName(), "Next");
    EXPECT_NE(engine.Find("/N"), nullptr);
    EXPECT_EQ(engine.Find("/A"), nullptr);
}

}  // namespace
