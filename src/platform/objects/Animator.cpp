#include "platform/objects/Animator.h"

#include "platform/objects/GameObject.h"
#include "platform/base/Log.h"
#include "platform/objects/Time.h"

void FieldTraits<std::map<std::string, AnimationState>>::Parse(const Json& j, std::map<std::string, AnimationState>& out,
                                                                LoadContext& ctx) {
    if (!j.is_object()) return ctx.Error("an object of named states, got " + JsonTypeName(j));
    const std::string base = ctx.field;
    for (const auto& [name, s] : j.items()) {
        ctx.field = base + "." + name;
        if (!s.is_object()) {
            ctx.Error("a state {duration, position, rotation}");
            continue;
        }
        AnimationState st;
        for (const auto& [k, v] : s.items()) {
            if (k == "duration") {
                FieldTraits<float>::Parse(v, st.duration, ctx);
            } else if (k == "position") {
                Vec3 p;
                FieldTraits<Vec3>::Parse(v, p, ctx);
                st.position = p;
            } else if (k == "rotation") {
                Vec3 r;
                FieldTraits<Vec3>::Parse(v, r, ctx);
                st.rotation = r;
            } else {
                ctx.Error("only duration, position and rotation in a state, got '" + k + "'");
            }
        }
        out[name] = st;
    }
    ctx.field = base;
}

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
