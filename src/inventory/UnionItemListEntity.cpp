/*
 * Reads the combination list from JSON and compares it with the item catalogue, adding every
 * problem as text to the caller's vector. Load reads the asset and hands it to FromJson, which
 * goes through all entries before deciding whether to return an entity. CheckAgainst is a separate
 * step on a finished entity and works in both directions: from each listed group to the catalogue,
 * then from each catalogue item back to the list.
 */
#include "inventory/UnionItemListEntity.h"

#include <algorithm>

#include "inventory/ItemListEntity.h"

std::shared_ptr<UnionItemListEntity> UnionItemListEntity::Load(const std::string& assetsDir, const std::string& file,
                                                               std::vector<std::string>& errors) {
    Json j;
    if (!ReadAssetJson(assetsDir, file, j, errors)) return nullptr;
    return FromJson(j, file, errors);
}

std::shared_ptr<UnionItemListEntity> UnionItemListEntity::FromJson(const Json& j, const std::string& file,
                                                                   std::vector<std::string>& errors) {
    // The vector may already hold messages from other assets, so success is judged by growth: with
    // 2 messages on entry, an entity is returned only if there are still 2 at the end.
    const std::size_t before = errors.size();
    if (!j.is_object() || !j.contains("UnionItemList") || !j["UnionItemList"].is_array()) {
        errors.push_back(file + ": expected an object with a list \"UnionItemList\"");
        return nullptr;
    }
    auto entity = std::make_shared<UnionItemListEntity>();
    entity->file = file;
    const Json& list = j["UnionItemList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        std::string where = file + ": UnionItemList[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            errors.push_back(where + ": expected an object {\"group\", \"num\"}");
            continue;
        }
        // Done before the field checks so that their messages also carry the group's name.
        if (e.contains("group") && e["group"].is_string()) where += " (\"" + e["group"].get<std::string>() + "\")";
        for (const auto& [key, value] : e.items())
            if (key != "group" && key != "num") errors.push_back(where + ": unknown field \"" + key + "\"");
        UnionItemStatus status;
        bool ok = false;
        if (e.contains("group")) {
            const Json& g = e["group"];
            // A name must be a known enumerator. A number must lie from 0 to kUnionGroupCount - 1
            // before it is cast, so no value outside the enum gets into status.
            if (g.is_string()) {
                if (auto v = UnionGroupFromName(g.get<std::string>())) status.group = *v, ok = true;
            } else if (const auto n = g.is_number_integer() ? JsonInt(g) : std::nullopt;
                       n && *n >= 0 && *n < kUnionGroupCount) {
                status.group = static_cast<UnionGroup>(*n);
                ok = true;
            }
        }
        // NoGroup parses as a valid name or number, so it needs its own refusal. Duplicates are
        // compared with the entries stored so far; a third entry of one group therefore gives two
        // messages, one for each earlier entry.
        if (!ok)
            errors.push_back(where + ": \"group\" must be a UnionItemStatus.Group name or number, got " +
                             (e.contains("group") ? Shown(e["group"]) : std::string("nothing")));
        else if (status.group == UnionGroup::NoGroup)
            errors.push_back(where + ": \"group\" must be a group that combines items, got " + Shown(e["group"]));
        else
            for (std::size_t k = 0; k < entity->UnionItemList.size(); ++k)
                if (entity->UnionItemList[k].group == status.group)
                    errors.push_back(where + ": group " + std::string(EnumName(status.group)) +
                                     " is listed twice (also UnionItemList[" + std::to_string(k) + "])");
        const auto num = e.contains("num") && e["num"].is_number_integer() ? JsonInt(e["num"]) : std::nullopt;
        if (!num || *num < 1)
            errors.push_back(where + ": \"num\" must be a positive integer, got " +
                             (e.contains("num") ? Shown(e["num"]) : std::string("nothing")));
        else
            status.num = *num;
        // Stored even when a check failed, so that later duplicates of its group are still
        // noticed. The caller does not receive it, because the added message makes the result
        // null.
        entity->UnionItemList.push_back(status);
    }
    return errors.size() == before ? entity : nullptr;
}

void UnionItemListEntity::CheckAgainst(const ItemListEntity& items, std::vector<std::string>& errors) const {
    for (std::size_t i = 0; i < UnionItemList.size(); ++i) {
        const UnionItemStatus& u = UnionItemList[i];
        const std::string name(EnumName(u.group));
        const std::string where = file + ": UnionItemList[" + std::to_string(i) + "] (\"" + name + "\")";
        // Group and item type are matched by the spelling of their enumerators, so renaming one
        // without the other breaks this link.
        const bool made = std::any_of(items.itemList.begin(), items.itemList.end(),
                                      [&](const ItemRef& it) { return it && EnumName(it->type) == name; });
        if (!made) errors.push_back(where + ": makes " + name + ", which " + items.file + " does not list");
        const auto members = std::count_if(items.itemList.begin(), items.itemList.end(),
                                           [&](const ItemRef& it) { return it && it->unionGroup == u.group; });
        // Having more members than needed is fine: with num 3, two members give a message and four
        // do not.
        if (members < u.num)
            errors.push_back(where + ": needs " + std::to_string(u.num) + " items of the group, " + items.file +
                             " has " + std::to_string(members));
    }
    // One message for each item, so three items of an unlisted group give three.
    for (std::size_t i = 0; i < items.itemList.size(); ++i) {
        const ItemRef& it = items.itemList[i];
        if (!it || it->unionGroup == UnionGroup::NoGroup) continue;
        const bool listed = std::any_of(UnionItemList.begin(), UnionItemList.end(),
                                        [&](const UnionItemStatus& u) { return u.group == it->unionGroup; });
        if (!listed)
            errors.push_back(items.file + ": itemList[" + std::to_string(i) + "] (\"" +
                             std::string(EnumName(it->type)) + "\"): group " + std::string(EnumName(it->unionGroup)) +
                             " is not in " + file);
    }
}
