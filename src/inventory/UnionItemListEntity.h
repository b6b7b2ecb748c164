#pragma once
// The combination list data asset (assets/unions.json):
//   {"UnionItemList": [{"group": "MatchSet", "num": 2}, {"group": "Key", "num": 3}]}
// "group" takes the enumerator name or its number; "num" is a positive count.
#include <memory>
#include <string>
#include <vector>

#include "inventory/UnionItemStatus.h"
#include "platform/scenefile/Fields.h"

class UnionItemListEntity {
public:
    std::vector<UnionItemStatus> UnionItemList;

    // Null, with messages naming the file and the entry, when anything is wrong.
    static std::shared_ptr<UnionItemListEntity> Load(const std::string& assetsDir, const std::string& file,
                                                     std::vector<std::string>& errors);
    static std::shared_ptr<UnionItemListEntity> FromJson(const Json& j, const std::string& file,
                                                         std::vector<std::string>& errors);
};
