#include "app/App.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "app/AppOptions.h"
#include "app/KeyboardPlay.h"
#include "app/GameQueries.h"
#include "app/PlayScript.h"
#include "app/WindowFactory.h"
#include "core/GameComponents.h"
#include "platform/services/AdService.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Notice.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/WindowPlacement.h"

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
    std::error_code ec;
    // An installed binary finds its own copy first; a binary in the build tree has none beside
    // it and takes the source tree's.
    const std::vector<std::string> candidates = {
        (fs::path(ExecutableDir()) / FIVEROOMS_ASSETS_FROM_BIN).string(),
        FIVEROOMS_SOURCE_ASSETS,
        FIVEROOMS_INSTALL_ASSETS,
    };
    for (const auto& c : candidates)
        if (fs::is_directory(fs::path(c) / "scenes", ec)) return c;
    return FIVEROOMS_SOURCE_ASSETS;
}

}  // namespace

std::string SaveFailureNotice(const std::string& savePath) {
    const std::string folder = fs::path(savePath).parent_path().string();
    return "進み具合を保存できません。\nこのまま遊べますが、終了すると失われます。\n保存先: " +
           (folder.empty() ? savePath : folder);
}

void WatchSaveFailures(PreferenceStore& prefs) {
    const std::string path = prefs.path();
    prefs.OnFirstSaveFailure([path](const std::string& reason) {
        std::fprintf(stderr, "fiverooms: progress cannot be saved (%s); playing on without saving\n", reason.c_str());
        Notice::Show(SaveFailureNotice(path), 8.0f);
    });
}

int RunApp(const std::vector<std::string>& args) {
    std::string error;
    auto parsed = ParseAppOptions(args, error);
    if (!parsed) {
        std::fprintf(stderr, "fiverooms: %s\n", error.c_str());
        return 2;
    }
    AppOptions o = *parsed;
    const std::string placementPath = WindowPlacement::PathBeside(o.prefs.value_or(PreferenceStore::DefaultPath()));
    if (o.help || o.version) {
        const std::string text = o.help ? AppUsage(o.prefs.value_or(PreferenceStore::DefaultPath()), placementPath)
                                        : std::string("fiverooms ") + FIVEROOMS_VERSION + "\n";
        // A closed or full stdout must not pass for a shown help text.
        if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0 || std::ferror(stdout)) {
            std::fprintf(stderr, "fiverooms: cannot write to standard output: %s\n", std::strerror(errno));
            return 1;
        }
        return 0;
    }
    // The log echoes its error lines to stderr; the load errors are printed here only when it
    // does not, so each reaches the player once.
    const bool logEchoes = !std::getenv("FIVEROOMS_QUIET_LOG");
    if (!logEchoes) Log::SetEcho(false);
    auto printLoadErrors = [&](const Engine& engine) {
        if (logEchoes) return;
        for (const auto& e : engine.LoadErrors()) std::fprintf(stderr, "%s\n", e.c_str());
    };

    EngineOptions eo;
    eo.assetsDir = FindAssets(o);
    eo.screenWidth = o.windowW;
    eo.screenHeight = o.windowH;
    eo.appVersion = FIVEROOMS_VERSION;
    eo.sceneDirs = o.sceneDirs;
    std::error_code ec;
    if (!fs::is_directory(fs::path(eo.assetsDir) / "scenes", ec)) {
        std::fprintf(stderr, "fiverooms: no game assets in '%s' (use --assets DIR)\n", eo.assetsDir.c_str());
        return 2;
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
            return 2;
        }
    }

    std::optional<PlayScript> script;
    std::string scriptPath = o.script.value_or("");
    if (o.autoplay) scriptPath = eo.assetsDir + "/walkthrough.play";
    if (!scriptPath.empty()) {
        script = PlayScript::Load(scriptPath, error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    Engine engine(eo);
    RegisterGameComponents(engine.registry());
#if !FIVEROOMS_ADS
    engine.SetAds(std::make_unique<AdFreeService>());
#endif

    std::string prefsPath = o.prefs.value_or(PreferenceStore::DefaultPath());
    if (o.autoplay && !o.prefs) {
        // The walkthrough starts from a new game; it plays on a scratch save so the player's
        // own saved game is neither in its way nor touched.
        prefsPath = (fs::temp_directory_path() / ("fiverooms-autoplay-" + std::to_string(::getpid()) + ".json")).string();
        o.reset = true;
    }
    struct ScratchFile {
        std::string path;
        ~ScratchFile() {
            std::error_code ignored;
            if (!path.empty()) fs::remove(path, ignored);
        }
    } scratch{o.autoplay && !o.prefs ? prefsPath : std::string()};
    if (o.reset || o.seedPrefs) fs::remove(prefsPath, ec);
    if (o.seedPrefs) {
        fs::create_directories(fs::path(prefsPath).parent_path(), ec);
        fs::copy_file(*o.seedPrefs, prefsPath, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "fiverooms: cannot copy --seed-prefs %s: %s\n", o.seedPrefs->c_str(), ec.message().c_str());
            return 2;
        }
    }
    PreferenceStore prefs(prefsPath);
    engine.SetPrefs(&prefs);
    WatchSaveFailures(prefs);

    std::unique_ptr<Backend> backend;
    if (o.headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        backend = CreateWindowBackend(engine, o, placementPath, error);
        if (!backend) {
            std::fprintf(stderr, "fiverooms: %s\n", error.c_str());
            return 2;
        }
    }
    engine.SetBackend(backend.get());
    StartAdService();
    KeyboardPlay::Install(engine);

    if (!engine.LoadSceneNow(o.scene.empty() ? kSplashScene : o.scene)) {
        printLoadErrors(engine);
        return 1;
    }

    double last = backend->Now();
    auto frame = [&] {
        if (!backend->PollEvents(engine)) engine.RequestQuit();
        float dt = o.fixedDt;
        if (!backend->headless()) {
            const double now = backend->Now();
            dt = static_cast<float>(std::clamp(now - last, 0.0, 0.1));
            last = now;
            // A script replays with fixed steps so it behaves as it does headless.
            if (script) dt = o.fixedDt;
        }
        engine.Frame(dt);
        backend->Render(engine);
        backend->Pace();
    };

    if (script) {
        std::string failure;
        const int rc = script->Run(engine, frame, o.fixedDt, MakeGameQueries(), failure);
        if (rc != 0) std::fprintf(stderr, "%s\n", failure.c_str());
        return rc;
    }

    if (backend->headless()) {
        // Without a script the headless build shows the flow to the title scene and stops.
        for (int i = 0; i < 600 && engine.ActiveSceneName() != "Menu" && !engine.fatalError(); ++i) frame();
        if (engine.fatalError()) {
            printLoadErrors(engine);
            return 1;
        }
        for (int i = 0; i < 30; ++i) frame();
        std::printf("headless: %s -> %s; give --script FILE to play further\n", o.scene.empty() ? kSplashScene : o.scene.c_str(),
                    engine.ActiveSceneName().c_str());
        return 0;
    }

    while (!engine.quitRequested() && !engine.fatalError()) frame();
    RememberWindow(backend.get(), placementPath);
    if (engine.fatalError()) {
        printLoadErrors(engine);
        return 1;
    }
    if (!prefs.saveError().empty()) {
        std::fprintf(stderr, "fiverooms: the last progress was not saved (%s)\n", prefs.saveError().c_str());
        return 1;
    }
    return 0;
}
