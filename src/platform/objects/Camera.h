#pragma once
// Perspective camera. It looks along its object's forward (+z) and draws into a viewport
// rectangle given in normalised screen coordinates (x, y of the lower-left corner, width, height).
#include <optional>

#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 200.0f;
    ViewportRect rect;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};

    // The viewport in window pixels: left, top, width, height (y grows downward).
    void PixelRect(int screenW, int screenH, float& left, float& top, float& w, float& h) const;
    // A ray through a window pixel, or nothing when the pixel lies outside the viewport.
    std::optional<Ray> ScreenPointToRay(Vec2 pixel) const;
    // The window pixel where a world point appears, or nothing when it is behind the camera.
    std::optional<Vec2> WorldToScreenPoint(Vec3 world) const;
    bool InViewport(Vec2 pixel) const;
    float aspect() const;
};
