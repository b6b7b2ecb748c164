// Keys on the shipped game and title scenes: each presses the widget it stands for exactly as a
// tap would, so the input lock and covering panels stop keys just as they stop taps; and the
// hotspot reveal outlines the tap targets of the current view and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "app/KeyboardPlay.h"
#include "core/ControlStopper.h"
#include "core/GameComponents.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemSlot.h"
#include "navigation/CameraManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace {

using testsupport::kDt;

// Opens a shipped scene in a fresh engine and drives it with keys. Members are destroyed in
// reverse order, so prefs, declared before engine, outlives the engine that was given its address.
// Tests that loop over cases reset engine at the end of each: otherwise the assignment in Open
// would build the new engine while the old one still exists.
class KeyboardPlayTest : public ::testing::Test {
public:
    void Open(const std::string& scene) {
        Log::SetEcho(false);
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        engine = std::make_unique<Engine>(o);
        RegisterGameComponents(engine->registry());
        engine->SetPrefs(&prefs);
        // A continued game holding three items that combine with nothing.
        prefs.SetInt("IsContinue", 1);
        for (const char* item : {"ToiletPaper", "Axe", "Ring"}) prefs.SetInt(item, 1);
        ASSERT_TRUE(engine->LoadSceneNow(scene));
        keys = KeyboardPlay::Install(*engine);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kDt);
    }
    // One stroke of a key: down for one frame, then up for two. The parameter needs ::Key because
    // inside the class the plain name means this method; in front of :: the lookup ignores
    // functions, so Key::Left still names the key.
    void Key(::Key k) {
        engine->input().PushKey(k, true);
        engine->Frame(kDt);
        engine->input().PushKey(k, false);
        Frames(2);
    }
    std::string Position() const { return CameraManager::instance->CurrentPositionName.value_or("(none)"); }
    // A path that finds nothing reads as hidden, just like an inactive object. A check for hidden
    // therefore says something only where the same path is also seen shown, as the tests do for
    // MenuPanel, HintPanel and OptionPanel.
    bool Shown(const char* path) const {
        GameObject* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    // Index of the first selected slot, counted from 0, or -1 when none is: the key 2 gives 1.
    int Selected() const {
        const auto& slots = ItemBox::instance->itemSlots;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->GetSelectNow()) return static_cast<int>(i);
        return -1;
    }

    PreferenceStore prefs;
    std::unique_ptr<Engine> engine;
    KeyboardPlay* keys = nullptr;
};

