#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"

class Backend;
class Engine;

// The window front end, or null with a one-line reason (no display, no font, not built). The
// window takes the size and place saved in placementPath unless --window gave a size, and fits
// into the display's usable area. The world pictures of firstScene (if given) are made while
// the window opens.
std::unique_ptr<Backend> CreateWindowBackend(Engine& engine, const AppOptions& options,
                                             const std::string& placementPath, std::string& error,
                                             const std::string& firstScene = "");
// Saves the window's size, place and fullscreen state for the next run (nothing headless).
void RememberWindow(Backend* backend, const std::string& placementPath);
