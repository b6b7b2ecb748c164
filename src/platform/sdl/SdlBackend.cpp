#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <future>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlRenderer.h"
#include "platform/input/Input.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlAudio.h"

struct SdlBackend::Impl {
    SdlOptions options;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool gles = false;
    int samples = 0;
    bool software = false;  // the context's renderer is a software rasteriser
    int windowsMade = 0;    // windows with a context made at start: 2 when multisampling was dropped
    int iconWidth = 0, iconHeight = 0;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<SdlAudio> audio;
    Engine* engine = nullptr;
    bool forceDraw = true;
    double frameInterval = 1.0 / 60.0;
    double lastPace = 0;
    double pixelScaleX = 1, pixelScaleY = 1;  // drawable pixels per window coordinate
    Vec2 pointer{};
    std::string rendererName;
    bool imageInit = false;
    std::string firstFrameScene;  // FIVEROOMS_FIRST_FRAME: report this scene's first frame and quit
    bool quitAfterFirstFrame = false;
    std::string preloadedScene;  // the scene whose world pictures were last handed to the workers
    bool shownOnce = false;      // a first frame is on screen: background work may start
    bool closed = false;         // CloseForExit: only memory is left
    bool vsync = false;          // the driver accepted a swap interval
    bool swapped = false;        // the last Render showed a new frame
    int stillFrames = 0;         // frames in a row that showed nothing new
    long long partsBuilt = 0;    // the renderer's count of static parts built, at the last pace
    WindowPlacement windowed;    // the last size and place outside fullscreen

    void NoteWindowed() {
        if (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
        int x = 0, y = 0;
        SDL_GetWindowSize(window, &windowed.width, &windowed.height);
        SDL_GetWindowPosition(window, &x, &y);
        windowed.x = x, windowed.y = y;
    }

    void UpdateSize() {
        int w = 0, h = 0, ww = 0, wh = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        SDL_GetWindowSize(window, &ww, &wh);
        pixelScaleX = ww > 0 ? static_cast<double>(w) / ww : 1.0;
        pixelScaleY = wh > 0 ? static_cast<double>(h) / wh : 1.0;
        if (engine && w > 0 && h > 0) engine->SetScreenSize(w, h);
        forceDraw = true;
    }
    Vec2 ToPixels(int x, int y) const {
        return {static_cast<float>(x * pixelScaleX), static_cast<float>(y * pixelScaleY)};
    }
};

namespace {

bool MapKey(SDL_Keycode k, Key& out) {
    // The Android back key is escape, as players expect.
    static const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_ESCAPE, Key::Escape},
                                                       {SDLK_AC_BACK, Key::Escape},
                                                       {SDLK_LEFT, Key::Left},
                                                       {SDLK_RIGHT, Key::Right},
                                                       {SDLK_UP, Key::Up},
                                                       {SDLK_DOWN, Key::Down},
                                                       {SDLK_a, Key::A},
                                                       {SDLK_d, Key::D},
                                                       {SDLK_w, Key::W},
                                                       {SDLK_s, Key::S},
                                                       {SDLK_F11, Key::F11},
                                                       {SDLK_BACKSPACE, Key::Backspace},
                                                       {SDLK_RETURN, Key::Enter},
                                                       {SDLK_KP_ENTER, Key::Enter},
                                                       {SDLK_SPACE, Key::Space},
                                                       {SDLK_TAB, Key::Tab},
                                                       {SDLK_h, Key::H}};
    if (k >= SDLK_1 && k <= SDLK_9) return out = static_cast<Key>(static_cast<int>(Key::Alpha1) + (k - SDLK_1)), true;
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return out = static_cast<Key>(static_cast<int>(Key::Alpha1) + (k - SDLK_KP_1)), true;
    for (const auto& [code, key] : keys)
        if (code == k) return out = key, true;
    return false;
}

bool SoftwareRasteriser(const char* renderer) {
    if (!renderer) return false;
    const std::string r = renderer;
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}

// Mesa's switch for its software rasteriser (any value but a false one): the driver will be
// llvmpipe or softpipe, so there is no point in trying a multisampled window first.
bool SoftwareRequested() {
    const char* v = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
    if (!v || !*v) return false;
    for (const char* no : {"0", "n", "no", "f", "false"})
        if (SDL_strcasecmp(v, no) == 0) return false;
    return true;
}

