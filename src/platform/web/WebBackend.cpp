/*
 * Connects the engine to a browser page through small JavaScript functions (EM_JS) that exchange
 * strings, numbers and heap pointers with the C++ side. CreateWebBackend prepares the page, then
 * Init makes the WebGL context, the renderer and the sound and registers the event handlers. These
 * find the backend through g_backend and push pointer and key events into the engine's input.
 * RunBrowserLoop drives the frames. Render draws nothing while the tab is hidden or the context is
 * lost; forceDraw_ asks for a full redraw after a change of size, visibility or context.
 */
#include "platform/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <vector>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/gl/GlApi.h"
#include "platform/gl/GlRenderer.h"
#include "platform/input/Input.h"
#include "platform/services/Notice.h"
#include "platform/services/ShareSheet.h"
#include "platform/web/WebAudio.h"

// clang-format off
// Japanese fonts of phones and desktops first, Noto on Linux; the browser picks the first it has.
EM_JS(void, fr_text_font, (int px, int bold), {
    if (!Module.frText) {
        // One canvas serves measuring and drawing alike. It starts at 1x1 and fr_text_line
        // enlarges it when a line needs more room; it never shrinks.
        const c = document.createElement("canvas");
        c.width = c.height = 1;
        Module.frText = { canvas: c, ctx: c.getContext("2d", { willReadFrequently: true }) };
    }
    Module.frText.ctx.font = (bold ? "bold " : "") + px + "px \"Hiragino Sans\", \"Hiragino Kaku Gothic ProN\", " +
        "\"Yu Gothic\", \"Noto Sans CJK JP\", \"Noto Sans JP\", sans-serif";
});
// Measures with whatever font fr_text_font set last, so the font must be chosen first, as
// WebText::Use does.
EM_JS(int, fr_text_width, (const char* text), {
    return Math.ceil(Module.frText.ctx.measureText(UTF8ToString(text)).width);
});
// Ascent and descent of the font (not of the glyphs), so every line of a size is as tall.
EM_JS(void, fr_text_metrics, (int px, int* ascent, int* descent), {
    const m = Module.frText.ctx.measureText("あ");
    const a = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : px * 0.88;
    const d = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : px * 0.24;
    setValue(ascent, Math.ceil(a), "i32");
    setValue(descent, Math.ceil(d), "i32");
});
// One line in the colour on transparent ground: straight-alpha RGBA, malloc'ed; 0 for none.
EM_JS(unsigned char*, fr_text_line, (const char* text, int w, int h, int ascent, int r, int g, int b), {
    const t = Module.frText;
    if (t.canvas.width < w || t.canvas.height < h) {
        const font = t.ctx.font;
        t.canvas.width = Math.max(t.canvas.width, w);
        t.canvas.height = Math.max(t.canvas.height, h);
        t.ctx.font = font;  // resizing resets the context's state
    }
    t.ctx.clearRect(0, 0, w, h);
    t.ctx.fillStyle = "rgb(" + r + "," + g + "," + b + ")";
    t.ctx.textBaseline = "alphabetic";
    t.ctx.fillText(UTF8ToString(text), 0, ascent);
    const data = t.ctx.getImageData(0, 0, w, h).data;
    const p = _malloc(data.length);
    HEAPU8.set(data, p);
    return p;
});
// A picture the page decoded (Module.fiveroomsPictures), drawn at its own size: RGBA, malloc'ed.
EM_JS(unsigned char*, fr_picture, (const char* path, int* width, int* height, int* why), {
    const pics = Module.fiveroomsPictures;
    const img = pics && pics.get(UTF8ToString(path));
    if (!img) { setValue(why, 1, "i32"); return 0; }
    const w = img.naturalWidth || img.width, h = img.naturalHeight || img.height;
    if (!w || !h) { setValue(why, 2, "i32"); return 0; }
    try {
        // One scratch canvas is reused for the pictures. The block is guarded because reading
        // pixels throws when the picture comes from another origin without permission; that ends
        // as reason 3. Width and height are written only once the pixels are copied.
        if (!Module.frPicture) Module.frPicture = document.createElement("canvas");
        const c = Module.frPicture;
        c.width = w;
        c.height = h;
        const ctx = c.getContext("2d", { willReadFrequently: true });
        ctx.clearRect(0, 0, w, h);
        ctx.drawImage(img, 0, 0, w, h);
        const data = ctx.getImageData(0, 0, w, h).data;
        const p = _malloc(data.length);
        HEAPU8.set(data, p);
        setValue(width, w, "i32");
        setValue(height, h, "i32");
        return p;
    } catch (e) {
        setValue(why, 3, "i32");
        return 0;
    }
});
EM_JS(double, fr_device_pixel_ratio, (), { return window.devicePixelRatio || 1; });
// The canvas' box on the page (CSS pixels).
EM_JS(void, fr_canvas_rect, (double* out), {
    const r = Module.canvas.getBoundingClientRect();
    setValue(out, r.left, "double");
    setValue(out + 8, r.top, "double");
    setValue(out + 16, r.width, "double");
    setValue(out + 24, r.height, "double");
});
// Assigning a canvas its size clears it even when the number is the same, hence the comparisons.
EM_JS(void, fr_set_canvas_size, (int w, int h), {
    const c = Module.canvas;
    if (c.width !== w) c.width = w;
    if (c.height !== h) c.height = h;
});
EM_JS(void, fr_clipboard, (const char* text), {
    const t = UTF8ToString(text);
    // The older way works without the clipboard permission, within a tap.
    const byHand = function () {
        try {
            // The text area must be in the document to be selected, so it is made transparent
            // instead of hidden. Its fixed position keeps it out of the page's layout.
            const area = document.createElement("textarea");
            area.value = t;
            area.style.position = "fixed";
            area.style.opacity = "0";
            document.body.appendChild(area);
            area.select();
            document.execCommand("copy");
            area.remove();
        } catch (e) {
            console.warn("fiverooms: clipboard:", e);
        }
    };
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(t).catch(byHand);
    else byHand();
});
// The phone's share sheet; where there is none, or the player refuses it, the copy and the
// notice of the window build (through fiverooms_share_fallback).
EM_JS(void, fr_share, (const char* text, const char* link), {
    const t = UTF8ToString(text), u = UTF8ToString(link);
    const fallback = function () { Module.ccall("fiverooms_share_fallback", null, ["string", "string"], [t, u]); };
    if (!navigator.share) { fallback(); return; }
    try {
        // Failure can come in two ways, as a rejected promise or as an exception thrown by the
        // call itself; both lead to the fallback.
        navigator.share({ text: t, url: u }).catch(function (e) {
            // Closing the sheet is a choice, not a failure: nothing more to do then.
            if (!e || e.name !== "AbortError") fallback();
        });
    } catch (e) {
        fallback();
    }
});
// "!canvas" names the page's canvas (Module.canvas) in the html5 calls, whatever its id.
EM_JS(void, fr_target_canvas, (), { specialHTMLTargets["!canvas"] = Module.canvas; });
// Extends an object the page may already have put at window.fiverooms and resets its ready flag,
// title time and script result. Installing it again would therefore wipe what was recorded.
EM_JS(void, fr_glue_install, (), {
    const api = window.fiverooms || {};
    api.ready = false;
    api.firstTitleFrameAt = null;
    api.scriptResult = null;
    api.query = function (kind, arg) {
        return Module.ccall("fiverooms_query", "string", ["string", "string"],
                            [String(kind), arg === undefined || arg === null ? "" : String(arg)]);
    };
    api.stats = function () {
        const s = JSON.parse(Module.ccall("fiverooms_stats", "string", [], []));
        // The heap length is read at each call since the memory may grow. The JavaScript heap size
        // is added only where the browser offers performance.memory.
        s.wasmHeapBytes = HEAP8.length;
        if (performance.memory) s.jsHeapBytes = performance.memory.usedJSHeapSize;
        return s;
    };
    window.fiverooms = api;
});
// Called after each drawn frame, but only the first gets past the flag. The flag is set before the
// page's callback runs, so a callback that throws is logged and not tried again.
EM_JS(void, fr_glue_first_frame, (), {
    if (window.fiverooms.ready) return;
    window.fiverooms.ready = true;
    if (typeof Module.onGameStarted === "function") {
        try { Module.onGameStarted(); } catch (e) { console.error(e); }
    }
});
// The time is in milliseconds since the page began loading, and a later call does not overwrite
// it.
EM_JS(void, fr_glue_title_frame, (), {
    if (window.fiverooms.firstTitleFrameAt === null) window.fiverooms.firstTitleFrameAt = performance.now();
});
EM_JS(int, fr_glue_installed, (), { return window.fiverooms && window.fiverooms.query ? 1 : 0; });
EM_JS(void, fr_glue_script_result, (int code, const char* message), {
    window.fiverooms.scriptResult = { exitCode: code, message: UTF8ToString(message) };
});
// clang-format on