// Many rows pair up: the same key with and without the lock, or with and without a panel. The row
// where the key works shows that its partner stays still because of the lock or the panel, not
// because of a dead key.
TEST_F(KeyboardPlayTest, KeysPressWhatTheyStandForUnlessTheLockHoldsTaps) {
    struct Case {
        const char* name;
        std::function<void(KeyboardPlayTest&)> before;  // brings the game to the case's state
        ::Key key;
        bool locked;
        std::function<void(KeyboardPlayTest&)> check;
    };
    // The game opens at Hallway0, and Left and Right undo each other between Hallway0 and
    // Hallway7. A row that expects Hallway0 after Left therefore expects that nothing happened.
    const Case cases[] = {
        {"Left turns", nullptr, Key::Left, false, [](auto& t) { EXPECT_EQ(t.Position(), "Hallway7"); }},
        {"Left once the arrows are back",
         [](auto& t) {
             // Two frames pass with the arrows hidden, so the keyboard code has run without them
             // before they return.
             t.engine->Find("/Canvas/Navigation")->SetActive(false);
             t.Frames(2);
             t.engine->Find("/Canvas/Navigation")->SetActive(true);
         },
         Key::Left, false, [](auto& t) { EXPECT_EQ(t.Position(), "Hallway7"); }},
        {"Left while the arrows are hidden", [](auto& t) { t.engine->Find("/Canvas/Navigation")->SetActive(false); },
         Key::Left, false, [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},
        {"Right turns", [](auto&) { CameraManager::instance->ChangeCameraPosition("Hallway7"); }, Key::Right, false,
         [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},
        {"Left under the lock", nullptr, Key::Left, true, [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},
        {"Down steps back", [](auto&) { CameraManager::instance->ChangeCameraPosition("FinalDoorKnob"); }, Key::Down,
         false, [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},
        {"Backspace steps back", [](auto&) { CameraManager::instance->ChangeCameraPosition("FinalDoorKnob"); },
         Key::Backspace, false, [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},
        {"Back under the lock", [](auto&) { CameraManager::instance->ChangeCameraPosition("FinalDoorKnob"); },
         Key::Down, true, [](auto& t) { EXPECT_EQ(t.Position(), "FinalDoorKnob"); }},
        {"Back where the view has none", nullptr, Key::Down, false,
         [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},  // the living-room door is shut
        {"2 selects the second slot", nullptr, Key::Alpha2, false, [](auto& t) { EXPECT_EQ(t.Selected(), 1); }},
        {"3 under the lock keeps the selection", [](auto& t) { t.Key(Key::Alpha1); }, Key::Alpha3, true,
         [](auto& t) { EXPECT_EQ(t.Selected(), 0); }},
        {"an empty slot clears the selection", [](auto& t) { t.Key(Key::Alpha1); }, Key::Alpha9, false,
         [](auto& t) { EXPECT_EQ(t.Selected(), -1); }},
        {"Escape opens the menu", nullptr, Key::Escape, false,
         [](auto& t) { EXPECT_TRUE(t.Shown("/Canvas/Menu/MenuPanel")); }},
        {"Escape under the lock opens nothing", nullptr, Key::Escape, true,
         [](auto& t) { EXPECT_FALSE(t.Shown("/Canvas/Menu/MenuPanel")); }},
        {"Escape closes the open panel", [](auto& t) { t.Key(Key::Escape); }, Key::Escape, false,
         [](auto& t) { EXPECT_FALSE(t.Shown("/Canvas/Menu/MenuPanel")); }},
        {"panel buttons work under the lock, as their taps do", [](auto& t) { t.Key(Key::Escape); }, Key::Escape, true,
         [](auto& t) { EXPECT_FALSE(t.Shown("/Canvas/Menu/MenuPanel")); }},
        {"Enter presses the first button of a new panel", [](auto& t) { t.Key(Key::Escape); }, Key::Enter, false,
         [](auto& t) { EXPECT_TRUE(t.Shown("/Canvas/Menu/HintPanel")); }},
        {"Down moves the focus, Space presses",
         [](auto& t) {
             // In a panel the first button already has the focus, as the Enter case shows, so one
             // Down reaches the second. TitlePanel must then open, and HintPanel, which belongs to
             // the first button, must not.
             t.Key(Key::Escape);
             t.Key(Key::Down);
         },
         Key::Space, false,
         [](auto& t) {
             EXPECT_TRUE(t.Shown("/Canvas/Menu/TitlePanel"));
             EXPECT_FALSE(t.Shown("/Canvas/Menu/HintPanel"));
         }},
        {"Escape closes only the top panel",
         [](auto& t) {
             // Escape opens the menu and Enter opens the hint on top of it. The Escape under test
             // may close just the hint and must leave the menu.
             t.Key(Key::Escape);
             t.Key(Key::Enter);
         },
         Key::Escape, false,
         [](auto& t) {
             EXPECT_FALSE(t.Shown("/Canvas/Menu/HintPanel"));
             EXPECT_TRUE(t.Shown("/Canvas/Menu/MenuPanel"));
         }},
        {"arrows do not turn the view behind a panel", [](auto& t) { t.Key(Key::Escape); }, Key::Left, false,
         [](auto& t) { EXPECT_EQ(t.Position(), "Hallway0"); }},
        {"slots are not selected through a panel", [](auto& t) { t.Key(Key::Escape); }, Key::Alpha1, false,
         [](auto& t) { EXPECT_EQ(t.Selected(), -1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Game");
        if (c.before) c.before(*this);
        Frames(2);
        // The lock comes after the preparation, because a case may need keys to reach its state,
        // and Escape under the lock would not open the menu. Frames run before and after it so
        // that both changes have taken effect when the key comes.
        if (c.locked) ControlStopper::Set(true);
        Frames(2);
        Key(c.key);
        c.check(*this);
        engine.reset();
    }
}

TEST_F(KeyboardPlayTest, TheTitleIsPlayableByKeys) {
    Open("Menu");
    // No panel: the title's own buttons take the focus, the first press of Down focuses the first.
    Key(Key::Down);
    ASSERT_NE(keys->focused(), nullptr);
    EXPECT_EQ(keys->focused()->name(), "StartButton");
    // StartButton has the focus, so two more presses pass the continue button and land on the
    // third, OptionButton.
    Key(Key::Down);
    Key(Key::Down);
    EXPECT_EQ(keys->focused()->name(), "OptionButton");  // the continue button counts: a game is saved
    Key(Key::Enter);
    EXPECT_TRUE(Shown("/Canvas/OptionPanel"));
    EXPECT_EQ(keys->focused()->name(), "BackButton");
    Key(Key::Space);
    EXPECT_FALSE(Shown("/Canvas/OptionPanel"));
}

TEST_F(KeyboardPlayTest, HoldingHOutlinesTheTapTargetsOfThisViewOnly) {
    Open("Game");
    EXPECT_TRUE(keys->revealed().empty());
    // H is pushed down and not released until the end, so it counts as held across the change of
    // view below.
    engine->input().PushKey(Key::H, true);
    Frames(2);
    // This is a copy, because auto drops a reference: the first view's outlines are still needed
    // after the camera has moved on.
    const auto shown = keys->revealed();
    auto inside = [](const std::vector<KeyboardPlay::PixelRect>& rects, Vec2 p) {
        for (const auto& r : rects)
            if (p.x >= r.left && p.x <= r.left + r.width && p.y >= r.top && p.y <= r.top + r.height) return true;
        return false;
    };
    // Every target a tap at its centre reaches now is outlined ...
    int reachable = 0;
    // p has to be tested before it is read. The hit test must return this very collider; one whose
    // centre is covered by another is left out, as a tap there would not reach it.
    engine->ForEachObject([&](GameObject& o) {
        auto* col = o.GetComponent<BoxCollider>();
        if (!col || !col->Live()) return;
        const auto p = engine->MainCamera()->WorldToScreenPoint(col->WorldCenter());
        if (!p || !engine->MainCamera()->InViewport(*p) || engine->eventSystem().HitTestScene(*p) != col) return;
        ++reachable;
        EXPECT_TRUE(inside(shown, *p)) << o.name();
    });
    // With no reachable target the expectations in the loop above would pass without having
    // checked anything.
    ASSERT_GT(reachable, 0);
    // ... and every outline is around a live target.
    for (const auto& r : shown) {
        BoxCollider* hit = engine->eventSystem().HitTestScene({r.left + r.width * 0.5f, r.top + r.height * 0.5f});
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->Live());
    }
    // Another view, other targets; the reveal changes nothing of the game.
    CameraManager::instance->ChangeCameraPosition("Hallway7");
    Frames(2);
    const auto other = keys->revealed();
    bool same = other.size() == shown.size();
    for (std::size_t i = 0; same && i < other.size(); ++i) same = other[i].left == shown[i].left;
    EXPECT_FALSE(same);
    engine->input().PushKey(Key::H, false);
    Frames(2);
    EXPECT_TRUE(keys->revealed().empty());
    EXPECT_FALSE(ControlStopper::Locked());
    EXPECT_EQ(Position(), "Hallway7");
}

TEST_F(KeyboardPlayTest, TheScenesRevealButtonShowsTheOutlinesForAMoment) {
    Open("Game");
    // A deck button of the scene, wired by the reveal in code.
    GameObject* button = engine->Find("/Canvas/RevealButton");
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(keys->revealButton(), button);
    ASSERT_TRUE(KeyboardPlay::Press(button));
    Frames(2);
    EXPECT_FALSE(keys->revealed().empty());
    // The cast rounds down, and two more frames carry the time past the end of the moment.
    Frames(static_cast<int>(KeyboardPlay::kRevealSeconds / kDt) + 2);
    EXPECT_TRUE(keys->revealed().empty());
    // A panel over the room hides what is under it.
    Key(Key::Escape);
    // The menu is open here. H is released before the second Escape closes it, so the outlines
    // seen at the end come from the button alone.
    engine->input().PushKey(Key::H, true);
    Frames(2);
    EXPECT_TRUE(keys->revealed().empty());
    engine->input().PushKey(Key::H, false);
    Key(Key::Escape);
    ASSERT_TRUE(KeyboardPlay::Press(button));
    Frames(2);
    EXPECT_FALSE(keys->revealed().empty());
}

TEST_F(KeyboardPlayTest, HoldingTheDecksRevealButtonShowsTheOutlinesUntilItIsReleased) {
    struct Case {
        const char* name;
        bool locked;
        float holdSeconds;
        bool shownWhileHeld;
        bool shownJustAfterRelease;
    };
    const float moment = KeyboardPlay::kRevealSeconds;
    // Twice the moment outlasts a timed reveal, so outlines still shown then are due to the hold,
    // and they go with the release. After 0.25 s the moment is still running and keeps them shown.
    const Case cases[] = {
        {"a long hold shows them until the release", false, 2 * moment, true, false},
        {"a short tap shows them for a moment", false, 0.25f, true, true},
        {"under the input lock nothing is shown", true, 2 * moment, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Game");
        GameObject* button = engine->Find("/Canvas/RevealButton");
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(keys->revealButton(), button);
        float l, t, w, h;
        ASSERT_TRUE(UiLayout::ScreenRectOf(button, l, t, w, h));
        const Vec2 centre{l + w * 0.5f, t + h * 0.5f};
        // The button lies in the control deck, below the room's view.
        float vl, vt, vw, vh;
        engine->MainCamera()->PixelRect(engine->screenWidth(), engine->screenHeight(), vl, vt, vw, vh);
        EXPECT_GE(t, vt + vh);
        if (c.locked) ControlStopper::Set(true);
        const std::string before = Position();
        // Only children named Outline count, which keeps anything else the overlay draws out of
        // the sum. Three revealed targets, for example, must give 12 bars.
        auto outlinesShown = [&] {
            int active = 0;
            for (const auto& child : engine->Find("/KeyboardOverlay")->children())
                if (child->name() == "Outline" && child->activeSelf()) ++active;
            return active;
        };
        engine->input().Push({PointerEvent::Kind::Down, centre});
        Frames(static_cast<int>(c.holdSeconds / kDt));
        EXPECT_EQ(!keys->revealed().empty(), c.shownWhileHeld);
        EXPECT_EQ(outlinesShown(), static_cast<int>(keys->revealed().size()) * 4);  // four sides each
        engine->input().Push({PointerEvent::Kind::Up, centre});
        Frames(1);
        EXPECT_EQ(!keys->revealed().empty(), c.shownJustAfterRelease);
        Frames(static_cast<int>(moment / kDt) + 2);
        EXPECT_TRUE(keys->revealed().empty());
        EXPECT_EQ(outlinesShown(), 0);
        // It only shows: the view, the selection and the lock are as they were.
        EXPECT_EQ(Position(), before);
        EXPECT_EQ(Selected(), -1);
        EXPECT_EQ(ControlStopper::Locked(), c.locked);
        engine.reset();
    }
}

// Slides a panel a few pixels every frame, from its Update or from a routine: an opening
// animation as a scene component would run it, after the overlay's own Update.
class SlidePanel : public Component {
public:
    // Start reads this as well as Update, so it has to be set before Start runs. The test sets it
    // right after AddComponent and before the next frame.
    bool byRoutine = false;
    void Start() override {
        if (byRoutine) StartCoroutine(Slide());
    }
    void Update() override {
        if (!byRoutine) Step();
    }

private:
    void Step() {
        auto* rt = gameObject()->GetComponent<RectTransform>();
        rt->SetAnchoredPosition(rt->anchoredPosition() + Vec2{3, -2});
    }
    // Moves first and then waits for the next frame, which gives one step a frame. The loop has no
    // end of its own.
    Routine Slide() {
        for (;;) {
            Step();
            co_await NextFrame{};
        }
    }
};

// The ring has to be placed after everything that moves the button in the same frame. A ring that
// followed one frame late would trail the sliding panel by a whole step, which the tolerance of
// 0.01 below does not allow.
TEST_F(KeyboardPlayTest, TheFocusRingIsWhereTheFocusedButtonIsInEveryFrame) {
    struct Case {
        const char* name;
        const char* panel;  // slid while the test looks; null: none slides
        bool byRoutine;
        const char* focusedAfter;
    };
    const Case cases[] = {
        {"a panel slid in its update", "/Canvas/OptionPanel", false, "BackButton"},
        {"a panel slid by a routine", "/Canvas/OptionPanel", true, "BackButton"},
        {"a panel opened by the key of this frame", nullptr, false, "BackButton"},
    };
    // Returns the number of active overlay children and puts the middle of the box around them in
    // centre. Bars that reach from 10 to 110 across give an x of 60. The start values of plus and
    // minus 1e9 give way to the first bar.
    auto ring = [&](Vec2& centre) {
        // The ring's four bars, where the overlay draws them (no reveal is shown here).
        float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
        int bars = 0;
        for (const auto& child : engine->Find("/KeyboardOverlay")->children()) {
            float x, y, w, h;
            if (!child->activeSelf() || !UiLayout::ScreenRectOf(child.get(), x, y, w, h)) continue;
            ++bars;
            l = std::min(l, x), t = std::min(t, y), r = std::max(r, x + w), b = std::max(b, y + h);
        }
        centre = {(l + r) * 0.5f, (t + b) * 0.5f};
        return bars;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Menu");
        Key(Key::Down);
        Key(Key::Down);
        Key(Key::Down);
        ASSERT_EQ(keys->focused()->name(), "OptionButton");
        if (c.panel) {
            Key(Key::Enter);
            // Key has already run three frames, so the panel is open and holds the focus before
            // the slide begins.
            auto* slide = engine->Find(c.panel)->AddComponent<SlidePanel>();
            slide->byRoutine = c.byRoutine;
        } else {
            engine->input().PushKey(Key::Enter, true);  // the panel opens in the frame that is checked
        }
        for (int frame = 0; frame < 5; ++frame) {
            SCOPED_TRACE(frame);
            engine->Frame(kDt);
            // Released only after frame 0, so the frame under test sees the press and the later
            // ones run without it.
            if (!c.panel && frame == 0) engine->input().PushKey(Key::Enter, false);
            ASSERT_NE(keys->focused(), nullptr);
            EXPECT_EQ(keys->focused()->name(), c.focusedAfter);
            float l, t, w, h;
            ASSERT_TRUE(UiLayout::ScreenRectOf(keys->focused(), l, t, w, h));
            Vec2 centre;
            // With any other count the box would not be that of the ring's four bars, and its
            // centre would mean nothing.
            ASSERT_EQ(ring(centre), 4);
            EXPECT_NEAR(centre.x, l + w * 0.5f, 0.01f);
            EXPECT_NEAR(centre.y, t + h * 0.5f, 0.01f);
        }
        engine.reset();
    }
}

}  // namespace