bool CreateEsContext(SDL_Window* window, SDL_GLContext& ctx, bool& gles) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    ctx = SDL_GL_CreateContext(window);
    gles = true;
    return ctx != nullptr;
}

bool CreateContext(SDL_Window* window, SDL_GLContext& ctx, bool& gles, bool preferGles) {
    if (preferGles && CreateEsContext(window, ctx, gles)) return true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    ctx = SDL_GL_CreateContext(window);
    gles = false;
    if (ctx) return true;
    // Phones, some embedded boards and some remote desktops offer only GLES.
    return CreateEsContext(window, ctx, gles);
}

// A title bar and a frame the size most desktops draw; the real ones are known only once the
// window is shown, which is too late to place it.
constexpr int kFrameTop = 40;
constexpr int kFrameOther = 6;

ScreenArea UsableArea(int display) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 && SDL_GetDisplayBounds(display, &r) != 0) return {};
    return {r.x, r.y, r.w, r.h};
}

// Fits the first window into the usable area of the display it is to appear on (task bars and
// panels excluded) and keeps its title bar on that area.
void PlaceOnDisplay(const SdlOptions& o, int& width, int& height, int& x, int& y) {
    int display = 0;
    if (o.x && o.y) {
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect b{};
            const SDL_Point corner{*o.x, *o.y};
            if (SDL_GetDisplayBounds(i, &b) == 0 && SDL_PointInRect(&corner, &b)) display = i;
        }
    }
    const ScreenArea area = UsableArea(display);
    if (area.width <= 0 || area.height <= 0) return;
    FitPortrait(width, height, area, kFrameTop, kFrameOther);
    if (o.x && o.y && TitleBarReachable(*o.x, *o.y, width, area, kFrameTop)) {
        x = *o.x, y = *o.y;
        return;
    }
    x = area.x + std::max(kFrameOther, (area.width - width) / 2);
    y = area.y + kFrameTop + std::max(0, (area.height - kFrameTop - kFrameOther - height) / 2);
}

}  // namespace

SdlBackend::SdlBackend() : impl_(std::make_unique<Impl>()) {}

SdlBackend::~SdlBackend() {
    Impl& m = *impl_;
    if (Engine* e = Engine::TryGet()) {
        if (m.audio && &e->audio() == m.audio.get()) e->SetAudio(nullptr);
        if (e->backend() == this) e->SetBackend(nullptr);
    }
    if (m.closed) {
        // The process is ending: its GL objects, and the rest, are the system's to take back.
        (void)m.renderer.release();
        return;
    }
    if (m.context) SDL_GL_MakeCurrent(m.window, m.context);
    m.renderer.reset();
    m.pictures.reset();
    m.audio.reset();
    m.fonts.reset();
    if (m.context) SDL_GL_DeleteContext(m.context);
    if (m.window) SDL_DestroyWindow(m.window);
    if (TTF_WasInit()) TTF_Quit();
    if (m.imageInit) IMG_Quit();
    SDL_Quit();
}

