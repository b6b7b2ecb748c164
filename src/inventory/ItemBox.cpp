/*
 * Handles selection and storage over the row of slots. A tap clears every selection, marks the
 * tapped slot if it holds an item and offers that item to ItemUnion; a repeated tap may then open
 * ItemZoom. Searches skip unset slot references.
 */
#include "inventory/ItemBox.h"

#include "core/ControlStopper.h"
#include "inventory/ItemUnion.h"
#include "inventory/ItemZoom.h"
#include "platform/base/Log.h"

void ItemBox::Awake() {
    if (!instance) instance = this;
}

void ItemBox::OnSelectSlot(int position) {
    if (ControlStopper::Locked()) return;
    if (position < 0 || position >= static_cast<int>(itemSlots.size()) || !itemSlots[position]) {
        Log::Error("ItemBox : no slot " + std::to_string(position));
        return;
    }
    ItemSlot* slot = itemSlots[position].get();
    // Read before the loop below clears all the flags; afterwards a first and a second tap would
    // look the same.
    const bool again = slot->GetSelectNow();
    for (auto& s : itemSlots)
        if (auto* other = s.get()) other->SetSelectNow(false);
    // Tapping an empty slot therefore just removes the current selection.
    if (slot->IsEmpty()) return;
    slot->SetSelectNow(true);
    // This separate reference keeps the record alive for the comparison below even if Union
    // empties the slot.
    const ItemRef item = slot->GetHaveItem();
    if (auto* u = ItemUnion::instance.get()) u->Union(item);
    // A second tap on the selected slot also shows the item large, unless the combination has
    // just taken it out of the box.
    if (again && slot->GetHaveItem() == item && slot->GetSelectNow())
        if (auto* z = ItemZoom::instance.get()) z->Show(item);
}

bool ItemBox::SetItem(ItemRef item) {
    if (!item) return false;
    for (auto& s : itemSlots)
        if (auto* slot = s.get(); slot && slot->IsEmpty()) {
            slot->SetItem(std::move(item));
            return true;
        }
    return false;
}

bool ItemBox::HasEmptySlot() const {
    for (auto& s : itemSlots)
        if (auto* slot = s.get(); slot && slot->IsEmpty()) return true;
    return false;
}

// The extra null test keeps a null argument from matching an unset slot reference, which would
// then be dereferenced.
void ItemBox::DeleteItem(ItemSlot* itemSlot) {
    for (auto& s : itemSlots)
        if (s.get() == itemSlot && itemSlot) {
            itemSlot->DeleteItem();
            return;
        }
}

ItemSlot* ItemBox::GetActiveSlot() const {
    for (auto& s : itemSlots)
        if (auto* slot = s.get(); slot && slot->GetSelectNow()) return slot;
    return nullptr;
}
