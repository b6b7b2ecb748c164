/*
 * Converts the game's enums to their names and back through four constant tables in which an
 * entry's index is the enumerator's numeric value. Three templates do the work for all the enums:
 * a bounds-checked lookup, a search by name, and a list of all values. The public functions only
 * choose the table and type.
 */
#include "core/GimmickName.h"
#include "core/ItemType.h"

namespace {

// Order matters: "Books" stands at index 2 because Books = 2. Too many entries fail to compile,
// but too few would leave empty names at the end.
constexpr std::array<std::string_view, GimmickName::kCount> kGimmickNames = {
    // clang-format off
    // BEGIN generated: gimmick names
    "None",
    "RockPaperScissors",
    "Books",
    "Clock",
    "Mugcups",
    "Chess",
    "ComputerPowerSupply",
    "UseTvRemoteController",
    "PCMonitor",
    "UseMatchSet",
    "Kotatsu",
    "TVMonitor",
    "Wine",
    "UseRing",
    "DuckAndPigeon",
    "UseKey",
    "UseHisha",
    "UseKin",
    "UseKei",
    "ShogiBan",
    "PictureName",
    "UseIronPipe",
    "UseToiletPaper",
    "RefrigeratorCans",
    "LockerAndRestroomTips",
    "UseAxe",
    "UnderThePillow",
    "ThreeCardsTips",
    "UsePai_1",
    "UsePai_2",
    "UsePai_3",
    "FinalDoor",
    // END generated: gimmick names
    // clang-format on
};

// These names serve as preference keys, so respelling one would cut off the progress saved under
// the old spelling.
constexpr std::array<std::string_view, kItemTypeCount> kItemNames = {
    // clang-format off
    // BEGIN generated: item names
    "None",
    "Pai_1",
    "Pai_2",
    "Pai_3",
    "ToiletPaper",
    "TvRemoteController",
    "Axe",
    "Ring",
    "MatchBou",
    "MatchBako",
    "MatchSet",
    "Glue",
    "BrokenKeyA",
    "BrokenKeyB",
    "Key",
    "IronPipe",
    "Koma_Hisha",
    "Koma_Kin",
    "Koma_Kei",
    // END generated: item names
    // clang-format on
};

// Names match the produced items but numbers do not: MatchSet is group 1 and item 10, so go from
// one to the other by name.
constexpr std::array<std::string_view, kUnionGroupCount> kGroupNames = {
    // clang-format off
    // BEGIN generated: group names
    "NoGroup",
    "MatchSet",
    "Key",
    // END generated: group names
    // clang-format on
};

constexpr std::array<std::string_view, kGimmickKindCount> kKindNames = {
    // clang-format off
    // BEGIN generated: kind names
    "None",
    "TapItemUse",
    "OpenJudge",
    "ChangeObjectJugde",
    "DoorOpenJugde",
    "TapGimmickClear",
    "GimmickClearJudge",
    // END generated: kind names
    // clang-format on
};

template <typename E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E e) {
    // Widening to a signed 64-bit value lets one test reject negative and too large values: with
    // 32 gimmick names, 31 gives "FinalDoor", while 32 and -1 give an empty view.
    const auto i = static_cast<std::int64_t>(e);
    return (i >= 0 && i < static_cast<std::int64_t>(N)) ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

// Compares exact, case-sensitive text from the front: "UsePai_1" matches at index 28 and becomes
// the value 28. "None" is a valid hit with value 0, distinct from the nullopt of an unknown name.
template <typename E, std::size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// Casts each index to the enum, which is right only while the values run from 0 to N-1 without
// gaps.
template <typename E, std::size_t N>
std::array<E, N> Ascending() {
    std::array<E, N> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = static_cast<E>(i);
    return all;
}

}  // namespace

std::string_view EnumName(GimmickName::Type t) { return NameOf(kGimmickNames, t); }
std::string_view EnumName(ItemType t) { return NameOf(kItemNames, t); }
std::string_view EnumName(UnionGroup g) { return NameOf(kGroupNames, g); }
std::string_view EnumName(GimmickKind k) { return NameOf(kKindNames, k); }

const std::array<GimmickName::Type, GimmickName::kCount>& AllGimmickTypes() {
    // Built once on the first call, so the returned reference stays valid for later callers.
    static const auto all = Ascending<GimmickName::Type, GimmickName::kCount>();
    return all;
}
const std::array<ItemType, kItemTypeCount>& AllItemTypes() {
    static const auto all = Ascending<ItemType, kItemTypeCount>();
    return all;
}

// The enum type is named explicitly because it appears only in the return type and cannot be
// deduced.
std::optional<GimmickName::Type> GimmickTypeFromName(std::string_view n) {
    return FromName<GimmickName::Type>(kGimmickNames, n);
}
std::optional<ItemType> ItemTypeFromName(std::string_view n) { return FromName<ItemType>(kItemNames, n); }
std::optional<UnionGroup> UnionGroupFromName(std::string_view n) { return FromName<UnionGroup>(kGroupNames, n); }
std::optional<GimmickKind> GimmickKindFromName(std::string_view n) { return FromName<GimmickKind>(kKindNames, n); }
