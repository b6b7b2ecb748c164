/*
 * Turns the command line into an AppOptions value or a single error message, and holds the help
 * text. ParseAppOptions feeds getopt_long a writable copy of the arguments together with the
 * kOptions table; the OptionId that comes back selects the case that checks the value and stores
 * it. The first problem ends the parse with nullopt, and combinations of options are judged once
 * the loop is over. A new option needs an OptionId, a row in kOptions, a case in the switch and a
 * line in AppUsage.
 */
#include "app/AppOptions.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>

std::string AppUsage(const std::string& savePath, const std::string& windowPath) {
    return "Usage: fiverooms [OPTION]...\n"
           "A room-escape game: get out of a locked five-room apartment.\n"
           "\n"
           "Options (a value may follow as --opt VALUE or --opt=VALUE; -- ends the options):\n"
           "  --fullscreen        start in fullscreen (F11 switches at any time)\n"
           "  --window=WxH        window size in pixels, 64..16384 each (default: the saved size, else\n"
           "                      as large as the screen allows in portrait 9:16)\n"
           "  --font=PATH         Japanese font file to draw the texts with (default: fontconfig's\n"
           "                      choice for Japanese)\n"
           "  --prefs=PATH        the save file (default shown below)\n"
           "  --reset             start with an empty save file: a new game, volumes at their defaults\n"
           "  --scene=NAME        start in another scene than the splash scene (Menu, Game, Result)\n"
           "  --assets=DIR        where the game's data is (default: the installed copy, else the\n"
           "                      source tree the binary was built from)\n"
           "  --headless          no window and no sound; the same game logic and hit testing\n"
           "  --script=FILE       run a play script; exit 0 when every expectation in it held\n"
           "  --autoplay          play the shipped walkthrough in the window, on a scratch save\n"
           "  --fixed-dt=S        frame step in seconds for headless runs and scripts (default 1/60)\n"
           "  --scene-dir=DIR     look for scene files in DIR first (test fixtures; may be repeated)\n"
           "  --seed-prefs=FILE   start from a copy of FILE as the save file (tests)\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Keys:\n"
           "  Left, Right         the Left and Right buttons: turn to the next view\n"
           "  Down, Backspace     the Back button: step back from a close-up\n"
           "  1 .. 9              select the item in that slot of the item box\n"
           "  Escape              close the open panel, else open the menu; on the title: quit\n"
           "  Up, Down, Tab       move the focus between the buttons of an open panel\n"
           "  Enter, Space        press the focused button of an open panel\n"
           "  H (hold)            outline every place that can be tapped in this view\n"
           "  F11                 fullscreen on or off\n"
           "\n"
           "Files:\n"
           "  save file           " +
           savePath +
           "\n"
           "  window placement    " +
           windowPath +
           "\n"
           "\n"
           "Environment:\n"
           "  XDG_DATA_HOME       folder of the save file (an absolute path; default ~/.local/share)\n"
           "  HOME                used when XDG_DATA_HOME is unset\n"
           "  DISPLAY, WAYLAND_DISPLAY  the desktop to open the window on\n"
           "  SDL_VIDEODRIVER, SDL_AUDIODRIVER  force an SDL video or audio driver\n"
           "  FIVEROOMS_QUIET_LOG set: the game's log is not echoed to stderr\n";
}

