/*
 * Turns SVG and PNG files into RGBA pixels, either ahead of time on one or two worker threads or
 * on the thread that calls Load. A preloaded request moves from queue_ through a worker into
 * done_, and its key sits in inFlight_ from queueing until the result is stored. Load moves the
 * result out and notes the key in given_, which stops Preload from making it again. One mutex
 * guards these containers but is not held while rasterising. One condition variable, changed_,
 * serves both idle workers and threads waiting for a result.
 */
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
#include "platform/gl/GlTexture.h"
#include "platform/objects/BoxRenderer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/QuadRenderer.h"
#include "platform/objects/Scene.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/SvgText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {

// The length test comes first because the subtraction would wrap round for a string shorter than
// the suffix. Case matters: ".SVG" does not match ".svg".
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Takes over the surface it is given: the result is either that same surface or a converted copy
// with the original freed. Null passes through, so a loader's result can be handed in unchecked.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

PictureCache::PictureCache(FontLibrary& fonts, std::string picturesDir)
    : fonts_(fonts), dir_(std::move(picturesDir)), rgba_(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {}

PictureCache::~PictureCache() {
    // The workers have to be gone first, since done_ is walked here without the lock. Entries
    // already packed have a null surface, which SDL_FreeSurface ignores.
    StopWorkers();
    for (auto& [path, r] : done_) SDL_FreeSurface(r.surface);
    if (rgba_) SDL_FreeFormat(rgba_);
}

void PictureCache::StopWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    // Joined with the mutex released: a worker coming back from a raster must lock it before it
    // can see stop_ and return.
    for (std::thread& t : workers_) t.join();
    workers_.clear();
}

std::vector<std::string> PictureCache::ListPictures(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error_code overload a missing folder gives an empty list instead of an exception.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        const auto& p = it->path();
        if (it->is_regular_file(ec) && (p.extension() == ".svg" || p.extension() == ".png"))
            out.push_back(std::filesystem::relative(p, dir, ec).generic_string());
    }
    // Directory order is unspecified, so sorting makes the list the same on every run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> PictureCache::WorldPictures(const Scene& scene) {
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    auto note = [&](const Sprite& s) {
        if (!s.empty() && seen.insert(s.path).second) out.push_back(s.path);
    };
    scene.ForEachObject([&](GameObject& o) {
        for (const auto& c : o.components()) {
            if (auto* box = dynamic_cast<const BoxRenderer*>(c.get())) note(box->texture);
            if (auto* quad = dynamic_cast<const QuadRenderer*>(c.get())) note(quad->sprite);
        }
    });
    return out;
}

