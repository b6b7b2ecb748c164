#pragma once
// Runs the game: builds the engine and its services from the command line, opens the first
// scene and drives the frame loop, headless, in the window or in the browser, with or without
// a play script. Init, then either Run (the desktop's own loop) or Frame one frame at a time
// from the browser's main loop.
#include <memory>
#include <string>
#include <vector>

class Engine;

class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // False when there is nothing to run (help, version, bad options, missing assets, a scene
    // that cannot load): exitCode() says how it ended.
    bool Init(const std::vector<std::string>& args);
    // Everything after Init up to the exit code, on the calling thread.
    int Run();
    // One frame of play; false once the game has quit or failed (exitCode()).
    bool Frame();
    // The play script, if one was given, to its end (each frame as Frame runs it); exit code.
    int RunScript();
    bool hasScript() const;
    // Why the script failed ("FILE:LINE: expected ..."), after RunScript.
    const std::string& scriptFailure() const;
    int exitCode() const;
    // The engine once Init succeeded.
    Engine* engine();
    // For a process about to end without taking its memory apart (RunApp): closes the window,
    // its GL context and the sound device, waits for the window's place to be on disk and
    // removes a scratch save. The app is not used afterwards; what is left is memory.
    void CloseForExit();

    struct State;

private:
    std::unique_ptr<State> s_;
};

int RunApp(const std::vector<std::string>& args);
class PreferenceStore;
// At the first save that fails: one line on stderr and one notice to the player; play goes on.
void WatchSaveFailures(PreferenceStore& prefs);
// The player's notice when progress cannot be saved: what happened, that play goes on, where.
std::string SaveFailureNotice(const std::string& savePath);
