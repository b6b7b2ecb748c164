/*
 * Keeps a scroll position from 1 (top) to 0 (bottom) and turns it into the content's vertical
 * offset. Drags, the wheel and the scrollbar all end in Apply, which writes the position to both
 * the bar and the content.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"

// Returns 0 when there is no content, no canvas or nothing to scroll, and the drag and wheel
// handlers then stop before dividing by it.
float ScrollRect::Overflow() const {
    GameObject* c = content.get();
    if (!c) return 0;
    UiRect view, inner;
    if (!UiLayout::RectOf(gameObject(), view) || !UiLayout::RectOf(c, inner)) return 0;
    return std::max(0.0f, inner.height - view.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float p) {
    position_ = Clamp01(p);
    Apply();
}

void ScrollRect::Start() {
    if (auto* bar = verticalScrollbar.get()) bar->owner = this;
    Apply();
}

// Apply writes position_ back to the bar, so the two agree again and the next frame does nothing.
void ScrollRect::Update() {
    // The scrollbar may have been dragged; follow it.
    if (auto* bar = verticalScrollbar.get(); bar && bar->value != position_) {
        position_ = Clamp01(bar->value);
        Apply();
    }
}

void ScrollRect::Apply() {
    if (auto* bar = verticalScrollbar.get()) {
        bar->value = position_;
        UiRect view, inner;
        if (content && UiLayout::RectOf(gameObject(), view) && UiLayout::RectOf(content.get(), inner) &&
            inner.height > 0)
            bar->size = std::min(1.0f, view.height / inner.height);
    }
    GameObject* c = content.get();
    if (!c) return;
    if (auto* rt = c->GetComponent<RectTransform>()) {
        const Vec2 p = rt->anchoredPosition();
        // With 500 units of overflow, position 0.5 raises the content by 250.
        rt->SetAnchoredPosition({p.x, (1.0f - position_) * Overflow()});
    }
}

void ScrollRect::OnDrag(Vec2, Vec2 delta) {
    const float overflow = Overflow();
    if (overflow <= 0) return;
    // Dragging up (positive delta in canvas units) shows content further down.
    SetVerticalNormalizedPosition(position_ - delta.y / overflow);
}

void ScrollRect::OnScroll(float wheel) {
    const float overflow = Overflow();
    if (overflow <= 0) return;
    SetVerticalNormalizedPosition(position_ + wheel * scrollSensitivity / overflow);
}

void Scrollbar::SetFromPointer(Vec2 canvasPos) {
    UiRect r;
    if (!UiLayout::RectOf(gameObject(), r) || r.height <= 0) return;
    value = Clamp01((canvasPos.y - r.y) / r.height);
    if (auto* s = owner.get()) s->SetVerticalNormalizedPosition(value);
}