std::vector<PictureRequest> PictureCache::FirstFramePictures(const std::vector<std::unique_ptr<GameObject>>& roots,
                                                             int screenWidth, int screenHeight) {
    std::vector<PictureRequest> out;
    std::unordered_set<std::string> seen;
    std::vector<const GameObject*> objects;  // file order, parents first
    // A lambda cannot name itself, so it is passed in as its own first argument to recurse.
    auto collect = [&](const auto& self, const GameObject& o) -> void {
        objects.push_back(&o);
        for (const auto& child : o.children()) self(self, *child);
    };
    for (const auto& root : roots) collect(collect, *root);
    auto note = [&](const Sprite& s) {
        if (!s.empty() && seen.insert(s.path).second) out.push_back({s.path, 0, 0});
    };
    // World pictures are listed whether or not their object is active or their component enabled;
    // only the UI part below checks those flags.
    for (const GameObject* o : objects)
        for (const auto& c : o->components()) {
            if (auto* box = dynamic_cast<const BoxRenderer*>(c.get())) note(box->texture);
            if (auto* quad = dynamic_cast<const QuadRenderer*>(c.get())) note(quad->sprite);
        }
    // The canvases the renderer draws, in its order (see UiLayout::Canvases): nothing is in a
    // scene yet, so activity is read from the objects' own flags.
    auto active = [](const GameObject* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    if (screenWidth <= 0 || screenHeight <= 0) return out;
    std::vector<Canvas*> canvases;
    for (const GameObject* o : objects) {
        auto* canvas = o->GetComponent<Canvas>();
        // A canvas with another canvas above it is not listed by itself.
        if (canvas && canvas->enabled && active(o) && !UiLayout::CanvasOf(o->parent())) canvases.push_back(canvas);
    }
    // Stable, so canvases with equal sortingOrder stay in file order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    // Separate from seen and keyed by size too: a picture drawn at 32x32 and at 64x64 is requested
    // twice, and one also used in the world once more at its own size.
    std::unordered_set<std::string> seenUi;
    for (Canvas* canvas : canvases)
        UiLayout::VisitDrawOrder(canvas, [&](GameObject& o) {
            float l, t, w, h;
            if (!UiLayout::ScreenRectOf(&o, screenWidth, screenHeight, l, t, w, h)) return;
            for (const auto& c : o.components()) {
                auto* img = dynamic_cast<const Image*>(c.get());
                if (!img || !c->enabled || img->sprite.empty()) continue;
                // The size the renderer asks for (GlRenderer's UI pass rounds the same way).
                const PictureRequest r{img->sprite.path, static_cast<int>(std::lround(w)),
                                       static_cast<int>(std::lround(h))};
                if (seenUi.insert(Key(r.path, r.width, r.height)).second) out.push_back(r);
            }
        });
    return out;
}

// "items/Axe.svg" at 64x32 becomes the path, the separator \x1f and "64x32"; with neither side
// positive it is the bare path. DropUntakenDrawnSizes relies on the separator to tell the two
// kinds apart.
std::string PictureCache::Key(const std::string& path, int width, int height) {
    if (width <= 0 && height <= 0) return path;
    return path + '\x1f' + std::to_string(width) + 'x' + std::to_string(height);
}

void PictureCache::Preload(const std::vector<std::string>& paths) {
    std::vector<PictureRequest> requests;
    requests.reserve(paths.size());
    for (const std::string& p : paths) requests.push_back({p, 0, 0});
    Preload(requests);
}

void PictureCache::Preload(const std::vector<PictureRequest>& requests) {
    if (requests.empty()) return;
    {
        std::lock_guard lock(mutex_);
        for (const PictureRequest& r : requests) {
            const std::string key = Key(r.path, r.width, r.height);
            // The test is by key, so a picture already taken at one size can still be made ahead
            // at another.
            if (inFlight_.count(key) || done_.count(key) || given_.count(key)) continue;
            queue_.push_back(r);
            inFlight_.insert(key);
            preloaded_.push_back(r.path);
        }
        // Two workers keep ahead of the first frames; each more costs a thread's arena and stack
        // for little gain.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // Leaves a core for the calling thread where it can: 1 or 2 cores give one worker, 3 or
        // more give two. An unknown count, reported as 0, is treated as 1.
        const unsigned want = std::clamp(cores - 1, 1u, 2u);
        while (workers_.size() < want) workers_.emplace_back([this] { Work(); });
    }
    changed_.notify_all();
}

void PictureCache::WaitForWorkers() {
    std::unique_lock lock(mutex_);
    // A key leaves inFlight_ only once its result is stored or Load has taken the request over, so
    // an empty set means nothing is queued or in hand.
    changed_.wait(lock, [&] { return inFlight_.empty(); });
}

int PictureCache::workerRasters() const {
    std::lock_guard lock(mutex_);
    return workerRasters_;
}

// Looks only at finished rasters; one still queued or being made reaches done_ later and is not
// dropped by this call.
void PictureCache::DropUntakenDrawnSizes(const std::vector<PictureRequest>& keep) {
    std::unordered_set<std::string> kept;
    for (const PictureRequest& r : keep) kept.insert(Key(r.path, r.width, r.height));
    std::lock_guard lock(mutex_);
    for (auto it = done_.begin(); it != done_.end();) {
        // A raster at its own size is kept by its path alone; one at a drawn size by path and size.
        if (it->first.find('\x1f') == std::string::npos || kept.count(it->first)) {
            ++it;
            continue;
        }
        SDL_FreeSurface(it->second.surface);
        it = done_.erase(it);
    }
}

int PictureCache::heldRasters() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(done_.size());
}

