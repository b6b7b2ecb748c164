#pragma once
// Layout of a UI object inside its parent's rectangle, in canvas units (y up). The object's
// transform supplies the anchored position (localPosition x, y) and the scale.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;  // lower-left corner and size, canvas units (y up)
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};  // size beyond the anchors' span

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // The rectangle of this object in canvas units, given its parent's.
    UiRect ComputeRect(const UiRect& parent) const;
};
