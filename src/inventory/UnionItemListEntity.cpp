#include "inventory/UnionItemListEntity.h"

#include "inventory/ItemListEntity.h"

std::shared_ptr<UnionItemListEntity> UnionItemListEntity::Load(const std::string& assetsDir, const std::string& file,
                                                               std::vector<std::string>& errors) {
    Json j;
    if (!ReadAssetJson(assetsDir, file, j, errors)) return nullptr;
    return FromJson(j, file, errors);
}

std::shared_ptr<UnionItemListEntity> UnionItemListEntity::FromJson(const Json& j, const std::string& file,
                                                                   std::vector<std::string>& errors) {
    const std::size_t before = errors.size();
    if (!j.is_object() || !j.contains("UnionItemList") || !j["UnionItemList"].is_array()) {
        errors.push_back(file + ": expected an object with a list \"UnionItemList\"");
        return nullptr;
    }
    auto entity = std::make_shared<UnionItemListEntity>();
    const Json& list = j["UnionItemList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        std::string where = file + ": UnionItemList[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            errors.push_back(where + ": expected an object {\"group\", \"num\"}");
            continue;
        }
        if (e.contains("group") && e["group"].is_string()) where += " (\"" + e["group"].get<std::string>() + "\")";
        for (const auto& [key, value] : e.items())
            if (key != "group" && key != "num") errors.push_back(where + ": unknown field \"" + key + "\"");
        UnionItemStatus status;
        bool ok = false;
        if (e.contains("group")) {
            const Json& g = e["group"];
            if (g.is_string()) {
                if (auto v = UnionGroupFromName(g.get<std::string>())) status.group = *v, ok = true;
            } else if (const auto n = g.is_number_integer() ? JsonInt(g) : std::nullopt;
                       n && *n >= 0 && *n < kUnionGroupCount) {
                status.group = static_cast<UnionGroup>(*n);
                ok = true;
            }
        }
        if (!ok)
            errors.push_back(where + ": \"group\" must be a UnionItemStatus.Group name or number, got " +
                             (e.contains("group") ? e["group"].dump() : std::string("nothing")));
        const auto num = e.contains("num") && e["num"].is_number_integer() ? JsonInt(e["num"]) : std::nullopt;
        if (!num || *num < 1)
            errors.push_back(where + ": \"num\" must be a positive integer, got " +
                             (e.contains("num") ? e["num"].dump() : std::string("nothing")));
        else
            status.num = *num;
        entity->UnionItemList.push_back(status);
    }
    return errors.size() == before ? entity : nullptr;
}
