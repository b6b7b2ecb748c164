#pragma once
// Serves the item catalogue: fresh item records by type, catalogue entries by type name.
#include <memory>
#include <string>

#include "inventory/ItemListEntity.h"
#include "platform/objects/Component.h"

class ItemGenerater : public Component {
public:
    // Scene-configured as a data file path relative to the assets folder ("items.json").
    std::shared_ptr<ItemListEntity> itemListEntity;
    static inline Ref<ItemGenerater> instance;

    void Awake() override;

    // A new record copied from the first entry of that type; null when the catalogue lacks it.
    ItemRef Spawn(Item::Type type) const;
    // The first catalogue entry whose type name is exactly itemName (the entry itself); or null.
    ItemRef StringToItem(const std::string& itemName) const;
};
