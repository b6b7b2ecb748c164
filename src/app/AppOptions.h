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
    bool windowGiven = false;  // --window: that size, not the saved or fitted one
    bool fullscreen = false;
    std::optional<std::string> font;
    std::optional<std::string> assets;
    std::vector<std::string> sceneDirs;
    std::optional<std::string> seedPrefs;  // tests: start from a copy of this store
    bool version = false;
    bool help = false;
};

// Parses the arguments after the program name (getopt_long rules: --opt VALUE, --opt=VALUE,
// unique abbreviations, -- ends the options). On a bad option or value returns nullopt and
// sets error to a one-line message.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
// The --help text, naming the save file and the window placement file this run would use.
std::string AppUsage(const std::string& savePath, const std::string& windowPath);
