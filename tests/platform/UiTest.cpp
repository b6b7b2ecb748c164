// UI models headless: rectangle layout and canvas scaling, and the Button, Slider and ScrollRect
// behaviour the pointer drives.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace enginetest;

namespace {

// Canvas units to window pixels at 540x960 (scale 0.5, y flipped).
Vec2 Px(float cx, float cy) { return {cx * 0.5f, (1920 - cy) * 0.5f}; }

// Fixture with a running engine and one root canvas of sorting order 0. The default window is half
// of 1080x1920 canvas units, the scale that Px assumes, so tests using Px must keep that size.
class UiScene : public QuietEngineTest {
public:
    explicit UiScene(int w = 540, int h = 960) : engine(Options(FIVEROOMS_TEST_ASSETS, w, h)) {
        canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    }
    // The box is centred in its parent, or in the canvas when none is given, and at is the offset
    // of its centre: 400 wide at x 100 covers 440..840. The image is a raycast target, so hit
    // tests find the widget.
    GameObject* Widget(const std::string& name, Vec2 size, Vec2 at = {0, 0}, GameObject* parent = nullptr) {
        GameObject* o = UiFactory::Box(parent ? parent : canvas, name, {0.5f, 0.5f}, at, size);
        UiFactory::AddImage(o, {1, 1, 1, 1}, true);
        return o;
    }
    // The event is queued first and the frame then handles it, so its effects can be checked as
    // soon as this returns. Sending one event a frame also keeps a press and its release in
    // separate frames.
    void Send(PointerEvent::Kind kind, Vec2 p) {
        engine.input().Push({kind, p});
        engine.Frame(1.0f / 60);
    }
    void Click(Vec2 p) {
        Send(PointerEvent::Kind::Down, p);
        Send(PointerEvent::Kind::Up, p);
    }
    Engine engine;
    GameObject* canvas;
};

// --- layout ----------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    int screenW, screenH;
    Vec2 anchorMin, anchorMax, pivot, size, position;
    // The widget's own local scale, applied about its pivot. A 100-unit box at the centre with
    // scale 2 covers x 440..640 with a centred pivot, but 540..740 with its pivot at the lower
    // left.
    float scale;
    UiRect canvasRect;               // canvas units, y up
    float left, top, width, height;  // window pixels, y down
    // Lets gtest print a failing case by name instead of dumping the struct's bytes.
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class UiLayoutCases : public QuietEngineTest, public ::testing::WithParamInterface<LayoutCase> {};

// Follows one widget through canvas units, window pixels and back. For PortraitTopLeftPivot the
// anchor is (0, 1920) and the offset puts the pivot at (20, 1890). That is the top edge, so y is
// 1890 - 50 = 1840 and the pixel top is (1920 - 1890) * 0.5 = 15.
TEST_P(UiLayoutCases, RectInCanvasUnitsAndWindowPixels) {
    const LayoutCase& c = GetParam();
    Engine engine(Options(FIVEROOMS_TEST_ASSETS, c.screenW, c.screenH));
    GameObject* canvas = UiFactory::Canvas(nullptr, "Canvas", 0, false);
    GameObject* o = engine.CreateObject("W", canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    // This size is added to the span between the anchors: stretched over 1080 units, -40 leaves
    // 1040, which is 20 off each side. With both anchors at one point it is the plain size.
    rt->sizeDelta = c.size;
    rt->SetAnchoredPosition(c.position);
    o->transform().SetLocalScale({c.scale, c.scale, 1});

    UiRect r;
    ASSERT_TRUE(UiLayout::RectOf(o, r));
    EXPECT_NEAR(r.x, c.canvasRect.x, 0.01);
    EXPECT_NEAR(r.y, c.canvasRect.y, 0.01);
    EXPECT_NEAR(r.width, c.canvasRect.width, 0.01);
    EXPECT_NEAR(r.height, c.canvasRect.height, 0.01);
    float l, t, w, h;
    ASSERT_TRUE(UiLayout::ScreenRectOf(o, l, t, w, h));
    EXPECT_NEAR(l, c.left, 0.01);
    EXPECT_NEAR(t, c.top, 0.01);
    EXPECT_NEAR(w, c.width, 0.01);
    EXPECT_NEAR(h, c.height, 0.01);

    // The widget's centre pixel maps back to its centre in canvas units and hits it.
    UiFactory::AddImage(o, {1, 1, 1, 1}, true);
    // The image comes only now because the rectangles above do not depend on one, whereas the hit
    // test below needs something to hit.
    const Vec2 centrePx{l + w / 2, t + h / 2};
    const Vec2 back = UiLayout::ScreenToCanvas(canvas->GetComponent<Canvas>(), centrePx);
    EXPECT_NEAR(back.x, r.Center().x, 0.01);
    EXPECT_NEAR(back.y, r.Center().y, 0.01);
    EXPECT_EQ(engine.eventSystem().HitTestUI(centrePx), o);
}

// A 1080-pixel window height over 1920 canvas units gives the scale 0.5625, so the 1920-pixel
// width spans about 3413.33 units.
constexpr float kLandW = 1920.0f / 0.5625f;  // root width of the canvas in a 1920x1080 window

// clang-format off
// name; window w, h; anchorMin, anchorMax, pivot, size, position; canvas scale;
// rect in canvas units (x, y, w, h); in window pixels: left, top, width, height.
const LayoutCase kLayoutCases[] = {
    {"PortraitCentred", 540, 960, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, 1, {440, 910, 200, 100}, 220, 455, 100, 50},
    {"PortraitTopLeftPivot", 540, 960, {0, 1}, {0, 1}, {0, 1}, {100, 50}, {20, -30}, 1, {20, 1840, 100, 50}, 10, 15, 50, 25},
    {"PortraitStretchWithMargins", 540, 960, {0, 0}, {1, 1}, {.5f, .5f}, {-40, -40}, {0, 0}, 1, {20, 20, 1040, 1880}, 10, 10, 520, 940},
    {"PortraitBottomRight", 540, 960, {1, 0}, {1, 0}, {1, 0}, {300, 200}, {-10, 10}, 1, {770, 10, 300, 200}, 385, 855, 150, 100},
    {"PortraitTopBand", 540, 960, {0, 1}, {1, 1}, {.5f, 1}, {0, 200}, {0, 0}, 1, {0, 1720, 1080, 200}, 0, 0, 540, 100},
    {"PortraitScaled", 540, 960, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 100}, {0, 0}, 2, {440, 860, 200, 200}, 220, 430, 100, 100},
    {"PortraitOffCentrePivotScaled", 540, 960, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 100}, {0, 0}, 2, {540, 960, 200, 200}, 270, 380, 100, 100},
    {"ReferenceSize", 1080, 1920, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, 1, {440, 910, 200, 100}, 440, 910, 200, 100},
    {"LandscapeCentred", 1920, 1080, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, 1, {kLandW / 2 - 100, 910, 200, 100}, (kLandW / 2 - 100) * 0.5625f, 511.875f, 112.5f, 56.25f},
    {"LandscapeTopRightReachesTheWindowCorner", 1920, 1080, {1, 1}, {1, 1}, {1, 1}, {100, 100}, {0, 0}, 1, {kLandW - 100, 1820, 100, 100}, 1920 - 56.25f, 0, 56.25f, 56.25f},
    {"LandscapeStretchCoversTheWindow", 1920, 1080, {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, 1, {0, 0, kLandW, 1920}, 0, 0, 1920, 1080},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ui, UiLayoutCases, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScene, ChildLaysOutInsideItsParentsRect) {
    GameObject* panel = Widget("Panel", {400, 400}, {100, 0});  // canvas x 440..840, y 760..1160
    GameObject* child = engine.CreateObject("Child", panel);
    auto* rt = child->AddComponent<RectTransform>();
    // Both anchors sit at the panel's lower left corner, (440, 760), not the canvas's. With the
    // pivot there too, the offset of 10 puts the child's corner at (450, 770).
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->sizeDelta = {50, 50};
    rt->SetAnchoredPosition({10, 10});
    UiRect r;
    ASSERT_TRUE(UiLayout::RectOf(child, r));
    EXPECT_FLOAT_EQ(r.x, 450);
    EXPECT_FLOAT_EQ(r.y, 770);
    // A plain object without a rect transform takes its parent's rectangle.
    GameObject* group = engine.CreateObject("Group", panel);
    // The object is inside the canvas through its parent, so it still has a rectangle despite
    // having no layout component of its own.
    ASSERT_TRUE(UiLayout::RectOf(group, r));
    EXPECT_FLOAT_EQ(r.x, 440);
    EXPECT_FLOAT_EQ(r.width, 400);
    // Objects outside any canvas have no rectangle.
    EXPECT_FALSE(UiLayout::RectOf(engine.CreateObject("Loose"), r));
}

TEST_F(UiScene, TopmostWidgetIsHitAndHigherCanvasesComeFirst) {
    GameObject* under = Widget("Under", {400, 400});
    GameObject* over = Widget("Over", {200, 200});  // later sibling draws above
    EXPECT_EQ(engine.eventSystem().HitTestUI(Px(540, 960)), over);
    // x = 690 lies outside Over, which covers 440..640, but within Under, which covers 340..740.
    EXPECT_EQ(engine.eventSystem().HitTestUI(Px(540 + 150, 960)), under);
    // Over is still drawn, but the pointer now passes through it to the widget below.
    over->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(engine.eventSystem().HitTestUI(Px(540, 960)), under);

    // Order 5 beats the first canvas's 0, so its small cover wins over widgets there. Switching
    // this canvas off takes its widgets out of the hit test as well.
    GameObject* top = UiFactory::Canvas(nullptr, "Top", 5, false);
    GameObject* cover = Widget("Cover", {100, 100}, {0, 0}, top);
    EXPECT_EQ(engine.eventSystem().HitTestUI(Px(540, 960)), cover);
    top->SetActive(false);
    EXPECT_EQ(engine.eventSystem().HitTestUI(Px(540, 960)), under);
}

// --- Button ----------------------------------------------------------------------------------

struct ButtonCase {
    const char* name;
    // Runs once, after the button and its listener are in place and before the first frame. May be
    // null.
    std::function<void(UiScene&, GameObject& button)> arrange;
    std::vector<std::pair<PointerEvent::Kind, Vec2>> events;  // one frame each
    // Runs just before a release is sent, so the press meets the old state and the release the new
    // one. May be null.
    std::function<void(GameObject& button)> betweenPressAndRelease;
    int expectedClicks;
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

class UiButton : public UiScene, public ::testing::WithParamInterface<ButtonCase> {};

using K = PointerEvent::Kind;
const Vec2 kOn = Px(540, 960);    // centre of the button
const Vec2 kOff = Px(540, 1500);  // above it, on nothing
// The button covers x 390..690, so 680 is near its right edge but still on it.
const Vec2 kOnEdge = Px(540 + 140, 960);

// Plays one case's events a frame at a time and counts the clicks. The listener is attached before
// the case is arranged, so a click at any point from then on is counted.
TEST_P(UiButton, ClickNeedsPressAndReleaseOnItWhileInteractable) {
    GameObject* b = Widget("Button", {300, 100});
    auto* button = b->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    if (GetParam().arrange) GetParam().arrange(*this, *b);
    engine.Frame(1.0f / 60);
    for (const auto& [kind, at] : GetParam().events) {
        // Has to come before the Send below, which runs the frame that handles the release.
        if (kind == K::Up && GetParam().betweenPressAndRelease) GetParam().betweenPressAndRelease(*b);
        Send(kind, at);
    }
    EXPECT_EQ(clicks, GetParam().expectedClicks);
}

// The cases pin down that a click is decided by where the press and the release land: moves in
// between, even off the button, do not cancel it. The button must also be interactable and active
// at the release, not just at the press.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiButton,
    ::testing::Values(
        ButtonCase{"PressAndReleaseOnIt", nullptr, {{K::Down, kOn}, {K::Up, kOn}}, nullptr, 1},
        ButtonCase{"PressAndReleaseAnywhereOnIt", nullptr, {{K::Down, kOn}, {K::Up, kOnEdge}}, nullptr, 1},
        ButtonCase{"ReleaseOffIt", nullptr, {{K::Down, kOn}, {K::Up, kOff}}, nullptr, 0},
        ButtonCase{"PressOffIt", nullptr, {{K::Down, kOff}, {K::Up, kOn}}, nullptr, 0},
        ButtonCase{
            "WanderOffAndBack", nullptr, {{K::Down, kOn}, {K::Move, kOff}, {K::Move, kOn}, {K::Up, kOn}}, nullptr, 1},
        ButtonCase{"NotInteractable",
                   [](UiScene&, GameObject& b) { b.GetComponent<Button>()->interactable = false; },
                   {{K::Down, kOn}, {K::Up, kOn}},
                   nullptr,
                   0},
        ButtonCase{"ComponentDisabled",
                   [](UiScene&, GameObject& b) { b.GetComponent<Button>()->enabled = false; },
                   {{K::Down, kOn}, {K::Up, kOn}},
                   nullptr,
                   0},
        ButtonCase{"MadeNotInteractableWhilePressed",
                   nullptr,
                   {{K::Down, kOn}, {K::Up, kOn}},
                   [](GameObject& b) { b.GetComponent<Button>()->interactable = false; },
                   0},
        ButtonCase{"HiddenWhilePressed",
                   nullptr,
                   {{K::Down, kOn}, {K::Up, kOn}},
                   [](GameObject& b) { b.SetActive(false); },
                   0},
        ButtonCase{"CoveredByARaycastWidget",
                   [](UiScene& s, GameObject&) {
                       // Made after the button under the same canvas, so it lies above it and
                       // takes the press itself.
                       s.Widget("Cover", {1000, 1000});
                   },
                   {{K::Down, kOn}, {K::Up, kOn}},
                   nullptr,
                   0},
        ButtonCase{"LabelOnTopDoesNotBlock",
                   [](UiScene& s, GameObject& b) {
                       // The label covers the button completely, yet the press still reaches the
                       // button: text made this way does not stand in the pointer's way.
                       GameObject* label = UiFactory::Stretch(&b, "Label");
                       UiFactory::AddText(label, "OK", 40, {0, 0, 0, 1});
                       (void)s;
                   },
                   {{K::Down, kOn}, {K::Up, kOn}},
                   nullptr,
                   1},
        ButtonCase{"PictureChildCountsAsTheButton",
                   [](UiScene& s, GameObject& b) {
                       // The icon is a raycast target and is what the pointer actually hits. The
                       // click counts because the icon's parent is the button.
                       s.Widget("Icon", {80, 80}, {0, 0}, &b);
                   },
                   {{K::Down, kOn}, {K::Up, kOn}},
                   nullptr,
                   1},
        ButtonCase{"TwoClicks", nullptr, {{K::Down, kOn}, {K::Up, kOn}, {K::Down, kOn}, {K::Up, kOn}}, nullptr, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The release happens off the button, where it makes no click, and must still clear the pressed
// look.
TEST_F(UiScene, ButtonShowsPressedOnlyWhileHeld) {
    auto* button = Widget("Button", {300, 100})->AddComponent<Button>();
    Send(K::Down, kOn);
    EXPECT_TRUE(button->pressed());
    Send(K::Up, kOff);
    EXPECT_FALSE(button->pressed());
}

// --- Slider ----------------------------------------------------------------------------------

// A 400-unit slider across the middle: canvas x 340..740, window pixels 170..370.
class UiSlider : public UiScene {
public:
    UiSlider() {
        GameObject* o = Widget("Slider", {400, 40});
        slider = o->AddComponent<Slider>();
        // Keeps each notification in order, so comparing the whole list with the expected one
        // catches repeated, missing and misordered calls.
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    // Turns a fraction of the slider's width into window pixels: 0.25 is 170 + 50 = 220. Fractions
    // below 0 or above 1 give points past the ends. The default y of 480 is the slider's middle.
    static Vec2 At(float fraction, float y = 480) { return {170 + 200 * fraction, y}; }
    Slider* slider;
    std::vector<float> changes;
};

TEST_F(UiSlider, DragSetsTheValueAndNotifiesOnlyOnChange) {
    engine.Frame(1.0f / 60);
    Send(K::Down, At(0.25f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    Send(K::Move, At(0.75f));
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    Send(K::Move, At(0.75f, 300));  // straying up or down keeps only the horizontal position
    Send(K::Move, At(1.5f));        // past the end holds at the maximum
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    Send(K::Move, At(2.0f));
    Send(K::Move, At(-1.0f));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    Send(K::Up, At(-1.0f));
    Send(K::Move, At(0.5f));  // no longer held
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // Eight events make four notifications. The repeated 0.75, the move from one point past the
    // end to another, the release and the move after it leave the value as it was.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.0f, 0.0f}));
}

TEST_F(UiSlider, SetValueNotifiesOnChangeOnlyAndClampsToTheRange) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->SetValue(3);
    slider->SetValue(3);
    slider->SetValue(42);
    slider->SetValue(10);
    slider->SetValueWithoutNotify(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    slider->SetValue(-2);
    // From 0, the second 3 changes nothing, 42 is clamped to 10 and the following 10 is then no
    // change. The silent 5 is left out, and -2 is clamped to 0.
    EXPECT_EQ(changes, (std::vector<float>{3, 10, 0}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

TEST_F(UiSlider, WholeNumbersRoundTheDraggedValue) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    engine.Frame(1.0f / 60);
    // 0.34 of a range of 10 is 3.4, which rounds to 3, as does 3.2 from the next move. Later 6.8
    // rounds to 7. Change is judged on the rounded value, not on the pointer's position.
    Send(K::Down, At(0.34f));
    Send(K::Move, At(0.32f));  // still 3 after rounding: no second notification
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Send(K::Move, At(0.68f));
    Send(K::Up, At(0.68f));
    EXPECT_EQ(changes, (std::vector<float>{3, 7}));
}

// The flag blocks the whole gesture, so neither the press nor the drag moves the value or
// notifies.
TEST_F(UiSlider, NotInteractableIgnoresThePointer) {
    slider->interactable = false;
    engine.Frame(1.0f / 60);
    Send(K::Down, At(0.5f));
    Send(K::Move, At(0.9f));
    Send(K::Up, At(0.9f));
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_TRUE(changes.empty());
}

// 1.5 lies above 1, the maximum a slider has when none is set, so it survives only if it is held
// against the scene's own range of 0..2. Normalised, it is 1.5 / 2 = 0.75.
TEST_F(UiScene, SliderStartsAtItsSceneValueWithoutNotifying) {
    const char* scene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "S", "components": [{"type": "RectTransform", "size": [400, 40]}, {"type": "Image"},
                                     {"type": "Slider", "minValue": 0, "maxValue": 2, "value": 1.5}]}]}]})";
    ASSERT_TRUE(engine.LoadSceneFromText("Ui", scene, "ui.json")) << Joined(engine.LoadErrors());
    auto* s = engine.Find("/Canvas/S")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(s->value(), 1.5f);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0.75f);
}

// --- ScrollRect ----------------------------------------------------------------------------------

// A 400x400 view (canvas y 760..1160) over a 1000-unit column hung from its top: 600 to scroll.
class UiScroll : public UiScene {
public:
    UiScroll() {
        view = Widget("View", {400, 400});
        scroll = view->AddComponent<ScrollRect>();
        content = engine.CreateObject("Content", view);
        auto* rt = content->AddComponent<RectTransform>();
        // Anchor and pivot are both at the top centre, so with no offset the column's top meets
        // the view's top and the extra 600 units hang below it.
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {400, 1000};
        UiFactory::AddImage(content, {1, 1, 1, 1}, true);
        // Stands beside the view, not inside it: x 740..760 next to 340..740, over the same
        // height. Scrolling therefore does not move it.
        GameObject* barObject = Widget("Bar", {20, 400}, {210, 0});
        bar = barObject->AddComponent<Scrollbar>();
        scroll->content = content;
        scroll->verticalScrollbar = bar;
        // The content and scrollbar are linked by now, so this frame gives the scroll view a
        // chance to place them before a test reads any position.
        engine.Frame(1.0f / 60);
    }
    // Looked up afresh on each call, because scrolling moves the content.
    UiRect ContentRect() {
        UiRect r;
        UiLayout::RectOf(content, r);
        return r;
    }
    GameObject* view;
    GameObject* content;
    ScrollRect* scroll;
    Scrollbar* bar;
};

struct ScrollCase {
    // The position asked for may lie outside 0..1, and the expected one is what remains after
    // clamping.
    float set, expected;
    friend void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.set; }
};

class UiScrollPosition : public UiScroll, public ::testing::WithParamInterface<ScrollCase> {};

// At 0.25 the column's top is 0.75 * 600 = 450 units above the view's top, at 1610. No frame runs
// after the position is set, so content and scrollbar must both follow within the call.
TEST_P(UiScrollPosition, NormalizedPositionPlacesTheContent) {
    scroll->SetVerticalNormalizedPosition(GetParam().set);
    const float p = GetParam().expected;
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), p);
    // 1 shows the top (content top at the view top), 0 the bottom (content bottom at the view bottom).
    EXPECT_NEAR(ContentRect().y + ContentRect().height, 1160 + (1 - p) * 600, 0.01);
    EXPECT_FLOAT_EQ(bar->value, p);
    // The handle shows how much of the column is in view: 400 of 1000 units.
    EXPECT_FLOAT_EQ(bar->size, 0.4f);
}

