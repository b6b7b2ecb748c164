// The frame passes visit only what can run: what changes during a pass still counts in it, and
// every way of creating a component that has an Update or LateUpdate keeps it called.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/scenefile/ComponentRegistry.h"

using namespace enginetest;

namespace {

class FramePass : public QuietEngineTest {
protected:
    FramePass() : engine(Options()) { RegisterProbes(engine.registry()); }
    // Counts whole entries, not prefixes, so asking for "late" would not count "Update:later".
    long UpdatesOf(const std::string& label) const {
        return std::count(Events().begin(), Events().end(), "Update:" + label);
    }
    Engine engine;
};

// An earlier component's Update changes whether a later one runs; the later one's own Update in
// that same frame follows the change.
struct MidPassCase {
    const char* name;
    // `before` prepares the opposite state for cases that switch something back on, and is null
    // where the probe simply starts out running. `act` is the change made in the middle of the
    // pass.
    std::function<void(GameObject&parent, GameObject&later, Probe&probe)> before, act;
    long updates;  // of the later probe in the frame of the change
    friend void PrintTo(const MidPassCase& c, std::ostream* os) { *os << c.name; }
};

class FramePassMidPass : public FramePass, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(FramePassMidPass, ChangeByAnEarlierUpdateCountsInTheSameFrame) {
    const MidPassCase& c = GetParam();
    // Created first, so its Update runs ahead of the later probe's and its change can still affect
    // that one in the same pass.
    auto* earlier = engine.CreateObject("Earlier")->AddComponent<Probe>("earlier");
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* later = engine.CreateObject("Later", parent);
    auto* probe = later->AddComponent<Probe>("later");
    engine.Frame(1.0f / 60);  // both started
    if (c.before) c.before(*parent, *later, *probe);
    // Lets whatever `before` switched off last for a full frame, so that the reactivating cases
    // bring back a probe that the previous pass really left out.
    engine.Frame(1.0f / 60);
    earlier->onUpdate = [&](Probe& self) {
        c.act(*parent, *later, *probe);
        self.onUpdate = nullptr;
    };
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(UpdatesOf("earlier"), 1) << Joined(Events());
    EXPECT_EQ(UpdatesOf("later"), c.updates) << Joined(Events());
    // The probe started in the first frame, and being switched off and on again must not start it
    // a second time.
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "Start:later"), 0) << Joined(Events());
}

