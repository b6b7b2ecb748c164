#pragma once
// A place where an item is used: with the right item selected, a tap at its position runs the
// success routine (objects shown, sound, camera move, objects shown and removed, doors opened,
// gimmick cleared and saved, item saved as used and taken from the box, target untappable).
#include <string>
#include <utility>
#include <vector>

#include "core/GimmickClearManager.h"
#include "gimmicks/GimmickEffects.h"
#include "inventory/Item.h"
#include "inventory/ItemSlot.h"
#include "platform/objects/AudioSource.h"
#include "tap/TapCollider.h"

class TapItemUse : public TapCollider, public ClearEffects {
public:
    std::string MovePositionName;
    Ref<AudioSource> se;
    Item::Type correctItemType = Item::Type::None;
    Ref<GimmickClearManager> myGimmick;
    // Scene-configured: what the player reads when a tap here does nothing: with no item
    // selected, with another item, or with one particular other item (the bare match at the
    // candle). An empty line says nothing. The lines change nothing else.
    std::string noItemLine = "何かを使えそうだ";
    std::string wrongItemLine = "ここでは使えないようだ";
    std::vector<std::pair<Item::Type, std::string>> itemLines;

    void Start() override;
    // The line for a tap that uses nothing, with this item selected (null: none selected).
    const std::string& LineFor(const Item* selected) const;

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
