#include "app/PlayScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Backend.h"
#include "platform/objects/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/objects/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

// Command name → (min args, max args, last argument takes the rest of the line).
struct Syntax {
    int minArgs, maxArgs;
    bool restIsText;
};
const std::map<std::string, Syntax>& Commands() {
    static const std::map<std::string, Syntax> c = {
        {"tap", {1, 1, false}},           {"click", {1, 1, false}},          {"tapat", {2, 2, false}},
        {"key", {1, 1, false}},           {"slide", {2, 2, false}},          {"wait", {1, 1, false}},
        {"frames", {1, 1, false}},        {"until scene", {1, 2, false}},    {"expect camera", {1, 1, false}},
        {"expect scene", {1, 1, false}},  {"expect active", {2, 2, false}},  {"expect exists", {2, 2, false}},
        {"expect slot", {2, 2, false}},   {"expect selected", {1, 1, false}}, {"expect pref", {2, 2, false}},
        {"expect log", {1, 1, true}},     {"expect text", {2, 2, true}},     {"expect interactable", {2, 2, false}},
        {"screenshot", {1, 1, false}},
    };
    return c;
}

// Splits on blanks; "double quoted" tokens may hold blanks. The rest of the line is kept too.
bool Tokenize(const std::string& s, std::vector<std::string>& tokens, std::vector<std::size_t>& starts,
              std::string& error) {
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i >= s.size()) break;
        starts.push_back(i);
        std::string tok;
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

std::optional<double> Number(const std::string& s) {
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || *end || !std::isfinite(d)) return std::nullopt;
    return d;
}

// More frames than any run will see, and still a number a long can hold.
constexpr double kMaxFrames = 1e18;

std::optional<bool> Bool(const std::string& s) {
    if (s == "true") return true;
    if (s == "false") return false;
    return std::nullopt;
}

}  // namespace

std::optional<PlayScript> PlayScript::Load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "fiverooms: cannot open the script " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // A folder opens like a file and reads as nothing: an empty script would pass.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = "fiverooms: cannot open the script " + file + ": " + std::strerror(EISDIR);
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Parse(file, ss.str(), error);
}

