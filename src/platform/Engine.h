#pragma once
// The engine: runs the frame loop over the scene (the object tree, see objects/Scene.h), loads
// scene files at the frame boundary and holds the services that outlive a scene (preference
// store, ad service, share sheet, audio output). One engine exists at a time; components reach
// it through Engine::Get().
//
// One frame, in order: time advances; components not yet started run Start (by execution
// order, then file order); queued input is dispatched (UI first, then the scene's colliders);
// pointer-over calls; Update in file order; due routines resume; destroyed objects are removed
// and a requested scene is loaded; the backend draws.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/objects/Scene.h"

class Backend;
class ComponentRegistry;
class PreferenceStore;
class AudioBackend;
class AdService;
class ShareSheet;
class EventSystem;
class Camera;

enum class OperatingSystem { Android, IPhone, Other };

struct EngineOptions {
    std::string assetsDir = "assets";
    std::vector<std::string> sceneDirs;  // searched before assets/scenes (test fixtures)
    int screenWidth = 540;
    int screenHeight = 960;
    std::string appVersion = "0.0.0";
    OperatingSystem os = OperatingSystem::Other;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet() { return current_; }

    // --- the frame loop ----------------------------------------------------------------------
    void Frame(float dt);
    bool inFrame() const { return inFrame_; }
    void RequestQuit() { quit_ = true; }
    void CancelQuit() { quit_ = false; }  // a page cannot close its own tab
    bool quitRequested() const { return quit_; }

    // --- scenes ------------------------------------------------------------------------------
    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    const std::string& ActiveSceneName() const { return scene_.name(); }
    // Replaces the current scene at the end of this frame by assets/scenes/NAME.json.
    void RequestSceneLoad(const std::string& name) { scene_.RequestLoad(name); }
    // Loads at once; for start-up and tests (never call it during a frame).
    bool LoadSceneNow(const std::string& name);
    // LoadSceneNow in two halves, so that start-up can read the first scene beside other work:
    // PrepareScene reads and checks the file and builds its objects (any thread; nothing of the
    // running scene is touched, and nothing wakes), LoadPreparedScene makes them the scene.
    struct PreparedScene;
    std::shared_ptr<PreparedScene> PrepareScene(const std::string& name);
    bool LoadPreparedScene(PreparedScene& prepared);
    // A prepared scene's objects as its file builds them; none when the file cannot load.
    static const std::vector<std::unique_ptr<GameObject>>& PreparedObjects(const PreparedScene& prepared);
    // The file a scene of that name is read from (the first scene folder that has it).
    std::string SceneFile(const std::string& name) const;
    // Loads a scene from JSON text (tests); file is the name used in error messages.
    bool LoadSceneFromText(const std::string& name, const std::string& jsonText, const std::string& file);
    // The errors of the last failed load; empty after a good one.
    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }
    // Set when a requested scene could not be loaded; the app stops with an error.
    bool fatalError() const { return fatal_; }

    // --- the scene's objects, for game code (see Scene) --------------------------------------
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr) {
        return scene_.CreateObject(name, parent);
    }
    GameObject* CreatePersistentObject(const std::string& name) { return scene_.CreatePersistentObject(name); }
    void Destroy(GameObject* object) { scene_.Destroy(object); }
    void Destroy(Component* component) { scene_.Destroy(component); }
    GameObject* Find(const std::string& path) const { return scene_.Find(path); }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return scene_.Roots(); }
    const std::vector<std::unique_ptr<GameObject>>& PersistentRoots() const { return scene_.PersistentRoots(); }
    void ForEachObject(const std::function<void(GameObject&)>& f) const { scene_.ForEachObject(f); }
    Camera* MainCamera() const { return scene_.MainCamera(); }
    using SceneSettings = ::SceneSettings;
    SceneSettings& settings() { return scene_.settings(); }
    int screenWidth() const { return scene_.screenWidth(); }
    int screenHeight() const { return scene_.screenHeight(); }
    void SetScreenSize(int w, int h) { scene_.SetScreenSize(w, h); }
    unsigned long long structureVersion() const { return scene_.structureVersion(); }
    size_t RunningRoutineCount() const { return scene_.RunningRoutineCount(); }
    void SetSceneName(std::string name) { scene_.SetName(std::move(name)); }

    // --- services ----------------------------------------------------------------------------
    const EngineOptions& options() const { return options_; }
    const std::string& assetsDir() const { return options_.assetsDir; }
    const std::string& appVersion() const { return options_.appVersion; }
    OperatingSystem operatingSystem() const { return options_.os; }
    void SetOperatingSystem(OperatingSystem os) { options_.os = os; }

    Input& input() { return input_; }
    EventSystem& eventSystem() { return *events_; }
    ComponentRegistry& registry() { return *registry_; }
    PreferenceStore& prefs();
    void SetPrefs(PreferenceStore* prefs) { prefs_ = prefs; }
    AudioBackend& audio() { return scene_.audio(); }
    void SetAudio(AudioBackend* audio) { scene_.SetAudio(audio); }
    AdService& ads();
    void SetAds(std::unique_ptr<AdService> ads);
    ShareSheet& share();
    void SetShare(std::unique_ptr<ShareSheet> share);
    Backend* backend() const { return backend_; }
    void SetBackend(Backend* b) { backend_ = b; }

private:
    std::shared_ptr<PreparedScene> Prepare(const std::string& name, const std::string& text, const std::string& file);

    static inline Engine* current_ = nullptr;

    EngineOptions options_;
    // Before the scene, which asks it about every component it takes in.
    std::unique_ptr<ComponentRegistry> registry_;
    Scene scene_;
    std::vector<std::string> loadErrors_;
    bool fatal_ = false;
    bool inFrame_ = false;
    bool quit_ = false;

    Input input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<PreferenceStore> ownPrefs_;
    PreferenceStore* prefs_ = nullptr;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<ShareSheet> share_;
    Backend* backend_ = nullptr;
};
