#pragma once
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"

class Backend;
class Engine;
class GameObject;

// The window front end, or null with a one-line reason (no display, no font, not built). The
// window takes the size and place saved in placementPath unless --window gave a size, and fits
// into the display's usable area. The pictures of firstScene's first frame (if given: the
// objects of the prepared first scene, see Engine::PrepareScene; called on another thread, it
// may wait for them) are made while the window opens.
using FirstSceneObjects = std::function<const std::vector<std::unique_ptr<GameObject>>&()>;
std::unique_ptr<Backend> CreateWindowBackend(Engine& engine, const AppOptions& options,
                                             const std::string& placementPath, std::string& error,
                                             const FirstSceneObjects& firstScene = {});
// Saves the window's size, place and fullscreen state for the next run (nothing headless):
// taken from the window now, written (whole or not at all) on another thread, which the returned
// future waits for.
std::future<void> RememberWindow(Backend* backend, const std::string& placementPath);
// For a process about to end without taking its memory apart: closes the sound device and
// hides the window (see SdlBackend::CloseForExit).
void CloseWindowForExit(Backend* backend);
