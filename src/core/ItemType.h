#pragma once
// Identifiers of the items and of the combination groups, and the kinds of gimmick logic, from
// core/identifiers.json.
// Enumerator names of Item::Type are preference-store keys; values are what data files hold.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ItemType : std::int32_t {
    // clang-format off
    // BEGIN generated: item enumerators
    None = 0,
    Pai_1 = 1,
    Pai_2 = 2,
    Pai_3 = 3,
    ToiletPaper = 4,
    TvRemoteController = 5,
    Axe = 6,
    Ring = 7,
    MatchBou = 8,
    MatchBako = 9,
    MatchSet = 10,
    Glue = 11,
    BrokenKeyA = 12,
    BrokenKeyB = 13,
    Key = 14,
    IronPipe = 15,
    Koma_Hisha = 16,
    Koma_Kin = 17,
    Koma_Kei = 18,
    // END generated: item enumerators
    // clang-format on
};
// clang-format off
// BEGIN generated: item count
inline constexpr int kItemTypeCount = 19;
// END generated: item count
// clang-format on

// UnionItemStatus.Group: a group's name is the name of the item the combination produces.
enum class UnionGroup : std::int32_t {
    // clang-format off
    // BEGIN generated: group enumerators
    NoGroup = 0,
    MatchSet = 1,
    Key = 2,
    // END generated: group enumerators
    // clang-format on
};
// clang-format off
// BEGIN generated: group count
inline constexpr int kUnionGroupCount = 3;
// END generated: group count
// clang-format on

// GimmickClearManager.Type: which component carries a gimmick's logic (decides its restore).
// DoorOpenJugde names the component DoorsOpenJugde; the enumerator keeps its historic spelling.
enum class GimmickKind : std::int32_t {
    // clang-format off
    // BEGIN generated: kind enumerators
    None = 0,
    TapItemUse = 1,
    OpenJudge = 2,
    ChangeObjectJugde = 3,
    DoorOpenJugde = 4,
    TapGimmickClear = 5,
    GimmickClearJudge = 6,
    // END generated: kind enumerators
    // clang-format on
};
// clang-format off
// BEGIN generated: kind count
inline constexpr int kGimmickKindCount = 7;
// END generated: kind count
// clang-format on

std::string_view EnumName(ItemType t);
std::string_view EnumName(UnionGroup g);
std::string_view EnumName(GimmickKind k);
const std::array<ItemType, kItemTypeCount>& AllItemTypes();
std::optional<ItemType> ItemTypeFromName(std::string_view name);
std::optional<UnionGroup> UnionGroupFromName(std::string_view name);
std::optional<GimmickKind> GimmickKindFromName(std::string_view name);
