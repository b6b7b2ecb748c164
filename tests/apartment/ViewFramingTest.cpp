// Every camera position of the shipped Game scene that a player can reach, in a new game and with
// every lock solved, checked the way a player meets it: each tap target that can be tapped there and each clue read
// there (tests/apartment/clue_views.json, written by the scene generator) is drawn wholly inside the
// 3D view, and no on-screen control covers any of it; the things of a clue the player counts stand
// apart on screen. A failure names the camera position, the object and the control, edge or
// other thing in the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "core/GimmickName.h"
#include "navigation/CameraManager.h"
#include "navigation/CameraPositionTable.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/Camera.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/objects/TextMesh.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "tap/TapCameraMove.h"
#include "tap/TapCollider.h"

namespace {

// A rectangle in window pixels, y down.
struct Box {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    bool behind = false;  // some of it lies behind the camera

    void Add(std::optional<Vec2> p) {
        if (!p) {
            behind = true;
            return;
        }
        left = std::min(left, p->x), right = std::max(right, p->x);
        top = std::min(top, p->y), bottom = std::max(bottom, p->y);
    }
    bool Empty() const { return !behind && left > right; }
};

constexpr float kSlack = 0.5f;  // pixels: a shared edge is not an overlap

bool Overlap(const Box& a, const Box& b) {
    return a.left < b.right - kSlack && b.left < a.right - kSlack && a.top < b.bottom - kSlack &&
           b.top < a.bottom - kSlack;
}

// Whether `a` shows whole in `frame`. Along an axis on which it is larger than the frame (a door
// leaf filling a close-up behind the things in front of it) it cannot, and only the other axis counts.
bool Inside(const Box& a, const Box& frame) {
    if (a.behind) return false;
    const bool wide = a.right - a.left > frame.right - frame.left;
    const bool tall = a.bottom - a.top > frame.bottom - frame.top;
    return (wide || (a.left >= frame.left - kSlack && a.right <= frame.right + kSlack)) &&
           (tall || (a.top >= frame.top - kSlack && a.bottom <= frame.bottom + kSlack));
}

// The part of `a` that the 3D view draws.
Box Clip(const Box& a, const Box& frame) {
    Box c = a;
    c.left = std::max(a.left, frame.left), c.right = std::min(a.right, frame.right);
    c.top = std::max(a.top, frame.top), c.bottom = std::min(a.bottom, frame.bottom);
    return c;
}

std::string Describe(const Box& b) {
    if (b.behind) return "reaches behind the camera";
    std::ostringstream s;
    s << "x " << static_cast<int>(b.left) << ".." << static_cast<int>(b.right) << ", y " << static_cast<int>(b.top)
      << ".." << static_cast<int>(b.bottom);
    return s.str();
}

// The screen rectangle of a box given in an object's local space.
void AddLocalBox(Box& out, const Camera& cam, const GameObject& o, Vec3 center, Vec3 size) {
    const Mat4 m = o.transform().localToWorld();
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = center + Vec3{(i & 1 ? 0.5f : -0.5f) * size.x, (i & 2 ? 0.5f : -0.5f) * size.y,
                                          (i & 4 ? 0.5f : -0.5f) * size.z};
        out.Add(cam.WorldToScreenPoint(m.MultiplyPoint(corner)));
    }
}

