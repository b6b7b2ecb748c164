#pragma once
// The large view of one item: its picture big, with its name. Opened by a tap on the slot that is
// already selected, closed by a tap anywhere on the panel. It only shows; the selection, the
// combination and the input lock are left as they are.
#include "inventory/Item.h"
#include "platform/objects/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class ItemZoom : public Component {
public:
    Ref<GameObject> panel;  // scene-configured: hidden until an item is shown
    Ref<Image> image;       // scene-configured: the big picture
    Ref<Text> nameText;     // scene-configured
    static inline Ref<ItemZoom> instance;

    void Awake() override;
    void Start() override;

    void Show(const ItemRef& item);
    void Close();  // bound to the panel's button
    bool IsOpen() const;
};
