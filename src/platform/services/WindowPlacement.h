#pragma once
// Where the window was and how large, kept between runs in a small file of its own beside the
// save file (the save file holds the game's progress only). Also the rule that fits a window
// into a display's usable area in the game's portrait shape.
#include <optional>
#include <string>

struct WindowPlacement {
    int width = 540, height = 960;  // the window's inner size, in window coordinates
    std::optional<int> x, y;        // its top-left corner on the desktop; none: centred
    bool fullscreen = false;
    // The last run drew with a software rasteriser: the next one asks for no multisampled window,
    // which that rasteriser would only refuse after its whole start (a second start of the driver).
    bool softwareGl = false;

    bool operator==(const WindowPlacement&) const = default;

    // The file beside a save file: window.json in the same folder.
    static std::string PathBeside(const std::string& savePath);
    // Nullopt when the file is absent; nullopt and a reason when it cannot be read or holds
    // nonsense (the caller falls back to a fitted window).
    static std::optional<WindowPlacement> Load(const std::string& path, std::string& error);
    // Durable as the save file is (WriteFileDurably); false with a reason when it cannot be written.
    bool Save(const std::string& path, std::string& error) const;
    // Saves unless the file already holds this placement: a durable write waits for the disk,
    // and most runs end where they began.
    bool SaveIfChanged(const std::string& path, std::string& error) const;
};

struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The largest size of the game's 9:16 shape, at most width x height, that fits into the area
// together with the window frame (frameTop: title bar, frameOther: the other three sides).
// Never larger than asked, never below a 9x16 minimum.
void FitPortrait(int& width, int& height, const ScreenArea& usable, int frameTop, int frameOther);
// True when the window's title bar would be on the area, so the player can grab it.
bool TitleBarReachable(int x, int y, int width, const ScreenArea& usable, int frameTop);