namespace {

// Canvas 2D text measured and drawn line by line; the shared code breaks and stacks the lines.
class WebText : public TextRasterizer {
public:
    int MeasureWidth(const std::string& text, int pixelSize, bool bold) override {
        // Empty text returns before the font is touched, so it costs no call into the page.
        if (text.empty()) return 0;
        Use(pixelSize, bold);
        return fr_text_width(text.c_str());
    }
    int LineSkip(int pixelSize, bool bold) override {
        const Metrics& m = Use(pixelSize, bold);
        return m.ascent + m.descent;
    }
    int Ascent(int pixelSize, bool bold) override { return Use(pixelSize, bold).ascent; }
    RgbaImage RenderLine(const std::string& line, int pixelSize, bool bold, unsigned char r, unsigned char g,
                         unsigned char b) override {
        RgbaImage out;
        if (line.empty()) return out;
        const Metrics& m = Use(pixelSize, bold);
        // At least one pixel each way: getImageData throws on a width or height of zero.
        const int w = std::max(1, fr_text_width(line.c_str()));
        const int h = std::max(1, m.ascent + m.descent);
        unsigned char* p = fr_text_line(line.c_str(), w, h, m.ascent, r, g, b);
        if (!p) return out;
        out.width = w, out.height = h;
        // Four bytes a pixel, multiplied as size_t so that a large picture does not overflow int.
        // The block came from _malloc on the same heap, so it is copied and then released with
        // free.
        out.pixels.assign(p, p + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::free(p);
        return out;
    }

private:
    struct Metrics {
        int ascent = 0, descent = 0;
    };
    // Selects the font in the page's context and returns its metrics, measured once per size and
    // weight. The last font is remembered to spare calls into the page; px_ starts at -1, which no
    // clamped size equals, so the first call always sets it. The returned reference stays valid
    // because adding to a std::map does not move its other entries.
    const Metrics& Use(int px, bool bold) {
        px = std::clamp(px, 1, 1000);
        if (px != px_ || bold != bold_) {
            fr_text_font(px, bold);
            px_ = px, bold_ = bold;
        }
        // Size and weight share one key: 40 regular is 80, 40 bold is 81 and 41 regular is 82.
        auto it = metrics_.find(px * 2 + bold);
        if (it == metrics_.end()) {
            Metrics m;
            fr_text_metrics(px, &m.ascent, &m.descent);
            it = metrics_.emplace(px * 2 + bold, m).first;
        }
        return it->second;
    }
    int px_ = -1;
    bool bold_ = false;
    std::map<int, Metrics> metrics_;
};

class WebPictures : public PictureSource {
public:
    // The page decodes each picture once at its own size.
    bool Load(const std::string& path, RgbaImage& out, std::string& error, int, int) override {
        // The reason is filled in only on failure; width and height only on success.
        int w = 0, h = 0, why = 0;
        unsigned char* p = fr_picture(path.c_str(), &w, &h, &why);
        if (!p) {
            error = why == 1   ? "the page did not load it"
                    : why == 2 ? "the browser could not decode it"
                               : "the browser would not hand out its pixels";
            return false;
        }
        out.width = w, out.height = h;
        out.pixels.assign(p, p + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
        std::free(p);
        return true;
    }
};

class WebShareSheet : public ShareSheet {
public:
    void Share(const std::string& text, const std::string& link) override { fr_share(text.c_str(), link.c_str()); }
};

// Looks up the browser's name for a key; an unknown one returns false and leaves out untouched.
// The name follows Shift and Caps Lock, so the letters are listed in both cases.
bool MapKey(const char* key, Key& out) {
    static const std::pair<const char*, Key> keys[] = {{"Escape", Key::Escape},
                                                       {"ArrowLeft", Key::Left},
                                                       {"ArrowRight", Key::Right},
                                                       {"ArrowUp", Key::Up},
                                                       {"ArrowDown", Key::Down},
                                                       {"a", Key::A},
                                                       {"d", Key::D},
                                                       {"w", Key::W},
                                                       {"s", Key::S},
                                                       {"A", Key::A},
                                                       {"D", Key::D},
                                                       {"W", Key::W},
                                                       {"S", Key::S},
                                                       {"F11", Key::F11}};
    for (const auto& [name, k] : keys)
        if (std::strcmp(key, name) == 0) return out = k, true;
    return false;
}

BrowserQuery& Query() {
    // Created at first use, so SetBrowserQuery works before there is a backend. It stays empty
    // until then, which fiverooms_query checks.
    static BrowserQuery q;
    return q;
}

}  // namespace

// The engine's view of the page. Its state is open to the event handlers and free functions below,
// which are called without an object and reach it through g_backend.
class WebBackend : public Backend {
public:
    // Input does not come from here: the browser's handlers have already pushed it. Checking the
    // size on each call also notices a new pixel ratio that came without a resize event.
    bool PollEvents(Engine& engine) override {
        engine_ = &engine;
        UpdateSize();
        return true;  // a page is never closed from inside
    }
    void Render(Engine& engine) override;
    bool Screenshot(Engine&, const std::string&, std::string&) override {
        // The page takes its own screenshots; a script's screenshot line is passed over as headless.
        return true;
    }
    void SetClipboardText(const std::string& text) override { fr_clipboard(text.c_str()); }
    bool headless() const override { return false; }
    double Now() const override { return emscripten_get_now() / 1000.0; }
    void Pace() override;

