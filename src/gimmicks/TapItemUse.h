#pragma once
// A place where an item is used: with the right item selected, a tap at its position runs the
// success routine (objects shown, sound, camera move, objects shown and removed, doors opened,
// gimmick cleared and saved, item saved as used and taken from the box, target untappable).
#include <string>
#include <vector>

#include "core/GimmickClearManager.h"
#include "inventory/Item.h"
#include "inventory/ItemSlot.h"
#include "navigation/DoorManager.h"
#include "platform/objects/AudioSource.h"
#include "tap/TapCollider.h"

class TapItemUse : public TapCollider {
public:
    std::string MovePositionName;
    Ref<AudioSource> se;
    Item::Type correctItemType = Item::Type::None;
    bool beforeActiveObjectCondition = false;
    std::vector<Ref<GameObject>> BeforeActiveObjects;
    bool activeObjectCondition = false;
    std::vector<Ref<GameObject>> ActiveObjects;
    bool deleteObjectCondition = false;
    std::vector<Ref<GameObject>> DeleteObjects;
    bool openDoor = false;
    std::vector<Ref<DoorManager>> Doors;
    Ref<GimmickClearManager> myGimmick;

    void Start() override;

    void CameraMove(bool isButtonActive);
    // Restore step: effects applied, collider removed; may run before or after Start.
    void PlayContinue();

protected:
    void OnTap() override;

private:
    Routine RightItem(Ref<ItemSlot> mySlot);
    void RemoveCollider();
    bool isUsing = false;  // a routine has started; later taps are ignored
};
