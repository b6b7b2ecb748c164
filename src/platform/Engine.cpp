/*
 * Runs the frame, swaps scenes and creates default services on first use. Loading has two halves:
 * Prepare parses the text into a PreparedScene, and LoadPreparedScene unloads the old scene and
 * instantiates the parsed one. Loads by name, from text and at the end of a frame all pass through
 * both. Frame calls the scene's passes in a fixed order and carries out a requested load after
 * them.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/Backend.h"
#include "platform/base/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/Time.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/scenefile/SceneLoader.h"
#include "platform/services/AdService.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/ShareSheet.h"

// The scene's size is read from options_, not from the parameter, which has been moved from by
// then; this relies on options_ being declared before scene_.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      registry_(std::make_unique<ComponentRegistry>()),
      scene_(options_.screenWidth, options_.screenHeight),
      events_(std::make_unique<EventSystem>()) {
    assert(current_ == nullptr && "only one engine may exist at a time");
    current_ = this;
    Input::SetCurrent(&input_);
    Time::Reset();
    RegisterPlatformComponents(*registry_);
    scene_.SetComponentTypes(registry_.get());
}

Engine::~Engine() {
    // Cleared while current_ and the input are still set, so components being torn down can still
    // call Engine::Get().
    scene_.Clear();
    Input::SetCurrent(nullptr);
    current_ = nullptr;
}

Engine& Engine::Get() {
    assert(current_ && "no engine is running");
    return *current_;
}

// A store given to SetPrefs is not owned and must outlive its use here; ownPrefs_ holds just the
// fallback.
PreferenceStore& Engine::prefs() {
    if (!prefs_) {
        ownPrefs_ = std::make_unique<PreferenceStore>();  // in memory until a path is given
        prefs_ = ownPrefs_.get();
    }
    return *prefs_;
}

// A later SetAds frees the service returned here, so callers should ask again rather than keep the
// reference.
AdService& Engine::ads() {
    if (!ads_) ads_ = std::make_unique<StandInAdService>();
    return *ads_;
}
void Engine::SetAds(std::unique_ptr<AdService> ads) { ads_ = std::move(ads); }

ShareSheet& Engine::share() {
    // The callback reads backend_ when text is shared, so a backend set later is still used; with
    // none, the text is dropped.
    if (!share_)
        share_ = std::make_unique<ClipboardShareSheet>([this](const std::string& text) {
            if (backend_) backend_->SetClipboardText(text);
        });
    return *share_;
}
void Engine::SetShare(std::unique_ptr<ShareSheet> share) { share_ = std::move(share); }

// --- scenes ----------------------------------------------------------------------------------

std::string Engine::SceneFile(const std::string& name) const {
    // The first folder whose file opens wins. The fallback path is returned untested; PrepareScene
    // reports it if it cannot be opened.
    for (const auto& dir : options_.sceneDirs)
        if (std::ifstream probe(dir + "/" + name + ".json"); probe) return dir + "/" + name + ".json";
    return options_.assetsDir + "/scenes/" + name + ".json";
}

struct Engine::PreparedScene {
    std::string name, file;
    std::optional<SceneLoader::Parsed> parsed;  // none: the file cannot load
    std::vector<std::string> errors;
};

bool Engine::LoadSceneNow(const std::string& name) {
    assert(!inFrame_ && "scene loaded during a frame; request it and let the frame boundary load it");
    return LoadPreparedScene(*PrepareScene(name));
}

std::shared_ptr<Engine::PreparedScene> Engine::PrepareScene(const std::string& name) {
    const std::string file = SceneFile(name);
    std::ifstream in(file, std::ios::binary);
    // Failure also returns an object, with parsed empty and the reason in errors, so callers need
    // no null test.
    if (!in) {
        auto failed = std::make_shared<PreparedScene>();
        failed->name = name;
        failed->file = file;
        failed->errors = {file + ": cannot open the scene file"};
        return failed;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Prepare(name, ss.str(), file);
}

bool Engine::LoadSceneFromText(const std::string& name, const std::string& jsonText, const std::string& file) {
    return LoadPreparedScene(*Prepare(name, jsonText, file));
}

std::shared_ptr<Engine::PreparedScene> Engine::Prepare(const std::string& name, const std::string& text,
                                                       const std::string& file) {
    // The whole file is parsed and checked before the old scene goes, so a bad file leaves it intact.
    auto out = std::make_shared<PreparedScene>();
    out->name = name;
    out->file = file;
    SceneLoader loader(scene_, *registry_, options_.assetsDir, file);
    out->parsed = loader.Parse(text);
    if (!out->parsed) out->errors = loader.errors();
    return out;
}

// The empty list is static because a reference is returned. It is also the answer once the scene
// has been loaded and parsed is reset.
const std::vector<std::unique_ptr<GameObject>>& Engine::PreparedObjects(const PreparedScene& prepared) {
    static const std::vector<std::unique_ptr<GameObject>> kNone;
    return prepared.parsed ? prepared.parsed->roots : kNone;
}

bool Engine::LoadPreparedScene(PreparedScene& prepared) {
    // Returns before Unload, so the running scene survives a failed load. A prepared scene loads
    // once: a second call ends here too, with no errors to list.
    if (!prepared.parsed) {
        loadErrors_ = prepared.errors;
        for (const auto& e : loadErrors_) Log::Error("SceneLoader : " + e);
        return false;
    }
    loadErrors_.clear();
    scene_.Unload(inFrame_);
    scene_.SetName(prepared.name);
    // Copied before Instantiate, which is handed the parsed scene to move from.
    scene_.settings() = prepared.parsed->settings;
    SceneLoader(scene_, *registry_, options_.assetsDir, prepared.file).Instantiate(std::move(*prepared.parsed));
    prepared.parsed.reset();  // its objects are the scene's now
    scene_.NoteStructureChange();
    return true;
}

// --- the frame -------------------------------------------------------------------------------

void Engine::Frame(float dt) {
    inFrame_ = true;
    Time::Advance(dt);
    input_.BeginFrame();
    // Start runs before input is dispatched, so a component does not receive a click before it has
    // started.
    scene_.StartPass();
    events_->Dispatch(input_, input_.TakePointerEvents());
    // Must follow Dispatch, so that the object under the pointer reflects this frame's input.
    scene_.PointerOverPass(events_->PointerOverObject());
    scene_.UpdatePass();
    scene_.RoutinePass();
    scene_.LateUpdatePass();
    // Lowered before the load below, because LoadSceneNow asserts that no frame is running.
    inFrame_ = false;
    // Destroyed objects go, then a requested scene replaces the current one.
    scene_.DestroyPending();
    if (auto name = scene_.TakeLoadRequest())
        if (!LoadSceneNow(*name)) fatal_ = true;
    scene_.Compact();
}