    bool Init(Engine& engine, std::string& error);
    void UpdateSize();
    Vec2 ToPixels(double clientX, double clientY) const;
    void Pointer(PointerEvent::Kind kind, Vec2 p) {
        // Events that arrive before an engine is known are dropped.
        if (engine_) engine_->input().Push(PointerEvent{kind, p, 0});
    }

    Engine* engine_ = nullptr;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
    WebText text_;
    WebPictures pictures_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<WebAudio> audio_;
    int width_ = 0, height_ = 0;  // canvas pixels
    double scale_ = 1;            // canvas pixels per CSS pixel
    bool forceDraw_ = true;
    bool contextLost_ = false;
    bool hidden_ = false;
    bool fastForward_ = false;
    // Times in seconds, as Now gives them. A negative lastDraw_ means nothing has been drawn, and
    // a lastPace_ of 0 that there is no earlier frame to measure from.
    double lastDraw_ = -1, lastYield_ = 0, lastPace_ = 0;
    // -1 while no finger is down as the pointer.
    long touchId_ = -1;  // the finger that is the pointer
    Vec2 touchAt_{};
    bool titleSeen_ = false;
    // Frame statistics for the page.
    long long frames_ = 0;
    double frameMsAvg_ = 0;
};

namespace {
WebBackend* g_backend = nullptr;

// Serves down, up and move. Returning true stops the browser's default action, which is done for a
// left press only. Moves and releases are heard on the whole window, so their positions may lie
// outside the canvas.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    WebBackend& b = *g_backend;
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN || type == EMSCRIPTEN_EVENT_MOUSEUP) {
        // Other buttons neither click nor unlock the sound.
        if (e->button != 0) return EM_FALSE;
        if (b.audio_) b.audio_->Unlock();
        b.Pointer(type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                  b.ToPixels(e->clientX, e->clientY));
        return type == EMSCRIPTEN_EVENT_MOUSEDOWN;  // no text selection from a press on the game
    }
    b.Pointer(PointerEvent::Kind::Move, b.ToPixels(e->clientX, e->clientY));
    return EM_FALSE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
    // Notches as SDL reports them (up is positive): ~100 px, 3 lines or one page each.
    const double unit = e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : e->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0;
    // The browser counts downwards as positive, so the sign is turned: 100 pixels down gives -1,
    // three lines up gives 1. A purely sideways scroll gives 0 and is not pushed.
    const float y = static_cast<float>(-e->deltaY / unit);
    WebBackend& b = *g_backend;
    if (y != 0 && b.engine_)
        b.engine_->input().Push(
            PointerEvent{PointerEvent::Kind::Wheel, b.ToPixels(e->mouse.clientX, e->mouse.clientY), y});
    return EM_TRUE;  // the page does not scroll
}

// One finger is the pointer, as SDL turns touches into mouse events; the page's own handling
// (scrolling, zooming, the long-press menu, mouse events made up from touches) is stopped.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    WebBackend& b = *g_backend;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not move or lift in this event.
        if (!t.isChanged) continue;
        const Vec2 p = b.ToPixels(t.clientX, t.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            // While one finger is the pointer, further ones are ignored. They do not take over
            // when it lifts either; only a new touch does.
            if (b.touchId_ >= 0) continue;
            if (b.audio_) b.audio_->Unlock();
            b.touchId_ = t.identifier;
            b.touchAt_ = p;
            // A finger has no hover, so the pointer is first moved to the spot and then pressed
            // there.
            b.Pointer(PointerEvent::Kind::Move, p);
            b.Pointer(PointerEvent::Kind::Down, p);
        } else if (t.identifier == b.touchId_) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                b.touchAt_ = p;
                b.Pointer(PointerEvent::Kind::Move, p);
            } else {
                // A cancelled touch (the system took it) is released nowhere: it clicks nothing.
                b.Pointer(PointerEvent::Kind::Up, type == EMSCRIPTEN_EVENT_TOUCHEND ? p : Vec2{-1e6f, -1e6f});
                b.touchId_ = -1;
            }
        }
    }
    return EM_TRUE;
}

