#pragma once
// Identifiers of the items and of the combination groups, and the kinds of gimmick logic.
// Enumerator names of Item::Type are preference-store keys; values are what data files hold.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

enum class ItemType : std::int32_t {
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
};
inline constexpr int kItemTypeCount = 19;

// UnionItemStatus.Group: a group's name is the name of the item the combination produces.
enum class UnionGroup : std::int32_t { NoGroup = 0, MatchSet = 1, Key = 2 };
inline constexpr int kUnionGroupCount = 3;

// GimmickClearManager.Type: which component carries a gimmick's logic (decides its restore).
// DoorOpenJugde names the component DoorsOpenJugde; the enumerator keeps its historic spelling.
enum class GimmickKind : std::int32_t {
    None = 0,
    TapItemUse = 1,
    OpenJudge = 2,
    ChangeObjectJugde = 3,
    DoorOpenJugde = 4,
    TapGimmickClear = 5,
    GimmickClearJudge = 6,
};
inline constexpr int kGimmickKindCount = 7;

std::string_view EnumName(ItemType t);
std::string_view EnumName(UnionGroup g);
std::string_view EnumName(GimmickKind k);
const std::array<ItemType, kItemTypeCount>& AllItemTypes();
std::optional<ItemType> ItemTypeFromName(std::string_view name);
std::optional<UnionGroup> UnionGroupFromName(std::string_view name);
std::optional<GimmickKind> GimmickKindFromName(std::string_view name);
