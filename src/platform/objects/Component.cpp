#include "platform/objects/Component.h"

#include "platform/objects/Scene.h"

Transform& Component::transform() const { return owner_->transform(); }

void Component::StartCoroutine(Routine routine) {
    routine.Resume();  // the first stage runs inside this call
    if (routine.Done()) return;
    Scene::Get().AdoptRoutine(this, std::move(routine));
}
