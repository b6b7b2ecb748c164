#pragma once
// The command line of fiverooms.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    std::optional<std::string> script;
    bool autoplay = false;
    std::string scene;  // empty: the splash scene
    std::optional<std::string> prefs;
    bool reset = false;
    float fixedDt = 1.0f / 60.0f;
    int windowW = 540, windowH = 960;
    bool fullscreen = false;
    std::optional<std::string> font;
    std::optional<std::string> assets;
    std::vector<std::string> sceneDirs;
    std::optional<std::string> seedPrefs;  // tests: start from a copy of this store
    bool version = false;
    bool help = false;
};

// Parses argv; on a bad option or value returns nullopt and sets error to a one-line message.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();