std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, std::string& error) {
#ifdef __GLIBC__
    // Before any thread starts: glibc gives each thread that allocates (the GL driver's
    // rasteriser threads, the picture and sound workers) an arena of its own, which keeps its
    // freed memory; two are plenty for threads that allocate little.
    mallopt(M_ARENA_MAX, 2);
    // Pictures, textures and the static parts' buffers come and go by the hundred kilobytes.
    // glibc would raise its mmap threshold to the largest block freed and from then on keep
    // blocks that large in the heap, where one freed among live ones stays resident; fixed,
    // each is mapped on its own and given back as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    SdlBackend::Impl& m = *backend->impl_;
    m.options = options;
    // Finding and opening the font and making the first frame's pictures happen on other
    // threads while the window and the GL driver start: together they are most of the start-up
    // time. The main thread takes them only when it needs them (the jobs end before any return).
    m.fonts = std::make_unique<FontLibrary>();
    m.pictures = std::make_unique<PictureCache>(*m.fonts, options.assetsDir + "/pictures");
    m.renderer = std::make_unique<GlRenderer>(*m.fonts, *m.pictures);
    // The first frame's world pictures at once, its UI pictures once the window's size is known
    // (fitted to the display or fullscreen), before the window exists; every later scene hands
    // its world pictures over when it starts (Render).
    auto windowSize = std::make_shared<std::promise<std::pair<int, int>>>();
    const std::shared_future<std::pair<int, int>> size = windowSize->get_future().share();
    std::future<void> firstPictures;
    if (options.firstPictures)
        firstPictures = std::async(std::launch::async, [&m, &options, size] {
            m.pictures->Preload(options.firstPictures(0, 0));
            const auto [w, h] = size.get();
            if (w > 0 && h > 0) m.pictures->Preload(options.firstPictures(w, h));
        });
    // The first scene's static parts are baked beside them. Its threads are made at once: while
    // the driver maps itself in, making one can take milliseconds. A picture not made yet is
    // taken to be opaque (the renderer checks). The renderer takes what is baked when it is
    // ready to draw; no part is begun after that.
    std::atomic<bool> bakeNoMore{false};
    std::future<std::shared_ptr<GlRenderer::StaticBake>> staticBake;
    if (options.firstObjects)
        staticBake = std::async(std::launch::async, [&m, &options, &bakeNoMore, size] {
            BakeWorkers workers(BakeWorkers::DefaultCount());
            const auto& roots = options.firstObjects();
            const auto [w, h] = size.get();
            return GlRenderer::BakeStatic(
                roots, [&m](const std::string& path) { return m.pictures->Translucent(path).value_or(false); }, w, h,
                &bakeNoMore, &workers);
        });
    std::future<std::string> fontOpening = std::async(std::launch::async, [&m, path = options.fontPath] {
        std::string file = path, error;
        int index = 0;
        if (path.empty() && !FontLibrary::Locate(file, index)) file.clear();
        m.fonts->OpenFace(file, index, !path.empty(), error);
        return error;
    });
    const std::shared_future<std::string> fontOpened = fontOpening.share();
    // Then the first frame's UI texts, with the font nobody else uses until the start is over.
    std::future<std::shared_ptr<GlRenderer::FirstTexts>> firstTexts;
    if (options.firstObjects)
        firstTexts = std::async(std::launch::async, [&m, &options, fontOpened, size] {
            const auto& roots = options.firstObjects();
            const auto [w, h] = size.get();
            if (!fontOpened.get().empty()) return std::shared_ptr<GlRenderer::FirstTexts>();
            return GlRenderer::RasterizeFirstTexts(roots, w, h, *m.fonts);
        });
    // A start that fails stops the bake too.
    struct StopBake {
        std::atomic<bool>& flag;
        ~StopBake() { flag = true; }
    } stopBake{bakeNoMore};
    // Told once; a start that fails before the size is known tells the jobs there is none (they
    // end before their futures, declared before it, are destroyed).
    struct SizeOnce {
        std::shared_ptr<std::promise<std::pair<int, int>>> promise;
        bool told = false;
        void Tell(int w, int h) {
            if (!told) promise->set_value({w, h});
            told = true;
        }
        ~SizeOnce() { Tell(0, 0); }
    } sizeOnce{windowSize};

    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // A touch is the pointer: SDL turns touches into mouse events, so fingers are not read twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a Wayland session, probing for one only prints noise before our own message.
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    if ((!requested || !*requested) && (!wayland || !*wayland))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
    const char* noDisplay = "no display: run with --headless, or set DISPLAY / use xvfb-run";
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = noDisplay;
        return nullptr;
    }
    // Without a desktop SDL falls back to its offscreen driver; only take that when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    if ((!requested || !*requested) && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = noDisplay;
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Hidden until everything is ready: a failed start never flashes a window.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    int width = std::max(1, options.width), height = std::max(1, options.height);
    int x = options.x.value_or(SDL_WINDOWPOS_CENTERED), y = options.y.value_or(SDL_WINDOWPOS_CENTERED);
    if (options.fitToDisplay) PlaceOnDisplay(options, width, height, x, y);
    {
        SDL_Rect bounds{};
        if (options.fullscreen && SDL_GetDisplayBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0)
            sizeOnce.Tell(bounds.w, bounds.h);
        else
            sizeOnce.Tell(width, height);
    }
    // Multisampled edges where the driver offers them; a driver that refuses gets a plain window.
    const int wanted = SoftwareRequested() || options.softwareLastRun ? 0 : std::max(0, options.samples);
    for (const int samples : {wanted, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        m.window = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
        if (m.window && CreateContext(m.window, m.context, m.gles, options.preferGles)) {
            ++m.windowsMade;
            // A software rasteriser takes about twice as long per frame multisampled: it gets a
            // plain window, and the frame stays within its budget.
            if (samples == 0 || !gl::Load([](const char* name) { return SDL_GL_GetProcAddress(name); }, nullptr) ||
                !SoftwareRasteriser(reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER))))
                break;
            SDL_GL_DeleteContext(m.context);
            m.context = nullptr;
            SDL_DestroyWindow(m.window);
            m.window = nullptr;
            continue;
        }
        error = std::string(m.window ? "cannot create an OpenGL 3.3 or GLES 3.0 context: " : "cannot open a window: ") +
                SDL_GetError();
        if (m.window) SDL_DestroyWindow(m.window);
        m.window = nullptr;
        if (samples == 0) return nullptr;
    }
    m.NoteWindowed();
    // After NoteWindowed: the windowed size is what a later run restores.
    if (options.fullscreen) SDL_SetWindowFullscreen(m.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!options.iconPath.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconPath.c_str())) {
            SDL_SetWindowIcon(m.window, icon);  // _NET_WM_ICON on X11: the task bar shows the game
            m.iconWidth = icon->w;
            m.iconHeight = icon->h;
            SDL_FreeSurface(icon);
        } else {
            Log::Error(std::string("Window : no icon: ") + IMG_GetError());
        }
    }
    error.clear();
    std::string missing;
    if (!gl::Load([](const char* name) { return SDL_GL_GetProcAddress(name); }, &missing)) {
        error = "the OpenGL driver lacks " + missing;
        return nullptr;
    }
    // What the framebuffer really has, whatever was asked for.
    gl::glGetIntegerv(GL_SAMPLES, &m.samples);
    m.software = SoftwareRasteriser(reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER)));
    m.rendererName = std::string(reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER))) + " / " +
                     reinterpret_cast<const char*>(gl::glGetString(GL_VERSION));
    if (!options.vsync || (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0))
        SDL_GL_SetSwapInterval(0);
    else
        m.vsync = true;
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m.window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        m.frameInterval = 1.0 / mode.refresh_rate;

    m.imageInit = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    if (!m.renderer->Init(m.gles, error)) {
        error = "OpenGL renderer: " + error;
        return nullptr;
    }
    // While the workers finish, the programs are linked one by one.
    auto ready = [](const auto& f) {
        return !f.valid() || f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    while ((!ready(fontOpened) || !ready(firstPictures) || !ready(firstTexts)) && m.renderer->LinkNextProgram()) {
    }
    error = fontOpened.get();
    if (!error.empty()) return nullptr;
    if (firstPictures.valid()) firstPictures.get();
    bakeNoMore = true;
    if (staticBake.valid()) m.renderer->OfferStaticBake(staticBake.get());
    if (firstTexts.valid()) m.renderer->OfferTexts(firstTexts.get());
    // Every program is made from the same source: one that does not link here would leave the
    // game without a picture, which the start says plainly instead.
    if (!m.renderer->programError().empty()) {
        error = "OpenGL renderer: " + m.renderer->programError();
        return nullptr;
    }
    Log::Info("Window : " + m.rendererName + (m.gles ? " (GLES)" : "") +
              (m.samples > 0 ? ", " + std::to_string(m.samples) + "x multisampled" : ""));

    if (const char* s = SDL_getenv("FIVEROOMS_FIRST_FRAME")) m.firstFrameScene = s;
    m.audio = std::make_unique<SdlAudio>();
    if (options.audio) m.audio->Open(options.assetsDir + "/sounds.json");
    SDL_ShowWindow(m.window);
    return backend;
}

