/*
 * Routes pointer events to UI widgets or scene colliders. Each event is first noted in Input, then
 * handled as a press, move, release or wheel step; a press fixes the click receiver and drag
 * receiver, or the collider, that later moves and releases work from. UI is tested before the
 * scene, so a collider under a raycast graphic gets nothing. The same hit test tells which object
 * the resting pointer is over, and that result is kept until something it depends on changes.
 */
#include "platform/input/EventSystem.h"

#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/objects/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/ScrollRect.h"

namespace {
constexpr float kDragThreshold = 12.0f;  // pixels a press may move and still be a click

PointerHandler* AsHandler(Component* c) { return c ? dynamic_cast<PointerHandler*>(c) : nullptr; }

// Inside every scroll view viewport that contains the object?
bool InsideClips(const GameObject& o, Vec2 canvasPos) {
    // Starts at the parent, so a scroll view's own graphic is not clipped by its own rectangle. An
    // ancestor whose rectangle cannot be worked out does not clip.
    for (const GameObject* a = o.parent(); a; a = a->parent())
        if (a->GetComponent<ScrollRect>()) {
            UiRect r;
            if (UiLayout::RectOf(a, r) && !r.Contains(canvasPos)) return false;
        }
    return true;
}
}  // namespace

// Climbs towards the root and takes the first enabled handler. With wantDrag false a drag-only
// handler counts too, so both searches can return the same component. Interactability plays no
// part: a handler that is not interactable still ends the search and keeps the press from its
// ancestors.
Component* FindPointerHandler(GameObject* o, bool wantDrag) {
    for (; o; o = o->parent())
        for (const auto& c : o->components()) {
            PointerHandler* h = AsHandler(c.get());
            if (h && c->enabled && (wantDrag ? h->HandlesDrag() : (h->HandlesClick() || h->HandlesDrag())))
                return c.get();
        }
    return nullptr;
}

// Canvases are walked from the back of the list, and within one the last match visited overwrites
// earlier ones, since what is drawn later lies on top.
GameObject* EventSystem::HitTestUI(Vec2 pixel) const {
    auto canvases = UiLayout::Canvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        const Vec2 cp = UiLayout::ScreenToCanvas(canvas, pixel);
        GameObject* top = nullptr;
        UiLayout::VisitDrawOrder(canvas, [&](GameObject& o) {
            auto* g = o.GetComponent<Graphic>();
            if (!g || !g->enabled || !g->raycastTarget) return;
            UiRect r;
            if (UiLayout::RectOf(&o, r) && r.Contains(cp) && InsideClips(o, cp)) top = &o;
        });
        if (top) return top;
    }
    return nullptr;
}

BoxCollider* EventSystem::HitTestScene(Vec2 pixel) const {
    if (HitTestUI(pixel)) return nullptr;
    Camera* cam = Scene::Get().MainCamera();
    if (!cam) return nullptr;
    auto ray = cam->ScreenPointToRay(pixel);
    if (!ray) return nullptr;
    auto hit = RaycastScene(*ray);
    return hit ? hit->collider : nullptr;
}

