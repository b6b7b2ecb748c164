#include "app/KeyboardPlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "core/ControlStopper.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemSlot.h"
#include "navigation/CameraManager.h"
#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/objects/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

constexpr int kOverlayOrder = 8500;  // above the scene's UI, below the advertisement and notices
const Color kFocusColor{1.0f, 0.8f, 0.2f, 1};
const Color kRevealColor{0.3f, 0.95f, 1.0f, 0.95f};

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The first active object of that name in the active scene, depth first in file order. Asked
// for a few names every frame: each answer is kept until the scene's structure changes.
GameObject* FindByName(const std::string& name) {
    struct Kept {
        unsigned long long version = ~0ull;
        Ref<GameObject> found;
    };
    static std::unordered_map<std::string, Kept> kept;
    Kept& k = kept[name];
    const unsigned long long version = Engine::Get().structureVersion();
    if (k.version == version) return k.found.get();
    GameObject* found = nullptr;
    for (const auto& root : Engine::Get().Roots()) {
        std::vector<GameObject*> stack{root.get()};
        while (!stack.empty() && !found) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->activeInHierarchy()) continue;
            if (o->name() == name) found = o;
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
        if (found) break;
    }
    k.version = version;
    k.found = found;
    return found;
}

bool CentreOf(GameObject* o, Vec2& centre) {
    float l, t, w, h;
    if (!UiLayout::ScreenRectOf(o, l, t, w, h)) return false;
    centre = {l + w * 0.5f, t + h * 0.5f};
    return true;
}

// Buttons under root that a tap would reach now, in draw order.
std::vector<GameObject*> ReachableButtons(GameObject* root) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeInHierarchy()) continue;
        if (auto* b = o->GetComponent<Button>(); b && b->IsInteractable()) {
            Vec2 c;
            GameObject* hit = CentreOf(o, c) ? Engine::Get().eventSystem().HitTestUI(c) : nullptr;
            if (hit && FindPointerHandler(hit, false) == b) out.push_back(o);
        }
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

bool Persistent(const GameObject* o) {
    while (o->parent()) o = o->parent();
    for (const auto& r : Engine::Get().PersistentRoots())
        if (r.get() == o) return true;
    return false;
}

GameObject* ScreenButtons() {
    // A screen without navigation buttons (title, result) is one panel of buttons.
    if (FindByName("ButtonLeft") || FindByName("ButtonRight") || FindByName("ButtonBack") || FindByName("MenuButton"))
        return nullptr;
    for (Canvas* c : UiLayout::Canvases())
        if (!Persistent(c->gameObject())) return c->gameObject();
    return nullptr;
}

}  // namespace

KeyboardPlay* KeyboardPlay::Install(Engine& engine) {
    GameObject* canvas = engine.CreatePersistentObject("KeyboardOverlay");
    canvas->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    return canvas->AddComponent<KeyboardPlay>();
}

bool KeyboardPlay::Press(GameObject* widget) {
    if (!widget || !widget->activeInHierarchy()) return false;
    Vec2 c;
    if (!CentreOf(widget, c)) return false;
    Component* handler = FindPointerHandler(widget, false);
    GameObject* hit = Engine::Get().eventSystem().HitTestUI(c);
    if (!handler || !hit || FindPointerHandler(hit, false) != handler) return false;
    auto* h = dynamic_cast<PointerHandler*>(handler);
    if (!h || !h->HandlesClick() || !h->IsInteractable()) return false;
    // The calls a tap makes: press, release, click.
    Canvas* canvas = UiLayout::CanvasOf(widget);
    h->OnPointerDown(canvas ? UiLayout::ScreenToCanvas(canvas, c) : c);
    h->OnPointerUp();
    h->OnPointerClick();
    return true;
}

GameObject* KeyboardPlay::OpenPanel() {
    GameObject* top = nullptr;
    for (Canvas* c : UiLayout::Canvases())
        UiLayout::VisitDrawOrder(c, [&](GameObject& o) {
            if (o.activeInHierarchy() && EndsWith(o.name(), "Panel") && !ReachableButtons(&o).empty()) top = &o;
        });
    return top;
}

void KeyboardPlay::Update() { HandleKeys(); }

