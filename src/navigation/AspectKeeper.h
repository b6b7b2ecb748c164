#pragma once
// Keeps a camera's picture at a fixed aspect ratio: the viewport shrinks and is centred, with
// bars left and right (pillarbox) or above and below (letterbox). Recomputed every frame.
#include "platform/objects/Camera.h"
#include "platform/objects/Component.h"

class AspectKeeper : public Component {
public:
    Ref<Camera> targetCamera;
    Vec2 aspectVec{16, 9};  // target width and height; only the ratio matters

    void Update() override;

    // The viewport for a screen of w x h pixels.
    static ViewportRect Viewport(Vec2 aspect, int w, int h);
};
