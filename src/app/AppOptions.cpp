#include "app/AppOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <regex>

const char* AppUsage() {
    return "usage: fiverooms [--headless] [--script FILE] [--autoplay] [--scene NAME] [--prefs PATH] [--reset]\n"
           "                 [--fixed-dt S] [--window WxH] [--fullscreen] [--font PATH] [--assets DIR]\n"
           "                 [--scene-dir DIR] [--seed-prefs FILE] [--version] [--help]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            if (!std::regex_match(v, std::regex("[A-Za-z0-9_]+"))) {
                error = "--scene takes a scene name (letters, digits, _), got '" + v + "'";
                return std::nullopt;
            }
            o.scene = v;
        } else if (a == "--prefs") {
            if (!value(v)) return std::nullopt;
            o.prefs = v;
        } else if (a == "--reset") {
            o.reset = true;
        } else if (a == "--fixed-dt") {
            if (!value(v)) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            const double d = std::strtod(v.c_str(), &end);
            if (errno || end == v.c_str() || *end || !std::isfinite(d) || d <= 0 || d > 1) {
                error = "--fixed-dt takes seconds between 0 and 1, got '" + v + "'";
                return std::nullopt;
            }
            o.fixedDt = static_cast<float>(d);
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            std::smatch m;
            if (!std::regex_match(v, m, std::regex("([0-9]{2,5})x([0-9]{2,5})")) || std::stoi(m[1]) < 64 ||
                std::stoi(m[2]) < 64 || std::stoi(m[1]) > 16384 || std::stoi(m[2]) > 16384) {
                error = "--window takes WIDTHxHEIGHT in pixels (64..16384), got '" + v + "'";
                return std::nullopt;
            }
            o.windowW = std::stoi(m[1]);
            o.windowH = std::stoi(m[2]);
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--font") {
            if (!value(v)) return std::nullopt;
            o.font = v;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assets = v;
        } else if (a == "--scene-dir") {
            if (!value(v)) return std::nullopt;
            o.sceneDirs.push_back(v);
        } else if (a == "--seed-prefs") {
            if (!value(v)) return std::nullopt;
            o.seedPrefs = v;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    if (o.autoplay && o.script) {
        error = "--autoplay plays the shipped walkthrough; it cannot be combined with --script";
        return std::nullopt;
    }
    if (o.autoplay && o.headless) {
        error = "--autoplay shows the walkthrough in the window; use --headless --script FILE instead";
        return std::nullopt;
    }
    return o;
}
