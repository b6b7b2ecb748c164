#pragma once
// How little of a UI quad has to be drawn, and how: a picture's quad is cut down to where the
// picture is not transparent, and a quad that hides what is under it is drawn without blending.
// Both leave every pixel as it was; a software rasteriser just shades fewer of them, and more
// cheaply. No GL here: the renderer calls it and the tests check it headless.
#include "platform/objects/Math.h"

// A box of texels, [x0, x1) x [y0, y1); rows from the top of the image.
struct TexelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    friend bool operator==(const TexelBox& a, const TexelBox& b) {
        return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
    }
};

// The smallest box holding every texel whose alpha is not zero (empty when there is none).
// alpha points at the first texel's alpha byte; texels are `step` bytes apart, rows tightly packed.
TexelBox VisibleTexels(const unsigned char* alpha, int width, int height, int step);

// A screen rectangle (pixels, y down) showing a texture over [u0, u1] x [v0, v1].
struct UiQuad {
    float x, y, w, h;
    float u0, v0, u1, v1;
};

// Cuts q down to where its texture (width x height texels, visible: VisibleTexels of it) can
// change a pixel: the visible texels and one more around them, which bilinear filtering reaches.
// On a repeating texture a visible edge reaches the opposite edge too, so that side stays whole.
// False when nothing of it can show. A quad over more than one repeat of its texture is kept.
bool TrimToVisible(UiQuad& q, int width, int height, const TexelBox& visible, bool repeat);

// Whether a quad in colour c (straight alpha) over a texture hides what is under it entirely:
// then blending would give exactly its own colour, and it is drawn without.
inline bool UiQuadHides(Color c, bool translucentTexture) { return c.a >= 1.0f && !translucentTexture; }
