#pragma once
// One item: its type, its picture, its combination group and the name the player reads.
// Records are shared by reference between the catalogue, pickups and slots, and never change
// after construction.
#include <memory>
#include <string>

#include "core/ItemType.h"
#include "inventory/UnionItemStatus.h"
#include "platform/scenefile/Fields.h"

class Item {
public:
    using Type = ItemType;

    Item(Type type, Sprite sprite, UnionItemStatus::Group unionGroup, std::string name = {})
        : type(type), sprite(std::move(sprite)), unionGroup(unionGroup), name(std::move(name)) {}

    Type type;
    Sprite sprite;
    UnionItemStatus::Group unionGroup;
    std::string name;  // Japanese, shown when the item is selected or looked at
};

// How items are held everywhere: a null pointer is "no item".
using ItemRef = std::shared_ptr<Item>;
