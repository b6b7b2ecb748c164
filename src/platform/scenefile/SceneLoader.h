#pragma once
// Reads a scene file into an object tree. The whole file is checked before anything replaces
// the current scene; every error is collected (file, object path, field, what was expected).
//
// {
//   "settings": {"ambient": [..], "lightDirection": [..], "lightColor": [..], "clearColor": [..]},
//   "objects": [
//     {"name": "Door", "active": true, "static": false, "position": [0, 1, 2], "rotation": [0, 90, 0],
//      "scale": [1, 2, 0.1], "note": "free text for authors",
//      "components": [{"type": "DoorManager", "doorOpen": false}],
//      "children": [ ... ]}
//   ]
// }
//
// Objects are built while the text is read: only one object's own values (its components,
// its transform) exist as JSON at a time, never the whole file's tree, so loading costs the
// same per object in a small scene and a large one. A key may appear only once in an object.
//
// Parse touches neither the scene nor any other shared state, so it may run on another thread
// than the frame loop (one loader per thread); Instantiate belongs to the frame loop's thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/objects/Scene.h"
#include "platform/scenefile/Fields.h"

class SceneLoader {
public:
    // Objects nest at most this deep (the game's scenes need 8); a deeper file is refused
    // rather than exhausting the stack while it is built.
    static constexpr int kMaxDepth = 64;

    SceneLoader(Scene& scene, const ComponentRegistry& registry, std::string assetsDir, std::string file)
        : scene_(scene), registry_(registry), ctx_(registry, std::move(assetsDir), std::move(file)) {}

    struct Parsed {
        SceneSettings settings;
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<Component*> components;  // file order
        std::vector<GameObject*> objects;    // file order, depth first
    };
    std::optional<Parsed> Parse(const std::string& text);
    // Hands the tree to the scene and wakes every component in file order.
    void Instantiate(Parsed parsed);
    const std::vector<std::string>& errors() const { return ctx_.errors(); }

    // An object's own values by key, and the keys that objects do not have (to be reported).
    struct Own {
        enum Key { kName, kActive, kStatic, kPosition, kRotation, kScale, kNote, kComponents, kChildren, kKeys };
        Json values[kKeys];
        unsigned present = 0;
        std::vector<std::pair<std::string, Json>> unknown;
        bool Has(int k) const { return (present >> k) & 1u; }
        bool empty() const { return !present && unknown.empty(); }
        void Put(int k, const std::string& key, Json v);  // k: the Key of key, or -1
        bool HasUnknown(const std::string& key) const;
        void Clear();
    };

private:
    class Reader;

    // An object's own values (all but "children" when those are read as they come); children
    // that are among them are built from their JSON.
    void ReadObject(GameObject& obj, const std::string& path, Own& own, int depth);
    std::unique_ptr<GameObject> BuildObject(Json& j, const std::string& parentPath, int depth);
    void BuildComponent(GameObject& obj, const std::string& path, const Json& j, std::size_t index);
    void ReadSettings(const Json& j, SceneSettings& settings);
    // The object's name if j is a usable one; reports it otherwise.
    std::optional<std::string> CheckName(const Json* j, const std::string& parentPath);
    static void Attach(GameObject& parent, std::unique_ptr<GameObject> child);

    Scene& scene_;
    const ComponentRegistry& registry_;
    LoadContext ctx_;
};