// Repeats of a held key are left out, so the engine sees one press and one release. Keys the table
// does not know return false and keep their effect in the browser.
EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
    WebBackend& b = *g_backend;
    if (b.audio_) b.audio_->Unlock();
    Key k;
    if (e->repeat || !MapKey(e->key, k) || !b.engine_) return EM_FALSE;
    b.engine_->input().PushKey(k, type == EMSCRIPTEN_EVENT_KEYDOWN);
    return k != Key::F11;  // arrows do not scroll the page; F11 stays the browser's
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    WebBackend& b = *g_backend;
    // This flag stops both LoopStep and Render.
    b.hidden_ = e->hidden;
    if (b.audio_) b.audio_->SetPaused(b.hidden_);
    // Render returns early while hidden without clearing this, so the request lasts until the tab
    // is shown and the first picture is complete.
    b.forceDraw_ = true;
    return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    g_backend->UpdateSize();
    return EM_FALSE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
    WebBackend& b = *g_backend;
    // Set first, so Render issues no drawing calls to a context that no longer exists.
    b.contextLost_ = true;
    if (b.renderer_) b.renderer_->ContextLost();
    Log::Info("Browser : the WebGL context was lost; waiting for it to come back");
    return EM_TRUE;  // asks the browser to restore it
}

EM_BOOL OnContextRestored(int, const void*, void*) {
    WebBackend& b = *g_backend;
    // The handle is still the same, but what lived on the graphics card is gone. The renderer is
    // therefore initialised anew, with the context current, before drawing resumes.
    emscripten_webgl_make_context_current(b.context_);
    std::string error;
    // On failure contextLost_ stays true and Render goes on drawing nothing.
    if (!b.renderer_->Init(true, error)) {
        Log::Error("Browser : the restored WebGL context cannot draw: " + error);
        return EM_TRUE;
    }
    b.contextLost_ = false;
    b.forceDraw_ = true;
    Log::Info("Browser : the WebGL context is back");
    return EM_TRUE;
}

}  // namespace

