// The shipped screens, loaded from assets/scenes, checked the way a thumb meets them: in every
// state of the title, game and result screens (panels open or closed) and in portrait, tall and
// landscape windows, each button and slider that can be seen is big enough, lies on the screen
// above the banner strip, and is the widget the hit test finds at its centre; and while a panel
// is open nothing outside it can be reached.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"

namespace {

constexpr float kMinTouch = 140;     // canvas units
constexpr float kBannerStrip = 160;  // canvas units kept free at the bottom for the ad banner

struct Screen {
    const char* name;
    const char* scene;
    std::vector<const char*> open;  // panels made active, in order; the last one is on top
};

std::ostream& operator<<(std::ostream& os, const Screen& s) { return os << s.name; }

const Screen kScreens[] = {
    {"TitleIdle", "Menu", {}},
    {"TitleConfirmation", "Menu", {"/Canvas/StartConfirmationPanel"}},
    {"TitleOptions", "Menu", {"/Canvas/OptionPanel"}},
    {"TitleCredits", "Menu", {"/Canvas/CreditPanel"}},
    // The three arrows are shown together here, though a camera position shows at most two.
    {"GameIdle",
     "Game",
     {"/Canvas/Navigation/ButtonLeft", "/Canvas/Navigation/ButtonRight", "/Canvas/Navigation/ButtonBack"}},
    {"GameMenu", "Game", {"/Canvas/Menu/MenuPanel"}},
    {"GameHint", "Game", {"/Canvas/Menu/MenuPanel", "/Canvas/Menu/HintPanel"}},
    {"GameTitleConfirmation", "Game", {"/Canvas/Menu/MenuPanel", "/Canvas/Menu/TitlePanel"}},
    {"GameSound", "Game", {"/Canvas/Menu/MenuPanel", "/Canvas/Menu/SoundPanel"}},
    {"GameReward", "Game", {"/Canvas/Menu/MenuPanel", "/Canvas/RewardPanel"}},
    {"GameCombination", "Game", {"/Canvas/UnionPanel"}},
    {"Result", "Result", {}},
};

struct Window {
    int w, h;
};
const Window kWindows[] = {{540, 960}, {540, 1170}, {960, 540}};

class ScreenLayout : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { Log::SetEcho(false); }

    void Open(const Screen& s, Window win) {
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        o.screenWidth = win.w;
        o.screenHeight = win.h;
        engine_.reset();
        engine_ = std::make_unique<Engine>(o);
        RegisterGameComponents(engine_->registry());
        ASSERT_TRUE(engine_->LoadSceneNow(s.scene)) << (engine_->LoadErrors().empty() ? "" : engine_->LoadErrors()[0]);
        engine_->Frame(1.0f / 60);  // start steps (the in-game menu closes its panel)
        for (const char* p : s.open) {
            GameObject* o = engine_->Find(p);
            ASSERT_NE(o, nullptr) << p;
            o->SetActive(true);
        }
    }

    // Buttons and sliders the player can see, in scene order.
    std::vector<GameObject*> Controls() const {
        std::vector<GameObject*> out;
        engine_->ForEachObject([&](GameObject& o) {
            if (o.activeInHierarchy() && UiLayout::CanvasOf(&o) &&
                (o.GetComponent<Button>() || o.GetComponent<Slider>()))
                out.push_back(&o);
        });
        return out;
    }

    // True when a press at the control's centre reaches the control.
    bool Reachable(GameObject* control) const {
        float l, t, w, h;
        if (!UiLayout::ScreenRectOf(control, l, t, w, h)) return false;
        GameObject* hit = engine_->eventSystem().HitTestUI({l + w * 0.5f, t + h * 0.5f});
        if (!hit) return false;
        Component* handler = FindPointerHandler(hit, false);
        return handler && handler->gameObject() == control;
    }

    static bool Inside(const GameObject* o, const char* panel) {
        const std::string p = o->Path(), root = panel;
        return p.compare(0, root.size(), root) == 0 && (p.size() == root.size() || p[root.size()] == '/');
    }

    std::unique_ptr<Engine> engine_;
};

TEST_P(ScreenLayout, EveryVisibleControlIsBigOnScreenAndReachable) {
    const Screen& s = GetParam();
    for (const Window win : kWindows) {
        SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
        Open(s, win);
        if (HasFatalFailure()) return;
        const char* top = s.open.empty() ? nullptr : s.open.back();
        const bool modal = top && std::string(top).find("/Navigation/") == std::string::npos;
        int reachable = 0;
        for (GameObject* c : Controls()) {
            SCOPED_TRACE(c->Path());
            UiRect r, root;
            ASSERT_TRUE(UiLayout::RectOf(c, r));
            root = UiLayout::CanvasOf(c)->RootRect(win.w, win.h);
            if (modal && !Inside(c, top)) {
                EXPECT_FALSE(Reachable(c)) << "reachable behind the open panel " << top;
                continue;
            }
            ++reachable;
            EXPECT_GE(r.height, kMinTouch);
            if (c->GetComponent<Button>()) {
                EXPECT_GE(r.width, kMinTouch);
            }
            EXPECT_GE(r.x, root.x);
            EXPECT_LE(r.x + r.width, root.x + root.width);
            EXPECT_LE(r.y + r.height, root.y + root.height);
            EXPECT_GE(r.y, root.y + kBannerStrip) << "in the banner strip";
            EXPECT_TRUE(Reachable(c)) << "covered by another widget";
        }
        // A panel without a control of its own (the combination) keeps everything away.
        if (modal && std::string(top) != "/Canvas/UnionPanel") {
            EXPECT_GT(reachable, 0) << top << " has no control";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ScreenLayout, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<Screen>& i) { return std::string(i.param.name); });

}  // namespace
