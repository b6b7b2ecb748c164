#pragma once
// The steps gimmicks share, each written once: the scene effects (lists of objects shown or
// destroyed and doors opened, each in array order, missing entries skipped), the configured
// effects of a clear, finding the gimmick's own registry entry, the camera's move to its
// close-up, and the clear marked and saved.
#include <string>
#include <string_view>
#include <vector>

#include "core/GimmickClearManager.h"
#include "navigation/DoorManager.h"
#include "platform/objects/GameObject.h"

void ActivateAll(const std::vector<Ref<GameObject>>& objects);
void DestroyAll(const std::vector<Ref<GameObject>>& objects);
void OpenAll(const std::vector<Ref<DoorManager>>& doors);

// What a clear changes in the scene, each list switched on by its flag. The member names are
// the scene files' field names.
struct ClearEffects {
    bool beforeActiveObjectCondition = false;
    std::vector<Ref<GameObject>> BeforeActiveObjects;
    bool activeObjectCondition = false;
    std::vector<Ref<GameObject>> ActiveObjects;
    bool deleteObjectCondition = false;
    std::vector<Ref<GameObject>> DeleteObjects;
    bool openDoor = false;
    std::vector<Ref<DoorManager>> Doors;

    // At the start of the success routine, with the sound.
    void ShowBefore() const;
    // After the camera has moved: objects shown, objects removed, doors opened.
    void ApplyAfter() const;
    // A continued game's end state: both of the above at once.
    void Restore() const {
        ShowBefore();
        ApplyAfter();
    }
};

// The registry entry on the judge's own object. Its absence is logged: the gimmick can then
// still be solved, but its clear is not saved.
Ref<GimmickClearManager> FindOwnGimmick(const Component& judge);
// Moves the camera to a gimmick's close-up, if there is a camera.
void MoveCameraTo(const std::string& positionName, bool isButtonActive);
// Marks the entry cleared and saves it; without an entry, logs that `who` on `where` saved
// nothing.
void SaveClear(GimmickClearManager* entry, std::string_view who, const GameObject& where);