std::size_t Glyphs(const std::string& line) {
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// What the player sees of an object and everything under it that is drawn.
void AddDrawn(Box& out, const Camera& cam, GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (o.GetComponent<BoxRenderer>()) AddLocalBox(out, cam, o, {}, {1, 1, 1});
    if (o.GetComponent<QuadRenderer>()) AddLocalBox(out, cam, o, {}, {1, 1, 0});
    if (auto* t = o.GetComponent<TextMesh>()) {
        std::size_t lines = 1, widest = 0;
        std::istringstream in(t->text);
        for (std::string line; std::getline(in, line);) widest = std::max(widest, Glyphs(line)), ++lines;
        // A glyph is at most as wide as the line is high; Japanese glyphs are that wide.
        AddLocalBox(out, cam, o, {},
                    {t->height * static_cast<float>(widest), t->height * static_cast<float>(lines - 1), 0});
    }
    for (int i = 0; i < o.transform().childCount(); ++i) AddDrawn(out, cam, *o.transform().GetChild(i)->gameObject());
}

struct Control {
    std::string path;
    Box box;
};

// Every control on screen: the outermost drawn widget of each branch of every canvas.
std::vector<Control> Controls(Engine& engine) {
    std::vector<Control> out;
    std::set<const GameObject*> taken;
    engine.ForEachObject([&](GameObject& o) {
        if (!o.activeInHierarchy() || !UiLayout::CanvasOf(&o)) return;
        auto* g = o.GetComponent<Graphic>();
        if (!g || !g->enabled) return;
        for (const GameObject* p = o.parent(); p; p = p->parent())
            if (taken.count(p)) return;
        float l, t, w, h;
        if (!UiLayout::ScreenRectOf(&o, l, t, w, h) || w <= 0 || h <= 0) return;
        taken.insert(&o);
        Box b;
        b.left = l, b.top = t, b.right = l + w, b.bottom = t + h;
        out.push_back({o.Path(), b});
    });
    return out;
}

struct Clue {
    std::string what, position;
    std::vector<std::string> objects;
    bool apart = false;  // counted: no two of its objects may overlap on screen
};

std::vector<Clue> LoadClues() {
    std::ifstream in(std::string(FIVEROOMS_TEST_DIR) + "/apartment/clue_views.json");
    EXPECT_TRUE(in) << "tests/apartment/clue_views.json is missing: run python3 tools/scenegen/game_scene.py";
    std::vector<Clue> out;
    if (!in) return out;
    const nlohmann::json j = nlohmann::json::parse(in);
    for (const auto& c : j.at("clues"))
        out.push_back(
            {c.at("clue"), c.at("position"), c.at("objects").get<std::vector<std::string>>(), c.value("apart", false)});
    return out;
}

// A state of the game: a new game, a saved game along the walkthrough (the stores the continue
// tests start from), or every lock solved with no item taken (opened containers show their items).
struct State {
    std::string name;
    std::string store;  // prefs file; empty for a new game
    bool solved = false;
};

void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

std::vector<State> States() {
    std::vector<State> out{{"NewGame", "", false}};
    std::vector<std::filesystem::path> stores;
    for (const char* folder : {"continue", "walkthrough"})
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(FIVEROOMS_TEST_DIR) / folder))
            if (e.path().filename().string().ends_with(".prefs.json")) stores.push_back(e.path());
    std::sort(stores.begin(), stores.end());
    for (const auto& p : stores) {
        std::string n = p.filename().string();
        n = n.substr(0, n.find('.'));
        std::replace_if(
            n.begin(), n.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        out.push_back({n, p.string(), false});
    }
    out.push_back({"Solved", "", true});
    return out;
}

class ViewFraming : public ::testing::TestWithParam<State> {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        engine = std::make_unique<Engine>(o);
        RegisterGameComponents(engine->registry());
        if (!GetParam().store.empty()) {
            std::ifstream in(GetParam().store);
            const nlohmann::json j = nlohmann::json::parse(in);
            for (const auto& [key, value] : j.at("int").items()) engine->prefs().SetInt(key, value.get<int>());
        }
        if (GetParam().solved) {
            // Every lock solved and no item taken: opened containers show what they hold.
            engine->prefs().SetInt("IsContinue", 1);
            for (GimmickName::Type t : AllGimmickTypes())
                if (t != GimmickName::Type::None) engine->prefs().SetInt(std::string(EnumName(t)), 1);
        }
        ASSERT_TRUE(engine->LoadSceneNow("Game")) << (engine->LoadErrors().empty() ? "" : engine->LoadErrors()[0]);
        engine->Frame(1.0f / 60);
        engine->Frame(1.0f / 60);
    }

    // Moves the camera and lets the tap targets and doors catch up.
    Camera* StandAt(const std::string& position) {
        CameraManager* m = CameraManager::instance.get();
        if (!m) return nullptr;
        m->ChangeCameraPosition(position);
        engine->Frame(1.0f / 60);
        return engine->MainCamera();
    }

    // Problems of one thing seen from `position`, as "what: problem" lines.
    static void Check(const std::string& position, const std::string& what, const Box& b, const Box& view,
                      const std::vector<Control>& controls, std::vector<std::string>& problems) {
        if (b.Empty()) return;
        if (!Inside(b, view)) problems.push_back(position + ": " + what + " leaves the 3D view (" + Describe(b) + ")");
        const Box seen = Clip(b, view);
        for (const Control& c : controls)
            if (!b.behind && Overlap(seen, c.box)) problems.push_back(position + ": " + what + " lies under " + c.path);
    }

    std::unique_ptr<Engine> engine;
};

