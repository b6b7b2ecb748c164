#pragma once
// The browser build's front end: WebGL 2 through the shared GL renderer, text drawn with the
// page's Canvas 2D, pictures decoded by the page, Web Audio, html5 input events. Code under
// platform/web is the only code that calls browser APIs; this header does not, so the app can
// hold one.
#include <functional>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/objects/Math.h"

class Engine;

// Creates the WebGL 2 context on the page's canvas (Module.canvas). Null with a one-line reason.
std::unique_ptr<Backend> CreateWebBackend(Engine& engine, std::string& error);

// What the page may ask the game (window.fiverooms.query(kind, arg)); answered by the app.
using BrowserQuery = std::function<std::string(const std::string& kind, const std::string& arg)>;
void SetBrowserQuery(BrowserQuery query);
// A play script has ended: window.fiverooms.scriptResult becomes {exitCode, message}.
void SetBrowserScriptResult(int exitCode, const std::string& message);
// Canvas pixels (the engine's screen) to CSS pixels from the canvas' top-left corner.
Vec2 CanvasToCssPixels(Vec2 p);

// Calls frame() once a display frame from the browser's main loop (none while the tab is
// hidden) until it returns false. Returns at once; the page's event loop runs the frames.
void RunBrowserLoop(std::function<bool()> frame);
// For a play script: the frames run as fast as they can, the browser getting a turn (and the
// canvas a new picture) only now and then. Frames go through the backend's Pace as usual.
void SetBrowserFastForward(bool on);
