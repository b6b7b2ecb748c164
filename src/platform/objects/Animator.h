#pragma once
// Plays named states, each a short move of the object's local pose to a target pose.
//   {"type": "Animator", "states": {"Lup": {"duration": 0.5, "position": [0, 0.2, 0], "rotation": [-80, 0, 0]}}}
#include <map>
#include <optional>
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

struct AnimationState {
    float duration = 0.5f;
    std::optional<Vec3> position;  // local target; absent keeps the position
    std::optional<Vec3> rotation;  // local Euler target; absent keeps the orientation
};

class Animator : public Component {
public:
    std::map<std::string, AnimationState> states;

    // Unknown state names are ignored (the caller's state still changes).
    void Play(const std::string& stateName);
    const std::string& currentState() const { return current_; }
    void Update() override;

private:
    std::string current_;
    float elapsed_ = 0;
    Vec3 fromPos_{}, toPos_{};
    Quat fromRot_{}, toRot_{};
    float duration_ = 0;
    bool running_ = false;
};