int PictureCache::callerRasters() const {
    std::lock_guard lock(mutex_);
    return callerRasters_;
}

std::vector<std::string> PictureCache::preloaded() const {
    std::lock_guard lock(mutex_);
    return preloaded_;
}

// Holds the lock except while rasterising and packing, so Load and Preload are not held up by a
// slow picture.
void PictureCache::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        // Copied, not referenced: the entry is popped and the queue may change once the lock is
        // released.
        const PictureRequest request = queue_.front();
        queue_.pop_front();
        lock.unlock();
        Raster r = Rasterize(dir_ + "/" + request.path, request.width, request.height);
        // Ready to upload: the renderer's thread only hands it to GL then. Texts are drawn onto
        // the straight raster when it is taken, so a picture with texts is left as it is.
        if (r.surface && r.doc.texts.empty()) {
            r.image = PackedRgba(r.surface);
            // PackedRgba has freed the surface; a pointer left here would be freed a second time
            // by whoever disposes of the raster.
            r.surface = nullptr;
            PremultiplyAlpha(r.image.pixels.data(), r.image.pixels.size());
            r.image.premultiplied = true;
            LookAtAlpha(r.image);
        }
        lock.lock();
        // The raster is thrown away when stopping. Raster has no destructor that frees its
        // surface, so every path that drops one must do it by hand.
        if (stop_) {
            SDL_FreeSurface(r.surface);
            return;
        }
        const std::string key = Key(request.path, request.width, request.height);
        // A failed raster is stored as well, with its error, so Load can report the reason.
        // Storing it and erasing the key under one lock means a woken waiter finds the result.
        done_[key] = std::move(r);
        inFlight_.erase(key);
        ++workerRasters_;
        // Wakes everyone, because loaders, WaitForWorkers and idle workers share this variable and
        // a single wake-up could reach the wrong one.
        changed_.notify_all();
    }
}

// The larger of the two scales makes the raster cover the box: a 100x50 viewBox in a 200x200 box
// has scales 2 and 4, giving 400x200. The cap then lowers the scale for both sides: in a 4096x4096
// box the result is 2048x1024.
PictureCache::Size PictureCache::SvgRasterSize(float vw, float vh, int dw, int dh) {
    if (vw <= 0 || vh <= 0 || (dw <= 0 && dh <= 0)) return {};
    float s = std::max(static_cast<float>(dw) / vw, static_cast<float>(dh) / vh);
    s = std::min(s, static_cast<float>(kMaxRasterSide) / std::max(vw, vh));
    // Taking off 0.01 before rounding up keeps float error from adding a pixel: 200.001 gives 200,
    // not 201. A very thin side still gets one pixel.
    auto side = [s](float v) { return std::clamp(static_cast<int>(std::ceil(v * s - 0.01f)), 1, kMaxRasterSide); };
    return {side(vw), side(vh)};
}

PictureCache::Raster PictureCache::Rasterize(const std::string& file, int drawnWidth, int drawnHeight) {
    Raster r;
    // Anything but an SVG ignores the drawn size and comes out at the file's own size.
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
    // The stream reads straight from doc.markup without copying it, so the string must stay
    // unchanged until the stream is closed; it is cleared only after that.
    SDL_RWops* rw = SDL_RWFromConstMem(r.doc.markup.data(), static_cast<int>(r.doc.markup.size()));
    const Size size = SvgRasterSize(r.doc.viewWidth, r.doc.viewHeight, drawnWidth, drawnHeight);
    r.surface = ToRgba(size.width > 0 ? IMG_LoadSizedSVG_RW(rw, size.width, size.height) : IMG_LoadSVG_RW(rw));
    SDL_RWclose(rw);
    r.doc.markup.clear();
    if (!r.surface) r.error = IMG_GetError();
    return r;
}

