#pragma once
// The engine: owns the scene graph, runs the frame loop and holds the services that outlive a
// scene (preference store, scene fader, ad service, share sheet). One engine exists at a time;
// components reach it through Engine::Get().
//
// One frame, in order: time advances; components not yet started run Start (by execution
// order, then file order); queued input is dispatched (UI first, then the scene's colliders);
// pointer-over calls; Update in file order; due routines resume; destroyed objects are removed
// and a requested scene is loaded; the backend draws.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/input/Input.h"
#include "platform/objects/Routine.h"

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

    // --- scene graph -------------------------------------------------------------------------
    // Creates an object at the root of the active scene, or under parent.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Creates an object that survives scene loads (the fader's overlay, the ad stand-in).
    GameObject* CreatePersistentObject(const std::string& name);
    void Destroy(GameObject* object);  // deferred to the end of the frame
    void Destroy(Component* component);
    // "/A/B/C", looked up in the active scene, then among persistent objects.
    GameObject* Find(const std::string& path) const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    const std::vector<std::unique_ptr<GameObject>>& PersistentRoots() const { return persistent_; }
    // Calls f for every object of the scene and the persistent roots, depth first, file order.
    void ForEachObject(const std::function<void(GameObject&)>& f) const;

    // --- scenes ------------------------------------------------------------------------------
    const std::string& ActiveSceneName() const { return sceneName_; }
    // Replaces the current scene at the end of this frame by assets/scenes/NAME.json.
    void RequestSceneLoad(const std::string& name);
    // Loads at once; for start-up and tests (never call it during a frame).
    bool LoadSceneNow(const std::string& name);
    // Loads a scene from JSON text (tests); file is the name used in error messages.
    bool LoadSceneFromText(const std::string& name, const std::string& jsonText, const std::string& file);
    // The errors of the last failed load; empty after a good one.
    const std::vector<std::string>& LoadErrors() const { return loadErrors_; }
    // Set when a requested scene could not be loaded; the app stops with an error.
    bool fatalError() const { return fatal_; }
    // Scene-wide render settings from the scene file.
    struct SceneSettings {
        Vec3 lightDirection{0.4f, -1.0f, 0.3f};
        Color lightColor{1, 1, 1, 1};
        Color ambient{0.45f, 0.45f, 0.5f, 1};
        Color clearColor{0.1f, 0.1f, 0.12f, 1};
    };
    SceneSettings& settings() { return settings_; }

    // --- frame loop --------------------------------------------------------------------------
    void Frame(float dt);
    bool inFrame() const { return inFrame_; }
    void RequestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // --- services ------------------------------------------------------------------------------
    const EngineOptions& options() const { return options_; }
    const std::string& assetsDir() const { return options_.assetsDir; }
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void SetScreenSize(int w, int h) { screenW_ = w, screenH_ = h; }
    const std::string& appVersion() const { return options_.appVersion; }
    OperatingSystem operatingSystem() const { return options_.os; }
    void SetOperatingSystem(OperatingSystem os) { options_.os = os; }

    Input& input() { return input_; }
    EventSystem& eventSystem() { return *events_; }
    ComponentRegistry& registry() { return *registry_; }
    PreferenceStore& prefs();
    void SetPrefs(PreferenceStore* prefs) { prefs_ = prefs; }
    AudioBackend& audio();
    void SetAudio(AudioBackend* audio) { audio_ = audio; }
    AdService& ads();
    void SetAds(std::unique_ptr<AdService> ads);
    ShareSheet& share();
    void SetShare(std::unique_ptr<ShareSheet> share);
    Backend* backend() const { return backend_; }
    void SetBackend(Backend* b) { backend_ = b; }

    // The camera that draws the scene and receives taps: the first enabled one in file order.
    Camera* MainCamera() const;

    // Incremented whenever objects are activated, deactivated, created or destroyed.
    unsigned long long structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }

    // --- internal, for GameObject/Component/SceneLoader --------------------------------------
    void RegisterComponent(Component* c, bool awakeNow);
    void AwakeAll(const std::vector<Component*>& created);
    void AdoptRoutine(Component* owner, Routine routine);
    void CancelRoutinesUnder(GameObject* object);
    void SetSceneName(std::string name) { sceneName_ = std::move(name); }
    std::vector<std::unique_ptr<GameObject>>& MutableRoots() { return roots_; }
    size_t RunningRoutineCount() const;

private:
    void StartPass();
    void UpdatePass();
    void PointerOverPass();
    void RoutinePass();
    void EndOfFrame();
    void DestroyNow(GameObject* object);
    void UnloadScene();
    void Compact();
    bool ReplaceScene(const std::string& name, const std::string* text, const std::string& file);

    static inline Engine* current_ = nullptr;

    EngineOptions options_;
    int screenW_, screenH_;
    std::string sceneName_;
    SceneSettings settings_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    std::vector<Ref<Component>> components_;  // creation order
    long long nextSequence_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::optional<std::string> pendingScene_;
    std::vector<std::string> loadErrors_;
    bool fatal_ = false;
    bool inFrame_ = false;
    bool quit_ = false;
    unsigned long long structureVersion_ = 0;

    struct Running {
        Ref<Component> owner;
        Routine routine;
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<Running>> routines_;

    Input input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<ComponentRegistry> registry_;
    std::unique_ptr<PreferenceStore> ownPrefs_;
    PreferenceStore* prefs_ = nullptr;
    std::unique_ptr<AudioBackend> ownAudio_;
    AudioBackend* audio_ = nullptr;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<ShareSheet> share_;
    Backend* backend_ = nullptr;
};