// Turns a position in the browser window into canvas pixels, from the canvas's top left corner
// with y down. If a canvas 1000 pixels wide fills a box of 500 CSS pixels that starts at 20, then
// 120 becomes (120 - 20) * 2 = 200. For a box without size the device's pixel ratio stands in,
// which avoids dividing by zero.
Vec2 WebBackend::ToPixels(double clientX, double clientY) const {
    double r[4] = {0, 0, 1, 1};
    fr_canvas_rect(r);
    const double sx = r[2] > 0 ? width_ / r[2] : scale_, sy = r[3] > 0 ? height_ / r[3] : scale_;
    return {static_cast<float>((clientX - r[0]) * sx), static_cast<float>((clientY - r[1]) * sy)};
}

// Matches the canvas's pixels to its box on the page: 390 CSS pixels at a ratio of 3 give 1170. It
// is called for each poll and each resize, so an unchanged size returns early and costs no redraw.
void WebBackend::UpdateSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size("!canvas", &cssW, &cssH);
    const double dpr = fr_device_pixel_ratio();
    // Drawn at the device's own pixels: sharp text on phones.
    const int w = std::max(1, static_cast<int>(std::lround(cssW * dpr)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * dpr)));
    scale_ = dpr;
    if (w == width_ && h == height_) return;
    width_ = w, height_ = h;
    fr_set_canvas_size(w, h);
    if (engine_) engine_->SetScreenSize(w, h);
    // Changing the size has cleared the canvas.
    forceDraw_ = true;
}

