#pragma once
#include <memory>
#include <string>

#include "app/AppOptions.h"

class Backend;
class Engine;

// The window front end, or null with a one-line reason (no display, no font, not built).
std::unique_ptr<Backend> CreateWindowBackend(Engine& engine, const AppOptions& options, std::string& error);
