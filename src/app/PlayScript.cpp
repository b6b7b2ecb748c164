/*
 * Turns a text script into a list of checked commands and runs them against the engine one at a
 * time. Parse splits each line into tokens, finds the matching row of the command table and keeps
 * the arguments only once the row's count and check accept them. Run then calls each row's handler
 * with a Runner, through which the handler pushes input, reads state and reports failure. The game
 * advances only through the frame callback, called by Run once at the start and by handlers after
 * that. The first failed command ends the run with 1, while a game that quits ends it with 0.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// The whole string has to be a finite number: "1.5" passes, while "5s", "" and "inf" give nullopt.
// Refusing NaN and infinity here keeps them out of the handlers' casts and comparisons.
std::optional<double> Number(const std::string& s) {
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end || !std::isfinite(d)) return std::nullopt;
    return d;
}

// The optional keeps "not a boolean" apart from false, so callers must test it before reading the
// value.
std::optional<bool> Bool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

// More frames than any run will see, and still a number a long can hold.
constexpr double kMaxFrames = 1e18;

using Args = std::vector<std::string>;

// What a handler may touch while it runs one command.
struct Runner {
    // The reference members point at what Run was given, so a Runner must not outlive the command
    // it was made for.
    Engine& engine;
    const std::function<void()>& frame;
    // Seconds per frame, the divisor that turns a script's seconds into frame counts.
    float dt;
    const GameQueries& q;
    std::string where;  // "FILE:LINE: "
    std::string& failure;

    // How a command ended: carry on, stop with a failure, or stop because the game quit.
    enum Outcome { Next, Failed, Quit };

    // Returns Failed so that a handler can report and leave in one statement. A message reads like
    // "play.txt:3: expected scene A, got scene B".
    Outcome Fail(const std::string& expected, const std::string& got) {
        failure = where + "expected " + expected + ", got " + got;
        return Failed;
    }
    // Fills in the failure text itself, replacing what was there, so a caller that sees true only
    // has to return.
    bool Stopped() {
        if (engine.fatalError()) {
            failure = where + "the game stopped: a scene could not be loaded";
            for (const auto& e : engine.LoadErrors()) failure += "\n  " + e;
            return true;
        }
        return false;
    }
    // Runs frames until done() holds or count frames have run; Failed/Quit when the game stopped.
    Outcome Frames(long count, const std::function<bool()>& done) {
        // The condition is tested before each frame, so one that already holds runs no frame, and
        // neither does a count of 0.
        for (long i = 0; i < count && !done(); ++i) {
            frame();
            // The fatal error is looked at before the quit request, so a frame that raises both
            // counts as a failure.
            if (Stopped()) return Failed;
            if (engine.quitRequested()) return Quit;
        }
        // Also reached when the count ran out before done() held, so a caller that cares must test
        // its condition again, as UntilScene does.
        return Next;
    }
    // The whole tap is queued before a single frame runs, with the move first so the pointer is at
    // p before it goes down. What that frame did to the game is not examined here; Run does so
    // once the handler returns.
    Outcome Press(Vec2 p) {
        engine.input().Push({PointerEvent::Kind::Move, p});
        engine.input().Push({PointerEvent::Kind::Down, p});
        engine.input().Push({PointerEvent::Kind::Up, p});
        frame();
        return Next;
    }
};

using Outcome = Runner::Outcome;

}  // namespace

// One row per command: its arguments, their check (an error message, "" when they are fine) and
// what running it does. Parsing checks only what the row says, so a handler may rely on it.
struct CommandSpec {
    // Must equal the name Parse builds, which for expect and until is two words joined by one
    // space.
    const char* name;
    // Counted without the words of the name.
    int minArgs, maxArgs;
    bool restIsText;  // the last argument takes the rest of the line
    // Called after the arguments are counted, so it may index up to minArgs - 1 without testing
    // the size; an optional argument beyond that needs a test.
    std::string (*check)(const Args&);
    Outcome (*run)(const Args&, Runner&);
};

namespace {

std::string NoCheck(const Args&) { return {}; }

std::string BoolSecond(const std::string& name, const Args& a) {
    return Bool(a[1]) ? "" : "'" + name + "' takes true or false, got '" + a[1] + "'";
}

// Finds where the object's box collider appears on screen and sends a pointer tap to that pixel.
// The object itself is never called, so what receives the tap is decided by the input handling.
Outcome Tap(const Args& a, Runner& r) {
    GameObject* o = r.engine.Find(a[0]);
    if (!o) return r.Fail(a[0] + " to exist", "no such object");
    auto* col = o->GetComponent<BoxCollider>();
    if (!col) return r.Fail(a[0] + " to have a box collider", "none");
    Camera* cam = r.engine.MainCamera();
    if (!cam) return r.Fail("a camera", "none in scene " + r.engine.ActiveSceneName());
    auto p = cam->WorldToScreenPoint(col->WorldCenter());
    // With no projected point, or one outside the viewport, there is no pixel to tap, so the
    // command fails instead of tapping somewhere else.
    if (!p || !cam->InViewport(*p)) return r.Fail(a[0] + " on screen", "off screen");
    return r.Press(*p);
}

// The counterpart of Tap for widgets, which takes the position from the layout rectangle. A widget
// at left 100, top 50, 40 wide and 20 high is pressed at (120, 60).
Outcome Click(const Args& a, Runner& r) {
    GameObject* o = r.engine.Find(a[0]);
    if (!o) return r.Fail(a[0] + " to exist", "no such object");
    if (!o->activeInHierarchy()) return r.Fail(a[0] + " active to click it", "inactive");
    float l, t, w, h;
    if (!UiLayout::ScreenRectOf(o, l, t, w, h)) return r.Fail(a[0] + " to be a UI widget", "no canvas above it");
    return r.Press({l + w * 0.5f, t + h * 0.5f});
}

Outcome TapAt(const Args& a, Runner& r) {
    // The row's check has already accepted both numbers, so they are dereferenced without a test.
    // The same holds for the other handlers that use *Number, *Bool or *KeyNamed.
    return r.Press({static_cast<float>(*Number(a[0])), static_cast<float>(*Number(a[1]))});
}

// The keys a script can press, by the names players know them by.
std::optional<Key> KeyNamed(const std::string& name) {
    static const std::pair<const char*, Key> keys[] = {
        {"escape", Key::Escape},
        {"left", Key::Left},
        {"right", Key::Right},
        {"up", Key::Up},
        {"down", Key::Down},
        {"tab", Key::Tab},
        {"backspace", Key::Backspace},
        {"enter", Key::Enter},
        {"space", Key::Space},
        {"h", Key::H},
        {"f11", Key::F11},
        {"1", Key::Alpha1},
        {"2", Key::Alpha2},
        {"3", Key::Alpha3},
        {"4", Key::Alpha4},
        {"5", Key::Alpha5},
        {"6", Key::Alpha6},
        {"7", Key::Alpha7},
        {"8", Key::Alpha8},
        {"9", Key::Alpha9},
    };
    for (const auto& [n, k] : keys)
        if (name == n) return k;
    return std::nullopt;
}

// The names are spelled out again in the message, so a key added to the table in KeyNamed has to
// be added here too.
std::string KeyCheck(const std::string& command, const Args& a) {
    return KeyNamed(a[0]) ? ""
                          : "'" + command +
                                "' takes a key (escape, left, right, up, down, tab, backspace, enter, "
                                "space, h, f11, 1..9), got '" +
                                a[0] + "'";
}

// A press and release one frame apart, as a quick tap of the key.
Outcome KeyPress(const Args& a, Runner& r) {
    const Key k = *KeyNamed(a[0]);
    r.engine.input().PushKey(k, true);
    r.frame();
    // The release is only queued; whichever frame runs next, usually one from a later command,
    // delivers it.
    r.engine.input().PushKey(k, false);
    return Outcome::Next;
}

// Holds a key down across the commands that follow (the hotspot reveal), or lets it go.
Outcome KeyHold(const Args& a, Runner& r, bool down) {
    // Nothing lets the key go on its own, so a script that holds a key has to release it by the
    // same name. The frame that follows lets the game see the change before the next command.
    r.engine.input().PushKey(*KeyNamed(a[0]), down);
    r.frame();
    return Outcome::Next;
}

// Sets the value on the component directly instead of moving the pointer, so a panel covering the
// slider does not stop it. An inactive slider is refused.
Outcome Slide(const Args& a, Runner& r) {
    GameObject* o = r.engine.Find(a[0]);
    Slider* s = o ? o->GetComponent<Slider>() : nullptr;
    if (!s) return r.Fail(a[0] + " to be a slider", o ? "no Slider on it" : "no such object");
    if (!o->activeInHierarchy()) return r.Fail(a[0] + " active to drag it", "inactive");
    s->SetValue(static_cast<float>(*Number(a[1])));
    r.frame();
    return Outcome::Next;
}

// Converting a count beyond long's range is undefined (it came out negative: no frames).
long FrameCount(double n) { return static_cast<long>(std::min(n, kMaxFrames)); }

Outcome Wait(const Args& a, Runner& r) {
    // Rounds up to whole frames: 1.1 s at a dt of 0.25 is 4.4, so 5 frames run. The small
    // subtraction absorbs rounding in the division: with dt 0.02f, a wait of 0.02 gives slightly
    // more than 1 and would otherwise take two frames.
    return r.Frames(FrameCount(std::ceil(*Number(a[0]) / r.dt - 1e-6)), [] { return false; });
}

Outcome FramesCmd(const Args& a, Runner& r) {
    // A fraction is cut off, so 2.9 runs 2 frames.
    return r.Frames(FrameCount(*Number(a[0])), [] { return false; });
}

Outcome UntilScene(const Args& a, Runner& r) {
    // The timeout is in game time, not real time: the default 10 s at a dt of 0.25 allows 40
    // frames.
    const double timeout = a.size() > 1 ? *Number(a[1]) : 10.0;
    const Outcome o =
        r.Frames(FrameCount(std::ceil(timeout / r.dt)), [&] { return r.engine.ActiveSceneName() == a[0]; });
    if (o != Outcome::Next) return o;
    // One more frame, so the new scene's start steps have run.
    if (r.engine.ActiveSceneName() == a[0]) r.frame();
    // Covers the timeout, and also the case where the extra frame above has already moved on to
    // another scene.
    if (r.engine.ActiveSceneName() != a[0])
        return r.Fail("scene " + a[0] + " within " + (a.size() > 1 ? a[1] : std::string("10")) + " s",
                      "scene " + r.engine.ActiveSceneName());
    return Outcome::Next;
}

Outcome ExpectCamera(const Args& a, Runner& r) {
    // A missing query and a query without an answer both end as nullopt and fail the same way.
    auto pos = r.q.cameraPosition ? r.q.cameraPosition() : std::nullopt;
    if (!pos) return r.Fail("camera " + a[0], "no camera manager");
    if (*pos != a[0]) return r.Fail("camera " + a[0], *pos);
    return Outcome::Next;
}

Outcome ExpectScene(const Args& a, Runner& r) {
    if (r.engine.ActiveSceneName() != a[0]) return r.Fail("scene " + a[0], r.engine.ActiveSceneName());
    return Outcome::Next;
}

Outcome ExpectActive(const Args& a, Runner& r) {
    GameObject* o = r.engine.Find(a[0]);
    // A missing object fails even when false is expected; a script that wants it gone uses "expect
    // exists" instead.
    if (!o) return r.Fail(a[0] + " active " + a[1], "no such object");
    if (o->activeInHierarchy() != *Bool(a[1]))
        return r.Fail(a[0] + " active " + a[1], o->activeInHierarchy() ? "true" : "false");
    return Outcome::Next;
}

Outcome ExpectExists(const Args& a, Runner& r) {
    const bool has = r.engine.Find(a[0]) != nullptr;
    if (has != *Bool(a[1])) return r.Fail(a[0] + " exists " + a[1], has ? "true" : "false");
    return Outcome::Next;
}

Outcome ExpectInteractable(const Args& a, Runner& r) {
    GameObject* o = r.engine.Find(a[0]);
    auto* b = o ? o->GetComponent<Button>() : nullptr;
    if (!b) return r.Fail(a[0] + " to be a button", o ? "no Button on it" : "no such object");
    // Reads only the button's own flag, so a hidden or covered button can still pass as
    // interactable.
    if (b->interactable != *Bool(a[1]))
        return r.Fail(a[0] + " interactable " + a[1], b->interactable ? "true" : "false");
    return Outcome::Next;
}

Outcome ExpectSlot(const Args& a, Runner& r) {
    // The row's check has refused negative numbers, so only the upper bound is left to test: with
    // 6 slots, 0 to 5 pass.
    const double index = *Number(a[0]);
    const int count = r.q.slotCount ? r.q.slotCount() : -1;
    if (count < 0) return r.Fail("slot " + a[0] + " " + a[1], "no item box");
    // Compared before the conversion: a huge index would not fit an int.
    if (index >= count) return r.Fail("slot " + a[0] + " " + a[1], "only " + std::to_string(count) + " slots");
    const std::string item = r.q.slotItem(static_cast<int>(index));
    if (item != a[1]) return r.Fail("slot " + a[0] + " " + a[1], item);
    return Outcome::Next;
}

Outcome ExpectSelected(const Args& a, Runner& r) {
    const int count = r.q.slotCount ? r.q.slotCount() : -1;
    if (count < 0) return r.Fail("selected " + a[0], "no item box");
    const int sel = r.q.selectedSlot();
    // A negative index means nothing is selected. The comparison is between texts, so slot 2 is
    // written as "2" in the script.
    const std::string got = sel < 0 ? "none" : std::to_string(sel);
    if (got != a[0]) return r.Fail("selected " + a[0], got);
    return Outcome::Next;
}

Outcome ExpectPref(const Args& a, Runner& r) {
    PreferenceStore& p = r.engine.prefs();
    const std::string& key = a[0];
    // Handled before the conversion below, because "absent" is the one word the row's check lets
    // through that is not a number.
    if (a[1] == "absent") {
        if (p.HasKey(key)) return r.Fail("pref " + key + " absent", "present");
        return Outcome::Next;
    }
    if (!p.HasKey(key)) return r.Fail("pref " + key + " " + a[1], "absent");
    const double want = *Number(a[1]);
    // INT_MIN serves as the "no int here" mark, in which case the value is read as a float.
    const double gotI = p.GetInt(key, std::numeric_limits<int>::min());
    const double got = gotI != std::numeric_limits<int>::min() ? gotI : p.GetFloat(key, NAN);
    // Written as a negated <= so that NaN, the default when no float is found either, fails; a
    // plain > would let it pass. The tolerance covers the difference between a decimal in the
    // script and its stored float.
    if (!(std::fabs(got - want) <= 1e-4)) {
        std::ostringstream g;
        g << got;
        return r.Fail("pref " + key + " " + a[1], g.str());
    }
    return Outcome::Next;
}

Outcome ExpectLog(const Args& a, Runner& r) {
    // Looks at the log as it is now and does not wait, so a line that comes later needs a wait or
    // frames command first.
    if (!Log::Contains(a[0])) return r.Fail("a log line containing '" + a[0] + "'", "none");
    return Outcome::Next;
}

Outcome ExpectText(const Args& a, Runner& r) {
    GameObject* o = r.engine.Find(a[0]);
    auto* t = o ? o->GetComponent<Text>() : nullptr;
    if (!t) return r.Fail(a[0] + " to be a text", o ? "no Text on it" : "no such object");
    // The whole text has to match; a line break in it is written as \n in the script and converted
    // while parsing.
    if (t->text != a[1]) return r.Fail("text '" + a[1] + "'", "'" + t->text + "'");
    return Outcome::Next;
}

Outcome Screenshot(const Args& a, Runner& r) {
    // With no backend or a headless one the command passes without writing an image, so the same
    // script can run without a window.
    if (Backend* b = r.engine.backend(); b && !b->headless()) {
        std::string err;
        if (!b->Screenshot(r.engine, a[0], err)) return r.Fail("a screenshot in " + a[0], err);
    }
    return Outcome::Next;
}

// Parse joins two words only when the first is expect or until, so a two-word name with any other
// first word would never be found.
const CommandSpec kCommands[] = {
    {"tap", 1, 1, false, NoCheck, Tap},
    {"click", 1, 1, false, NoCheck, Click},
    {"tapat", 2, 2, false,
     [](const Args& a) -> std::string {
         return Number(a[0]) && Number(a[1]) ? "" : "'tapat' takes two pixel coordinates";
     },
     TapAt},
    {"key", 1, 1, false, [](const Args& a) { return KeyCheck("key", a); }, KeyPress},
    {"hold", 1, 1, false, [](const Args& a) { return KeyCheck("hold", a); },
     [](const Args& a, Runner& r) { return KeyHold(a, r, true); }},
    {"release", 1, 1, false, [](const Args& a) { return KeyCheck("release", a); },
     [](const Args& a, Runner& r) { return KeyHold(a, r, false); }},
    {"slide", 2, 2, false,
     [](const Args& a) -> std::string { return Number(a[1]) ? "" : "'slide' takes a number, got '" + a[1] + "'"; },
     Slide},
    {"wait", 1, 1, false,
     [](const Args& a) -> std::string {
         return Number(a[0]) && *Number(a[0]) >= 0 ? "" : "'wait' takes a non-negative number, got '" + a[0] + "'";
     },
     Wait},
    {"frames", 1, 1, false,
     [](const Args& a) -> std::string {
         return Number(a[0]) && *Number(a[0]) >= 0 ? "" : "'frames' takes a non-negative number, got '" + a[0] + "'";
     },
     FramesCmd},
    {"until scene", 1, 2, false,
     [](const Args& a) -> std::string {
         // The size is tested first because the timeout is optional and a[1] may not exist. Zero
         // is refused, unlike in wait and frames.
         return a.size() < 2 || (Number(a[1]) && *Number(a[1]) > 0)
                    ? ""
                    : "'until scene' takes a timeout in seconds, got '" + a[1] + "'";
     },
     UntilScene},
    {"expect camera", 1, 1, false, NoCheck, ExpectCamera},
    {"expect scene", 1, 1, false, NoCheck, ExpectScene},
    {"expect active", 2, 2, false, [](const Args& a) { return BoolSecond("expect active", a); }, ExpectActive},
    {"expect exists", 2, 2, false, [](const Args& a) { return BoolSecond("expect exists", a); }, ExpectExists},
    {"expect interactable", 2, 2, false, [](const Args& a) { return BoolSecond("expect interactable", a); },
     ExpectInteractable},
    {"expect slot", 2, 2, false,
     [](const Args& a) -> std::string {
         return Number(a[0]) && *Number(a[0]) >= 0 ? "" : "'expect slot' takes a slot index, got '" + a[0] + "'";
     },
     ExpectSlot},
    {"expect selected", 1, 1, false,
     [](const Args& a) -> std::string {
         return a[0] == "none" || Number(a[0]) ? ""
                                               : "'expect selected' takes a slot index or none, got '" + a[0] + "'";
     },
     ExpectSelected},
    {"expect pref", 2, 2, false,
     [](const Args& a) -> std::string {
         return a[1] == "absent" || Number(a[1]) ? "" : "'expect pref' takes a number or absent, got '" + a[1] + "'";
     },
     ExpectPref},
    {"expect log", 1, 1, true, NoCheck, ExpectLog},
    {"expect text", 2, 2, true, NoCheck, ExpectText},
    {"screenshot", 1, 1, false, NoCheck, Screenshot},
};

// The pointer refers to the static table, so a parsed command can keep it for as long as the
// program runs.
const CommandSpec* FindCommand(const std::string& name) {
    for (const auto& c : kCommands)
        if (name == c.name) return &c;
    return nullptr;
}

// Splits on blanks; "double quoted" tokens may hold blanks. The rest of the line is kept too.
bool Tokenize(const std::string& s, std::vector<std::string>& tokens, std::vector<std::size_t>& starts,
              std::string& error) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        // For a quoted token this is the position of the opening quote, so Parse can cut the rest
        // of the line with its quotes. For click "Main Panel/Ok" the starts are 0 and 6.
        starts.push_back(i);
        std::string tok;
        // A quote groups words only at the start of a token: a"b c" splits into a"b and c". An
        // empty pair of quotes gives an empty token, which still counts as an argument.
        if (s[i] == '"') {
            ++i;
            while (i < s.size() && s[i] != '"') tok += s[i++];
            if (i >= s.size()) {
                error = "unterminated quote";
                return false;
            }
            ++i;
        } else {
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) tok += s[i++];
        }
        tokens.push_back(tok);
    }
    return true;
}

// Only \n is converted and other backslashes stay as typed. Parse applies it just to arguments
// that take the rest of the line.
std::string Unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error) {
    // Binary mode leaves line endings untouched on each platform; Parse strips the carriage return
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "fiverooms: cannot open the script " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A folder opens like a file and reads as nothing: an empty script would pass.
    std::error_code ec;
    // The overload with an error code does not throw; if the query fails, the path is treated as
    // not being a folder.
    if (std::filesystem::is_directory(file, ec)) {
        error = "fiverooms: cannot open the script " + file + ": " + std::strerror(EISDIR);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(file, ss.str(), error);
}

// Stops at the first bad line and returns nothing, so a script is either accepted whole or not run
// at all.
std::optional<PlayScript> PlayScript::Parse(const std::string& file, const std::string& text, std::string& error) {
    PlayScript script;
    script.file_ = file;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in a message matches the line in an
        // editor.
        ++lineNo;
        // Stores the message and yields nullopt, which lets each error below be a single return
        // statement.
        auto bad = [&](const std::string& what) {
            error = file + ":" + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string line = raw;
        // A '#' outside quotes starts a comment.
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '"') quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line = line.substr(0, i);
                break;
            }
        }
        std::vector<std::string> tok;
        std::vector<std::size_t> starts;
        std::string tokError;
        if (!Tokenize(line, tok, starts, tokError)) return bad(tokError);
        if (tok.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::size_t argStart = 1;
        // A lone "expect" or "until" takes the other branch and is reported as an unknown command.
        if ((tok[0] == "expect" || tok[0] == "until") && tok.size() >= 2) {
            cmd.name = tok[0] + " " + tok[1];
            argStart = 2;
        } else {
            cmd.name = tok[0];
        }
        cmd.spec = FindCommand(cmd.name);
        if (!cmd.spec) return bad("unknown command '" + cmd.name + "'");
        const CommandSpec& syn = *cmd.spec;
        const int given = static_cast<int>(tok.size() - argStart);
        // With fewer tokens than maxArgs there is no text to take, so the line goes to the other
        // branch and fails on its count.
        if (syn.restIsText && given >= syn.maxArgs) {
            for (std::size_t k = argStart; k + 1 < argStart + static_cast<std::size_t>(syn.maxArgs); ++k)
                cmd.args.push_back(tok[k]);
            // The text is cut from the line, not rebuilt from tokens, so the blanks inside it
            // survive. In "expect text Hud/Label Take  it", argStart is 2 and maxArgs 2, so the
            // text begins at starts[3] and the arguments are "Hud/Label" and "Take  it".
            const std::size_t textStart = starts[argStart + static_cast<std::size_t>(syn.maxArgs) - 1];
            std::string rest = line.substr(textStart);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
            // One outer pair of quotes is dropped, which lets a text keep blanks at its ends.
            // Trailing blanks have to be trimmed first, or the closing quote would not be the last
            // character.
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
            cmd.args.push_back(Unescape(rest));
        } else {
            if (given < syn.minArgs || given > syn.maxArgs)
                return bad("'" + cmd.name + "' takes " +
                           (syn.minArgs == syn.maxArgs
                                ? std::to_string(syn.minArgs)
                                : std::to_string(syn.minArgs) + " to " + std::to_string(syn.maxArgs)) +
                           " argument(s), got " + std::to_string(given));
            for (std::size_t k = argStart; k < tok.size(); ++k) cmd.args.push_back(tok[k]);
        }
        // Argument forms are checked now, so a typo fails before anything runs.
        if (const std::string why = syn.check(cmd.args); !why.empty()) return bad(why);
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}

int PlayScript::Run(Engine& engine, const std::function<void()>& frame, float dt, const GameQueries& q,
                    std::string& failure) const {
    // The first scene's start steps run before the first command looks at anything.
    frame();
    for (const auto& c : commands_) {
        // Made anew for each command so that the prefix of its messages names that command's line.
        Runner r{engine, frame, dt, q, file_ + ":" + std::to_string(c.line) + ": ", failure};
        const Outcome o = c.spec->run(c.args, r);
        if (o == Outcome::Failed) return 1;
        if (o == Outcome::Quit) return 0;
        // Handlers such as Press and KeyPress run a frame without looking at its outcome, so a
        // fatal error or a quit is picked up here, before the next command acts.
        if (r.Stopped()) return 1;
        if (engine.quitRequested()) return 0;
    }
    return 0;
}
