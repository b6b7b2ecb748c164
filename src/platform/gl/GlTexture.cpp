#include "platform/gl/GlTexture.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/gl/GlApi.h"

void PremultiplyAlpha(unsigned char* rgba, std::size_t bytes) {
    for (std::size_t i = 0; i + 3 < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<unsigned char>(rgba[i + c] * a / 255);
    }
}

std::vector<unsigned char> HalveImage(const unsigned char* pixels, int width, int height, int channels) {
    const int nw = std::max(1, width / 2), nh = std::max(1, height / 2), pitch = width * channels;
    std::vector<unsigned char> next(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) *
                                    static_cast<std::size_t>(channels));
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
            for (int c = 0; c < channels; ++c) {
                const int sum = pixels[static_cast<std::size_t>(y0 * pitch + x0 * channels + c)] +
                                pixels[static_cast<std::size_t>(y0 * pitch + x1 * channels + c)] +
                                pixels[static_cast<std::size_t>(y1 * pitch + x0 * channels + c)] +
                                pixels[static_cast<std::size_t>(y1 * pitch + x1 * channels + c)];
                next[static_cast<std::size_t>((y * nw + x) * channels + c)] = static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    return next;
}

namespace {

int LevelCount(int w, int h) {
    int levels = 1;
    for (; w > 1 || h > 1; ++levels) w = std::max(1, w / 2), h = std::max(1, h / 2);
    return levels;
}

GlTexture Upload(const unsigned char* pixels, int width, int height, int channels, bool repeat, bool mipmaps) {
    GlTexture tex;
    if (width <= 0 || height <= 0) return tex;
    const GLint internal = channels == 1 ? GL_R8 : GL_RGBA8;
    const GLenum format = channels == 1 ? GL_RED : GL_RGBA;
    gl::glGenTextures(1, &tex.id);
    gl::glBindTexture(GL_TEXTURE_2D, tex.id);
    // Rows of one-byte texels are not padded to 4 bytes.
    gl::glPixelStorei(GL_UNPACK_ALIGNMENT, channels == 1 ? 1 : 4);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    tex.levels = mipmaps ? LevelCount(width, height) : 1;
    // Filter and level range first: a driver that sizes the texture at the first image then
    // makes room for exactly the levels that follow (a single image needs no chain behind it).
    // Bilinear within the nearest level: trilinear costs a software rasteriser twice as much.
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, tex.levels - 1);
    gl::glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (mipmaps) {
        // Built here with a 2x2 box filter: a software GL driver would first compile shaders
        // for glGenerateMipmap, which costs more than the whole first frame.
        std::vector<unsigned char> level;
        int w = width, h = height;
        for (int lod = 1; lod < tex.levels; ++lod) {
            level = HalveImage(lod == 1 ? pixels : level.data(), w, h, channels);
            w = std::max(1, w / 2), h = std::max(1, h / 2);
            gl::glTexImage2D(GL_TEXTURE_2D, lod, internal, w, h, 0, format, GL_UNSIGNED_BYTE, level.data());
        }
    }
    gl::glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    tex.width = width;
    tex.height = height;
    return tex;
}

// Whether a texel of the image is not opaque, and the box of those not wholly transparent.
std::pair<bool, TexelBox> AlphaOf(const RgbaImage& image) {
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) return {true, VisibleTexels(image.pixels.data() + 3, image.width, image.height, 4)};
    return {false, TexelBox{0, 0, image.width, image.height}};
}

}  // namespace

void LookAtAlpha(RgbaImage& image) {
    const auto [translucent, visible] = AlphaOf(image);
    image.translucent = translucent;
    image.visible = visible;
}

GlTexture UploadTexture(const RgbaImage& image, bool repeat, bool mipmaps) {
    if (image.empty()) return {};
    GlTexture tex = Upload(image.pixels.data(), image.width, image.height, 4, repeat, mipmaps);
    if (image.translucent) {
        tex.translucent = *image.translucent;
        tex.visible = image.visible;
    } else {
        std::tie(tex.translucent, tex.visible) = AlphaOf(image);
    }
    return tex;
}

GlTexture UploadCoverage(int width, int height, const std::vector<unsigned char>& coverage, bool mipmaps) {
    if (width <= 0 || height <= 0 ||
        coverage.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return {};
    GlTexture tex = Upload(coverage.data(), width, height, 1, false, mipmaps);
    tex.coverage = true;
    tex.translucent = std::any_of(coverage.begin(), coverage.end(), [](unsigned char c) { return c != 255; });
    tex.visible = VisibleTexels(coverage.data(), width, height, 1);
    return tex;
}
