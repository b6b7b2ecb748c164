#pragma once
// The combination list data asset (assets/unions.json):
//   {"UnionItemList": [{"group": "MatchSet", "num": 2}, {"group": "Key", "num": 3}]}
// "group" takes the enumerator name or its number; "num" is a positive count.
#include <memory>
#include <string>
#include <vector>

#include "inventory/UnionItemStatus.h"
#include "platform/scenefile/Fields.h"

class ItemListEntity;

class UnionItemListEntity {
public:
    std::vector<UnionItemStatus> UnionItemList;
    std::string file;  // where it was read from, for messages

    // Null, with messages naming the file and the entry, when anything is wrong.
    static std::shared_ptr<UnionItemListEntity> Load(const std::string& assetsDir, const std::string& file,
                                                     std::vector<std::string>& errors);
    static std::shared_ptr<UnionItemListEntity> FromJson(const Json& j, const std::string& file,
                                                         std::vector<std::string>& errors);

    // The two files must agree, or a combination can never happen: every group's result is an
    // item of the catalogue, the catalogue holds at least "num" members of each group, and
    // every group of the catalogue is listed here. Adds one message per disagreement.
    void CheckAgainst(const ItemListEntity& items, std::vector<std::string>& errors) const;
};