void SdlBackend::CloseForExit() {
    Impl& m = *impl_;
    if (m.closed) return;
    m.closed = true;
    if (Engine* e = Engine::TryGet()) {
        if (m.audio && &e->audio() == m.audio.get()) e->SetAudio(nullptr);
        if (e->backend() == this) e->SetBackend(nullptr);
    }
    // The workers use SDL: they end before it does.
    m.pictures->StopWorkers();
    m.audio.reset();
    // On a desktop the system takes the window, the GL context and the display connection back
    // with the process: taking them apart first only costs the driver's own teardown (freeing
    // the compiled shaders, some milliseconds). The window goes out of sight at once. On a
    // console SDL puts the display's mode back as it quits, which nothing else would do.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "kmsdrm") != 0) {
        if (m.window) SDL_HideWindow(m.window);
        return;
    }
    if (m.context) SDL_GL_DeleteContext(m.context);
    if (m.window) SDL_DestroyWindow(m.window);
    m.context = nullptr;
    m.window = nullptr;
    SDL_Quit();
}

void SdlBackend::Attach(Engine& engine) {
    Impl& m = *impl_;
    m.engine = &engine;
    engine.SetBackend(this);
    engine.SetAudio(m.audio.get());
    m.UpdateSize();
}

WindowPlacement SdlBackend::Placement() const {
    const Impl& m = *impl_;
    WindowPlacement p = m.windowed;
    p.fullscreen = (SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    p.softwareGl = m.software;
    return p;
}

void SdlBackend::SetFullscreen(bool on) {
    Impl& m = *impl_;
    if (on) m.NoteWindowed();
    SDL_SetWindowFullscreen(m.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m.UpdateSize();
}

bool SdlBackend::PollEvents(Engine& engine) {
    Impl& m = *impl_;
    if (m.engine != &engine) Attach(engine);
    m.audio->Pump();
    bool open = !m.quitAfterFirstFrame;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    m.UpdateSize();
                    m.NoteWindowed();
                } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
                    m.NoteWindowed();
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    m.forceDraw = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                m.pointer = m.ToPixels(e.button.x, e.button.y);
                engine.input().Push(PointerEvent{
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, m.pointer, 0});
                break;
            case SDL_MOUSEMOTION:
                m.pointer = m.ToPixels(e.motion.x, e.motion.y);
                engine.input().Push(PointerEvent{PointerEvent::Kind::Move, m.pointer, 0});
                break;
            case SDL_MOUSEWHEEL: {
                float y = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
                if (y != 0) engine.input().Push(PointerEvent{PointerEvent::Kind::Wheel, m.pointer, y});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                Key k;
                if (!MapKey(e.key.keysym.sym, k)) break;
                const bool down = e.type == SDL_KEYDOWN;
                if (k == Key::F11 && down)
                    SetFullscreen((SDL_GetWindowFlags(m.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) !=
                                  SDL_WINDOW_FULLSCREEN_DESKTOP);
                engine.input().PushKey(k, down);
                break;
            }
            default:
                break;
        }
    }
    return open;
}

