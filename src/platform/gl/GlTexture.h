#pragma once
#include "platform/gl/TextRaster.h"

struct GlTexture {
    unsigned id = 0;  // 0: none (draw the plain colour)
    int width = 0, height = 0;
    bool translucent = false;  // some texel is not fully opaque: draw blended
    int levels = 0;            // mipmap levels uploaded (1: the image alone)
};

// Uploads RGBA pixels as a texture of the current context, filtered; repeating or clamped,
// with mipmaps or without. An empty image gives no texture.
GlTexture UploadTexture(const RgbaImage& image, bool repeat, bool mipmaps);
