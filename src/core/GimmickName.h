#pragma once
// Identifiers of the gimmicks (puzzles and item-use sites), from core/identifiers.json. The enumerator names are
// preference-store keys and the numeric values are what scene data holds: both are part of the
// save format and must never change.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct GimmickName {
    enum class Type : std::int32_t {
        // clang-format off
        // BEGIN generated: gimmick enumerators
        None = 0,
        RockPaperScissors = 1,
        Books = 2,
        Clock = 3,
        Mugcups = 4,
        Chess = 5,
        ComputerPowerSupply = 6,
        UseTvRemoteController = 7,
        PCMonitor = 8,
        UseMatchSet = 9,
        Kotatsu = 10,
        TVMonitor = 11,
        Wine = 12,
        UseRing = 13,
        DuckAndPigeon = 14,
        UseKey = 15,
        UseHisha = 16,
        UseKin = 17,
        UseKei = 18,
        ShogiBan = 19,
        PictureName = 20,
        UseIronPipe = 21,
        UseToiletPaper = 22,
        RefrigeratorCans = 23,
        LockerAndRestroomTips = 24,
        UseAxe = 25,
        UnderThePillow = 26,
        ThreeCardsTips = 27,
        UsePai_1 = 28,
        UsePai_2 = 29,
        UsePai_3 = 30,
        FinalDoor = 31,
        // END generated: gimmick enumerators
        // clang-format on
    };
    // clang-format off
    // BEGIN generated: gimmick count
    static constexpr int kCount = 32;
    // END generated: gimmick count
    // clang-format on

    // A record that scene data may carry; nothing in the game reads it.
    Type type = Type::None;
    std::string HintMwssage;
};

// The enumerator name, exactly as spelled above ("UsePai_1"); "" for a value outside the enum.
std::string_view EnumName(GimmickName::Type t);
// Every value in ascending order, None first.
const std::array<GimmickName::Type, GimmickName::kCount>& AllGimmickTypes();
std::optional<GimmickName::Type> GimmickTypeFromName(std::string_view name);