TEST_P(ViewFraming, TapTargetsAndCluesLieInsideTheViewAndUnderNoControl) {
    std::vector<std::string> problems;
    const std::vector<Clue> clues = LoadClues();
    int shown = 0;
    // The positions the player can get to in this state, from the start position: through the
    // navigation buttons shown there and the camera-move taps that can be tapped there.
    CameraManager* manager = CameraManager::instance.get();
    ASSERT_NE(manager, nullptr);
    std::vector<std::string> reachable{*manager->CurrentPositionName};
    for (std::size_t next = 0; next < reachable.size(); ++next) {
        const std::string position = reachable[next];
        Camera* cam = StandAt(position);
        ASSERT_NE(cam, nullptr);
        std::vector<std::string> onward;
        const MoveNames& links = *manager->CameraPositionInfoes.at(position).MoveNames;
        const std::pair<Ref<GameObject>*, const std::optional<std::string>*> buttons[] = {
            {&manager->ButtonLeft, &links.Left},
            {&manager->ButtonRight, &links.Right},
            {&manager->ButtonBack, &links.Back}};
        for (const auto& [button, link] : buttons)
            if (button->get() && (*button)->activeInHierarchy() && *link) onward.push_back(**link);
        engine->ForEachObject([&](GameObject& o) {
            auto* move = o.GetComponent<TapCameraMove>();
            auto* collider = o.GetComponent<BoxCollider>();
            if (move && collider && collider->Live()) onward.push_back(move->MovePositionName);
        });
        for (const std::string& p : onward)
            if (std::find(reachable.begin(), reachable.end(), p) == reachable.end()) reachable.push_back(p);
    }
    for (const std::string& position : reachable) {
        Camera* cam = StandAt(position);
        ASSERT_NE(cam, nullptr);
        float l, t, w, h;
        cam->PixelRect(engine->screenWidth(), engine->screenHeight(), l, t, w, h);
        Box view;
        view.left = l, view.top = t, view.right = l + w, view.bottom = t + h;
        const std::vector<Control> controls = Controls(*engine);
        // The deck's buttons are among the controls checked, and none of them reaches into the view.
        for (const char* deck : {"/Canvas/MenuButton", "/Canvas/RevealButton"}) {
            const auto c =
                std::find_if(controls.begin(), controls.end(), [&](const Control& k) { return k.path == deck; });
            if (c == controls.end())
                problems.push_back(position + ": " + deck + " is not on screen");
            else if (Overlap(c->box, view))
                problems.push_back(position + ": " + deck + " covers the 3D view (" + Describe(c->box) + ")");
        }
        engine->ForEachObject([&](GameObject& o) {
            auto* tap = o.GetComponent<TapCollider>();
            auto* collider = o.GetComponent<BoxCollider>();
            if (!tap || !collider || !collider->Live()) return;
            Box b;
            AddLocalBox(b, *cam, o, collider->center, collider->size);
            Check(position, "tap target " + o.Path(), b, view, controls, problems);
        });
        for (const Clue& c : clues) {
            if (c.position != position) continue;
            std::vector<std::pair<std::string, Box>> seen;
            for (const std::string& path : c.objects) {
                GameObject* o = engine->Find(path);
                if (!o) {
                    // A solved lock may have removed the figure above it; a new game shows every clue.
                    EXPECT_TRUE(GetParam().solved) << c.what << ": " << path << " is not in the scene";
                    continue;
                }
                Box b;
                AddDrawn(b, *cam, *o);
                if (!b.Empty()) ++shown;
                Check(position, "clue " + c.what + " " + path, b, view, controls, problems);
                if (!b.Empty() && !b.behind) seen.emplace_back(path, b);
            }
            if (!c.apart) continue;
            for (std::size_t i = 0; i < seen.size(); ++i)
                for (std::size_t j = i + 1; j < seen.size(); ++j)
                    if (Overlap(seen[i].second, seen[j].second))
                        problems.push_back(position + ": clue " + c.what + ": " + seen[i].first + " and " +
                                           seen[j].first + " overlap, counted as one");
        }
    }
    for (const Clue& c : clues) {
        EXPECT_TRUE(std::any_of(CameraPositionRows().begin(), CameraPositionRows().end(),
                                [&](const CameraPositionRow& r) { return c.position == r.name; }))
            << c.what << ": no camera position " << c.position;
    }
    EXPECT_GT(shown, 0) << "no clue is shown at its position";
    for (const std::string& p : problems) ADD_FAILURE() << p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " things cut off or covered";
}

INSTANTIATE_TEST_SUITE_P(Game, ViewFraming, ::testing::ValuesIn(States()),
                         [](const ::testing::TestParamInfo<State>& i) { return i.param.name; });

}  // namespace