namespace {

// Long options start at 1000, above every character code, so an id cannot be mistaken for a short
// option or for the '?' and ':' that getopt_long returns. kHelp is the letter itself, so -h and
// --help reach the same case.
enum OptionId {
    kHeadless = 1000,
    kScript,
    kAutoplay,
    kScene,
    kPrefs,
    kReset,
    kFixedDt,
    kWindow,
    kFullscreen,
    kFont,
    kAssets,
    kSceneDir,
    kSeedPrefs,
    kVersion,
    kHelp = 'h',
};

// With a null flag pointer getopt_long returns the row's id instead of storing it. The row of
// zeros ends the table both for getopt_long and for the loop in NameOf, so it must stay last.
const option kOptions[] = {
    {"headless", no_argument, nullptr, kHeadless},
    {"script", required_argument, nullptr, kScript},
    {"autoplay", no_argument, nullptr, kAutoplay},
    {"scene", required_argument, nullptr, kScene},
    {"prefs", required_argument, nullptr, kPrefs},
    {"reset", no_argument, nullptr, kReset},
    {"fixed-dt", required_argument, nullptr, kFixedDt},
    {"window", required_argument, nullptr, kWindow},
    {"fullscreen", no_argument, nullptr, kFullscreen},
    {"font", required_argument, nullptr, kFont},
    {"assets", required_argument, nullptr, kAssets},
    {"scene-dir", required_argument, nullptr, kSceneDir},
    {"seed-prefs", required_argument, nullptr, kSeedPrefs},
    {"version", no_argument, nullptr, kVersion},
    {"help", no_argument, nullptr, kHelp},
    {nullptr, 0, nullptr, 0},
};

// A value as the error line shows it: control characters (an escape sequence, a line break)
// written as \xNN, so that what was typed cannot move the cursor or recolour the terminal.
std::string Shown(const std::string& v) {
    std::string out;
    // Unsigned, so that bytes from 0x80 up do not turn negative and pass for control characters;
    // the bytes of UTF-8 text go through unchanged.
    for (const unsigned char c : v) {
        if (c < 0x20 || c == 0x7f) {
            static const char* hex = "0123456789abcdef";
            out += "\\x";
            // High digit first: the escape byte 0x1b gives 1 and 11, written as \x1b.
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

const char* NameOf(int id) {
    for (const option* o = kOptions; o->name; ++o)
        if (o->val == id) return o->name;
    return "?";
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    // getopt_long wants a writable argv; it only permutes the pointers.
    std::vector<std::string> storage;
    storage.reserve(args.size() + 1);
    storage.push_back("fiverooms");
    // All strings are in place before their addresses are taken below; a later push_back could
    // move them and leave argv dangling.
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(s.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    // The parser keeps its position in globals: start it afresh (0 also re-reads its settings),
    // and report errors ourselves, in one line.
    optind = 0;
    opterr = 0;
    int longIndex = -1;
    for (;;) {
        longIndex = -1;
        // "+": stop at the first argument that is not an option, so it is reported below.
        const int c = getopt_long(argc, argv.data(), "+:h", kOptions, &longIndex);
        // -1 comes at the end of the arguments, at the first one that is not an option, and after
        // "--". The check after the loop tells these apart by comparing optind with argc.
        if (c == -1) break;
        if (c == '?') {
            // optopt holds a short option's letter or a long option's id, hence the limit of 256.
            // The leading dashes are tested as well because --help=1 comes here with optopt 'h'
            // and is shown as typed.
            const char* given = optind > 0 && optind <= argc ? argv[optind - 1] : "?";
            if (optopt && optopt != '?' && optopt < 256 && std::strncmp(given, "--", 2) != 0)
                error = std::string("unknown option '-") + static_cast<char>(optopt) + "' (see --help)";
            else
                error = "unknown option '" + Shown(given) + "' (see --help)";
            return std::nullopt;
        }
        // The colon in the option string makes a missing value arrive as ':' rather than '?', with
        // the option's id in optopt.
        if (c == ':') {
            error = std::string("option --") + NameOf(optopt) + " needs a value";
            return std::nullopt;
        }
        std::string v = optarg ? optarg : "";
        // "--prefs --reset" is a forgotten value, not a save file named "--reset".
        if (optarg && optind >= 1 && optarg == argv[optind - 1] && v.rfind("--", 0) == 0) {
            // The condition compares pointers: optarg is the start of an argument only when the
            // value stood apart. In --prefs=--reset it points past the '=', so that value is
            // accepted.
            error = std::string("option --") + NameOf(c) + " needs a value";
            return std::nullopt;
        }
        // When an option is repeated the last value wins, except for --scene-dir, which collects
        // its values in the order given.
        switch (c) {
            case kHeadless:
                o.headless = true;
                break;
            case kScript:
                o.script = v;
                break;
            case kAutoplay:
                o.autoplay = true;
                break;
            case kScene:
                // Checked by hand: building a std::regex costs the start a couple of milliseconds.
                if (v.empty() || !std::all_of(v.begin(), v.end(), [](unsigned char c) {
                        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
                    })) {
                    error = "--scene takes a scene name (letters, digits, _), got '" + Shown(v) + "'";
                    return std::nullopt;
                }
                o.scene = v;
                break;
            case kPrefs:
                o.prefs = v;
                break;
            case kReset:
                o.reset = true;
                break;
            case kFixedDt: {
                char* end = nullptr;
                // strtod sets errno on a range error but never clears it, so an old value would
                // refuse a good number.
                errno = 0;
                const double d = std::strtod(v.c_str(), &end);
                // NaN passes both comparisons, so isfinite has to catch it. The whole value must
                // be one number: 0.02 is accepted, while 1/60 stops at the slash and is refused. 0
                // is outside the range, 1 is inside.
                if (errno || end == v.c_str() || *end || !std::isfinite(d) || d <= 0 || d > 1) {
                    error = "--fixed-dt takes seconds between 0 and 1, got '" + Shown(v) + "'";
                    return std::nullopt;
                }
                o.fixedDt = static_cast<float>(d);
                break;
            }
            case kWindow: {
                std::smatch m;
                // The pattern is tested first, so stoi sees only two to five digits and can
                // neither throw nor overflow. 540x960 passes; 50x960 fits the pattern but is under
                // 64, and 100000x960 has too many digits.
                if (!std::regex_match(v, m, std::regex("([0-9]{2,5})x([0-9]{2,5})")) || std::stoi(m[1]) < 64 ||
                    std::stoi(m[2]) < 64 || std::stoi(m[1]) > 16384 || std::stoi(m[2]) > 16384) {
                    error = "--window takes WIDTHxHEIGHT in pixels (64..16384), got '" + Shown(v) + "'";
                    return std::nullopt;
                }
                o.windowW = std::stoi(m[1]);
                o.windowH = std::stoi(m[2]);
                // Tells --window=540x960 apart from the defaults, which have the same numbers.
                o.windowGiven = true;
                break;
            }
            case kFullscreen:
                o.fullscreen = true;
                break;
            case kFont:
                o.font = v;
                break;
            case kAssets:
                o.assets = v;
                break;
            case kSceneDir:
                o.sceneDirs.push_back(v);
                break;
            case kSeedPrefs:
                o.seedPrefs = v;
                break;
            // Version and help are only noted here; parsing goes on, so a bad option after --help
            // still ends in an error.
            case kVersion:
                o.version = true;
                break;
            case kHelp:
                o.help = true;
                break;
            default:
                error = "unknown option (see --help)";
                return std::nullopt;
        }
    }
    // What is left over here was not taken as an option, for example Menu in "--reset Menu" or
    // anything after "--".
    if (optind < argc) {
        error = std::string("unexpected argument '") + argv[optind] + "' (fiverooms takes options only; see --help)";
        return std::nullopt;
    }
    // The combinations are checked after all arguments are read, so the order in which the options
    // were typed does not matter.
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
