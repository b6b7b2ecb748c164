#pragma once
// The window build's front end: an SDL2 window with an OpenGL renderer, the Japanese font,
// sound on SDL's audio device and mouse/touch/keyboard input. Only code under platform/sdl
// includes SDL or GL; this header does not, so the app and tests can hold one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/services/WindowPlacement.h"

class GameObject;
class PictureCache;
struct PictureRequest;

struct SdlOptions {
    int width = 540;  // window size in pixels (ignored when fullscreen)
    int height = 960;
    bool fullscreen = false;
    std::optional<int> x, y;  // top-left corner on the desktop; none: centred on the display
    // Shrink the window (keeping 9:16) until it and its frame fit into the display's usable
    // area, and move it back onto that area when the given corner would hide its title bar.
    bool fitToDisplay = false;
    std::string iconPath;              // a PNG for the task bar and title bar; empty: none
    std::string fontPath;              // empty: the Japanese font fontconfig finds for :lang=ja
    std::string assetsDir = "assets";  // pictures/ and sounds.json are read from here
    // The pictures the first frame draws in a window of the given size (see
    // PictureCache::FirstFramePictures; 0 x 0: its world pictures only): asked for on a worker
    // thread as the window's start begins and again once the size the window will have is
    // known, made on the picture workers while the window and the GL driver start.
    std::function<std::vector<PictureRequest>(int width, int height)> firstPictures;
    // The first scene's objects as its file builds them (before they wake): its static parts are
    // planned and baked from them on a worker while the GL driver starts, so that the first
    // frame only uploads them. Asked for once the first world pictures are on their way.
    std::function<const std::vector<std::unique_ptr<GameObject>>&()> firstObjects;
    bool audio = true;  // false: no sound device is opened (benchmarks, tests)
    bool vsync = true;
    bool preferGles = false;  // try a GLES 3.0 context first (tests of the GLES shaders)
    int samples = 4;          // multisampled edges where a GPU offers them (not software GL); 0: none
    // The last run found a software rasteriser (kept in the window's placement): no multisampled
    // window is tried, since finding that out again means starting the driver twice.
    bool softwareLastRun = false;
    std::string title = "Five Rooms";
};

// Opens the window, the GL context, the font and the sound device. Null with a one-line
// reason when there is no display or no Japanese font; a missing sound device is not an error.
std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions& options, std::string& error);

class SdlBackend : public Backend {
public:
    ~SdlBackend() override;

    // Makes this the engine's backend and audio output and gives it the window's size. Done on
    // the first PollEvents or Render if not called before.
    void Attach(Engine& engine);

    bool PollEvents(Engine& engine) override;
    void Render(Engine& engine) override;
    bool Screenshot(Engine& engine, const std::string& pngPath, std::string& error) override;
    void SetClipboardText(const std::string& text) override;
    bool headless() const override { return false; }
    double Now() const override;
    void Pace() override;

    // How long a frame lasts after stillFrames frames in a row that showed nothing new: the
    // display's frame, or once the scene has sat still for a while the idle one.
    static constexpr int kStillFramesBeforeIdle = 30;
    static constexpr double kIdleInterval = 1.0 / 20;
    static double PaceInterval(int stillFrames, double frameInterval);

    // Draws the current frame and returns its pixels, RGBA, top row first (tests).
    bool ReadPixels(Engine& engine, std::vector<std::uint8_t>& rgba, int& width, int& height);
    // Draws the frame even if unchanged, shows it and waits until the GL driver is done
    // (benchmarks: the software renderer's work is counted in full).
    void DrawAndWait(Engine& engine);
    // Width in pixels of a line of UI text at a pixel size.
    int MeasureText(const std::string& utf8, int pixelSize);
    void SetFullscreen(bool on);
    // For a process about to end without taking its memory apart: stops the picture workers,
    // closes the sound device and hides the window; the GL context, the window and SDL are left
    // to the system (closed here only on a console, where SDL restores the display's mode), with
    // the renderer's, the pictures' and the font's memory. Nothing may draw afterwards.
    void CloseForExit();
    // The window's size and place as the player left them (the windowed ones while fullscreen).
    WindowPlacement Placement() const;
    // What the GL driver reports ("llvmpipe (LLVM 15...)"), and the context kind.
    std::string rendererName() const;
    int windowsMade() const;  // 1, or 2 when a multisampled window had to be made again plain
    // Samples per pixel of the window's framebuffer (0: not multisampled).
    int samples() const;
    bool audioOpen() const;
    // Where the pictures come from (tests: which were made ahead).
    PictureCache& pictures();
    // Size in pixels of the picture given to the window as its icon (_NET_WM_ICON on X11, what
    // the task bar shows); 0 x 0 when it has none.
    int iconWidth() const;
    int iconHeight() const;
    // Draw calls of the last frame drawn, frames drawn and frames skipped as unchanged.
    int lastDrawCalls() const;
    long long framesDrawn() const;
    long long framesSkipped() const;

    struct Impl;

private:
    friend std::unique_ptr<Backend> CreateSdlBackend(const SdlOptions&, std::string&);
    SdlBackend();
    std::unique_ptr<Impl> impl_;
};