INSTANTIATE_TEST_SUITE_P(Ui, UiScrollPosition,
                         ::testing::Values(ScrollCase{1, 1}, ScrollCase{0, 0}, ScrollCase{0.5f, 0.5f},
                                           ScrollCase{0.25f, 0.25f}, ScrollCase{-1, 0}, ScrollCase{3, 1}));

// No position is set here, so this is the state left by the fixture's first frame.
TEST_F(UiScroll, StartsAtTheTop) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    EXPECT_NEAR(ContentRect().y + ContentRect().height, 1160, 0.01);
}

// The content follows the pointer, so pulling it up lowers the position from 1 by 150 / 600. The
// scrollbar has to report the same value.
TEST_F(UiScroll, DraggingTheContentUpShowsWhatIsBelow) {
    Send(K::Down, Px(540, 960));
    Send(K::Move, Px(540, 960 + 150));  // 150 canvas units up: a quarter of the overflow
    Send(K::Up, Px(540, 960 + 150));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4);
    EXPECT_NEAR(bar->value, 0.75f, 1e-4);
}

TEST_F(UiScroll, ScrollbarMovesTheView) {
    // The bar runs from y 760 to 1160, so 100 units above its lower end is 100 / 400 = 0.25. The
    // press alone takes the bar there, without a drag.
    Send(K::Down, Px(540 + 210, 760 + 100));  // a quarter up the bar
    Send(K::Up, Px(540 + 210, 760 + 100));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
    bar->value = 0.5f;  // moved by code: the view follows on its next update
    engine.Frame(1.0f / 60);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(UiScroll, WheelScrollsBySensitivity) {
    // Starts at the bottom so that scrolling up has room and is not clamped.
    scroll->SetVerticalNormalizedPosition(0);
    engine.input().Push({K::Wheel, Px(540, 960), 1});
    engine.Frame(1.0f / 60);
    // One wheel step moves the view 60 canvas units out of the 600 that overflow.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 60.0f / 600, 1e-4);
}

TEST_F(UiScroll, PressThatTurnsIntoAScrollIsNoClickOnTheButtonItStartedOn) {
    GameObject* b = Widget("Row", {300, 100}, {0, 0}, content);  // a row inside the scrolled column
    // Widget anchors to the parent's centre, so the row is moved to the column's top edge. Its
    // centre is then 200 below 1160, at 960.
    b->GetComponent<RectTransform>()->anchorMin = b->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    b->GetComponent<RectTransform>()->SetAnchoredPosition({0, -200});  // canvas y 910..1010, inside the view
    int clicks = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    engine.Frame(1.0f / 60);

    // A small wobble is still a click.
    Send(K::Down, Px(540, 960));
    // Four canvas units are two window pixels, little enough to still count as a click. The drag
    // further down covers 60 units, or 30 pixels.
    Send(K::Move, Px(540, 964));
    Send(K::Up, Px(540, 964));
    EXPECT_EQ(clicks, 1);
    // Read after the wobble and not before it, so that only the drag below can account for the
    // difference.
    const float before = scroll->verticalNormalizedPosition();

    // A drag scrolls the column and the release on the (moved) row is no click.
    Send(K::Down, Px(540, 940));
    Send(K::Move, Px(540, 1000));
    // The row has moved up with the pointer and still lies under it here. The missing click is
    // therefore due to the drag and not to a release beside the button.
    Send(K::Up, Px(540, 1000));
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(scroll->verticalNormalizedPosition(), before);
}

TEST_F(UiScroll, WidgetsScrolledOutOfTheViewCannotBeClicked) {
    GameObject* b = engine.CreateObject("Last", content);
    auto* rt = b->AddComponent<RectTransform>();
    // Anchored to the column's lower edge, so the button comes into view only when scrolled to the
    // bottom.
    rt->anchorMin = rt->anchorMax = {0.5f, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {100, 100};
    UiFactory::AddImage(b, {1, 1, 1, 1}, true);
    int clicks = 0;
    b->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    engine.Frame(1.0f / 60);

    // At the top the button sits at canvas y 160..260, below the view (760..1160).
    float l, t, w, h;
    ASSERT_TRUE(UiLayout::ScreenRectOf(b, l, t, w, h));
    // In window pixels the button covers y 830..880, inside the 960-pixel window. The click misses
    // because the spot lies outside the view, not because it is off the screen.
    Click({l + w / 2, t + h / 2});
    EXPECT_EQ(clicks, 0);

    scroll->SetVerticalNormalizedPosition(0);
    // The rectangle has to be read again, since scrolling has moved the button to canvas y
    // 760..860. Its lower edge is now at pixel (1920 - 760) * 0.5 = 580.
    ASSERT_TRUE(UiLayout::ScreenRectOf(b, l, t, w, h));
    EXPECT_NEAR(t + h, Px(0, 760).y, 0.01);  // its bottom on the view's bottom
    Click({l + w / 2, t + h / 2});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
