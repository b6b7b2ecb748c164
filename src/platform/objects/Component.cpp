#include "platform/objects/Component.h"

#include "platform/Engine.h"

Transform& Component::transform() const { return owner_->transform(); }

void Component::StartCoroutine(Routine routine) {
    routine.Resume();  // the first stage runs inside this call
    if (routine.Done()) return;
    Engine::Get().AdoptRoutine(this, std::move(routine));
}
