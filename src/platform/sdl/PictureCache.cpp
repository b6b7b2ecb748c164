#include "platform/sdl/PictureCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/FontLibrary.h"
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
            if (!inFlight_.count(p) && !done_.count(p)) {
                queue_.push_back(p);
                inFlight_[p] = true;
            }
    }
    // Two workers keep ahead of the first frames; each more costs a thread's arena and stack
    // for little gain.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned want = std::clamp(cores - 1, 1u, 2u);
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

bool PictureCache::Load(const std::string& path, RgbaImage& out, std::string& error) {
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
    if (!s) {
        error = raster.error;
        return false;
    }
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * s->w * 4],
                    static_cast<const unsigned char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return true;
}
