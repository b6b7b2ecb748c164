/*
 * Blends an object's local pose from where it stands when a state is played to that state's
 * target, one step per Update, until the duration has passed.
 */
#include "platform/objects/Animator.h"

#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"

void Animator::Play(const std::string& stateName) {
    auto it = states.find(stateName);
    if (it == states.end()) return;
    current_ = stateName;
    fromPos_ = transform().localPosition();
    fromRot_ = transform().localRotation();
    toPos_ = it->second.position.value_or(fromPos_);
    toRot_ = it->second.rotation ? Quat::Euler(*it->second.rotation) : fromRot_;
    duration_ = std::max(it->second.duration, 0.0f);
    elapsed_ = 0;
    running_ = true;
    // The first step is applied inside this call, so a zero duration reaches the target here and
    // ends the run.
    Update();
}

void Animator::Update() {
    if (!running_) return;
    const float t = duration_ > 0 ? Clamp01(elapsed_ / duration_) : 1.0f;
    transform().SetLocalPosition(Lerp(fromPos_, toPos_, t));
    transform().SetLocalRotation(Nlerp(fromRot_, toRot_, t));
    if (t >= 1.0f) running_ = false;
    elapsed_ += Time::deltaTime();
}
