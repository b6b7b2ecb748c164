#include "platform/gl/GlTexture.h"

#include <algorithm>
#include <vector>

#include "platform/gl/GlApi.h"

GlTexture UploadTexture(const RgbaImage& image, bool repeat, bool mipmaps) {
    GlTexture tex;
    if (image.empty()) return tex;
    gl::glGenTextures(1, &tex.id);
    gl::glBindTexture(GL_TEXTURE_2D, tex.id);
    gl::glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // Built here with a 2x2 box filter: a software GL driver would first compile shaders
        // for glGenerateMipmap, which costs more than the whole first frame.
        std::vector<unsigned char> level = image.pixels;
        int w = image.width, h = image.height, pitch = image.width * 4;
        tex.levels = 1;
        for (int lod = 1; w > 1 || h > 1; ++lod) {
            const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
            std::vector<unsigned char> next(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) * 4);
            for (int y = 0; y < nh; ++y)
                for (int x = 0; x < nw; ++x) {
                    const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                    const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
                    for (int c = 0; c < 4; ++c) {
                        const int sum = level[static_cast<std::size_t>(y0 * pitch + x0 * 4 + c)] +
                                        level[static_cast<std::size_t>(y0 * pitch + x1 * 4 + c)] +
                                        level[static_cast<std::size_t>(y1 * pitch + x0 * 4 + c)] +
                                        level[static_cast<std::size_t>(y1 * pitch + x1 * 4 + c)];
                        next[static_cast<std::size_t>((y * nw + x) * 4 + c)] =
                            static_cast<unsigned char>((sum + 2) / 4);
                    }
                }
            gl::glTexImage2D(GL_TEXTURE_2D, lod, GL_RGBA8, nw, nh, 0, GL_RGBA, GL_UNSIGNED_BYTE, next.data());
            level.swap(next);
            w = nw, h = nh, pitch = nw * 4;
            ++tex.levels;
        }
        // Bilinear within the nearest level: trilinear costs a software rasteriser twice as much.
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        tex.levels = 1;
    }
    tex.width = image.width;
    tex.height = image.height;
    for (std::size_t i = 3; i < image.pixels.size(); i += 4)
        if (image.pixels[i] != 255) {
            tex.translucent = true;
            break;
        }
    return tex;
}
