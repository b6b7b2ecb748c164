#pragma once
// Values that components hold and scene files set, beyond numbers, texts and vectors: pictures
// and events. How a scene file spells them is up to the loader (scenefile/Fields.h).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/objects/Ref.h"

class Component;

// A picture file under assets/pictures ("items/Axe.svg"); empty means none.
struct Sprite {
    std::string path;
    bool empty() const { return path.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// Click and similar events: scene-configured calls plus listeners added by code.
//   "onClick": [{"target": "/Canvas/MenuManager", "method": "OnMenuButton"},
//               {"target": "/Canvas/ItemBox", "method": "OnSelectSlot", "arg": 2}]
class UnityEventLike {
public:
    void AddListener(std::function<void()> f) { listeners_.push_back(std::move(f)); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke();
    size_t ListenerCount() const { return listeners_.size() + persistent.size(); }

    struct PersistentCall {
        Ref<Component> target;
        std::function<void(Component*)> call;
    };
    std::vector<PersistentCall> persistent;

private:
    std::vector<std::function<void()>> listeners_;
};
using ButtonClickedEvent = UnityEventLike;

template <typename V>
struct FloatEvent {
    void AddListener(std::function<void(V)> f) { listeners_.push_back(std::move(f)); }
    void Invoke(V v) {
        auto copy = listeners_;
        for (auto& f : copy) f(v);
    }
    size_t ListenerCount() const { return listeners_.size(); }

private:
    std::vector<std::function<void(V)>> listeners_;
};
