#pragma once
// A front end: the window, rendering, sound and input of a build, or nothing at all headless.
#include <string>

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    // Moves window and input events into the engine's input queue; false once the window closed.
    virtual bool PollEvents(Engine& engine) = 0;
    virtual void Render(Engine& engine) = 0;
    // Saves the last drawn frame; false with a reason when it cannot.
    virtual bool Screenshot(Engine& engine, const std::string& pngPath, std::string& error) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual bool headless() const = 0;
    // Seconds on a monotonic clock.
    virtual double Now() const = 0;
    // Waits for the next frame (vsync or a frame cap); nothing headless.
    virtual void Pace() {}
};

class HeadlessBackend : public Backend {
public:
    bool PollEvents(Engine&) override { return true; }
    void Render(Engine&) override {}
    bool Screenshot(Engine&, const std::string&, std::string& error) override {
        error = "headless: no picture";
        return true;
    }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    bool headless() const override { return true; }
    double Now() const override;
    std::string clipboard;
};