namespace {
template <typename T>
void Put(std::string& out, const T& v) {
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// What a hit test reads besides transforms and the tree's structure (both have change counts).
void PutHitInputs(std::string& out) {
    // A new field that a hit test reads must be added here, or PointerOverObject keeps returning
    // the old object when only that field changes. Fields go in one by one, so padding between
    // them never enters the comparison.
    const Scene& scene = Scene::Get();
    for (const Component* c : scene.ComponentsOf<BoxCollider>()) {
        const auto& b = static_cast<const BoxCollider&>(*c);
        Put(out, b.enabled), Put(out, b.pendingDestroy()), Put(out, b.center), Put(out, b.size);
    }
    for (const Component* c : scene.ComponentsOf<Camera>()) {
        const auto& cam = static_cast<const Camera&>(*c);
        Put(out, cam.enabled), Put(out, cam.pendingDestroy()), Put(out, cam.fieldOfView), Put(out, cam.rect);
        Put(out, cam.nearClipPlane), Put(out, cam.farClipPlane);
    }
    for (const Component* c : scene.ComponentsOf<Canvas>()) {
        const auto& cv = static_cast<const Canvas&>(*c);
        Put(out, cv.enabled), Put(out, cv.pendingDestroy()), Put(out, cv.sortingOrder),
            Put(out, cv.referenceResolution);
    }
    for (const Component* c : scene.ComponentsOf<RectTransform>()) {
        const auto& r = static_cast<const RectTransform&>(*c);
        Put(out, r.pendingDestroy()), Put(out, r.anchorMin), Put(out, r.anchorMax), Put(out, r.pivot);
        Put(out, r.sizeDelta);
    }
    for (const Component* c : scene.ComponentsOf<Graphic>()) {
        const auto& g = static_cast<const Graphic&>(*c);
        Put(out, g.enabled), Put(out, g.pendingDestroy()), Put(out, g.raycastTarget);
    }
    for (const Component* c : scene.ComponentsOf<ScrollRect>()) Put(out, c->pendingDestroy());
}
}  // namespace

GameObject* EventSystem::PointerOverObject() const {
    if (!Input::mousePresent()) {
        over_.valid = false;
        return nullptr;
    }
    const Scene& scene = Scene::Get();
    const Vec2 p = Input::mousePosition();
    // In an unchanged scene a resting pointer reaches the kept result on the third call: the first
    // stores the coarse state, the second finds it the same and records the finer inputs, the
    // third finds those equal too.
    const bool same = over_.valid && over_.pointer == p && over_.screenW == scene.screenWidth() &&
                      over_.screenH == scene.screenHeight() && over_.structure == scene.structureVersion() &&
                      over_.transforms == Transform::ChangeCount();
    // The finer inputs are only taken once the coarse ones hold still: a scene whose structure
    // changes every frame would pay for them for nothing.
    if (same) {
        overScratch_.clear();
        PutHitInputs(overScratch_);
        if (over_.haveInputs && over_.inputs == overScratch_) return over_.object.get();
        // Swapping instead of copying lets both strings reuse their buffers.
        over_.inputs.swap(overScratch_);
        over_.haveInputs = true;
    } else {
        // The stored inputs may differ from those the new result is computed from, so they cannot
        // vouch for it.
        over_.haveInputs = false;
    }
    BoxCollider* c = HitTestScene(p);
    over_.valid = true;
    over_.pointer = p;
    over_.screenW = scene.screenWidth(), over_.screenH = scene.screenHeight();
    over_.structure = scene.structureVersion();
    over_.transforms = Transform::ChangeCount();
    over_.object = c ? c->gameObject() : nullptr;
    return over_.object.get();
}

void EventSystem::Dispatch(Input& input, const std::vector<PointerEvent>& events) {
    for (const auto& e : events) {
        // Noted before the handlers run, so a callback that polls this Input sees the position and
        // button state of the event being handled.
        input.NotePointer(e);
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                Down(e.position);
                break;
            case PointerEvent::Kind::Move:
                Move(e.position);
                break;
            case PointerEvent::Kind::Up:
                Up(e.position);
                break;
            case PointerEvent::Kind::Wheel:
                Wheel(e.position, e.wheel);
                break;
        }
    }
}

