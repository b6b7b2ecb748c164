#pragma once
// Keeps a camera's picture at a fixed aspect ratio: the viewport shrinks and is centred, with
// bars left and right (pillarbox) or above and below (letterbox). Recomputed every frame.
//
// The kept frame may reserve a band at its bottom and at its top for on-screen controls: the
// camera then draws only between them, so no control ever covers the 3D view and a tap on a
// control can never have been meant for the scene behind it.
#include "platform/objects/Camera.h"
#include "platform/objects/Component.h"

class AspectKeeper : public Component {
public:
    Ref<Camera> targetCamera;
    Vec2 aspectVec{16, 9};     // target width and height; only the ratio matters
    float reservedBottom = 0;  // fraction of the kept frame's height left to the controls below
    float reservedTop = 0;     // ... and above

    void Update() override;

    // The viewport for a screen of w x h pixels.
    static ViewportRect Viewport(Vec2 aspect, int w, int h);
    // The same frame without its reserved bands. Bands that are negative, or that together leave
    // nothing of the frame, are ignored (the whole frame is drawn) rather than giving the camera
    // an empty or inverted viewport.
    static ViewportRect Viewport(Vec2 aspect, int w, int h, float bottom, float top);
};