void KeyboardPlay::LateUpdate() {
    // After everything else of the frame: a panel opened, closed or moved this frame (by a key
    // just pressed, a tap, a routine) has the ring where it is now, not where it was.
    RefreshFocus();
    UpdateFocusRing();
    EnsureRevealButton();
    UpdateReveal();
}

void KeyboardPlay::MoveFocus(const std::vector<GameObject*>& buttons, int step) {
    if (buttons.empty()) return;
    auto it = std::find(buttons.begin(), buttons.end(), focused_.get());
    int i = it == buttons.end() ? (step > 0 ? -1 : 0) : static_cast<int>(it - buttons.begin());
    const int n = static_cast<int>(buttons.size());
    i = ((i + step) % n + n) % n;
    focused_ = buttons[static_cast<std::size_t>(i)];
}

std::vector<GameObject*> KeyboardPlay::RefreshFocus() {
    GameObject* panel = OpenPanel();
    GameObject* focusRoot = panel ? panel : ScreenButtons();
    if (focusRoot != panel_.get()) {
        // A new panel: its first button has the focus, so Enter answers at once.
        panel_ = focusRoot;
        focused_ = nullptr;
        if (focusRoot) {
            const auto buttons = ReachableButtons(focusRoot);
            if (!buttons.empty() && panel) focused_ = buttons.front();
        }
    }
    const std::vector<GameObject*> buttons = focusRoot ? ReachableButtons(focusRoot) : std::vector<GameObject*>{};
    if (focused_ && std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end())
        focused_ = buttons.empty() ? nullptr : buttons.front();
    panelOpen_ = panel != nullptr;
    return buttons;
}

void KeyboardPlay::HandleKeys() {
    const std::vector<GameObject*> buttons = RefreshFocus();
    GameObject* focusRoot = panel_.get();
    GameObject* panel = panelOpen_ ? focusRoot : nullptr;
    auto down = [](Key k) { return Input::GetKeyDown(k); };
    if (focusRoot) {
        if (down(Key::Tab) || down(Key::Up)) MoveFocus(buttons, down(Key::Up) ? -1 : 1);
        if (down(Key::Down)) MoveFocus(buttons, 1);
        if ((down(Key::Enter) || down(Key::Space)) && focused_) Press(focused_.get());
    }
    if (panel) {
        if (down(Key::Escape) || down(Key::Backspace)) {
            for (const char* name : {"BackButton", "CloseButton", "NoButton"})
                if (Press(panel->FindChild(name))) break;
        }
    } else {
        if (down(Key::Left)) Press(FindByName("ButtonLeft"));
        if (down(Key::Right)) Press(FindByName("ButtonRight"));
        if (!focusRoot && (down(Key::Down) || down(Key::Backspace))) Press(FindByName("ButtonBack"));
        if (down(Key::Escape)) Press(FindByName("MenuButton"));
    }
    for (int n = 0; n < 9; ++n) {
        if (!down(static_cast<Key>(static_cast<int>(Key::Alpha1) + n))) continue;
        ItemBox* box = ItemBox::instance.get();
        if (box && static_cast<std::size_t>(n) < box->itemSlots.size())
            if (ItemSlot* slot = box->itemSlots[static_cast<std::size_t>(n)].get()) Press(slot->gameObject());
    }
}

void KeyboardPlay::ShowRects(std::vector<Ref<GameObject>>& pool, const std::vector<PixelRect>& rects, Color color,
                             float thickness) {
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    const Engine& e = Engine::Get();
    const float s = canvas->ScaleFactor(e.screenWidth(), e.screenHeight());
    std::size_t used = 0;
    auto bar = [&](Vec2 centre, Vec2 size) {
        if (used == pool.size() || !pool[used]) {
            GameObject* o = UiFactory::Box(gameObject(), "Outline", {0, 0}, {0, 0}, {1, 1});
            UiFactory::AddImage(o, color, false);  // never in the way of a tap
            if (used == pool.size())
                pool.emplace_back(o);
            else
                pool[used] = o;
        }
        GameObject* o = pool[used++].get();
        auto* rt = o->GetComponent<RectTransform>();
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(centre);
        o->GetComponent<Image>()->color = color;
        if (!o->activeSelf()) o->SetActive(true);
    };
    for (const PixelRect& r : rects) {
        // Canvas units, y up from the bottom.
        const Vec2 a = UiLayout::ScreenToCanvas(canvas, {r.left, r.top + r.height});
        const float w = r.width / s, h = r.height / s;
        bar({a.x + w * 0.5f, a.y + h - thickness * 0.5f}, {w, thickness});
        bar({a.x + w * 0.5f, a.y + thickness * 0.5f}, {w, thickness});
        bar({a.x + thickness * 0.5f, a.y + h * 0.5f}, {thickness, h});
        bar({a.x + w - thickness * 0.5f, a.y + h * 0.5f}, {thickness, h});
    }
    for (std::size_t i = used; i < pool.size(); ++i)
        if (GameObject* o = pool[i].get(); o && o->activeSelf()) o->SetActive(false);
}