void SdlBackend::Render(Engine& engine) {
    Impl& m = *impl_;
    if (m.engine != &engine) Attach(engine);
    m.swapped = false;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised
    if (engine.ActiveSceneName() != m.preloadedScene) {
        // A new scene: its world pictures and the UI pictures it shows at their drawn size go to
        // the workers now, and the first frame takes each from them (or makes it itself, sharing
        // the work), so the frame is drawn complete, never with a hole. What was made for the
        // last scene's first frame and not taken is let go, unless this one draws it too (the
        // first scene's were made ahead).
        const std::vector<PictureRequest> wanted = PictureCache::FirstFramePictures(engine.Roots(), w, h);
        if (!m.preloadedScene.empty()) m.pictures->DropUntakenDrawnSizes(wanted);
        m.preloadedScene = engine.ActiveSceneName();
        m.pictures->Preload(PictureCache::WorldPictures(engine.scene()));
        m.pictures->Preload(wanted);
    }
    if (m.renderer->Draw(engine, w, h, m.forceDraw)) {
        SDL_GL_SwapWindow(m.window);
        m.renderer->LimitFramesInFlight();
        m.swapped = true;
        if (!m.shownOnce) {
            // The effects are made only now, off the main thread, so the first frame does not
            // share the machine with them.
            m.shownOnce = true;
            m.audio->WarmUp();
        }
        // Start-up timing (scripts/bench-window): the wall clock when a scene first shows.
        if (!m.firstFrameScene.empty() && engine.ActiveSceneName() == m.firstFrameScene) {
            unsigned char px[4];
            gl::glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);  // the frame is really done
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            std::printf("first-frame %s %lld\n", m.firstFrameScene.c_str(),
                        static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
            std::fflush(stdout);
            m.firstFrameScene.clear();
            m.quitAfterFirstFrame = true;
        }
    }
    m.forceDraw = false;
}

