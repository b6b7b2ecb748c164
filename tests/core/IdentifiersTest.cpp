// The four enumerations: exact names and values (they are save keys and data), the walks in
// ascending order, and the names shared or kept apart on purpose.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GimmickClearManager.h"
#include "core/GimmickName.h"
#include "core/ItemType.h"
#include "inventory/Item.h"

namespace {

TEST(IdentifiersTest, NamesAndValuesAreExact) {
    // A sample of the names, checked in both directions. Renaming an enumerator would leave values
    // already saved under the old key unread.
    const std::pair<GimmickName::Type, const char*> gimmicks[] = {
        {GimmickName::Type::None, "None"},
        {GimmickName::Type::RockPaperScissors, "RockPaperScissors"},
        {GimmickName::Type::ComputerPowerSupply, "ComputerPowerSupply"},
        {GimmickName::Type::UseTvRemoteController, "UseTvRemoteController"},
        {GimmickName::Type::PCMonitor, "PCMonitor"},
        {GimmickName::Type::TVMonitor, "TVMonitor"},
        {GimmickName::Type::LockerAndRestroomTips, "LockerAndRestroomTips"},
        {GimmickName::Type::UsePai_1, "UsePai_1"},
        {GimmickName::Type::FinalDoor, "FinalDoor"},
    };
    for (auto [g, name] : gimmicks) {
        EXPECT_EQ(EnumName(g), name);
        EXPECT_EQ(GimmickTypeFromName(name), g);
    }
    // Values near the end of the enumeration are pinned because adding or removing an earlier
    // entry shifts them, which the name checks above would not notice.
    EXPECT_EQ(static_cast<int>(GimmickName::Type::UsePai_1), 28);
    EXPECT_EQ(static_cast<int>(GimmickName::Type::FinalDoor), 31);

    const std::pair<Item::Type, const char*> items[] = {
        {Item::Type::Pai_1, "Pai_1"},       {Item::Type::TvRemoteController, "TvRemoteController"},
        {Item::Type::MatchBou, "MatchBou"}, {Item::Type::MatchBako, "MatchBako"},
        {Item::Type::Key, "Key"},           {Item::Type::Koma_Hisha, "Koma_Hisha"},
        {Item::Type::Koma_Kei, "Koma_Kei"},
    };
    for (auto [t, name] : items) {
        EXPECT_EQ(EnumName(t), name);
        EXPECT_EQ(ItemTypeFromName(name), t);
    }
    EXPECT_EQ(static_cast<int>(Item::Type::Koma_Kei), 18);
    EXPECT_EQ(EnumName(GimmickClearManager::Type::DoorOpenJugde), "DoorOpenJugde");
    EXPECT_EQ(static_cast<int>(GimmickClearManager::Type::GimmickClearJudge), 6);
    EXPECT_EQ(EnumName(UnionItemStatus::Group::NoGroup), "NoGroup");
    // Lookup is case-sensitive, and an unknown name gives nullopt, not None.
    EXPECT_EQ(ItemTypeFromName("koma_kei"), std::nullopt);
    // Koma_Kei is the last item at 18, so 19 is one past the end and must give an empty name.
    EXPECT_EQ(EnumName(static_cast<Item::Type>(19)), "");
}

TEST(IdentifiersTest, WalksAreAscendingFromNone) {
    const auto& g = AllGimmickTypes();
    ASSERT_EQ(g.size(), 32u);
    const auto& i = AllItemTypes();
    ASSERT_EQ(i.size(), 19u);
    // Entry k has value k, so the values run from 0 without gaps or repeats and the list can be
    // walked in type order.
    for (std::size_t k = 0; k < g.size(); ++k) EXPECT_EQ(static_cast<std::size_t>(g[k]), k);
    for (std::size_t k = 0; k < i.size(); ++k) EXPECT_EQ(static_cast<std::size_t>(i[k]), k);
    EXPECT_EQ(EnumName(g.front()), "None");
    EXPECT_EQ(EnumName(i.front()), "None");
}

TEST(IdentifiersTest, OnlyNoneIsSharedAndNoNameIsAFixedKey) {
    std::set<std::string> gimmickNames;
    for (auto g : AllGimmickTypes()) {
        const std::string n(EnumName(g));
        EXPECT_FALSE(n.empty());
        // insert reports false in second when the name is already in the set, so this fails on a
        // duplicate.
        EXPECT_TRUE(gimmickNames.insert(n).second) << n;
    }
    // Items and gimmicks are saved under their bare names in one store, so any other shared name
    // would let one overwrite the other's progress.
    std::set<std::string> shared;
    for (auto t : AllItemTypes())
        if (gimmickNames.count(std::string(EnumName(t)))) shared.insert(std::string(EnumName(t)));
    EXPECT_EQ(shared, std::set<std::string>{"None"});
    // These keys sit in the same store. An enumerator with such a name would overwrite the
    // setting, and the progress reset would delete it.
    for (const char* fixed : {"IsContinue", "NumOfClear", "BGMVolume", "SEVolume"}) {
        EXPECT_FALSE(GimmickTypeFromName(fixed)) << fixed;
        EXPECT_FALSE(ItemTypeFromName(fixed)) << fixed;
    }
}

// Names match but numbers differ, so a group must be turned into its result item by name; casting
// the number would give a different item.
TEST(IdentifiersTest, GroupsNameTheirResultItemOnlyByName) {
    EXPECT_EQ(EnumName(UnionGroup::MatchSet), EnumName(ItemType::MatchSet));
    EXPECT_EQ(EnumName(UnionGroup::Key), EnumName(ItemType::Key));
    EXPECT_NE(static_cast<int>(UnionGroup::MatchSet), static_cast<int>(ItemType::MatchSet));
    EXPECT_NE(static_cast<int>(UnionGroup::Key), static_cast<int>(ItemType::Key));
}

}  // namespace
