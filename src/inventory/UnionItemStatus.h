#pragma once
// One entry of the combination list: a group and how many of its members must be held at once.
#include <cstdint>

#include "core/ItemType.h"

struct UnionItemStatus {
    using Group = UnionGroup;
    Group group = Group::NoGroup;
    std::int32_t num = 0;
};
