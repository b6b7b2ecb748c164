#pragma once
#include <vector>

#include "platform/gl/TextRaster.h"
#include "platform/gl/UiQuads.h"

struct GlTexture {
    unsigned id = 0;  // 0: none (draw the plain colour)
    int width = 0, height = 0;
    bool translucent = false;  // some texel is not fully opaque: draw blended
    int levels = 0;            // mipmap levels uploaded (1: the image alone)
    bool coverage = false;     // one channel: the shaders read it as (c, c, c, c)
    TexelBox visible;          // the texels that are not wholly transparent
};

// Uploads RGBA pixels as a texture of the current context, filtered; repeating or clamped,
// with mipmaps or without. An empty image gives no texture.
GlTexture UploadTexture(const RgbaImage& image, bool repeat, bool mipmaps);
// Uploads one byte per texel (premultiplied white text: the coverage is every channel), a
// quarter of the memory RGBA takes; clamped. An empty image gives no texture.
GlTexture UploadCoverage(int width, int height, const std::vector<unsigned char>& coverage, bool mipmaps);

// Sets the image's translucent and visible from its alpha, as an upload would find them.
void LookAtAlpha(RgbaImage& image);

// Each colour of tightly packed RGBA bytes times its alpha, c * a / 255 rounded down.
void PremultiplyAlpha(unsigned char* rgba, std::size_t bytes);

// The next mipmap level of a tightly packed image of `channels` bytes per texel: each texel the
// rounded mean of a 2x2 block (an odd last row or column is averaged with itself).
std::vector<unsigned char> HalveImage(const unsigned char* pixels, int width, int height, int channels);
