#pragma once
// Item combination and its panel. When a selected item's group is complete in the item box,
// the members fly to the panel centre and fade, the result grows in the middle, and the result
// replaces the members in the box.
#include <memory>
#include <vector>

#include "inventory/Item.h"
#include "inventory/UnionItemListEntity.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

class ItemUnion : public Component {
public:
    // Scene-configured as a data file path relative to the assets folder ("unions.json").
    std::shared_ptr<UnionItemListEntity> unionItemListEntity;
    Sprite defaultSprite;                            // neutral picture of idle panel images
    Ref<GameObject> unionPanel;                      // shown only during a combination
    Ref<GameObject> newItemImageObjects;             // the result picture (a single widget)
    std::vector<Ref<GameObject>> unionImageObjects;  // member pictures: left, right, below, above
    Ref<AudioSource> seDecideUnion;
    Ref<AudioSource> seSucceseUnion;
    const float defaultUnionImagePosition = 300;  // panel units from the centre
    const float defaultNewItemImageSize = 450;    // final width and height of the result
    static inline Ref<ItemUnion> instance;

    void Awake() override;
    void Start() override;

    // Called with the item of the slot just selected.
    void Union(ItemRef item);
    // Back to idle: member pictures neutral, opaque, hidden and at their start positions;
    // result picture empty and hidden; panel hidden.
    void Reset();

private:
    Routine UnionStaging(ItemRef _UnionItem, UnionItemStatus _UnionGroup);
    Routine MoveUp(Ref<GameObject> obj);
    Routine Transparent(Ref<Image> img);
    Routine SizeBigger(Ref<RectTransform> tra);
};
