#pragma once
// A vertical scrollbar: value 1 is the top, 0 the bottom; size is the visible fraction.
#include "platform/objects/Component.h"
#include "platform/ui/PointerHandler.h"

class ScrollRect;

class Scrollbar : public Component, public PointerHandler {
public:
    float value = 1;
    float size = 0.2f;
    Color trackColor{1, 1, 1, 0.15f};
    Color handleColor{1, 1, 1, 0.7f};
    Ref<ScrollRect> owner;  // set by the scroll view it serves

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(Vec2 canvasPos) override { SetFromPointer(canvasPos); }
    void OnDrag(Vec2 canvasPos, Vec2) override { SetFromPointer(canvasPos); }

private:
    void SetFromPointer(Vec2 canvasPos);
};
