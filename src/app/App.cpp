#include "app/App.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <iostream>
#include <optional>

#include "app/AppOptions.h"
#include "app/GameQueries.h"
#include "app/KeyboardPlay.h"
#include "app/PlayScript.h"
#include "app/WindowFactory.h"
#include "core/GameComponents.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/Notice.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/WindowPlacement.h"

#ifdef FIVEROOMS_HAVE_WEB
#include "platform/web/WebPrefs.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kSplashScene = "Splash";

std::string ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// --assets, else the assets installed beside the binary, else the source tree it was built
// from, else the install prefix.
std::string FindAssets(const AppOptions& o) {
    if (o.assets) return *o.assets;
#ifdef FIVEROOMS_HAVE_WEB
    return "/assets";  // where the page puts them
#endif
    std::error_code ec;
    // An installed binary finds its own copy first; a binary in the build tree has none beside
    // it and takes the source tree's.
    const std::vector<std::string> candidates = {
        (fs::path(ExecutableDir()) / ".." / "share" / "fiverooms").string(),
        FIVEROOMS_SOURCE_ASSETS,
        FIVEROOMS_INSTALL_ASSETS,
    };
    for (const auto& c : candidates)
        if (fs::is_directory(fs::path(c) / "scenes", ec)) return c;
    return FIVEROOMS_SOURCE_ASSETS;
}

// The log echoes its error lines to stderr; the load errors are printed here only when it does
// not, so each reaches the player once.
bool LogEchoes() { return !std::getenv("FIVEROOMS_QUIET_LOG"); }

void PrintLoadErrors(const Engine& engine) {
    if (LogEchoes()) return;
    for (const auto& e : engine.LoadErrors()) std::fprintf(stderr, "%s\n", e.c_str());
}

}  // namespace

std::string SaveFailureNotice(const std::string& savePath) {
    const std::string folder = fs::path(savePath).parent_path().string();
    const std::string notice = "進み具合を保存できません。\nこのまま遊べますが、終了すると失われます。";
    // The browser keeps the store in its own storage: there is no path to name.
    if (savePath.empty()) return notice;
    return notice + "\n保存先: " + (folder.empty() ? savePath : folder);
}

void WatchSaveFailures(PreferenceStore& prefs) {
    const std::string path = prefs.path();
    prefs.OnFirstSaveFailure([path](const std::string& reason) {
        std::fprintf(stderr, "fiverooms: progress cannot be saved (%s); playing on without saving\n", reason.c_str());
        Notice::Show(SaveFailureNotice(path), 8.0f);
    });
}

struct App::State {
    AppOptions o;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Backend> backend;
    std::optional<PlayScript> script;
    std::string scriptFailure;
    std::string scratchPrefs;      // a scratch save removed at the end
    std::string placementPath;     // the window's size and place, beside the save
    std::future<void> remembered;  // the window's place being written
    double last = 0;
    int exitCode = 0;
    bool running = false;

    ~State() {
        // The backend and the store go before the engine that points at them.
        if (remembered.valid()) remembered.wait();
        backend.reset();
        engine.reset();
        prefs.reset();
        std::error_code ignored;
        if (!scratchPrefs.empty()) fs::remove(scratchPrefs, ignored);
    }
};

App::App() : s_(std::make_unique<State>()) {}
App::~App() = default;
Engine* App::engine() { return s_->engine.get(); }
bool App::hasScript() const { return s_->script.has_value(); }
int App::exitCode() const { return s_->exitCode; }
const std::string& App::scriptFailure() const { return s_->scriptFailure; }

