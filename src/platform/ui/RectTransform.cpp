/*
 * Turns a parent's rectangle plus anchors, pivot, size and transform into the child's own
 * rectangle.
 */
#include "platform/ui/RectTransform.h"

#include "platform/objects/GameObject.h"

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3 cur = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, cur.z});
}

// The size is the anchors' span plus sizeDelta, scaled about the pivot. With the default anchors,
// pivot and size in a 1080x1920 parent, the pivot lands at (540, 960) and the rectangle starts at
// (490, 910).
UiRect RectTransform::ComputeRect(const UiRect& parent) const {
    const Vec2 aMin{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 aMax{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    const Vec3 scale = transform().localScale();
    const Vec2 size{(aMax.x - aMin.x + sizeDelta.x) * scale.x, (aMax.y - aMin.y + sizeDelta.y) * scale.y};
    const Vec2 ref{aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
    const Vec2 pivotPos = ref + anchoredPosition();
    return {pivotPos.x - size.x * pivot.x, pivotPos.y - size.y * pivot.y, size.x, size.y};
}
