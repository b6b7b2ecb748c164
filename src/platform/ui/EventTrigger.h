#pragma once
// Pointer-click callbacks of a scene object: called when a press and release both hit its
// enabled box collider.
#include <functional>
#include <vector>

#include "platform/objects/Component.h"

class EventTrigger : public Component {
public:
    void AddPointerClick(std::function<void()> callback) { pointerClick_.push_back(std::move(callback)); }
    void OnPointerClick() {
        auto copy = pointerClick_;
        for (auto& f : copy) f();
    }

private:
    std::vector<std::function<void()>> pointerClick_;
};