void KeyboardPlay::UpdateFocusRing() {
    std::vector<PixelRect> rects;
    if (GameObject* f = focused_.get()) {
        float l, t, w, h;
        if (UiLayout::ScreenRectOf(f, l, t, w, h)) {
            const float pad = 4;
            rects.push_back({l - pad, t - pad, w + 2 * pad, h + 2 * pad});
        }
    }
    ShowRects(focusRing_, rects, kFocusColor, 10);
}

void KeyboardPlay::EnsureRevealButton() {
    // The scene places the button (in the control deck, never over the room's view); it is
    // wired here, as the navigation arrows are wired by the camera manager.
    GameObject* b = CameraManager::instance.get() ? FindByName("RevealButton") : nullptr;
    if (!b || b == revealButton_.get()) return;
    revealButton_ = b;
    auto* button = b->GetComponent<Button>();
    if (!button) return;
    Ref<KeyboardPlay> self(this);
    button->onClick.AddListener([self] {
        // A short tap shows the outlines for a moment from the press; a long hold ended them at
        // its release. A press and release within one frame was never seen held.
        KeyboardPlay* k = self.get();
        if (!k) return;
        const float now = static_cast<float>(Time::time());
        k->revealUntil_ = (k->buttonHeld_ ? k->heldSince_ : now) + kRevealSeconds;
    });
}

bool KeyboardPlay::RevealButtonHeld() const {
    GameObject* b = revealButton_.get();
    auto* button = b ? b->GetComponent<Button>() : nullptr;
    return button && b->activeInHierarchy() && button->pressed();
}

void KeyboardPlay::UpdateReveal() {
    revealed_.clear();
    const float now = static_cast<float>(Time::time());
    const bool held = RevealButtonHeld();
    if (held && !buttonHeld_) heldSince_ = now;
    buttonHeld_ = held;
    // Shown while the key or the button is held, and not while the game holds input.
    const bool on = !ControlStopper::Locked() && (Input::GetKey(Key::H) || held || now < revealUntil_);
    Engine& e = Engine::Get();
    Camera* cam = on ? e.MainCamera() : nullptr;
    if (cam) {
        float vl, vt, vw, vh;
        cam->PixelRect(e.screenWidth(), e.screenHeight(), vl, vt, vw, vh);
        e.ForEachObject([&](GameObject& o) {
            auto* col = o.GetComponent<BoxCollider>();
            // A tap target is a live collider with a tap handler on its object.
            if (!col || !col->Live() || !o.GetComponent<EventTrigger>()) return;
            Vec3 mn, mx;
            col->WorldBounds(mn, mx);
            float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
            for (int i = 0; i < 8; ++i) {
                const Vec3 p{i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z};
                const auto sp = cam->WorldToScreenPoint(p);
                if (!sp) return;  // reaching behind the camera: not in this view
                l = std::min(l, sp->x), r = std::max(r, sp->x), t = std::min(t, sp->y), b = std::max(b, sp->y);
            }
            l = std::max(l, vl), t = std::max(t, vt), r = std::min(r, vl + vw), b = std::min(b, vt + vh);
            if (r - l < 2 || b - t < 2) return;
            // Shown only where a tap could reach it: not under a panel or the item box.
            const Vec2 centre{(l + r) * 0.5f, (t + b) * 0.5f};
            if (e.eventSystem().HitTestScene(centre) != col) return;
            revealed_.push_back({l, t, r - l, b - t});
        });
    }
    ShowRects(outlines_, revealed_, kRevealColor, 6);
}
