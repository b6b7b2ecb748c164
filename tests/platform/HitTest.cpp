// Taps on the scene: which collider gets the click, what blocks it, and pointer-over calls.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

using namespace enginetest;

namespace {

// Pointer positions are in window pixels with y counted from the top. The boxes that most cases
// build lie on the camera axis, so a tap here meets the one in front and a tap at kCorner meets
// none.
constexpr Vec2 kCentre{270, 480};  // middle of the 540x960 window
constexpr Vec2 kCorner{10, 10};    // far from every box

// Counts the calls instead of setting a flag, so a test can compare the number with the frames it
// ran and notice a missed or doubled call.
class HoverCounter : public Component {
public:
    int hovers = 0;
    void OnPointerOver() override { ++hovers; }
};

// A camera at the origin looking along +z; "Near" at z=5 and "Far" at z=10, both on the axis.
class HitScene : public QuietEngineTest {
public:
    // The engine is built in the initializer list because both objects are created in it. The
    // camera keeps its default pose, and the cases place their boxes for that pose.
    HitScene() : engine(Options()) {
        camera = engine.CreateObject("Camera")->AddComponent<Camera>();
        group = engine.CreateObject("Group");
    }
    // Builds a box that reports its own clicks. The handler copies the name and captures the
    // fixture, so each click appends one entry to clicks, in order of arrival. Without a parent
    // the box goes under group, which lets a test move such boxes together.
    GameObject* Box(const std::string& name, Vec3 at, GameObject* parent = nullptr) {
        GameObject* o = engine.CreateObject(name, parent ? parent : group);
        o->transform().SetPosition(at);
        // The collider is one unit wide until it is scaled or resized: a box at z=5 spans x
        // -0.5..0.5 and its front face is at z=4.5.
        o->AddComponent<BoxCollider>();
        o->AddComponent<EventTrigger>()->AddPointerClick([this, name] { clicks.push_back(name); });
        o->AddComponent<HoverCounter>();
        return o;
    }
    // Press, Release and MoveTo only push the event. The tests run a Frame afterwards, and the
    // effect is checked after that.
    void Press(Vec2 p) { engine.input().Push({PointerEvent::Kind::Down, p}); }
    void Release(Vec2 p) { engine.input().Push({PointerEvent::Kind::Up, p}); }
    void MoveTo(Vec2 p) { engine.input().Push({PointerEvent::Kind::Move, p}); }
    // Gives the press and the release a frame each, so a tap also advances the scene by two
    // frames.
    void Tap(Vec2 p) {
        Press(p);
        engine.Frame(1.0f / 60);
        Release(p);
        engine.Frame(1.0f / 60);
    }
    // Puts a widget of the given size at the middle of a new root canvas and returns the widget,
    // not the canvas. The fixed names matter: HoverAfterChange looks the widget up as
    // "/Canvas/Block".
    GameObject* UiBlock(Vec2 size, bool raycastTarget) {
        GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
        GameObject* o = UiFactory::Box(canvas, "Block", {0.5f, 0.5f}, {0, 0}, size);
        UiFactory::AddImage(o, {1, 1, 1, 1}, raycastTarget);
        return o;
    }

