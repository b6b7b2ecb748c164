/*
 * Looks items up in the catalogue by linear search, so the first of several matching entries wins
 * and a missing list gives null. Spawn copies the entry into a new record, while StringToItem
 * shares the catalogue's own.
 */
#include "inventory/ItemGenerater.h"

void ItemGenerater::Awake() {
    if (!instance) instance = this;
}

ItemRef ItemGenerater::Spawn(Item::Type type) const {
    if (!itemListEntity) return nullptr;
    for (const ItemRef& e : itemListEntity->itemList)
        if (e && e->type == type) return std::make_shared<Item>(type, e->sprite, e->unionGroup, e->name);
    return nullptr;
}

ItemRef ItemGenerater::StringToItem(const std::string& itemName) const {
    if (!itemListEntity) return nullptr;
    for (const ItemRef& e : itemListEntity->itemList)
        if (e && EnumName(e->type) == itemName) return e;
    return nullptr;
}
