/*
 * Fits a frame of fixed ratio into the screen, as fractions of the screen's size, then trims the
 * reserved bands from it.
 */
#include "navigation/AspectKeeper.h"

#include "platform/Engine.h"

ViewportRect AspectKeeper::Viewport(Vec2 aspect, int w, int h) {
    const float target = aspect.x / aspect.y;
    const float ratio = target / (static_cast<float>(w) / static_cast<float>(h));
    ViewportRect rect{0, 0, 1, 1};
    if (ratio < 1) {
        rect.width = ratio;
        rect.x = 0.5f - rect.width * 0.5f;
    } else {
        // A 16:9 target on a square screen gives ratio 1.78, so height is 0.5625 and y is 0.21875.
        rect.height = 1 / ratio;
        rect.y = 0.5f - rect.height * 0.5f;
    }
    return rect;
}

ViewportRect AspectKeeper::Viewport(Vec2 aspect, int w, int h, float bottom, float top) {
    ViewportRect rect = Viewport(aspect, w, h);
    // Written as negated comparisons so that NaN is turned away too.
    if (!(bottom >= 0) || !(top >= 0) || !(bottom + top < 1)) return rect;
    rect.y += rect.height * bottom;
    rect.height *= 1 - bottom - top;
    return rect;
}

void AspectKeeper::Update() {
    if (Camera* cam = targetCamera.get()) {
        Engine& e = Engine::Get();
        cam->rect = Viewport(aspectVec, e.screenWidth(), e.screenHeight(), reservedBottom, reservedTop);
    }
}
