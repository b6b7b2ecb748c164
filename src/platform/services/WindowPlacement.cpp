/*
 * Keeps the window's placement as a small JSON object and works out sizes and positions that suit
 * a display. Load accepts a file only if its size and flags are valid, and SaveIfChanged compares
 * with what Load returns before it turns to Save. The two free functions at the end only calculate
 * from the numbers passed in.
 */
#include "platform/services/WindowPlacement.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/DurableFile.h"

namespace fs = std::filesystem;

namespace {
constexpr int kMaxSide = 16384;
constexpr int kMinSide = 64;
}  // namespace

// "saves/prefs.json" gives "saves/window.json"; a bare "prefs.json" gives "window.json".
std::string WindowPlacement::PathBeside(const std::string& savePath) {
    const fs::path p(savePath);
    return (p.has_parent_path() ? p.parent_path() / "window.json" : fs::path("window.json")).string();
}

std::optional<WindowPlacement> WindowPlacement::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    // Sets out only when the key holds an integer within lo..hi; the range is tested on a long
    // long, before narrowing to int.
    auto integer = [&](const char* key, int lo, int hi, int& out) {
        if (!j.contains(key)) return false;
        const auto& v = j[key];
        if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi) return false;
        out = static_cast<int>(v.get<long long>());
        return true;
    };
    WindowPlacement w;
    if (j.is_discarded() || !j.is_object() || !integer("width", kMinSide, kMaxSide, w.width) ||
        !integer("height", kMinSide, kMaxSide, w.height) ||
        (j.contains("fullscreen") && !j["fullscreen"].is_boolean()) ||
        (j.contains("softwareGl") && !j["softwareGl"].is_boolean())) {
        error = path + ": not a window placement (width and height of " + std::to_string(kMinSide) + ".." +
                std::to_string(kMaxSide) + " expected); using a fitted window";
        return std::nullopt;
    }
    // value() throws on a wrong type, which the boolean checks above rule out; a missing flag
    // reads as false.
    w.fullscreen = j.value("fullscreen", false);
    w.softwareGl = j.value("softwareGl", false);
    // The position is all or nothing: if either coordinate is missing or out of range, both stay
    // unset and the size still counts.
    int x = 0, y = 0;
    // Desktops reach into negative coordinates left of or above the primary display.
    if (integer("x", -kMaxSide * 4, kMaxSide * 4, x) && integer("y", -kMaxSide * 4, kMaxSide * 4, y)) w.x = x, w.y = y;
    return w;
}

bool WindowPlacement::Save(const std::string& path, std::string& error) const {
    nlohmann::json j = {{"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    if (x && y) j["x"] = *x, j["y"] = *y;
    if (softwareGl) j["softwareGl"] = true;
    return WriteFileDurably(path, j.dump(2) + "\n", error);
}

bool WindowPlacement::SaveIfChanged(const std::string& path, std::string& error) const {
    std::string unreadable;  // a damaged file is written over
    if (const auto kept = Load(path, unreadable); kept && *kept == *this) return true;
    return Save(path, error);
}

// Example: 1080x1920 asked on a usable 1920x1040 with frameTop 30 and frameOther 5 leaves room for
// 1910x1005; k = min(212, 62) = 62, giving 558x992.
void FitPortrait(int& width, int& height, const ScreenArea& usable, int frameTop, int frameOther) {
    const int roomW = usable.width - 2 * frameOther;
    const int roomH = usable.height - frameTop - frameOther;
    width = std::max(width, 9);
    height = std::max(height, 16);
    if (roomW <= 0 || roomH <= 0) return;  // no usable area known: leave the size alone
    if (width <= roomW && height <= roomH) return;
    // Keep 9:16 exactly: the largest multiple of 9x16 that fits both ways.
    const int k = std::max(1, std::min(roomW / 9, roomH / 16));
    width = 9 * k;
    height = 16 * k;
}

// Sideways, 64 units of the bar (or all of it, if narrower) must lie on the area. With width 540
// on an area from 0 to 1920, x may run from -476 to 1856.
bool TitleBarReachable(int x, int y, int width, const ScreenArea& usable, int frameTop) {
    const int barTop = y - frameTop;
    const int grab = std::min(width, 64);  // enough of the bar to take hold of
    return barTop >= usable.y && y <= usable.y + usable.height && x + width - grab >= usable.x &&
           x + grab <= usable.x + usable.width;
}