bool App::Init(const std::vector<std::string>& args) {
    auto done = [&](int code) {
        s_->exitCode = code;
        return false;
    };
    std::string error;
    auto parsed = ParseAppOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "fiverooms: %s\n", error.c_str());
        return done(2);
    }
    AppOptions& o = s_->o;
    o = *parsed;
    const std::string placementPath = WindowPlacement::PathBeside(o.prefs.value_or(PreferenceStore::DefaultPath()));
    s_->placementPath = placementPath;
    if (o.help || o.version) {
        const std::string text = o.help ? AppUsage(o.prefs.value_or(PreferenceStore::DefaultPath()), placementPath)
                                        : std::string("fiverooms ") + FIVEROOMS_VERSION + "\n";
        // A closed or full stdout must not pass for a shown help text.
        if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "fiverooms: cannot write to standard output: %s\n", std::strerror(errno));
            return done(1);
        }
        return done(0);
    }
    if (!LogEchoes()) Log::SetEcho(false);

    EngineOptions eo;
    eo.assetsDir = FindAssets(o);
    eo.screenWidth = o.windowW;
    eo.screenHeight = o.windowH;
    eo.appVersion = FIVEROOMS_VERSION;
    eo.sceneDirs = o.sceneDirs;
    std::error_code ec;
    if (!fs::is_directory(fs::path(eo.assetsDir) / "scenes", ec)) {
        std::fprintf(stderr, "fiverooms: no game assets in '%s' (use --assets DIR)\n", eo.assetsDir.c_str());
        return done(2);
    }

    if (!o.scene.empty()) {
        // A misspelt scene is a command-line error: say so once, with the names there are.
        bool found = fs::exists(fs::path(eo.assetsDir) / "scenes" / (o.scene + ".json"), ec);
        for (const auto& dir : eo.sceneDirs) found = found || fs::exists(fs::path(dir) / (o.scene + ".json"), ec);
        if (!found) {
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(fs::path(eo.assetsDir) / "scenes", ec))
                if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
            std::sort(names.begin(), names.end());
            std::string list;
            for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
            std::fprintf(stderr, "fiverooms: --scene: there is no scene '%s' (scenes: %s)\n", o.scene.c_str(),
                         list.c_str());
            return done(2);
        }
    }

    std::optional<PlayScript>& script = s_->script;
    std::string scriptPath = o.script.value_or("");
    if (o.autoplay) scriptPath = eo.assetsDir + "/walkthrough.play";
    if (!scriptPath.empty()) {
        script = PlayScript::Load(scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return done(2);
        }
    }

    s_->engine = std::make_unique<Engine>(eo);
    Engine& engine = *s_->engine;
    RegisterGameComponents(engine.registry());
#if !FIVEROOMS_ADS
    engine.SetAds(std::make_unique<AdFreeService>());
#endif

#ifdef FIVEROOMS_HAVE_WEB
    // The browser keeps the store in its local storage; a path means nothing there.
    if (o.reset) ResetBrowserPrefs();
    s_->prefs = CreateBrowserPrefs();
#else
    std::string prefsPath = o.prefs.value_or(PreferenceStore::DefaultPath());
    if (o.autoplay && !o.prefs) {
        // The walkthrough starts from a new game; it plays on a scratch save so the player's
        // own saved game is neither in its way nor touched.
        prefsPath =
            (fs::temp_directory_path() / ("fiverooms-autoplay-" + std::to_string(::getpid()) + ".json")).string();
        o.reset = true;
    }
    if (o.autoplay && !o.prefs) s_->scratchPrefs = prefsPath;
    if (o.reset || o.seedPrefs) fs::remove(prefsPath, ec);
    if (o.seedPrefs) {
        fs::create_directories(fs::path(prefsPath).parent_path(), ec);
        fs::copy_file(*o.seedPrefs, prefsPath, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "fiverooms: cannot copy --seed-prefs %s: %s\n", o.seedPrefs->c_str(),
                         ec.message().c_str());
            return done(2);
        }
    }
    s_->prefs = std::make_unique<PreferenceStore>(prefsPath);
#endif
    engine.SetPrefs(s_->prefs.get());
    WatchSaveFailures(*s_->prefs);

    const std::string firstScene = o.scene.empty() ? kSplashScene : o.scene;
    // Most of a window's start is the GL driver's own: the first scene is read and built on
    // another thread meanwhile, and its first frame's pictures are made from it.
    std::shared_future<std::shared_ptr<Engine::PreparedScene>> prepared;
    FirstSceneObjects firstObjects;
#ifdef FIVEROOMS_HAVE_WINDOW
    if (!o.headless) {
        prepared = std::async(std::launch::async, [&engine, firstScene] { return engine.PrepareScene(firstScene); });
        firstObjects = [prepared]() -> const std::vector<std::unique_ptr<GameObject>>& {
            return Engine::PreparedObjects(*prepared.get());
        };
    }
#endif

    std::unique_ptr<Backend>& backend = s_->backend;
    if (o.headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        backend = CreateWindowBackend(engine, o, placementPath, error, firstObjects);
        if (!backend) {
            std::fprintf(stderr, "fiverooms: %s\n", error.c_str());
            return done(2);
        }
    }
    engine.SetBackend(backend.get());
    StartAdService();
    KeyboardPlay::Install(engine);

    // The window's start has waited for the prepared scene (its pictures come from it).
    if (!(prepared.valid() ? engine.LoadPreparedScene(*prepared.get()) : engine.LoadSceneNow(firstScene))) {
        PrintLoadErrors(engine);
        return done(1);
    }
    s_->last = backend->Now();
    s_->running = true;
    return true;
}

