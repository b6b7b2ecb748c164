#pragma once
// The item catalogue data asset (assets/items.json):
//   {"itemList": [{"type": "Pai_1", "name": "麻雀牌（一）", "sprite": "items/Pai_1.svg",
//                  "unionGroup": "NoGroup"}, ...]}
// "type" and "unionGroup" take the enumerator name or its number; "name" is the name the player
// reads (required, one line); "sprite" is a picture under assets/pictures. Read once, in stored
// order; nothing changes it at run time.
#include <memory>
#include <string>
#include <vector>

#include "inventory/Item.h"
#include "platform/scenefile/Fields.h"

class ItemListEntity {
public:
    std::vector<ItemRef> itemList;
    std::string file;  // where it was read from, for messages

    // Reads assetsDir/file. Every bad entry adds a message naming the file and the entry to
    // errors; the result is null when anything was wrong.
    static std::shared_ptr<ItemListEntity> Load(const std::string& assetsDir, const std::string& file,
                                                std::vector<std::string>& errors);
    // The same from already parsed text; file is used in the messages only.
    static std::shared_ptr<ItemListEntity> FromJson(const Json& j, const std::string& assetsDir,
                                                    const std::string& file, std::vector<std::string>& errors);
};

// Reads a data file under assetsDir into JSON; false with a message when it cannot.
bool ReadAssetJson(const std::string& assetsDir, const std::string& file, Json& out, std::vector<std::string>& errors);
