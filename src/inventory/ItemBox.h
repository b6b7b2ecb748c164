#pragma once
// The row of item slots. Picking up puts an item into the first free slot; tapping a slot
// selects it (and asks the item combination whether its group is complete).
#include <vector>

#include "inventory/Item.h"
#include "inventory/ItemSlot.h"
#include "platform/objects/Component.h"

class ItemBox : public Component {
public:
    std::vector<Ref<ItemSlot>> itemSlots;  // scene-configured; every search walks them from 0
    static inline Ref<ItemBox> instance;

    void Awake() override;

    // Bound to each slot's button with the slot's own index. Ignored while input is locked.
    void OnSelectSlot(int position);
    // Gives the item to the first empty slot, unselected. False (nothing placed) when the box is
    // full or the item is null.
    bool SetItem(ItemRef item);
    bool HasEmptySlot() const;
    // Empties that slot if it is one of the box's.
    void DeleteItem(ItemSlot* itemSlot);
    // The selected slot, or null.
    ItemSlot* GetActiveSlot() const;
};