bool App::Frame() {
    State& s = *s_;
    if (!s.running) return false;
    Engine& engine = *s.engine;
    Backend& backend = *s.backend;
    if (!backend.PollEvents(engine)) engine.RequestQuit();
    float dt = s.o.fixedDt;
    if (!backend.headless()) {
        const double now = backend.Now();
        dt = static_cast<float>(std::clamp(now - s.last, 0.0, 0.1));
        s.last = now;
        // A script replays with fixed steps so it behaves as it does headless.
        if (s.script) dt = s.o.fixedDt;
    }
    engine.Frame(dt);
#ifdef FIVEROOMS_HAVE_WEB
    // There is no quitting a browser tab from the page: what would quit is ignored.
    if (engine.quitRequested()) {
        engine.CancelQuit();
        Log::Info("Browser : quitting is up to the browser; the game carries on");
    }
#endif
    // A frame drawn as the game quits would never be seen.
    if (!engine.quitRequested()) backend.Render(engine);
    // A last frame is not waited out.
    if (!engine.quitRequested() && !engine.fatalError()) backend.Pace();
    if (engine.quitRequested() || engine.fatalError()) {
        s.running = false;
        if (engine.fatalError()) {
            // A script's runner reports the load errors with its own failure.
            if (!s.script) PrintLoadErrors(engine);
            s.exitCode = 1;
        }
        return false;
    }
    return true;
}

int App::RunScript() {
    State& s = *s_;
    if (!s.script || !s.engine) return s.exitCode;
    std::string failure;
    // Frame stops at a quit or a failure; the runner looks at the engine itself then.
    const int rc = s.script->Run(
        *s.engine, [this] { Frame(); }, s.o.fixedDt, MakeGameQueries(), failure);
    if (rc != 0) std::fprintf(stderr, "%s\n", failure.c_str());
    s.scriptFailure = failure;
    s.running = false;
    s.exitCode = rc;
    return rc;
}

int App::Run() {
    State& s = *s_;
    if (s.script) return RunScript();
    Engine& engine = *s.engine;
    if (s.backend->headless()) {
        // Without a script the headless build shows the flow to the title scene and stops.
        for (int i = 0; i < 600 && engine.ActiveSceneName() != "Menu" && !engine.fatalError(); ++i) Frame();
        if (engine.fatalError()) return s.exitCode = 1;
        for (int i = 0; i < 30; ++i) Frame();
        std::printf("headless: %s -> %s; give --script FILE to play further\n",
                    s.o.scene.empty() ? kSplashScene : s.o.scene.c_str(), engine.ActiveSceneName().c_str());
        return s.exitCode = 0;
    }
    while (Frame()) {
    }
    // Written while the window closes.
    s.remembered = RememberWindow(s.backend.get(), s.placementPath);
    if (s.exitCode == 0 && !s.prefs->saveError().empty()) {
        std::fprintf(stderr, "fiverooms: the last progress was not saved (%s)\n", s.prefs->saveError().c_str());
        return s.exitCode = 1;
    }
    return s.exitCode;
}

void App::CloseForExit() {
    State& s = *s_;
    CloseWindowForExit(s.backend.get());
    if (s.remembered.valid()) s.remembered.get();
    std::error_code ignored;
    if (!s.scratchPrefs.empty()) fs::remove(s.scratchPrefs, ignored);
    s.scratchPrefs.clear();
}

// Under the sanitizers everything is taken apart, so that the leak checks see the game's own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FIVEROOMS_FULL_TEARDOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define FIVEROOMS_FULL_TEARDOWN 1
#endif
#endif

int RunApp(const std::vector<std::string>& args) {
    auto app = std::make_unique<App>();
    if (!app->Init(args)) return app->exitCode();
    const int rc = app->Run();
#ifndef FIVEROOMS_FULL_TEARDOWN
    // Every save is on disk when it is made and the window's place once CloseForExit returns:
    // what is left is memory (the scene, the renderer's, the pictures'), which the system takes
    // back at once, where freeing it piece by piece would take a while.
    app->CloseForExit();
    std::fflush(nullptr);
    std::_Exit(rc);
#endif
    return rc;
}
