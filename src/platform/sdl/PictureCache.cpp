#include "platform/sdl/PictureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/GlApi.h"
#include "platform/sdl/SvgText.h"

namespace {

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

PictureCache::~PictureCache() {
    for (auto& [path, tex] : cache_)
        if (tex.id) gl::glDeleteTextures(1, &tex.id);
}

SDL_Surface* PictureCache::LoadSurface(const std::string& file, FontLibrary& fonts, std::string& error) {
    if (!EndsWith(file, ".svg")) {
        SDL_Surface* s = ToRgba(IMG_Load(file.c_str()));
        if (!s) error = IMG_GetError();
        return s;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the file";
        return nullptr;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const SvgDocument doc = SplitSvgText(buffer.str());
    SDL_RWops* rw = SDL_RWFromConstMem(doc.markup.data(), static_cast<int>(doc.markup.size()));
    SDL_Surface* raster = ToRgba(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    if (!raster) {
        error = IMG_GetError();
        return nullptr;
    }
    const float sx = doc.viewWidth > 0 ? static_cast<float>(raster->w) / doc.viewWidth : 1.0f;
    const float sy = doc.viewHeight > 0 ? static_cast<float>(raster->h) / doc.viewHeight : sx;
    for (const SvgTextRun& run : doc.texts) {
        const int px = std::max(1, static_cast<int>(std::lround(run.fontSize * sy)));
        auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        SDL_Surface* t = fonts.Render(run.text, px, run.bold, 0, FontLibrary::Align::Left, byte(run.fill.r),
                                      byte(run.fill.g), byte(run.fill.b));
        if (!t) continue;
        const int ascent = fonts.Ascent(px, run.bold);
        float x = (run.x - doc.viewX) * sx;
        if (run.anchor == SvgTextRun::Anchor::Middle) x -= static_cast<float>(t->w) * 0.5f;
        if (run.anchor == SvgTextRun::Anchor::End) x -= static_cast<float>(t->w);
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround((run.y - doc.viewY) * sy)) - ascent,
                     t->w, t->h};
        SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
        if (run.fill.a < 1) SDL_SetSurfaceAlphaMod(t, byte(run.fill.a));
        SDL_BlitSurface(t, nullptr, raster, &dst);
        SDL_FreeSurface(t);
    }
    return raster;
}

GlTexture PictureCache::Upload(SDL_Surface* s, bool repeat, bool mipmaps) {
    GlTexture tex;
    if (!s) return tex;
    SDL_Surface* rgba = s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return tex;
    gl::glGenTextures(1, &tex.id);
    gl::glBindTexture(GL_TEXTURE_2D, tex.id);
    gl::glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows are tightly packed in a 32-bit surface; pitch equals width * 4.
    gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        gl::glGenerateMipmap(GL_TEXTURE_2D);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    tex.width = rgba->w;
    tex.height = rgba->h;
    if (rgba != s) SDL_FreeSurface(rgba);
    return tex;
}

const GlTexture& PictureCache::Get(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    std::string error;
    SDL_Surface* s = LoadSurface(dir_ + "/" + path, fonts_, error);
    GlTexture tex;
    if (!s) {
        Log::Error("PictureCache : cannot draw the picture " + path + ": " + error);
    } else {
        // Straight alpha from the rasteriser; premultiply so filtering does not darken edges.
        auto* p = static_cast<unsigned char*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            unsigned char* row = p + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                unsigned char* px = row + x * 4;
                const unsigned a = px[3];
                px[0] = static_cast<unsigned char>(px[0] * a / 255);
                px[1] = static_cast<unsigned char>(px[1] * a / 255);
                px[2] = static_cast<unsigned char>(px[2] * a / 255);
            }
        }
        tex = Upload(s, true, true);
        SDL_FreeSurface(s);
    }
    return cache_.emplace(path, tex).first->second;
}