// The first four cases take the later probe out of the running pass and expect 0 updates, the last
// three bring it back and expect 1. The lambdas capture nothing, so Destroyed reaches the engine
// through Engine::Get().
INSTANTIATE_TEST_SUITE_P(
    Engine, FramePassMidPass,
    ::testing::Values(
        MidPassCase{"Deactivated", nullptr, [](GameObject&, GameObject& l, Probe&) { l.SetActive(false); }, 0},
        MidPassCase{"ParentDeactivated", nullptr, [](GameObject& p, GameObject&, Probe&) { p.SetActive(false); }, 0},
        MidPassCase{"Disabled", nullptr, [](GameObject&, GameObject&, Probe& x) { x.enabled = false; }, 0},
        MidPassCase{"Destroyed", nullptr, [](GameObject&, GameObject& l, Probe&) { Engine::Get().Destroy(&l); }, 0},
        MidPassCase{"Reactivated", [](GameObject&, GameObject& l, Probe&) { l.SetActive(false); },
                    [](GameObject&, GameObject& l, Probe&) { l.SetActive(true); }, 1},
        MidPassCase{"ParentReactivated", [](GameObject& p, GameObject&, Probe&) { p.SetActive(false); },
                    [](GameObject& p, GameObject&, Probe&) { p.SetActive(true); }, 1},
        MidPassCase{"Reenabled", [](GameObject&, GameObject&, Probe& x) { x.enabled = false; },
                    [](GameObject&, GameObject&, Probe& x) { x.enabled = true; }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Types that have an Update or a LateUpdate in ways a type check could miss.
class PrivateUpdate : public Component {
    // Private by default in a class: a virtual call through Component still reaches it, but naming
    // PrivateUpdate::Update from outside does not compile, so a check written that way would see
    // no Update.
    void Update() override { Events().push_back("Update:private"); }
};
class OwnUpdate : public Component {
public:
    void Update() override { Events().push_back("Update:inherited"); }
};
// Declares nothing itself; its Update comes from the class between it and Component.
class InheritedUpdate : public OwnUpdate {};
// Has no Update, so leaving it out of the Update pass must not cost it its LateUpdate.
class LateOnly : public Component {
    void LateUpdate() override { Events().push_back("Late:late"); }
};
// Has nothing to call per frame, but must still get its one Start. It sits on the host in every
// round below.
class Neither : public Component {
    void Start() override { Events().push_back("Start:neither"); }
};

// From a scene file the type is known only by its registered name, with AddComponent<T> at compile
// time, and with the pointer overload only as a Component.
enum class Path { SceneFile, AddComponentT, AddComponentPointer };

struct KindCase {
    const char* name;
    const char* type;  // registered name
    // Returns the base pointer on purpose: AddComponent then cannot learn the concrete type from
    // its argument's static type.
    std::function<std::unique_ptr<Component>()> make;
    const char* event;  // what every frame must write
};

template <class T>
KindCase Kind(const char* name, const char* event) {
    // The same string serves as display name and registered type, so it must match the name passed
    // to Register below.
    return {name, name, [] { return std::make_unique<T>(); }, event};
}

TEST_F(FramePass, EveryCreationPathKeepsUpdateAndLateUpdateCalled) {
    const std::vector<KindCase> kinds = {Kind<PrivateUpdate>("PrivateUpdate", "Update:private"),
                                         Kind<InheritedUpdate>("InheritedUpdate", "Update:inherited"),
                                         Kind<LateOnly>("LateOnly", "Late:late")};
    engine.registry().Register<PrivateUpdate>("PrivateUpdate");
    engine.registry().Register<InheritedUpdate>("InheritedUpdate");
    engine.registry().Register<LateOnly>("LateOnly");
    engine.registry().Register<Neither>("Neither");
    // Three paths times three kinds give nine rounds. Each loads the scene afresh, which replaces
    // the previous host and its components.
    for (const Path path : {Path::SceneFile, Path::AddComponentT, Path::AddComponentPointer})
        for (const KindCase& k : kinds) {
            SCOPED_TRACE(std::string(k.name) + " created by path " + std::to_string(static_cast<int>(path)));
            // The tested type goes into the text only for the scene file path. For LateOnly the
            // list then reads LateOnly, Neither; for the other paths it holds just Neither, and
            // the tested component is added in code afterwards.
            ASSERT_TRUE(engine.LoadSceneFromText(
                "Kinds",
                std::string(R"({"objects": [{"name": "Host", "components": [)") +
                    (path == Path::SceneFile ? R"({"type": ")" + std::string(k.type) + R"("}, )" : std::string()) +
                    R"({"type": "Neither"}]}]})",
                "kinds.json"))
                << Joined(engine.LoadErrors());
            GameObject* host = engine.Find("/Host");
            if (path == Path::AddComponentT) {
                // A template argument cannot come from a string, so each kind needs its own line
                // here. A kind added to the list without one would never be created on this path
                // and would fail with a count of 0.
                if (std::string(k.type) == "PrivateUpdate") host->AddComponent<PrivateUpdate>();
                if (std::string(k.type) == "InheritedUpdate") host->AddComponent<InheritedUpdate>();
                if (std::string(k.type) == "LateOnly") host->AddComponent<LateOnly>();
            }
            if (path == Path::AddComponentPointer) host->AddComponent(k.make());
            Events().clear();
            for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
            // A new component starts and updates in the same frame, so three frames give exactly
            // three entries, while Neither starts once.
            EXPECT_EQ(std::count(Events().begin(), Events().end(), k.event), 3) << Joined(Events());
            EXPECT_EQ(std::count(Events().begin(), Events().end(), "Start:neither"), 1) << Joined(Events());
        }
}

// Components that start in different frames still update in creation order.
TEST_F(FramePass, UpdatesFollowCreationOrderWhateverFrameEachStartedIn) {
    GameObject* first = engine.CreateObject("First");
    // One held object and one disabled component spread the starts over three frames: second in
    // the first, first in the second, third in the third. If Updates followed the order of
    // starting, "second" would lead the list.
    first->SetActive(false);
    first->AddComponent<Probe>("first");
    GameObject* second = engine.CreateObject("Second");
    second->AddComponent<Probe>("second");
    auto* third = engine.CreateObject("Third")->AddComponent<Probe>("third");
    third->enabled = false;
    engine.Frame(1.0f / 60);
    first->SetActive(true);
    engine.Frame(1.0f / 60);
    third->enabled = true;
    engine.Frame(1.0f / 60);
    // Only the fourth frame is compared, once all three are running.
    Events().clear();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Joined(Events()), "Update:first Update:second Update:third");
}

}  // namespace

namespace {

// Whether an object is active up to the root, asked once before each change (so that any kept
// answer is there to go stale) and once after.
struct ActiveCase {
    const char* name;
    // Gets the whole tree plus a separate inactive object, so that one signature fits both
    // switching and moving.
    std::function<void(GameObject& root, GameObject& mid, GameObject& leaf, GameObject& off)> change;
    bool after;
};

TEST_F(FramePass, ActiveInHierarchyFollowsEveryChangeAbove) {
    // The moving case changes no active flag at all: the leaf is handed from Mid to Off, and its
    // answer must follow the new parent. The last case ends where it began, so an answer kept from
    // the moment the root was off would be wrong.
    const ActiveCase cases[] = {
        {"root off", [](GameObject& r, GameObject&, GameObject&, GameObject&) { r.SetActive(false); }, false},
        {"middle off", [](GameObject&, GameObject& m, GameObject&, GameObject&) { m.SetActive(false); }, false},
        {"leaf off", [](GameObject&, GameObject&, GameObject& l, GameObject&) { l.SetActive(false); }, false},
        {"moved under an inactive object",
         [](GameObject&, GameObject& m, GameObject& l, GameObject& off) { off.AddChild(m.DetachChild(&l)); }, false},
        {"root off and on",
         [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.SetActive(false);
             r.SetActive(true);
         },
         true},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* root = engine.CreateObject("Root");
        GameObject* mid = engine.CreateObject("Mid", root);
        GameObject* leaf = engine.CreateObject("Leaf", mid);
        GameObject* off = engine.CreateObject("Off");
        off->SetActive(false);
        // More than a precondition: asking now gives the engine the chance to store an answer,
        // which the change must then invalidate.
        EXPECT_TRUE(leaf->activeInHierarchy());
        c.change(*root, *mid, *leaf, *off);
        EXPECT_EQ(leaf->activeInHierarchy(), c.after);
        engine.Frame(1.0f / 60);
        // Asked again after a frame, so that the frame's own work does not bring back the old
        // answer.
        EXPECT_EQ(leaf->activeInHierarchy(), c.after);
        engine.Destroy(root);
        // In the moving case the leaf now belongs to Off, so both trees have to go. The frame that
        // follows carries out the destruction, so the next case can build objects with the same
        // names.
        engine.Destroy(off);
        engine.Frame(1.0f / 60);
    }
}

}  // namespace
