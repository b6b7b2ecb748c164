#pragma once
// One item: its type, its picture and its combination group. Records are shared by reference
// between the catalogue, pickups and slots, and never change after construction.
#include <memory>

#include "core/ItemType.h"
#include "inventory/UnionItemStatus.h"
#include "platform/scenefile/Fields.h"

class Item {
public:
    using Type = ItemType;

    Item(Type type, Sprite sprite, UnionItemStatus::Group unionGroup)
        : type(type), sprite(std::move(sprite)), unionGroup(unionGroup) {}

    Type type;
    Sprite sprite;
    UnionItemStatus::Group unionGroup;
};

// How items are held everywhere: a null pointer is "no item".
using ItemRef = std::shared_ptr<Item>;
