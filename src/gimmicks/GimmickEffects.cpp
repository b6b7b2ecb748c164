#include "gimmicks/GimmickEffects.h"

#include "platform/Engine.h"

void ActivateAll(const std::vector<Ref<GameObject>>& objects) {
    for (auto& o : objects)
        if (GameObject* g = o.get()) g->SetActive(true);
}

void DestroyAll(const std::vector<Ref<GameObject>>& objects) {
    for (auto& o : objects)
        if (GameObject* g = o.get()) Engine::Get().Destroy(g);
}

void OpenAll(const std::vector<Ref<DoorManager>>& doors) {
    for (auto& d : doors)
        if (DoorManager* door = d.get()) door->setDoorOpen(true);
}