// Maps viewBox units to raster pixels. With a 100x50 viewBox on a 200x100 raster, a
// middle-anchored run at (50, 25) of size 10 is rendered at 20 pixels; if it comes out 40 wide
// with ascent 16, its top left corner is (80, 34).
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
        // run.y is the baseline while SDL places a surface by its top edge, hence the ascent taken
        // off.
        SDL_Rect dst{static_cast<int>(std::lround(x)), static_cast<int>(std::lround((run.y - doc.viewY) * sy)) - ascent,
                     t->w, t->h};
        SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
        // Render takes only a colour, so the fill's opacity is applied to the whole text surface
        // here.
        if (run.fill.a < 1) SDL_SetSurfaceAlphaMod(t, byte(run.fill.a));
        SDL_BlitSurface(t, nullptr, raster, &dst);
        SDL_FreeSurface(t);
    }
}

void PictureCache::Released(const std::string& path) {
    std::lock_guard lock(mutex_);
    given_.erase(path);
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

std::optional<bool> PictureCache::Translucent(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto d = done_.find(path);
    // The bare path is the key of an own-size raster, so one made at a drawn size is not found
    // here.
    if (d == done_.end()) return std::nullopt;
    return d->second.image.translucent;  // none for a picture with texts: they are drawn later
}

// The pixels are in surface until they are packed, then in image.
int PictureCache::Raster::width() const { return surface ? surface->w : image.width; }
int PictureCache::Raster::height() const { return surface ? surface->h : image.height; }

bool PictureCache::Load(const std::string& path, RgbaImage& out, std::string& error, int drawnWidth, int drawnHeight) {
    Raster raster;
    bool found = false;
    {
        std::unique_lock lock(mutex_);
        const bool own = drawnWidth <= 0 && drawnHeight <= 0;
        // The renderer keeps what it takes: neither is made ahead again.
        given_.insert(Key(path, drawnWidth, drawnHeight));
        // One made at this drawn size, else one made at the picture's own size.
        std::vector<std::string> keys = {Key(path, drawnWidth, drawnHeight)};
        if (!own) keys.push_back(path);
        for (const std::string& key : keys) {
            if (inFlight_.count(key)) {
                // Being rasterised: take it from the queue or wait for its worker.
                auto q = std::find_if(queue_.begin(), queue_.end(),
                                      [&](const PictureRequest& r) { return Key(r.path, r.width, r.height) == key; });
                // No worker has begun it, so it is withdrawn and, unless the own-size raster turns
                // up, made on this thread rather than waited for.
                if (q != queue_.end()) {
                    queue_.erase(q);
                    inFlight_.erase(key);
                } else {
                    // Waiting releases the lock so the worker can store its result; the key is
                    // checked again because changed_ also signals other events.
                    changed_.wait(lock, [&] { return !inFlight_.count(key); });
                }
            }
            if (auto d = done_.find(key); d != done_.end()) {
                raster = std::move(d->second);
                // Moving a Raster copies its raw surface pointer, so the entry goes at once and
                // without a free: the local raster now owns the surface.
                done_.erase(d);
                found = true;
                break;
            }
        }
    }
    if (found && raster.width() > 0 && EndsWith(path, ".svg")) {
        // The workers make pictures at their own size; one drawn smaller or larger is made again.
        const Size size = SvgRasterSize(raster.doc.viewWidth, raster.doc.viewHeight, drawnWidth, drawnHeight);
        // An own-size raster of 100x100 wanted at 32x32 is discarded and made again; with no drawn
        // size the computed size is {0, 0} and the raster is kept.
        if (size.width > 0 && (size.width != raster.width() || size.height != raster.height())) {
            SDL_FreeSurface(raster.surface);
            found = false;
        }
    }
    if (!found) {
        // Runs without the lock, which is taken afterwards just for the counter.
        raster = Rasterize(dir_ + "/" + path, drawnWidth, drawnHeight);
        std::lock_guard lock(mutex_);
        ++callerRasters_;
    }
    if (!raster.image.empty()) {
        out = std::move(raster.image);
        return true;
    }
    // Texts are drawn on the calling thread because FontLibrary keeps one font with a current size
    // and style; the workers do not touch it.
    DrawTexts(raster, fonts_);
    if (!raster.surface) {
        error = raster.error;
        return false;
    }
    out = PackedRgba(raster.surface);
    return true;
}
