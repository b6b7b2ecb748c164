/*
 * Polls the box every frame: the active slot's item gives the text, and a missing box, slot or
 * item gives an empty text, which hides the plate.
 */
#include "inventory/ItemNameLabel.h"

#include "inventory/ItemBox.h"
#include "platform/objects/GameObject.h"

void ItemNameLabel::Update() {
    Text* t = label.get();
    if (!t) return;
    const ItemBox* box = ItemBox::instance.get();
    const ItemSlot* slot = box ? box->GetActiveSlot() : nullptr;
    const ItemRef item = slot ? slot->GetHaveItem() : nullptr;
    t->text = item ? item->name : std::string();
    if (GameObject* p = plate ? plate.get() : t->gameObject()) p->SetActive(!t->text.empty());
}