// Failures return before any handler is registered. That order matters, because the handlers use
// g_backend without a check and CreateWebBackend resets it to null when this returns false.
bool WebBackend::Init(Engine& engine, std::string& error) {
    engine_ = &engine;
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    attrs.majorVersion = 2;
    attrs.minorVersion = 0;
    // Without an alpha channel the page behind the canvas cannot show through the picture.
    attrs.alpha = EM_FALSE;
    attrs.depth = EM_TRUE;
    attrs.stencil = EM_FALSE;
    attrs.antialias = EM_FALSE;
    attrs.premultipliedAlpha = EM_TRUE;
    context_ = emscripten_webgl_create_context("!canvas", &attrs);
    // Failure is reported as zero or a negative number.
    if (context_ <= 0) {
        error = "this browser offers no WebGL 2";
        return false;
    }
    emscripten_webgl_make_context_current(context_);
    renderer_ = std::make_unique<GlRenderer>(text_, pictures_);
    if (!renderer_->Init(true, error)) {
        error = "WebGL renderer: " + error;
        return false;
    }
    Log::Info(std::string("Browser : ") + reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER)) + " / " +
              reinterpret_cast<const char*>(gl::glGetString(GL_VERSION)));
    audio_ = std::make_unique<WebAudio>();
    audio_->Open(engine.assetsDir() + "/sounds.json");
    engine.SetAudio(audio_.get());
    engine.SetShare(std::make_unique<WebShareSheet>());

    emscripten_set_mousedown_callback("!canvas", nullptr, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    // Released anywhere: a press that leaves the canvas still ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
    emscripten_set_wheel_callback("!canvas", nullptr, EM_FALSE, OnWheel);
    emscripten_set_touchstart_callback("!canvas", nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback("!canvas", nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback("!canvas", nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback("!canvas", nullptr, EM_FALSE, OnTouch);
    // Keys are taken from the window, since a canvas does not get the keyboard focus by itself.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
    emscripten_set_webglcontextlost_callback("!canvas", nullptr, EM_FALSE, OnContextLost);
    emscripten_set_webglcontextrestored_callback("!canvas", nullptr, EM_FALSE, OnContextRestored);
    // The event reports changes only; a page opened in a background tab has to be asked for its
    // state once.
    EmscriptenVisibilityChangeEvent v{};
    if (emscripten_get_visibility_status(&v) == EMSCRIPTEN_RESULT_SUCCESS) hidden_ = v.hidden;
    // The stored size is still 0x0, so this first call always sizes the canvas and tells the
    // engine.
    UpdateSize();
    return true;
}

// Draws one picture if the page can show it. Leaving early keeps forceDraw_ set, so a wanted
// redraw is postponed and not lost.
void WebBackend::Render(Engine& engine) {
    engine_ = &engine;
    if (contextLost_ || hidden_) return;
    // In fast-forward this limits drawing to about ten pictures a second; the first one is never
    // held back.
    const double now = Now();
    // Fast-forwarding a script: a picture now and then is enough to watch it.
    if (fastForward_ && lastDraw_ >= 0 && now - lastDraw_ < 0.1) return;
    if (renderer_->Draw(engine, width_, height_, forceDraw_ || fastForward_)) {
        lastDraw_ = now;
        // Both calls are repeated for each drawn frame and ignore all but the first. Tunes that
        // were waiting are made in FrameShown, after the page has been told that the game is
        // ready.
        fr_glue_first_frame();
        if (audio_) audio_->FrameShown();
        // The title counts as seen with the first drawn frame of the scene named "Menu".
        if (!titleSeen_ && engine.ActiveSceneName() == "Menu") {
            titleSeen_ = true;
            fr_glue_title_frame();
        }
    }
    forceDraw_ = false;
}

void WebBackend::Pace() {
    // Frames come from the browser's main loop, one a display frame; only a fast-forwarded
    // script gives the browser a turn here, every dozen milliseconds.
    if (!fastForward_) return;
    const double now = Now();
    if (lastPace_ > 0) {
        const double ms = (now - lastPace_) * 1000.0;
        ++frames_;
        // A running average in which a new frame weighs 5 percent: from 10 ms, a frame of 30 ms
        // leads to 9.5 + 1.5 = 11 ms. The first frame is taken as it is.
        frameMsAvg_ = frames_ == 1 ? ms : frameMsAvg_ * 0.95 + ms * 0.05;
    }
    lastPace_ = now;
    if (now - lastYield_ < 0.012) return;
    // Returns to the browser's event loop and resumes here, so the page can show pictures and
    // deliver input during a long script.
    emscripten_sleep(0);
    // Both clocks restart after the pause, so the time the browser took is not counted as part of
    // a frame.
    lastYield_ = lastPace_ = Now();
}

// Returns null with the reason in error when the browser cannot run the game. The page's fiverooms
// object stays installed even then.
std::unique_ptr<Backend> CreateWebBackend(Engine& engine, std::string& error) {
    auto b = std::make_unique<WebBackend>();
    g_backend = b.get();
    // Must come before Init, which names the canvas this way when it makes the context and
    // registers handlers.
    fr_target_canvas();
    fr_glue_install();
    if (!b->Init(engine, error)) {
        g_backend = nullptr;
        return nullptr;
    }
    return b;
}

void SetBrowserQuery(BrowserQuery query) { Query() = std::move(query); }
void SetBrowserScriptResult(int exitCode, const std::string& message) {
    // A result can be reported without a backend, so the object is made if needed. It is not made
    // twice, as that would reset the ready flag.
    if (!fr_glue_installed()) fr_glue_install();
    fr_glue_script_result(exitCode, message.c_str());
}
void SetBrowserFastForward(bool on) {
    // Without a backend the request is dropped, not remembered.
    if (g_backend) g_backend->fastForward_ = on;
}

// Scales the opposite way to ToPixels: on a canvas 1170 pixels wide in a box of 390, x 585 becomes
// 195. The result is counted from the canvas's corner, since the box's place on the page is not
// added. Without a backend the point comes back unchanged.
Vec2 CanvasToCssPixels(Vec2 p) {
    if (!g_backend) return p;
    double r[4] = {0, 0, 1, 1};
    fr_canvas_rect(r);
    const double sx = g_backend->width_ > 0 ? r[2] / g_backend->width_ : 1.0;
    const double sy = g_backend->height_ > 0 ? r[3] / g_backend->height_ : 1.0;
    return {static_cast<float>(p.x * sx), static_cast<float>(p.y * sy)};
}

namespace {
// Kept here because the loop calls it long after RunBrowserLoop has returned.
std::function<bool()> g_frame;

void LoopStep() {
    WebBackend* b = g_backend;
    if (b && b->hidden_) return;  // paused: no frames while the tab is hidden
    const double start = emscripten_get_now();
    const bool more = g_frame();
    if (b) {
        // Measures the work inside the frame, not the wait between two frames.
        const double ms = emscripten_get_now() - start;
        ++b->frames_;
        b->frameMsAvg_ = b->frames_ == 1 ? ms : b->frameMsAvg_ * 0.95 + ms * 0.05;
    }
    // A frame function that returns false ends the loop for good.
    if (!more) emscripten_cancel_main_loop();
}
}  // namespace

void RunBrowserLoop(std::function<bool()> frame) {
    g_frame = std::move(frame);
    // A rate of 0 follows the display's refresh. The last argument makes this call return at once,
    // so the caller carries on while the frames run later.
    emscripten_set_main_loop(LoopStep, 0, EM_FALSE);
}

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* fiverooms_query(const char* kind, const char* arg) {
    // Static, so the returned pointer outlives the call; the page copies the text before a later
    // query overwrites it.
    static std::string answer;
    answer = Query() ? Query()(kind ? kind : "", arg ? arg : "") : std::string();
    return answer.c_str();
}

// Gives the frame figures as JSON, zeros without a backend; the page's stats function parses it
// and adds the heap sizes.
EMSCRIPTEN_KEEPALIVE const char* fiverooms_stats() {
    static std::string answer;
    std::ostringstream o;
    const WebBackend* b = g_backend;
    o << "{\"frames\":" << (b ? b->frames_ : 0) << ",\"frameMsAvg\":" << (b ? b->frameMsAvg_ : 0.0) << "}";
    answer = o.str();
    return answer.c_str();
}

// Called by name from fr_share, so it needs C linkage and must be kept by the linker though no C++
// code calls it.
EMSCRIPTEN_KEEPALIVE void fiverooms_share_fallback(const char* text, const char* link) {
    // As the window build does it: the text and the link on the clipboard, and its notice.
    ClipboardShareSheet fallback;
    fallback.Share(text ? text : "", link ? link : "");
}
}
