/*
 * Reads the item catalogue from JSON and checks it strictly. Load lets ReadAssetJson check the
 * path and parse the text, then hands the result to FromJson, which builds one Item record for
 * each object in the list. Faults are collected in the caller's error list, so one pass can report
 * several entries. A single new error makes the result null, so a partly valid catalogue is not
 * returned.
 */
#include "inventory/ItemListEntity.h"

#include <filesystem>
#include <fstream>

namespace {

// "items.json: itemList[3] (\"Axe\")"
std::string EntryName(const std::string& file, const std::string& list, std::size_t i, const Json& e) {
    // The index counts from 0. The type is added only when it is a string, because e has not been
    // checked yet and may be any kind of JSON value.
    std::string s = file + ": " + list + "[" + std::to_string(i) + "]";
    if (e.is_object() && e.contains("type") && e["type"].is_string())
        s += " (\"" + e["type"].get<std::string>() + "\")";
    return s;
}

// Takes a number from 0 to count - 1 or an enumerator name. With count 5, 4 is accepted while 5
// and -1 are refused. out is written only on success, so the caller's default survives a bad
// value.
template <typename E>
bool ReadEnum(const Json& v, int count, std::optional<E> (*fromName)(std::string_view), E& out) {
    if (v.is_number_integer()) {
        const auto n = JsonInt(v);  // a number beyond 32 bits must not wrap round to a valid value
        if (!n || *n < 0 || *n >= count) return false;
        out = static_cast<E>(*n);
        return true;
    }
    if (v.is_string())
        if (auto e = fromName(v.get<std::string>())) return out = *e, true;
    return false;
}

// A name is shown on one line under the item: not blank, no line breaks or other control
// characters, and short enough to fit (36 bytes is twelve Japanese characters).
bool ValidItemName(const std::string& name) {
    // size() counts UTF-8 bytes: at three bytes a character, twelve Japanese characters give 36
    // and pass, thirteen give 39 and fail.
    if (name.empty() || name.size() > 36) return false;
    bool visible = false;
    // The bytes of Japanese characters are 0x80 or above; read as signed char they would be
    // negative and fail the control character test.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) return false;
        if (c != ' ') visible = true;
    }
    return visible;
}

}  // namespace

bool ReadAssetJson(const std::string& assetsDir, const std::string& file, Json& out, std::vector<std::string>& errors) {
    // The search for ".." works on the plain text, so a name such as "a..b.json" is refused too.
    if (file.empty() || file.find("..") != std::string::npos || file[0] == '/') {
        errors.push_back("'" + file + "': expected a data file path inside the assets folder");
        return false;
    }
    std::ifstream in(std::filesystem::path(assetsDir) / file);
    if (!in) {
        errors.push_back(file + ": cannot be read");
        return false;
    }
    // Json::parse throws on malformed text; the catch turns that into an ordinary message for the
    // caller.
    try {
        out = Json::parse(in);
    } catch (const std::exception& e) {
        errors.push_back(file + ": not valid JSON (" + e.what() + ")");
        return false;
    }
    return true;
}

std::shared_ptr<ItemListEntity> ItemListEntity::Load(const std::string& assetsDir, const std::string& file,
                                                     std::vector<std::string>& errors) {
    Json j;
    if (!ReadAssetJson(assetsDir, file, j, errors)) return nullptr;
    return FromJson(j, assetsDir, file, errors);
}

std::shared_ptr<ItemListEntity> ItemListEntity::FromJson(const Json& j, const std::string& assetsDir,
                                                         const std::string& file, std::vector<std::string>& errors) {
    // The caller's list may already hold messages, so success means that this call added none: 2
    // before and 2 after returns the catalogue, 3 after returns null.
    const std::size_t before = errors.size();
    if (!j.is_object() || !j.contains("itemList") || !j["itemList"].is_array()) {
        errors.push_back(file + ": expected an object with a list \"itemList\"");
        return nullptr;
    }
    auto entity = std::make_shared<ItemListEntity>();
    entity->file = file;
    const Json& list = j["itemList"];
    // No item could ever be handed out: the game could not be finished.
    if (list.empty()) errors.push_back(file + ": expected at least one item in \"itemList\"");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        const std::string where = EntryName(file, "itemList", i, e);
        // Without an object there are no fields to check, so the entry is skipped. Other faults
        // let the checks run on, and one entry can report several.
        if (!e.is_object()) {
            errors.push_back(where + ": expected an object {\"type\", \"name\", \"sprite\", \"unionGroup\"}");
            continue;
        }
        // A misspelt optional key such as "uniongroup" is reported here; otherwise the item would
        // silently stay in NoGroup.
        for (const auto& [key, value] : e.items())
            if (key != "type" && key != "name" && key != "sprite" && key != "unionGroup")
                errors.push_back(where + ": unknown field \"" + key + "\"");
        ItemType type = ItemType::None;
        if (!e.contains("type") || !ReadEnum<ItemType>(e["type"], kItemTypeCount, ItemTypeFromName, type))
            errors.push_back(where + ": \"type\" must be an Item.Type name or number, got " +
                             (e.contains("type") ? Shown(e["type"]) : std::string("nothing")));
        UnionGroup group = UnionGroup::NoGroup;
        if (e.contains("unionGroup") &&
            !ReadEnum<UnionGroup>(e["unionGroup"], kUnionGroupCount, UnionGroupFromName, group))
            errors.push_back(where + ": \"unionGroup\" must be a UnionItemStatus.Group name or number, got " +
                             Shown(e["unionGroup"]));
        std::string name;
        if (!e.contains("name") || !e["name"].is_string() || !ValidItemName(e["name"].get<std::string>()))
            errors.push_back(where + ": \"name\" must be the item's name, one line of text, got " +
                             (e.contains("name") ? Shown(e["name"]) : std::string("nothing")));
        else
            name = e["name"].get<std::string>();
        Sprite sprite;
        if (!e.contains("sprite") || !e["sprite"].is_string()) {
            errors.push_back(where + ": \"sprite\" must be a picture path under pictures/");
        } else {
            const std::string path = e["sprite"].get<std::string>();
            // With ec, a file system failure gives false instead of an exception and ends in the
            // same missing picture message.
            std::error_code ec;
            if (path.empty() || path.find("..") != std::string::npos || path[0] == '/' ||
                !std::filesystem::is_regular_file(std::filesystem::path(assetsDir) / "pictures" / path, ec))
                errors.push_back(where + ": missing picture '" + path + "'");
            else
                sprite.path = path;
        }
        // Entries with bad fields are added too, with defaults in their place, but do not reach
        // the caller because their errors make the result null.
        entity->itemList.push_back(std::make_shared<Item>(type, sprite, group, name));
    }
    return errors.size() == before ? entity : nullptr;
}
