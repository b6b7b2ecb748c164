/*
 * Chooses the window front end at compile time: the web backend wins when both macros are defined,
 * and with neither the factory only sets an error. For SDL, the options start from the command
 * line, may be replaced by a saved placement, and the created backend is attached to the engine
 * before it is returned. The other two functions find the SDL backend again by dynamic_cast, so a
 * null or different backend makes them do nothing.
 */
#include "app/WindowFactory.h"

#include <cstdio>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/services/WindowPlacement.h"

#ifdef FIVEROOMS_HAVE_WINDOW
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlBackend.h"
#endif
#ifdef FIVEROOMS_HAVE_WEB
#include "platform/web/WebBackend.h"
#endif

std::unique_ptr<Backend> CreateWindowBackend(Engine& engine, const AppOptions& o, const std::string& placementPath,
                                             std::string& error, const FirstSceneObjects& firstScene) {
#if defined(FIVEROOMS_HAVE_WEB)
    (void)o;
    (void)placementPath;
    (void)firstScene;
    return CreateWebBackend(engine, error);
#elif defined(FIVEROOMS_HAVE_WINDOW)
    SdlOptions so;
    so.width = o.windowW;
    so.height = o.windowH;
    so.fullscreen = o.fullscreen;
    so.fitToDisplay = true;
    // A size given on the command line skips the whole saved record, including its position and
    // fullscreen state.
    if (!o.windowGiven && !placementPath.empty()) {
        std::string problem;
        // A failed load with a message is printed and the command-line values stay; one without a
        // message passes silently.
        if (auto saved = WindowPlacement::Load(placementPath, problem)) {
            so.width = saved->width;
            so.height = saved->height;
            so.x = saved->x;
            so.y = saved->y;
            // Either source can turn fullscreen on; a saved windowed state does not cancel the
            // option.
            so.fullscreen = so.fullscreen || saved->fullscreen;
            so.softwareLastRun = saved->softwareGl;
        } else if (!problem.empty()) {
            std::fprintf(stderr, "fiverooms: %s\n", problem.c_str());
        }
    }
    so.fontPath = o.font.value_or("");
    so.assetsDir = engine.assetsDir();
    so.iconPath = engine.assetsDir() + "/pictures/icon/fiverooms-128.png";
    if (firstScene) {
        // Captured by value, so the callback keeps its own copy of the function after the caller's
        // argument is gone.
        so.firstPictures = [firstScene](int width, int height) {
            return PictureCache::FirstFramePictures(firstScene(), width, height);
        };
        so.firstObjects = firstScene;
    }
    std::unique_ptr<Backend> backend = CreateSdlBackend(so, error);
    // The cast of a null backend gives null, so a failed creation skips Attach and returns null
    // with the error already set.
    if (auto* sdl = dynamic_cast<SdlBackend*>(backend.get())) sdl->Attach(engine);
    return backend;
#else
    (void)engine;
    (void)o;
    (void)placementPath;
    (void)firstScene;
    error = "this build has no window front end (SDL2 was not found); run with --headless";
    return nullptr;
#endif
}

std::future<void> RememberWindow(Backend* backend, const std::string& placementPath) {
#ifdef FIVEROOMS_HAVE_WINDOW
    auto* sdl = dynamic_cast<SdlBackend*>(backend);
    if (!sdl || placementPath.empty()) return {};
    // The placement is read in the capture, on the calling thread, and the task works only on
    // copies. Destroying the returned future also waits for the write, because it comes from
    // std::async.
    return std::async(std::launch::async, [placement = sdl->Placement(), placementPath] {
        std::string error;
        if (!placement.SaveIfChanged(placementPath, error))
            std::fprintf(stderr, "fiverooms: the window's size and place are not kept: %s\n", error.c_str());
    });
#else
    (void)backend;
    (void)placementPath;
    // This future has no shared state, so a caller must check valid() before waiting on it.
    return {};
#endif
}

void CloseWindowForExit(Backend* backend) {
#ifdef FIVEROOMS_HAVE_WINDOW
    if (auto* sdl = dynamic_cast<SdlBackend*>(backend)) sdl->CloseForExit();
#else
    (void)backend;
#endif
}
