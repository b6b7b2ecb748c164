#pragma once
// A vertical scroll view: its own rectangle is the viewport, `content` is a taller child laid
// out from the top. Children outside the viewport are clipped and cannot be hit.
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Scrollbar.h"

class ScrollRect : public Component, public PointerHandler {
public:
    Ref<GameObject> content;
    Ref<Scrollbar> verticalScrollbar;
    float scrollSensitivity = 60;  // canvas units per wheel step

    // 1 shows the top of the content, 0 the bottom.
    float verticalNormalizedPosition() const { return position_; }
    void SetVerticalNormalizedPosition(float p);

    void Start() override;
    void Update() override;

    bool HandlesDrag() const override { return true; }
    void OnDrag(Vec2, Vec2 delta) override;
    void OnScroll(float wheel) override;

private:
    float Overflow() const;  // content height beyond the viewport, canvas units
    void Apply();
    float position_ = 1;
};