double SdlBackend::PaceInterval(int stillFrames, double frameInterval) {
    return stillFrames >= kStillFramesBeforeIdle ? std::max(frameInterval, kIdleInterval) : frameInterval;
}

void SdlBackend::Pace() {
    Impl& m = *impl_;
    // A frame that built (or let go of) a part of the static scene did work the idle frames are
    // there for.
    const long long built =
        m.renderer ? m.renderer->stats().staticPartsBuilt + m.renderer->stats().staticPartsDropped : 0;
    m.stillFrames = m.swapped || built != m.partsBuilt ? 0 : m.stillFrames + 1;
    m.partsBuilt = built;
    // With vsync the swap already waited; otherwise (or for an unchanged frame that was not
    // swapped) sleep out the rest of the display's frame instead of spinning.
    const double now = Now();
    if (m.vsync && m.swapped && now - m.lastPace > m.frameInterval * 0.5) {
        // The swap waited for the display; sleeping on top would miss the next refresh.
        m.lastPace = now;
        return;
    }
    // A scene that has shown nothing new for a while is looked at less often, and any event
    // (a key, the pointer, the window) ends the wait at once.
    const double interval = PaceInterval(m.stillFrames, m.frameInterval);
    const double next = m.lastPace + interval;
    // Whole milliseconds, never a spin: waking up to a millisecond early is made up for by
    // the next deadline, which stays on the display's cadence.
    if (now < next && SDL_WaitEventTimeout(nullptr, static_cast<int>((next - now) * 1000.0)) == 1) {
        m.stillFrames = 0;
        m.lastPace = Now();
        return;
    }
    m.lastPace = std::max(next, Now() - interval);
}

void SdlBackend::DrawAndWait(Engine& engine) {
    Impl& m = *impl_;
    if (m.engine != &engine) Attach(engine);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m.window, &w, &h);
    m.renderer->Draw(engine, w, h, true);
    SDL_GL_SwapWindow(m.window);
    unsigned char px[4];
    gl::glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);  // waits for the frame
}

bool SdlBackend::ReadPixels(Engine& engine, std::vector<std::uint8_t>& rgba, int& width, int& height) {
    Impl& m = *impl_;
    if (m.engine != &engine) Attach(engine);
    SDL_GL_GetDrawableSize(m.window, &width, &height);
    if (width <= 0 || height <= 0) return false;
    m.renderer->Draw(engine, width, height, true);
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    rgba.resize(flipped.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * row,
                    flipped.data() + static_cast<std::size_t>(height - 1 - y) * row, row);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    // The back buffer now holds this frame; show it on the next swap too.
    m.forceDraw = true;
    return gl::glGetError() == GL_NO_ERROR;
}

bool SdlBackend::Screenshot(Engine& engine, const std::string& pngPath, std::string& error) {
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    if (!ReadPixels(engine, pixels, w, h)) {
        error = "cannot read the frame back";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(s, pngPath.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + pngPath + ": " + IMG_GetError();
    SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::SetClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

double SdlBackend::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int SdlBackend::MeasureText(const std::string& utf8, int pixelSize) {
    return impl_->fonts->MeasureWidth(utf8, pixelSize, false);
}
int SdlBackend::samples() const { return impl_->samples; }
int SdlBackend::iconWidth() const { return impl_->iconWidth; }
int SdlBackend::iconHeight() const { return impl_->iconHeight; }

int SdlBackend::windowsMade() const { return impl_->windowsMade; }
std::string SdlBackend::rendererName() const { return impl_->rendererName + (impl_->gles ? " (GLES)" : ""); }
PictureCache& SdlBackend::pictures() { return *impl_->pictures; }
bool SdlBackend::audioOpen() const { return impl_->audio && impl_->audio->deviceOpen(); }
int SdlBackend::lastDrawCalls() const { return impl_->renderer->stats().drawCalls; }
long long SdlBackend::framesDrawn() const { return impl_->renderer->stats().framesDrawn; }
long long SdlBackend::framesSkipped() const { return impl_->renderer->stats().framesSkipped; }
