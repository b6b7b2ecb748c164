#include "platform/sdl/PictureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/Log.h"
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
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    for (std::thread& t : workers_) t.join();
    for (auto& [path, r] : done_) SDL_FreeSurface(r.surface);
    for (auto& [path, tex] : cache_)
        if (tex.id && gl::glDeleteTextures) gl::glDeleteTextures(1, &tex.id);
}

std::vector<std::string> PictureCache::ListPictures(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (it->is_regular_file(ec) && (p.extension() == ".svg" || p.extension() == ".png"))
            out.push_back(std::filesystem::relative(p, dir, ec).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void PictureCache::Preload(const std::vector<std::string>& paths) {
    {
        std::lock_guard lock(mutex_);
        for (const std::string& p : paths)
            if (!cache_.count(p) && !inFlight_.count(p)) {
                queue_.push_back(p);
                inFlight_[p] = true;
            }
    }
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned want = std::clamp(cores - 1, 1u, 4u);
    while (workers_.size() < want) workers_.emplace_back([this] { Work(); });
    changed_.notify_all();
}

void PictureCache::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        const std::string path = queue_.front();
        queue_.pop_front();
        lock.unlock();
        Raster r = Rasterize(dir_ + "/" + path);
        lock.lock();
        if (stop_) {
            SDL_FreeSurface(r.surface);
            return;
        }
        done_[path] = std::move(r);
        inFlight_.erase(path);
        changed_.notify_all();
    }
}

PictureCache::Raster PictureCache::Rasterize(const std::string& file) {
    Raster r;
    if (!EndsWith(file, ".svg")) {
        r.surface = ToRgba(IMG_Load(file.c_str()));
        if (!r.surface) r.error = IMG_GetError();
        return r;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = "cannot read the file";
        return r;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    r.doc = SplitSvgText(buffer.str());
    SDL_RWops* rw = SDL_RWFromConstMem(r.doc.markup.data(), static_cast<int>(r.doc.markup.size()));
    r.surface = ToRgba(IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    r.doc.markup.clear();
    if (!r.surface) r.error = IMG_GetError();
    return r;
}

void PictureCache::DrawTexts(Raster& r, FontLibrary& fonts) {
    SDL_Surface* raster = r.surface;
    if (!raster) return;
    const SvgDocument& doc = r.doc;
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
}

SDL_Surface* PictureCache::LoadSurface(const std::string& file, FontLibrary& fonts, std::string& error) {
    Raster r = Rasterize(file);
    if (!r.surface) {
        error = r.error;
        return nullptr;
    }
    DrawTexts(r, fonts);
    return r.surface;
}

GlTexture PictureCache::Upload(SDL_Surface* s, bool repeat, bool mipmaps) {
    GlTexture tex;
    if (!s) return tex;
    SDL_Surface* rgba =
        s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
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
        // Built here with a 2x2 box filter: a software GL driver would first compile shaders
        // for glGenerateMipmap, which costs more than the whole first frame.
        std::vector<unsigned char> level(static_cast<const unsigned char*>(rgba->pixels),
                                         static_cast<const unsigned char*>(rgba->pixels) + rgba->h * rgba->pitch);
        int w = rgba->w, h = rgba->h, pitch = rgba->pitch;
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
        }
        // Bilinear within the nearest level: trilinear costs a software rasteriser twice as much.
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    } else {
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    tex.width = rgba->w;
    tex.height = rgba->h;
    for (int y = 0; y < rgba->h && !tex.translucent; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                tex.translucent = true;
                break;
            }
    }
    if (rgba != s) SDL_FreeSurface(rgba);
    return tex;
}

const GlTexture& PictureCache::Get(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    Raster raster;
    bool found = false;
    {
        std::unique_lock lock(mutex_);
        if (inFlight_.count(path)) {
            // Being rasterised: take it from the front of the queue or wait for its worker.
            if (auto q = std::find(queue_.begin(), queue_.end(), path); q != queue_.end()) {
                queue_.erase(q);
                inFlight_.erase(path);
            } else {
                changed_.wait(lock, [&] { return !inFlight_.count(path); });
            }
        }
        if (auto d = done_.find(path); d != done_.end()) {
            raster = std::move(d->second);
            done_.erase(d);
            found = true;
        }
    }
    if (!found) raster = Rasterize(dir_ + "/" + path);
    DrawTexts(raster, fonts_);
    SDL_Surface* s = raster.surface;
    const std::string& error = raster.error;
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
