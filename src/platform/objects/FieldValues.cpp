#include "platform/objects/FieldValues.h"

#include "platform/objects/Component.h"

void UnityEventLike::Invoke() {
    // Copies: a listener may add listeners or destroy the target.
    auto calls = persistent;
    auto listeners = listeners_;
    for (auto& p : calls)
        if (Component* c = p.target.get()) p.call(c);
    for (auto& f : listeners) f();
}