std::optional<PlayScript> PlayScript::Parse(const std::string& file, const std::string& text, std::string& error) {
    PlayScript script;
    script.file_ = file;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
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
        if (!Tokenize(line, tok, starts, tokError)) {
            error = file + ":" + std::to_string(lineNo) + ": " + tokError;
            return std::nullopt;
        }
        if (tok.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        std::size_t argStart = 1;
        if ((tok[0] == "expect" || tok[0] == "until") && tok.size() >= 2) {
            cmd.name = tok[0] + " " + tok[1];
            argStart = 2;
        } else {
            cmd.name = tok[0];
        }
        auto it = Commands().find(cmd.name);
        if (it == Commands().end()) {
            error = file + ":" + std::to_string(lineNo) + ": unknown command '" + cmd.name + "'";
            return std::nullopt;
        }
        const Syntax syn = it->second;
        const int given = static_cast<int>(tok.size() - argStart);
        if (syn.restIsText && given >= syn.maxArgs) {
            for (std::size_t k = argStart; k + 1 < argStart + static_cast<std::size_t>(syn.maxArgs); ++k)
                cmd.args.push_back(tok[k]);
            const std::size_t textStart = starts[argStart + static_cast<std::size_t>(syn.maxArgs) - 1];
            std::string rest = line.substr(textStart);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
            if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
            cmd.args.push_back(Unescape(rest));
        } else {
            if (given < syn.minArgs || given > syn.maxArgs) {
                error = file + ":" + std::to_string(lineNo) + ": '" + cmd.name + "' takes " +
                        (syn.minArgs == syn.maxArgs ? std::to_string(syn.minArgs)
                                                    : std::to_string(syn.minArgs) + " to " + std::to_string(syn.maxArgs)) +
                        " argument(s), got " + std::to_string(given);
                return std::nullopt;
            }
            for (std::size_t k = argStart; k < tok.size(); ++k) cmd.args.push_back(tok[k]);
        }
        // Check argument forms now, so a typo fails before anything runs.
        auto bad = [&](const std::string& what) {
            error = file + ":" + std::to_string(lineNo) + ": " + what;
            return std::nullopt;
        };
        const auto& a = cmd.args;
        if ((cmd.name == "wait" || cmd.name == "frames") && (!Number(a[0]) || *Number(a[0]) < 0))
            return bad("'" + cmd.name + "' takes a non-negative number, got '" + a[0] + "'");
        if (cmd.name == "until scene" && a.size() == 2 && (!Number(a[1]) || *Number(a[1]) <= 0))
            return bad("'until scene' takes a timeout in seconds, got '" + a[1] + "'");
        if (cmd.name == "tapat" && (!Number(a[0]) || !Number(a[1])))
            return bad("'tapat' takes two pixel coordinates");
        if (cmd.name == "slide" && !Number(a[1])) return bad("'slide' takes a number, got '" + a[1] + "'");
        if (cmd.name == "key" && a[0] != "escape") return bad("'key' knows only 'escape', got '" + a[0] + "'");
        if ((cmd.name == "expect active" || cmd.name == "expect exists" || cmd.name == "expect interactable") &&
            !Bool(a[1]))
            return bad("'" + cmd.name + "' takes true or false, got '" + a[1] + "'");
        if (cmd.name == "expect slot" && (!Number(a[0]) || *Number(a[0]) < 0))
            return bad("'expect slot' takes a slot index, got '" + a[0] + "'");
        if (cmd.name == "expect selected" && a[0] != "none" && !Number(a[0]))
            return bad("'expect selected' takes a slot index or none, got '" + a[0] + "'");
        if (cmd.name == "expect pref" && a[1] != "absent" && !Number(a[1]))
            return bad("'expect pref' takes a number or absent, got '" + a[1] + "'");
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}

int PlayScript::Run(Engine& engine, const std::function<void()>& frame, float dt, const GameQueries& q,
                    std::string& failure) const {
    // The first scene's start steps run before the first command looks at anything.
    frame();
    for (const auto& c : commands_) {
        const auto& a = c.args;
        const std::string where = file_ + ":" + std::to_string(c.line) + ": ";
        auto fail = [&](const std::string& expected, const std::string& got) {
            failure = where + "expected " + expected + ", got " + got;
            return 1;
        };
        auto stopped = [&]() -> bool {
            if (engine.fatalError()) {
                failure = where + "the game stopped: a scene could not be loaded";
                for (const auto& e : engine.LoadErrors()) failure += "\n  " + e;
                return true;
            }
            return false;
        };
        auto press = [&](Vec2 p) {
            engine.input().Push({PointerEvent::Kind::Move, p});
            engine.input().Push({PointerEvent::Kind::Down, p});
            engine.input().Push({PointerEvent::Kind::Up, p});
            frame();
        };
        if (c.name == "tap") {
            GameObject* o = engine.Find(a[0]);
            if (!o) return fail(a[0] + " to exist", "no such object");
            auto* col = o->GetComponent<BoxCollider>();
            if (!col) return fail(a[0] + " to have a box collider", "none");
            Camera* cam = engine.MainCamera();
            if (!cam) return fail("a camera", "none in scene " + engine.ActiveSceneName());
            auto p = cam->WorldToScreenPoint(col->WorldCenter());
            if (!p || !cam->InViewport(*p)) return fail(a[0] + " on screen", "off screen");
            press(*p);
        } else if (c.name == "click") {
            GameObject* o = engine.Find(a[0]);
            if (!o) return fail(a[0] + " to exist", "no such object");
            if (!o->activeInHierarchy()) return fail(a[0] + " active to click it", "inactive");
            float l, t, w, h;
            if (!UiLayout::ScreenRectOf(o, l, t, w, h)) return fail(a[0] + " to be a UI widget", "no canvas above it");
            press({l + w * 0.5f, t + h * 0.5f});
        } else if (c.name == "tapat") {
            press({static_cast<float>(*Number(a[0])), static_cast<float>(*Number(a[1]))});
        } else if (c.name == "key") {
            engine.input().PushKey(Key::Escape, true);
            frame();
            engine.input().PushKey(Key::Escape, false);
        } else if (c.name == "slide") {
            GameObject* o = engine.Find(a[0]);
            Slider* s = o ? o->GetComponent<Slider>() : nullptr;
            if (!s) return fail(a[0] + " to be a slider", o ? "no Slider on it" : "no such object");
            if (!o->activeInHierarchy()) return fail(a[0] + " active to drag it", "inactive");
            s->SetValue(static_cast<float>(*Number(a[1])));
            frame();
        } else if (c.name == "wait" || c.name == "frames") {
            const double n = c.name == "wait" ? std::ceil(*Number(a[0]) / dt - 1e-6) : *Number(a[0]);
            // Converting a count beyond long's range is undefined (it came out negative: no frames).
            const long count = static_cast<long>(std::min(n, kMaxFrames));
            for (long i = 0; i < count; ++i) {
                frame();
                if (stopped()) return 1;
                if (engine.quitRequested()) return 0;
            }
        } else if (c.name == "until scene") {
            const double timeout = a.size() > 1 ? *Number(a[1]) : 10.0;
            const long frames = static_cast<long>(std::min(std::ceil(timeout / dt), kMaxFrames));
            long i = 0;
            while (engine.ActiveSceneName() != a[0] && i < frames) {
                frame();
                ++i;
                if (stopped()) return 1;
                if (engine.quitRequested()) return 0;
            }
            // One more frame, so the new scene's start steps have run.
            if (engine.ActiveSceneName() == a[0]) frame();
            if (engine.ActiveSceneName() != a[0])
                return fail("scene " + a[0] + " within " + (a.size() > 1 ? a[1] : std::string("10")) + " s",
                            "scene " + engine.ActiveSceneName());
        } else if (c.name == "expect camera") {
            auto pos = q.cameraPosition ? q.cameraPosition() : std::nullopt;
            if (!pos) return fail("camera " + a[0], "no camera manager");
            if (*pos != a[0]) return fail("camera " + a[0], *pos);
        } else if (c.name == "expect scene") {
            if (engine.ActiveSceneName() != a[0]) return fail("scene " + a[0], engine.ActiveSceneName());
        } else if (c.name == "expect active") {
            GameObject* o = engine.Find(a[0]);
            if (!o) return fail(a[0] + " active " + a[1], "no such object");
            const bool want = *Bool(a[1]);
            if (o->activeInHierarchy() != want)
                return fail(a[0] + " active " + a[1], o->activeInHierarchy() ? "true" : "false");
        } else if (c.name == "expect exists") {
            const bool want = *Bool(a[1]);
            const bool has = engine.Find(a[0]) != nullptr;
            if (has != want) return fail(a[0] + " exists " + a[1], has ? "true" : "false");
        } else if (c.name == "expect interactable") {
            GameObject* o = engine.Find(a[0]);
            auto* b = o ? o->GetComponent<Button>() : nullptr;
            if (!b) return fail(a[0] + " to be a button", o ? "no Button on it" : "no such object");
            const bool want = *Bool(a[1]);
            if (b->interactable != want) return fail(a[0] + " interactable " + a[1], b->interactable ? "true" : "false");
        } else if (c.name == "expect slot") {
            const double index = *Number(a[0]);
            const int count = q.slotCount ? q.slotCount() : -1;
            if (count < 0) return fail("slot " + a[0] + " " + a[1], "no item box");
            // Compared before the conversion: a huge index would not fit an int.
            if (index >= count) return fail("slot " + a[0] + " " + a[1], "only " + std::to_string(count) + " slots");
            const int n = static_cast<int>(index);
            const std::string item = q.slotItem(n);
            if (item != a[1]) return fail("slot " + a[0] + " " + a[1], item);
        } else if (c.name == "expect selected") {
            const int count = q.slotCount ? q.slotCount() : -1;
            if (count < 0) return fail("selected " + a[0], "no item box");
            const int sel = q.selectedSlot();
            const std::string got = sel < 0 ? "none" : std::to_string(sel);
            if (got != a[0]) return fail("selected " + a[0], got);
        } else if (c.name == "expect pref") {
            PreferenceStore& p = engine.prefs();
            const std::string key = a[0];
            if (a[1] == "absent") {
                if (p.HasKey(key)) return fail("pref " + key + " absent", "present");
            } else {
                if (!p.HasKey(key)) return fail("pref " + key + " " + a[1], "absent");
                const double want = *Number(a[1]);
                const double gotI = p.GetInt(key, std::numeric_limits<int>::min());
                const double got = gotI != std::numeric_limits<int>::min() ? gotI : p.GetFloat(key, NAN);
                if (std::fabs(got - want) > 1e-4) {
                    std::ostringstream g;
                    g << got;
                    return fail("pref " + key + " " + a[1], g.str());
                }
            }
        } else if (c.name == "expect log") {
            if (!Log::Contains(a[0])) return fail("a log line containing '" + a[0] + "'", "none");
        } else if (c.name == "expect text") {
            GameObject* o = engine.Find(a[0]);
            auto* t = o ? o->GetComponent<Text>() : nullptr;
            if (!t) return fail(a[0] + " to be a text", o ? "no Text on it" : "no such object");
            if (t->text != a[1]) return fail("text '" + a[1] + "'", "'" + t->text + "'");
        } else if (c.name == "screenshot") {
            if (Backend* b = engine.backend(); b && !b->headless()) {
                std::string err;
                if (!b->Screenshot(engine, a[0], err)) return fail("a screenshot in " + a[0], err);
            }
        }
        if (stopped()) return 1;
        if (engine.quitRequested()) return 0;
    }
    return 0;
}
