/*
 * Keeps a slot's item, picture and selection frames together. SetItem and DeleteItem change the
 * picture at once, while a new selectNow reaches the frames through Update.
 */
#include "inventory/ItemSlot.h"

#include "platform/objects/GameObject.h"

void ItemSlot::Awake() { image = GetComponent<Image>(); }

void ItemSlot::Start() {
    if (!image) image = GetComponent<Image>();
    frame1 = gameObject()->FindChild("ItemSlotFrame1");
    frame2 = gameObject()->FindChild("ItemSlotFrame2");
    ShowFrames(false);
}

void ItemSlot::Update() { ShowFrames(selectNow); }

void ItemSlot::ShowFrames(bool selected) {
    if (auto* f = frame1.get()) f->SetActive(!selected);
    if (auto* f = frame2.get()) f->SetActive(selected);
}

void ItemSlot::SetItem(ItemRef item) {
    myItem = std::move(item);
    UpdateImage(myItem);
}

void ItemSlot::UpdateImage(const ItemRef& item) {
    // A null item leaves the old picture in place; the empty-slot picture comes from DeleteItem.
    if (auto* img = image.get(); img && item) img->sprite = item->sprite;
}

void ItemSlot::DeleteItem() {
    ShowFrames(false);
    selectNow = false;
    if (auto* img = image.get()) img->sprite = noItemSprite;
    myItem = nullptr;
}
