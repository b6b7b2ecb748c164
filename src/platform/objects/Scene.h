#pragma once
// The object tree and what hangs on it: the active scene's roots and the persistent roots, every
// component in creation order, the running routines, the objects waiting to be destroyed and
// the screen the cameras and canvases measure against. Objects report to it (structure
// changes, routine cancelling, new components); the engine's frame loop runs its passes.
// One scene exists at a time, owned by the engine; objects reach it through Scene::TryGet().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/ComponentTypes.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Math.h"
#include "platform/objects/Routine.h"

class AudioBackend;
class Camera;

// Scene-wide render settings from the scene file.
struct SceneSettings {
    Vec3 lightDirection{0.4f, -1.0f, 0.3f};
    Color lightColor{1, 1, 1, 1};
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    Color clearColor{0.1f, 0.1f, 0.12f, 1};
};

class Scene {
public:
    Scene(int screenWidth, int screenHeight);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene& Get();
    static Scene* TryGet() { return current_; }

    // --- objects -----------------------------------------------------------------------------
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
    // The camera that draws the scene and receives taps: the first enabled one in file order.
    Camera* MainCamera() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    SceneSettings& settings() { return settings_; }
    const SceneSettings& settings() const { return settings_; }

    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void SetScreenSize(int w, int h) { screenW_ = w, screenH_ = h; }

    // Where audio sources play; silent until the app sets one.
    AudioBackend& audio();
    void SetAudio(AudioBackend* audio) { audio_ = audio; }

    // Every component that is a T, depth first in file order, whatever its state; kept until the
    // structure changes, so per-frame lookups need not walk the whole tree. Callers still check
    // activity, enabled and pending destruction.
    template <class T>
    const std::vector<Component*>& ComponentsOf() const {
        return Typed(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    }
    // Enabled, and every object up to the root active and not on its way out.
    bool Runnable(const Component* c) const;

    // Changes whenever objects are activated, deactivated, created, renamed, moved under another
    // parent or destroyed, and whenever components are added; never the same in two scenes,
    // so that what was kept from one is not taken for the next.
    unsigned long long structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { structureVersion_ = ++structureClock_; }

    // A scene to load at the end of this frame (the frame loop loads it).
    void RequestLoad(const std::string& name) { pendingLoad_ = name; }
    std::optional<std::string> TakeLoadRequest();

    // --- reports from objects and the loader -------------------------------------------------
    void SetComponentTypes(const ComponentTypes* types) { types_ = types; }
    const ComponentTypes* componentTypes() const { return types_; }
    void RegisterComponent(Component* c, bool awakeNow);
    void AwakeAll(const std::vector<Component*>& created);
    void AdoptRoutine(Component* owner, Routine routine);
    void CancelRoutinesUnder(GameObject* object);
    size_t RunningRoutineCount() const;
    // Takes a loaded tree's roots (after the old scene is unloaded).
    void AdoptRoots(std::vector<std::unique_ptr<GameObject>> roots);

    // --- the frame loop's passes, in the order it runs them ----------------------------------
    void StartPass();
    void PointerOverPass(GameObject* over);
    void UpdatePass();
    void RoutinePass();
    void LateUpdatePass();
    // Destroys what was marked during the frame, children and components with their objects.
    void DestroyPending();
    // Drops the active scene's objects (persistent ones stay). Inside a frame the cancelled
    // routines are left for the routine pass's end.
    void Unload(bool inFrame);
    void Compact();
    // Drops everything, routines first; the engine calls it before its services go.
    void Clear();

private:
    // Update or LateUpdate over its list of the components that have it.
    void RunPass(std::vector<Ref<Component>>& list, void (Component::*method)(), bool Component::*empty);
    void DestroyNow(GameObject* object);
    bool HierarchyRuns(const GameObject* o) const;
    const std::vector<Component*>& Typed(std::type_index type, bool (*is)(const Component*)) const;
    struct TypedList {
        unsigned long long version = ~0ull;
        std::vector<Component*> list;
    };
    mutable std::unordered_map<std::type_index, TypedList> typed_;
    std::vector<Ref<Component>> unstarted_;  // awaiting their start step, creation order
    // The unstarted ones whose objects are active up to the root as of startVersion_: only they
    // can become due without a structure change (by being enabled).
    std::vector<Ref<Component>> startCandidates_;
    unsigned long long startVersion_ = ~0ull;
    std::vector<Component*> due_;  // the start pass's scratch, kept to spare an allocation a frame
    // Components whose Update / LateUpdate may do something, creation order; one leaves its list
    // once its type turns out to have none, or when it is gone.
    std::vector<Ref<Component>> updaters_, lateUpdaters_;

    static inline Scene* current_ = nullptr;

    int screenW_, screenH_;
    std::string name_;
    SceneSettings settings_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> persistent_;
    long long nextSequence_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::optional<std::string> pendingLoad_;
    static inline unsigned long long structureClock_ = 0;
    unsigned long long structureVersion_ = ++structureClock_;
    unsigned long long compactedAt_ = 0;
    const ComponentTypes* types_ = nullptr;
    std::unique_ptr<AudioBackend> ownAudio_;
    AudioBackend* audio_ = nullptr;

    struct Running {
        Ref<Component> owner;
        Routine routine;
        bool cancelled = false;
    };
    std::vector<std::unique_ptr<Running>> routines_;
};