    // Declared before the pointers below, which refer to things created inside it and are not
    // deleted by the fixture.
    Engine engine;
    Camera* camera;
    GameObject* group;
    // Names of the clicked boxes, oldest first. It keeps growing over a test unless the test
    // clears it, so later checks see earlier taps too.
    std::vector<std::string> clicks;
};

struct HitCase {
    const char* name;
    // Runs after both boxes exist and before the first frame, so it can alter them, add rivals or
    // change the camera.
    std::function<void(HitScene&, GameObject& nearBox, GameObject& farBox)> arrange;
    Vec2 tap;
    // The complete click list after the tap. An empty list means that no box may report a click,
    // not even the far one.
    std::vector<std::string> expected;
    // GoogleTest finds this by its name and prints the case name; a struct holding a std::function
    // would otherwise be shown as raw bytes.
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter through WithParamInterface, so HitScene itself stays a plain fixture that
// TEST_F can use as well.
class HitWho : public HitScene, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitWho, GetsTheClick) {
    GameObject* farBox = Box("Far", {0, 0, 10});  // first in file order: nearness decides, not order
    GameObject* nearBox = Box("Near", {0, 0, 5});
    GetParam().arrange(*this, *nearBox, *farBox);
    // One frame runs between the arrangement and the press, so the tap meets a scene that has
    // already been updated once.
    engine.Frame(1.0f / 60);
    Tap(GetParam().tap);
    EXPECT_EQ(clicks, GetParam().expected);
}

// The last argument turns the case name into the test's suffix. GoogleTest requires these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Hit, HitWho,
    ::testing::Values(
        HitCase{"NearestWins", [](HitScene&, GameObject&, GameObject&) {}, kCentre, {"Near"}},
        HitCase{"MissHitsNothing", [](HitScene&, GameObject&, GameObject&) {}, kCorner, {}},
        HitCase{"DisabledColliderIgnored",
                [](HitScene&, GameObject& n, GameObject&) { n.GetComponent<BoxCollider>()->enabled = false; },
                kCentre,
                {"Far"}},
        HitCase{"InactiveObjectIgnored",
                [](HitScene&, GameObject& n, GameObject&) { n.SetActive(false); },
                kCentre,
                {"Far"}},
        HitCase{"ObjectUnderInactiveParentIgnored",
                [](HitScene& s, GameObject& n, GameObject&) {
                    // Inner at z=3 would beat Near at z=5 if it counted. Only the holder is
                    // switched off, so the hit test has to respect the state of the parent and not
                    // just the object's own.
                    GameObject* holder = s.engine.CreateObject("Holder");
                    s.Box("Inner", {0, 0, 3}, holder);
                    holder->SetActive(false);
                    (void)n;
                },
                kCentre,
                {"Near"}},
        HitCase{"ScaledBoxReachesThePointer",
                [](HitScene& s, GameObject&, GameObject&) {
                    // Unscaled, this box would span x 2.5..3.5 and miss the axis. Scaled, it
                    // covers x=0 with its front face at z=3.5, ahead of Near's at 4.5.
                    GameObject* wide = s.Box("Wide", {3, 0, 4});
                    wide->transform().SetLocalScale({8, 1, 1});  // spans x -1..7 at z 4
                },
                kCentre,
                {"Wide"}},
        HitCase{"RotatedBoxOnlyWhereItReaches",
                [](HitScene& s, GameObject&, GameObject&) {
                    // A long thin box at x=1.5 turned 90 degrees lies along z and misses the axis.
                    GameObject* bar = s.Box("Bar", {1.5f, 0, 4});
                    // Before the turn the bar spans x -0.5..3.5 and would cover the axis. After it
                    // the bar spans x 1.4..1.6 and z 2..6, so a test that ignored the rotation
                    // would report Bar.
                    bar->transform().SetLocalScale({4, 0.2f, 0.2f});
                    bar->transform().SetLocalEulerAngles({0, 90, 0});
                },
                kCentre,
                {"Near"}},
        HitCase{"ColliderAroundTheCameraIsNotHitFromInside",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The room reaches 20 units to each side of the camera, so the ray starts
                    // inside it. Counting that as a hit at distance zero would make the room
                    // swallow every tap in the scene.
                    s.Box("Room", {0, 0, 0})->GetComponent<BoxCollider>()->size = {40, 40, 40};
                },
                kCentre,
                {"Near"}},
        HitCase{"RaycastUiWidgetBlocksTheScene",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The expected list is empty: a blocked tap is dropped altogether and does not
                    // fall through to Near or Far.
                    s.UiBlock({200, 200}, true);
                },
                kCentre,
                {}},
        HitCase{"UiWidgetWithoutRaycastTargetLetsThrough",
                [](HitScene& s, GameObject&, GameObject&) {
                    // Same place and size as in the blocking case, so the raycastTarget flag alone
                    // makes the difference.
                    s.UiBlock({200, 200}, false);
                },
                kCentre,
                {"Near"}},
        HitCase{"UiWidgetElsewhereLetsThrough",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The widget still takes raycasts, so this shows that blocking depends on the
                    // pointer being over it and not on its mere presence.
                    s.UiBlock({200, 200}, true)->transform().SetLocalPosition({-400, 800, 0});
                },
                kCentre,
                {"Near"}},
        HitCase{"InactiveUiWidgetLetsThrough",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The widget is hidden but its Image still has raycastTarget set, so the
                    // active state has to be checked too.
                    s.UiBlock({200, 200}, true)->SetActive(false);
                },
                kCentre,
                {"Near"}},
        HitCase{"PointerOutsideTheViewportHitsNothing",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The viewport covers the left half, x 0..270 of 540, so a tap at x=400 is
                    // outside it and no ray may be cast.
                    s.camera->rect = {0, 0, 0.5f, 1};
                },
                {400, 480},
                {}},
        HitCase{"ViewportCentreIsTheCameraAxis",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The viewport covers x 270..540, whose middle is 270 + 135 = 405. The ray has
                    // to be worked out from the viewport and not from the whole window.
                    s.camera->rect = {0.5f, 0, 0.5f, 1};
                },
                {405, 480},
                {"Near"}},
        HitCase{"ViewportBottomHalf",
                [](HitScene& s, GameObject&, GameObject&) {
                    // The rect counts y from the bottom while pointer positions count it from the
                    // top. The lower half is therefore y 480..960 in pixels, with its middle at
                    // 720.
                    s.camera->rect = {0, 0, 1, 0.5f};
                },
                {270, 720},
                {"Near"}},
        HitCase{
            "FirstEnabledCameraDecides",
            [](HitScene& s, GameObject&, GameObject&) {
                // A second camera turned away would see nothing; the first one is used.
                s.engine.CreateObject("Other")->AddComponent<Camera>()->transform().SetLocalEulerAngles({0, 180, 0});
            },
            kCentre,
            {"Near"}},
        HitCase{
            "DisabledCameraIsSkipped",
            [](HitScene& s, GameObject&, GameObject&) {
                // With the first camera off, the second one decides. It faces -z, where there are
                // no boxes, so a click on Near would mean the disabled camera was still used.
                s.camera->enabled = false;
                s.engine.CreateObject("Other")->AddComponent<Camera>()->transform().SetLocalEulerAngles({0, 180, 0});
            },
            kCentre,
            {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PoseCase {
    const char* name;
    Vec3 cameraEuler;
    // Offset from the camera, not a world position. The test mirrors it to place a second box
    // behind.
    Vec3 boxAt;
    friend void PrintTo(const PoseCase& c, std::ostream* os) { *os << c.name; }
};

class HitPose : public HitScene, public ::testing::WithParamInterface<PoseCase> {};

// The centre of the window hits what lies straight ahead of the camera's pose.
TEST_P(HitPose, CentreTapHitsWhatTheCameraFaces) {
    // The camera is moved off the origin so that a ray which ignored its position would miss the
    // box.
    camera->transform().SetLocalPosition({1, 2, 3});
    camera->transform().SetLocalEulerAngles(GetParam().cameraEuler);
    Box("Ahead", Vec3{1, 2, 3} + GetParam().boxAt);
    // The mirrored box lies on the same line through the camera. A reversed view direction would
    // report this one.
    Box("Behind", Vec3{1, 2, 3} - GetParam().boxAt);
    Tap(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"Ahead"});
    // And the projection of the box centre lands on the window centre.
    auto p = camera->WorldToScreenPoint(Vec3{1, 2, 3} + GetParam().boxAt);
    // The projection returns an optional, so it is checked before the two lines below read through
    // it.
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->x, kCentre.x, 0.01);
    EXPECT_NEAR(p->y, kCentre.y, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Hit, HitPose,
                         ::testing::Values(PoseCase{"Heading90LooksAlongPlusX", {0, 90, 0}, {6, 0, 0}},
                                           PoseCase{"Heading270LooksAlongMinusX", {0, 270, 0}, {-6, 0, 0}},
                                           PoseCase{"Pitch90LooksDown", {90, 0, 0}, {0, -6, 0}},
                                           PoseCase{"PitchMinus45LooksUpAndForward", {-45, 0, 0}, {0, 4, 4}},
                                           PoseCase{"RollKeepsTheAxis", {0, 0, 30}, {0, 0, 6}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitScene, ScreenSidesMatchTheWorldSides) {
    // Left-handed, y up: +x is to the right of the window, +y towards its top.
    Box("Right", {2, 0, 10});
    // Up must come out with a smaller pixel y than the centre, since window y runs downwards while
    // world y runs upwards.
    Box("Up", {0, 2, 10});
    auto right = camera->WorldToScreenPoint({2, 0, 10});
    auto up = camera->WorldToScreenPoint({0, 2, 10});
    ASSERT_TRUE(right && up);
    EXPECT_GT(right->x, kCentre.x);
    EXPECT_LT(up->y, kCentre.y);
    // Tapping the projected points checks the way back as well: the ray through the pixel of a box
    // centre has to hit that same box.
    Tap(*right);
    Tap(*up);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Up"}));
}

struct GestureCase {
    const char* name;
    // Pushed in order, with a frame run after each, so no two events of a case share a frame.
    std::vector<std::pair<PointerEvent::Kind, Vec2>> events;  // one frame each
    std::vector<std::string> expected;
    friend void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }
};

class HitGesture : public HitScene, public ::testing::WithParamInterface<GestureCase> {};

// The boxes lie side by side, Near over x -0.5..0.5 and Side over x 1..2, so a position picks one
// of them without the other behind it.
TEST_P(HitGesture, ClickNeedsPressAndReleaseOnTheSameTarget) {
    Box("Near", {0, 0, 5});
    Box("Side", {1.5f, 0, 5});
    for (const auto& [kind, at] : GetParam().events) {
        engine.input().Push({kind, at});
        engine.Frame(1.0f / 60);
    }
    EXPECT_EQ(clicks, GetParam().expected);
}

using K = PointerEvent::Kind;
// The ray through this point has a slope of about 1.5 / 5 = 0.3, so it crosses Side's front face
// at z=4.5 near x=1.35, well inside 1..2.
const Vec2 kSide{520, 480};  // where "Side" (x 1..2 at z 5) projects

// The wandering case shows that only the targets at press and release are compared; leaving the
// box in between does not cancel the click.
INSTANTIATE_TEST_SUITE_P(
    Hit, HitGesture,
    ::testing::Values(GestureCase{"PressAndReleaseOnIt", {{K::Down, kCentre}, {K::Up, kCentre}}, {"Near"}},
                      GestureCase{"PressOnItReleaseOnNothing", {{K::Down, kCentre}, {K::Up, kCorner}}, {}},
                      GestureCase{"PressOnNothingReleaseOnIt", {{K::Down, kCorner}, {K::Up, kCentre}}, {}},
                      GestureCase{"PressOnOneReleaseOnAnother", {{K::Down, kCentre}, {K::Up, kSide}}, {}},
                      GestureCase{"WanderingBackBeforeRelease",
                                  {{K::Down, kCentre}, {K::Move, kCorner}, {K::Move, kCentre}, {K::Up, kCentre}},
                                  {"Near"}},
                      GestureCase{"ReleaseWithoutPress", {{K::Up, kCentre}}, {}},
                      GestureCase{"TwoTaps",
                                  {{K::Down, kCentre}, {K::Up, kCentre}, {K::Down, kSide}, {K::Up, kSide}},
                                  {"Near", "Side"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitScene, ColliderSwitchedOffBetweenPressAndReleaseGetsNoClick) {
    GameObject* nearBox = Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 10});
    Press(kCentre);
    engine.Frame(1.0f / 60);
    // The release now lands on Far, which was behind Near. It was not the press target, so neither
    // box may report a click.
    nearBox->GetComponent<BoxCollider>()->enabled = false;
    Release(kCentre);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(clicks.empty()) << Joined(clicks);
}

TEST_F(HitScene, TargetDestroyedBetweenPressAndReleaseIsNoCrashAndNoClick) {
    GameObject* nearBox = Box("Near", {0, 0, 5});
    Press(kCentre);
    engine.Frame(1.0f / 60);
    // The press target is gone before the release arrives. The pointer nearBox must not be used
    // after this line.
    engine.Destroy(nearBox);
    engine.Frame(1.0f / 60);
    Release(kCentre);
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(clicks.empty());
}

// The single Move event is enough: the calls are tied to the frames in which the pointer rests, so
// three frames give three calls. Far lies under the pointer too, but behind Near, and gets none.
TEST_F(HitScene, PointerOverCallsTheNearestObjectEveryFrameTheCursorRests) {
    GameObject* nearBox = Box("Near", {0, 0, 5});
    GameObject* farBox = Box("Far", {0, 0, 10});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(nearBox->GetComponent<HoverCounter>()->hovers, 0);  // no pointer yet
    MoveTo(kCentre);
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(nearBox->GetComponent<HoverCounter>()->hovers, 3);
    EXPECT_EQ(farBox->GetComponent<HoverCounter>()->hovers, 0);
    // The pointer does not move here. The new widget alone has to end the calls, so the count
    // stays at 3 in the next frame.
    UiBlock({200, 200}, true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(nearBox->GetComponent<HoverCounter>()->hovers, 3) << "the UI widget covers the box";
    // The scene query itself answers null at a covered point, so callers need not ask the UI
    // first.
    EXPECT_EQ(engine.eventSystem().HitTestScene(kCentre), nullptr);
    EXPECT_NE(engine.eventSystem().HitTestUI(kCentre), nullptr);
}

}  // namespace

namespace {

TEST_F(HitScene, LandscapeWindowProjectsAndBlocksAlike) {
    // The size changes after the camera was created, so the projection has to follow the current
    // window size. The middle is now (960, 540).
    engine.SetScreenSize(1920, 1080);
    Box("Near", {0, 0, 5});
    Box("Right", {8, 0, 10});  // towards the right edge of a wide window
    auto right = camera->WorldToScreenPoint({8, 0, 10});
    ASSERT_TRUE(right.has_value());
    EXPECT_GT(right->x, 1600);  // beyond where a 540-wide window would end
    EXPECT_NEAR(right->y, 540, 0.01);
    Tap({960, 540});
    Tap(*right);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Near", "Right"}));

    // A widget anchored to the canvas's right edge sits at the window's right edge and blocks.
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    // An anchor x of 1 is the right edge; the offset of -300 is half the width of 600, which
    // brings the panel's right side onto that edge.
    GameObject* panel = UiFactory::Box(canvas, "Panel", {1, 0.5f}, {-300, 0}, {600, 600});
    UiFactory::AddImage(panel, {1, 1, 1, 1}, true);
    Tap(*right);
    // The list was not cleared, so the same two entries mean that the third tap added nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Near", "Right"}));
    // The answer has to be the object that carries the Image, not its canvas.
    EXPECT_EQ(engine.eventSystem().HitTestUI(*right), panel);
}

}  // namespace

// The hit test keeps its list of colliders between frames; each change of the scene after a
// first tap must still be seen by the next one.
struct ChangeCase {
    const char* name;
    // Runs after a successful first tap, so whatever the hit test keeps has been filled from the
    // old scene by then.
    std::function<void(HitScene&, GameObject& nearBox, GameObject& farBox)> change;
    std::vector<std::string> expected;  // clicks of the second tap
    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class HitAfterChange : public HitScene, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HitAfterChange, SecondTapSeesTheChange) {
    GameObject* farBox = Box("Far", {0, 0, 10});
    GameObject* nearBox = Box("Near", {0, 0, 5});
    engine.Frame(1.0f / 60);
    Tap(kCentre);
    // Stops the test if the starting state is wrong, since the second tap would then prove nothing
    // about the change.
    ASSERT_EQ(clicks, std::vector<std::string>{"Near"});
    // Leaves only the clicks of the second tap for the comparison with expected.
    clicks.clear();
    GetParam().change(*this, *nearBox, *farBox);
    engine.Frame(1.0f / 60);
    Tap(kCentre);
    EXPECT_EQ(clicks, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HitAfterChange,
    ::testing::Values(
        ChangeCase{"ColliderAddedToAnObject",
                   [](HitScene& s, GameObject&, GameObject&) {
                       // Built by hand because Box would add the collider at once, and this case
                       // needs it to arrive late.
                       GameObject* o = s.engine.CreateObject("Late", s.group);
                       o->AddComponent<EventTrigger>()->AddPointerClick([&s] { s.clicks.push_back("Late"); });
                       o->transform().SetPosition({0, 0, 3});
                       // This frame lets the hit test see the object without a collider. Adding
                       // one afterwards must still be noticed, and at z=3 it comes before Near.
                       s.engine.Frame(1.0f / 60);
                       o->AddComponent<BoxCollider>();  // after a frame with the object but no collider
                   },
                   {"Late"}},
        ChangeCase{"NearBoxDestroyed", [](HitScene& s, GameObject& n, GameObject&) { s.engine.Destroy(&n); }, {"Far"}},
        ChangeCase{"NearBoxDeactivated", [](HitScene&, GameObject& n, GameObject&) { n.SetActive(false); }, {"Far"}},
        ChangeCase{"NearBoxCreatedUnderAnInactiveParent",
                   [](HitScene& s, GameObject& n, GameObject&) {
                       // Near has to go first, or it would take the tap and hide the outcome.
                       // Hidden then stands at z=5 in front of Far, so a wrongly counted collider
                       // shows up as "Hidden".
                       s.engine.Destroy(&n);
                       GameObject* off = s.engine.CreateObject("Off", s.group);
                       // Switched off before the child exists, so the box is inactive from its
                       // creation and does not go through a deactivation of its own.
                       off->SetActive(false);
                       s.Box("Hidden", {0, 0, 5}, off);
                   },
                   {"Far"}},
        ChangeCase{"ColliderDisabled",
                   [](HitScene&, GameObject& n, GameObject&) { n.GetComponent<BoxCollider>()->enabled = false; },
                   {"Far"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The resting pointer's target is kept while nothing it depends on changes; each change below
// must move the pointer-over calls in the next frame, and none may stop them while it rests.
struct HoverCase {
    const char* name;
    std::function<void(HitScene&, GameObject& nearBox, GameObject& farBox)> change;
    // Two frames run, so 2 means a call in both of them, and 0 means that the change already took
    // effect in the first.
    int nearHovers, farHovers;  // over the two frames after the change
    friend void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }
};

class HoverAfterChange : public HitScene, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverAfterChange, NextFrameHoversTheNewTarget) {
    GameObject* farBox = Box("Far", {0, 0, 10});
    GameObject* nearBox = Box("Near", {0, 0, 5});
    // Off to the side: it blocks nothing until it grows or starts taking raycasts.
    GameObject* block = UiBlock({100, 100}, true);
    // Moved clear of the middle, so the pointer starts out on Near although the widget takes
    // raycasts.
    block->GetComponent<RectTransform>()->SetAnchoredPosition({400, 0});
    // Shares the canvas of Block and covers the middle from the start. It is fully transparent and
    // takes no raycasts, so it does not block yet.
    UiFactory::AddImage(UiFactory::Box(block->parent(), "Veil", {0.5f, 0.5f}, {0, 0}, {300, 300}), {1, 1, 1, 0}, false);
    MoveTo(kCentre);
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    auto* nearCount = nearBox->GetComponent<HoverCounter>();
    auto* farCount = farBox->GetComponent<HoverCounter>();
    ASSERT_EQ(nearCount->hovers, 3);
    // Starts the count afresh, so the three frames before the change do not mix with the two after
    // it.
    nearCount->hovers = farCount->hovers = 0;
    GetParam().change(*this, *nearBox, *farBox);
    for (int i = 0; i < 2; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(nearCount->hovers, GetParam().nearHovers);
    EXPECT_EQ(farCount->hovers, GetParam().farHovers);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoverAfterChange,
    ::testing::Values(
        HoverCase{"NothingChanges", [](HitScene&, GameObject&, GameObject&) {}, 2, 0},
        HoverCase{"NearBoxMovedAside",
                  [](HitScene&, GameObject& n, GameObject&) {
                      // Near now spans x 2.5..3.5 and uncovers Far, which gets both calls.
                      n.transform().SetLocalPosition({3, 0, 5});
                  },
                  0, 2},
        HoverCase{"GroupMovedAside",
                  [](HitScene& s, GameObject&, GameObject&) {
                      // The boxes' own local positions stay as they are; only the parent moves. A
                      // target kept by looking at the box's transform alone would be stale here.
                      s.group->transform().SetLocalPosition({3, 0, 0});
                  },
                  0, 0},
        HoverCase{"CameraTurned",
                  [](HitScene& s, GameObject&, GameObject&) {
                      // The view turns to +x, where there are no boxes, while pointer and boxes
                      // stay put.
                      s.camera->transform().SetLocalEulerAngles({0, 90, 0});
                  },
                  0, 0},
        HoverCase{"NearColliderSwitchedOff",
                  [](HitScene&, GameObject& n, GameObject&) { n.GetComponent<BoxCollider>()->enabled = false; }, 0, 2},
        HoverCase{"NearColliderShifted",
                  [](HitScene&, GameObject& n, GameObject&) {
                      // The object stays in place and only its collider moves, to x 3.5..4.5.
                      n.GetComponent<BoxCollider>()->center = {4, 0, 0};
                  },
                  0, 2},
        HoverCase{"NearObjectHidden", [](HitScene&, GameObject& n, GameObject&) { n.SetActive(false); }, 0, 2},
        HoverCase{"CameraViewportNarrowed",
                  [](HitScene& s, GameObject&, GameObject&) {
                      // The viewport shrinks to x 0..162 of 540, which leaves the pointer at x=270
                      // outside.
                      s.camera->rect = {0, 0, 0.3f, 1};
                  },
                  0, 0},
        HoverCase{"WidgetGrowsOverThePointer",
                  [](HitScene& s, GameObject&, GameObject&) {
                      // Centred 400 units from the middle and now reaching 1000 to each side, the
                      // widget covers the pointer. The size is written straight to the field, so
                      // the change must be noticed without a setter call.
                      s.engine.Find("/Canvas/Block")->GetComponent<RectTransform>()->sizeDelta = {2000, 2000};
                  },
                  0, 0},
        HoverCase{"WidgetStartsTakingRaycasts",
                  [](HitScene& s, GameObject&, GameObject&) {
                      // The image has an alpha of 0 and blocks all the same: the flag decides, not
                      // whether anything can be seen.
                      s.engine.Find("/Canvas/Veil")->GetComponent<Image>()->raycastTarget = true;
                  },
                  0, 0},
        HoverCase{"PointerMovedAway", [](HitScene& s, GameObject&, GameObject&) { s.MoveTo(kCorner); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Rays that only just reach a box (its corners and edges, scaled, turned, offset or under a
// scaled parent) hit it; those that only just pass it do not.
TEST_F(HitScene, RaysJustInsideABoxHitItAndJustOutsideMissIt) {
    // Most rows aim at a point just inside or outside the front face. Under the parent scaled by
    // 3, for instance, the box centre lands at z=6 with a half size of 1.5, so the front face is
    // at z=4.5 and x=1.45 is still inside. The box behind would be hit by an endless line but not
    // by a ray.
    const struct {
        const char* name;
        Vec3 parentScale, position, euler, scale, center, size;
        Vec3 aim;               // where the ray from the origin is aimed at
        float directionLength;  // rays need not be of unit length
        bool hits;
    } cases[] = {
        {"corner", {1, 1, 1}, {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0.499f, 0.499f, 4.5f}, 1, true},
        {"past the corner", {1, 1, 1}, {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0.51f, 0.51f, 4.5f}, 1, false},
        {"long thin box's end", {1, 1, 1}, {0, 0, 5}, {}, {4, 0.2f, 1}, {}, {1, 1, 1}, {1.99f, 0, 4.5f}, 1, true},
        {"turned box's edge", {1, 1, 1}, {0, 0, 5}, {0, 45, 0}, {1, 1, 1}, {}, {1, 1, 1}, {0.70f, 0, 5}, 1, true},
        {"offset collider", {1, 1, 1}, {0, 0, 5}, {}, {1, 1, 1}, {3, 0, 0}, {1, 1, 1}, {3.45f, 0, 4.5f}, 1, true},
        {"large collider", {1, 1, 1}, {0, 0, 5}, {}, {1, 1, 1}, {}, {6, 1, 1}, {2.95f, 0, 4.5f}, 1, true},
        {"under a scaled parent", {3, 3, 3}, {0, 0, 2}, {}, {1, 1, 1}, {}, {1, 1, 1}, {1.45f, 1.45f, 4.5f}, 1, true},
        {"short direction", {1, 1, 1}, {0, 0, 5}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0.49f, 0, 4.5f}, 0.2f, true},
        {"box behind", {1, 1, 1}, {0, 0, -5}, {}, {1, 1, 1}, {}, {1, 1, 1}, {0, 0, 4.5f}, 1, false},
    };
    // Objects of earlier rows stay in the scene. They do not interfere, because the ray is put to
    // one collider and not to the whole scene.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = engine.CreateObject(std::string("Parent ") + c.name);
        parent->transform().SetLocalScale(c.parentScale);
        GameObject* o = engine.CreateObject(c.name, parent);
        o->transform().SetLocalPosition(c.position);
        o->transform().SetLocalEulerAngles(c.euler);
        o->transform().SetLocalScale(c.scale);
        auto* box = o->AddComponent<BoxCollider>();
        box->center = c.center;
        box->size = c.size;
        const Vec3 dir = Normalized(c.aim);
        // No frame has run since the transforms were set, so the collider has to work from their
        // present values.
        const auto hit = box->Raycast({{0, 0, 0}, dir * c.directionLength});
        // Also guards the dereference below: once this has passed, a row with hits set has a
        // value.
        ASSERT_EQ(hit.has_value(), c.hits);
        if (c.hits) {
            // The distance is in world units whatever the length of the direction: the short one
            // of 0.2 must give about 4.53, not 22.6. The tolerance is needed for the turned box,
            // whose surface is met about 0.008 before the aimed point.
            EXPECT_NEAR(*hit, Length(c.aim), 0.02f);
        }
    }
}