void EventSystem::Down(Vec2 p) {
    pressing_ = true;
    dragged_ = false;
    pressPos_ = lastPos_ = p;
    // A press on the scene leaves both handlers null, and Move then only tracks the distance.
    pressHandler_ = nullptr;
    dragHandler_ = nullptr;
    pressCollider_ = nullptr;
    if (GameObject* ui = HitTestUI(p)) {
        pressOnUi_ = true;
        Component* h = FindPointerHandler(ui, false);
        Component* d = FindPointerHandler(ui, true);
        pressHandler_ = h;
        dragHandler_ = d;
        Canvas* canvas = UiLayout::CanvasOf(ui);
        const Vec2 cp = UiLayout::ScreenToCanvas(canvas, p);
        // The click receiver hears of the press only while interactable, the drag receiver
        // regardless. When both are one component, the check below keeps it from being told twice.
        if (auto* ph = AsHandler(h); ph && ph->IsInteractable()) ph->OnPointerDown(cp);
        if (d && d != h)
            if (auto* dh = AsHandler(d)) dh->OnPointerDown(cp);
        return;
    }
    pressOnUi_ = false;
    pressCollider_ = HitTestScene(p);
}

void EventSystem::Move(Vec2 p) {
    if (!pressing_) return;
    const Vec2 delta = p - lastPos_;
    lastPos_ = p;
    // Measured from the press point and never reset before the next press: moving 13 pixels away
    // and back still counts as a drag, while exactly 12 does not.
    if (Length({p.x - pressPos_.x, p.y - pressPos_.y, 0}) > kDragThreshold) dragged_ = true;
    Component* d = dragHandler_.get();
    if (!d) return;
    Canvas* canvas = UiLayout::CanvasOf(d->gameObject());
    if (!canvas) return;
    const float s = canvas->ScaleFactor(Scene::Get().screenWidth(), Scene::Get().screenHeight());
    // The delta turns from window pixels, y down, into canvas units, y up: at scale 2 a move of
    // (10, 6) becomes (5, -3).
    if (auto* dh = AsHandler(d)) dh->OnDrag(UiLayout::ScreenToCanvas(canvas, p), {delta.x / s, -delta.y / s});
}

void EventSystem::Up(Vec2 p) {
    if (!pressing_) return;
    pressing_ = false;
    if (pressOnUi_) {
        Component* h = pressHandler_.get();
        // Found before any OnPointerUp runs, so changes made there cannot alter where the release
        // landed.
        GameObject* ui = HitTestUI(p);
        Component* releaseHandler = ui ? FindPointerHandler(ui, false) : nullptr;
        auto* ph = AsHandler(h);
        // A press that turned into a scroll is no click on the button it started on.
        const bool scrolled = dragged_ && dragHandler_.get() && dragHandler_.get() != h;
        if (ph) ph->OnPointerUp();
        if (auto* dh = AsHandler(dragHandler_.get()); dh && dragHandler_.get() != h) dh->OnPointerUp();
        // Interactability is asked again because it may have changed since the press. A receiver
        // that handles its own drag still gets the click after a long move, as scrolled needs a
        // different drag receiver.
        if (ph && h == releaseHandler && !scrolled && ph->HandlesClick() && ph->IsInteractable()) ph->OnPointerClick();
        return;
    }
    BoxCollider* pressed = pressCollider_.get();
    if (!pressed) return;
    // The distance moved does not matter for colliders. A raycast graphic over the release point
    // makes this null and so cancels the click.
    BoxCollider* released = HitTestScene(p);
    if (released != pressed) return;
    Ref<GameObject> target(pressed->gameObject());
    // A click may destroy other triggers or the object itself, so the list is taken up front as
    // Refs and both are checked before each call.
    std::vector<Ref<EventTrigger>> triggers;
    for (auto* t : pressed->gameObject()->GetComponents<EventTrigger>()) triggers.emplace_back(t);
    for (auto& t : triggers)
        if (t && target) t->OnPointerClick();
}

void EventSystem::Wheel(Vec2 p, float amount) {
    GameObject* ui = HitTestUI(p);
    // The nearest scroll view, from the hit object upwards, takes the whole amount and outer ones
    // get none.
    for (GameObject* o = ui; o; o = o->parent())
        if (auto* s = o->GetComponent<ScrollRect>()) return s->OnScroll(amount);
}
