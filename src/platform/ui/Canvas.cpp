/*
 * Turns object trees into rectangles and draw order. Layout is done in canvas units with y growing
 * upwards, and one scale factor per canvas converts them to screen pixels, where y grows
 * downwards. Rectangles are worked out afresh on each call, from the canvas down to the object
 * asked about, so they follow the current screen size.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/objects/Scene.h"

// The smaller ratio wins, so the whole reference area fits. With a reference of 1080x1920, a
// 540x1200 screen gives min(0.5, 0.625) = 0.5, and RootRect is then 1080x2400.
float Canvas::ScaleFactor(int w, int h) const {
    return std::min(static_cast<float>(w) / referenceResolution.x, static_cast<float>(h) / referenceResolution.y);
}

UiRect Canvas::RootRect(int w, int h) const {
    const float s = ScaleFactor(w, h);
    return {0, 0, static_cast<float>(w) / s, static_cast<float>(h) / s};
}

namespace UiLayout {

Canvas* CanvasOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

namespace {
// Climbs to the nearest canvas, then applies each RectTransform on the way back down; false, with
// out untouched, when there is no canvas above.
bool RectRec(const GameObject* o, UiRect& out, int w, int h) {
    if (auto* c = o->GetComponent<Canvas>()) {
        out = c->RootRect(w, h);
        return true;
    }
    if (!o->parent()) return false;
    UiRect parent;
    if (!RectRec(o->parent(), parent, w, h)) return false;
    if (auto* rt = o->GetComponent<RectTransform>())
        out = rt->ComputeRect(parent);
    else
        out = parent;  // plain grouping objects take their parent's rectangle
    return true;
}
}  // namespace

bool RectOf(const GameObject* o, UiRect& out) {
    const Scene& e = Scene::Get();
    return RectRec(o, out, e.screenWidth(), e.screenHeight());
}

// Flips y as well as scaling: at scale 0.5 on a screen 1200 high, (270, 200) becomes (540, 2000).
// CanvasToScreen undoes it.
Vec2 ScreenToCanvas(const Canvas* c, Vec2 p) {
    const Scene& e = Scene::Get();
    const float s = c->ScaleFactor(e.screenWidth(), e.screenHeight());
    return {p.x / s, (static_cast<float>(e.screenHeight()) - p.y) / s};
}

Vec2 CanvasToScreen(const Canvas* c, Vec2 p) {
    const Scene& e = Scene::Get();
    const float s = c->ScaleFactor(e.screenWidth(), e.screenHeight());
    return {p.x * s, static_cast<float>(e.screenHeight()) - p.y * s};
}

bool ScreenRectOf(const GameObject* o, float& left, float& top, float& w, float& h) {
    const Scene& e = Scene::Get();
    return ScreenRectOf(o, e.screenWidth(), e.screenHeight(), left, top, w, h);
}

bool ScreenRectOf(const GameObject* o, int screenW, int screenH, float& left, float& top, float& w, float& h) {
    UiRect r;
    const Canvas* c = CanvasOf(o);
    if (!c || !RectRec(o, r, screenW, screenH)) return false;
    // CanvasToScreen at this size.
    const float s = c->ScaleFactor(screenW, screenH);
    const float sh = static_cast<float>(screenH);
    left = r.x * s, top = sh - (r.y + r.height) * s;
    w = (r.x + r.width) * s - left, h = (sh - r.y * s) - top;
    return true;
}

std::vector<Canvas*> Canvases() {
    std::vector<Canvas*> out;
    for (Component* comp : Scene::Get().ComponentsOf<Canvas>()) {
        GameObject& o = *comp->gameObject();
        // An object's first canvas speaks for it; a canvas inside another is part of that one.
        if (!o.activeInHierarchy() || o.GetComponent<Canvas>() != comp) continue;
        if (comp->enabled && !CanvasOf(o.parent())) out.push_back(static_cast<Canvas*>(comp));
    }
    // Stable, so canvases of equal sortingOrder keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {
// Parents come before their children; an inactive object, or one about to be destroyed, takes its
// whole subtree out of the walk.
void Visit(GameObject& o, const std::function<void(GameObject&)>& f) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    f(o);
    for (std::size_t i = 0; i < o.children().size(); ++i) Visit(*o.children()[i], f);
}
}  // namespace

void VisitDrawOrder(Canvas* c, const std::function<void(GameObject&)>& f) { Visit(*c->gameObject(), f); }

}  // namespace UiLayout
