/*
 * Carries out a clear's scene changes and the calls around it. ShowBefore and ApplyAfter each test
 * a flag and hand its list to a helper, which resolves every handle at the moment of use.
 * FindOwnGimmick may return an empty handle, and SaveClear accepts that null and logs it.
 */
#include "gimmicks/GimmickEffects.h"

#include "navigation/CameraManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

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

void ClearEffects::ShowBefore() const {
    if (beforeActiveObjectCondition) ActivateAll(BeforeActiveObjects);
}

void ClearEffects::ApplyAfter() const {
    // The order counts for an object named in two lists: one in both ActiveObjects and
    // DeleteObjects is activated first, then destroyed.
    if (activeObjectCondition) ActivateAll(ActiveObjects);
    if (deleteObjectCondition) DestroyAll(DeleteObjects);
    if (openDoor) OpenAll(Doors);
}

Ref<GimmickClearManager> FindOwnGimmick(const Component& judge) {
    // The judge must already be attached to an object, since the pointer is used without a test.
    GameObject* o = judge.gameObject();
    GimmickClearManager* g = o->GetComponent<GimmickClearManager>();
    if (!g) Log::Info("No GimmickClearManager : " + o->name());
    return g;
}

void MoveCameraTo(const std::string& positionName, bool isButtonActive) {
    if (CameraManager* m = CameraManager::instance.get()) m->ChangeCameraPosition(positionName, isButtonActive);
}

void SaveClear(GimmickClearManager* entry, std::string_view who, const GameObject& where) {
    if (!entry) {
        Log::Error(std::string(who) + " : no GimmickClearManager on " + where.name() + "; gimmick not saved");
        return;
    }
    entry->SetClearAndSave();
}
