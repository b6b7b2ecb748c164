#pragma once
// Implemented by UI components that take pointer input. The event system finds the nearest
// handler among the hit widget and its ancestors.
#include "platform/objects/Math.h"

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesClick() const { return false; }
    virtual bool HandlesDrag() const { return false; }
    virtual bool IsInteractable() const { return true; }
    virtual void OnPointerDown(Vec2 /*canvasPos*/) {}
    virtual void OnDrag(Vec2 /*canvasPos*/, Vec2 /*canvasDelta*/) {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
    virtual void OnScroll(float /*wheel*/) {}
};
