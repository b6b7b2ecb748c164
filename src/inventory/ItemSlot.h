#pragma once
// One slot of the item box, on the slot's picture widget. Its children "ItemSlotFrame1" (not
// selected) and "ItemSlotFrame2" (selected) show the selection; the frames follow selectNow
// on the slot's next frame.
#include "inventory/Item.h"
#include "platform/objects/Component.h"
#include "platform/ui/Image.h"

class ItemSlot : public Component {
public:
    ItemRef myItem;          // null while the slot is empty
    Ref<Image> image;        // the slot's own picture widget
    bool selectNow = false;  // true while this is the selected slot
    Ref<GameObject> frame1;
    Ref<GameObject> frame2;
    Sprite noItemSprite;  // scene-configured: the empty-slot picture

    void Awake() override;
    void Start() override;
    void Update() override;

    bool IsEmpty() const { return myItem == nullptr; }
    void SetItem(ItemRef item);
    void UpdateImage(const ItemRef& item);
    bool OnSelected() const { return myItem != nullptr; }
    bool GetSelectNow() const { return selectNow; }
    void SetSelectNow(bool a) { selectNow = a; }
    ItemRef GetHaveItem() const { return myItem; }
    // Unselected frames at once, the empty picture, no item.
    void DeleteItem();

private:
    void ShowFrames(bool selected);
};
