// The item box must hold the most items a player can carry at once along any order of play.
// This test derives that number from the chain of the apartment and checks it against the slots
// of the shipped Game scene.
//
// The chain is taken at its hardest: every lock counts as solvable as soon as the player can
// stand in front of it, whether or not its clue has been seen (a player may guess a lock), so
// the only orders that matter are the physical ones: rooms behind doors, items inside
// containers, item uses that need their item, combinations that need all their parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GimmickName.h"
#include "core/ItemType.h"

namespace {

using G = GimmickName::Type;
using I = ItemType;

enum class Room { Hallway, Living, Bed, Toilet, Bath };

// A lock, look or composite: cleared as soon as its room is open and its condition holds; it
// consumes nothing, so clearing it early never costs the player anything.
struct Lock {
    G gimmick;
    Room room;
    std::vector<G> needs;  // gimmicks that must be cleared first (composites)
};

// An item lying somewhere; it can be picked up once its room and its container are open.
struct Pickup {
    I item;
    Room room;
    std::optional<G> openedBy;
};

// Using an item is a real choice: it removes the item and clears the gimmick.
struct Use {
    G gimmick;
    I item;
    Room room;
};

struct Union {
    I result;
    std::vector<I> parts;
};

// The chain of CONTENT.md as the scene builds it.
const std::vector<Lock>& Locks() {
    static const std::vector<Lock> v = {
        {G::RockPaperScissors, Room::Hallway, {}},
        {G::Books, Room::Living, {}},
        {G::Clock, Room::Living, {}},
        {G::Mugcups, Room::Living, {}},
        {G::Chess, Room::Living, {}},
        {G::ComputerPowerSupply, Room::Living, {}},
        {G::PCMonitor, Room::Living, {}},
        {G::Kotatsu, Room::Living, {}},
        {G::TVMonitor, Room::Bed, {}},
        {G::Wine, Room::Bed, {}},
        {G::DuckAndPigeon, Room::Living, {}},
        {G::PictureName, Room::Hallway, {}},
        {G::RefrigeratorCans, Room::Bath, {}},
        {G::LockerAndRestroomTips, Room::Living, {}},
        {G::UnderThePillow, Room::Bed, {}},
        {G::ThreeCardsTips, Room::Bath, {}},
        {G::ShogiBan, Room::Bed, {G::UseHisha, G::UseKin, G::UseKei}},
        {G::FinalDoor, Room::Hallway, {G::UsePai_1, G::UsePai_2, G::UsePai_3}},
    };
    return v;
}

const std::vector<Pickup>& Pickups() {
    static const std::vector<Pickup> v = {
        {I::BrokenKeyB, Room::Living, G::Books},
        {I::MatchBou, Room::Living, G::Clock},
        {I::TvRemoteController, Room::Living, G::Mugcups},
        {I::MatchBako, Room::Living, G::Chess},
        {I::Glue, Room::Living, G::Kotatsu},
        {I::Ring, Room::Bed, G::TVMonitor},
        {I::Axe, Room::Living, G::UseRing},
        {I::Koma_Hisha, Room::Living, G::DuckAndPigeon},
        {I::Koma_Kin, Room::Bed, G::UseKey},
        {I::Koma_Kei, Room::Living, std::nullopt},  // on top of the four-lock cabinet
        {I::BrokenKeyA, Room::Bed, std::nullopt},   // in the open lower drawer at the foot of the bed
        {I::IronPipe, Room::Living, std::nullopt},  // under the sofa
        {I::Pai_2, Room::Bed, G::ShogiBan},
        {I::ToiletPaper, Room::Toilet, G::UseIronPipe},
        {I::Pai_1, Room::Living, G::LockerAndRestroomTips},
        {I::Pai_3, Room::Bath, G::ThreeCardsTips},
    };
    return v;
}

const std::vector<Use>& Uses() {
    static const std::vector<Use> v = {
        {G::UseTvRemoteController, I::TvRemoteController, Room::Living},
        {G::UseMatchSet, I::MatchSet, Room::Living},
        {G::UseRing, I::Ring, Room::Living},
        {G::UseKey, I::Key, Room::Bed},
        {G::UseHisha, I::Koma_Hisha, Room::Bed},
        {G::UseKin, I::Koma_Kin, Room::Bed},
        {G::UseKei, I::Koma_Kei, Room::Bed},
        {G::UseIronPipe, I::IronPipe, Room::Toilet},
        {G::UseToiletPaper, I::ToiletPaper, Room::Toilet},
        {G::UseAxe, I::Axe, Room::Hallway},
        {G::UsePai_1, I::Pai_1, Room::Hallway},
        {G::UsePai_2, I::Pai_2, Room::Hallway},
        {G::UsePai_3, I::Pai_3, Room::Hallway},
    };
    return v;
}

const std::vector<Union>& Unions() {
    static const std::vector<Union> v = {
        {I::MatchSet, {I::MatchBou, I::MatchBako}},
        {I::Key, {I::Glue, I::BrokenKeyA, I::BrokenKeyB}},
    };
    return v;
}

// Progress: cleared gimmicks and, per item, 0 not found, 1 held, 2 used.
struct State {
    std::uint32_t cleared = 0;
    std::uint64_t items = 0;

    bool Cleared(G g) const { return (cleared >> static_cast<int>(g)) & 1u; }
    void Clear(G g) { cleared |= 1u << static_cast<int>(g); }
    int Status(I i) const { return static_cast<int>((items >> (2 * static_cast<int>(i))) & 3u); }
    void SetStatus(I i, int s) {
        const int shift = 2 * static_cast<int>(i);
        items = (items & ~(std::uint64_t{3} << shift)) | (std::uint64_t(s) << shift);
    }
    int Held() const {
        int n = 0;
        for (I i : AllItemTypes())
            if (Status(i) == 1) ++n;
        return n;
    }
    bool operator<(const State& o) const { return cleared != o.cleared ? cleared < o.cleared : items < o.items; }
};

bool Open(const State& s, Room r) {
    switch (r) {
        case Room::Hallway:
            return true;
        case Room::Living:
            return s.Cleared(G::RockPaperScissors);
        case Room::Bed:
            return Open(s, Room::Living) && s.Cleared(G::UseMatchSet);
        case Room::Toilet:
            return s.Cleared(G::PictureName);
        case Room::Bath:
            return Open(s, Room::Toilet) && s.Cleared(G::UseToiletPaper);
    }
    return false;
}

// Clears every reachable lock and picks up every reachable item: both only add, so any order
// of play can do them at once without losing anything.
void Settle(State& s) {
    for (bool changed = true; changed;) {
        changed = false;
        for (const Lock& l : Locks()) {
            if (s.Cleared(l.gimmick) || !Open(s, l.room)) continue;
            if (!std::all_of(l.needs.begin(), l.needs.end(), [&](G g) { return s.Cleared(g); })) continue;
            s.Clear(l.gimmick);
            changed = true;
        }
        for (const Pickup& p : Pickups()) {
            if (s.Status(p.item) != 0 || !Open(s, p.room) || (p.openedBy && !s.Cleared(*p.openedBy))) continue;
            s.SetStatus(p.item, 1);
            changed = true;
        }
    }
}

struct Search {
    std::set<State> seen;
    int best = 0;
    State bestState;

    void Visit(State s) {
        Settle(s);
        if (!seen.insert(s).second) return;
        if (s.Held() > best) {
            best = s.Held();
            bestState = s;
        }
        for (const Use& u : Uses()) {
            if (s.Cleared(u.gimmick) || s.Status(u.item) != 1 || !Open(s, u.room)) continue;
            State n = s;
            n.SetStatus(u.item, 2);
            n.Clear(u.gimmick);
            Visit(n);
        }
        for (const Union& un : Unions()) {
            if (s.Status(un.result) != 0) continue;
            if (!std::all_of(un.parts.begin(), un.parts.end(), [&](I i) { return s.Status(i) == 1; })) continue;
            State n = s;
            for (I i : un.parts) n.SetStatus(i, 2);
            n.SetStatus(un.result, 1);
            Visit(n);
        }
    }
};

int SlotsOfShippedGameScene() {
    std::ifstream in(std::string(FIVEROOMS_TEST_ASSETS) + "/scenes/Game.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    int slots = -1;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "ItemBox") slots = static_cast<int>(c["itemSlots"].size());
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    for (const auto& o : scene["objects"]) walk(o);
    return slots;
}

std::string Describe(const State& s) {
    std::string out;
    for (I i : AllItemTypes())
        if (s.Status(i) == 1) out += std::string(EnumName(i)) + " ";
    return out;
}

TEST(MaxItemsTest, TheGameCanBeFinishedInTheModelOfTheChain) {
    // Guards the model itself: if it could not reach the end, its maximum would mean nothing.
    Search search;
    search.Visit(State{});
    const bool finished =
        std::any_of(search.seen.begin(), search.seen.end(), [](const State& s) { return s.Cleared(G::FinalDoor); });
    EXPECT_TRUE(finished);
}

TEST(MaxItemsTest, TheItemBoxHasASlotForEveryItemThePlayerCanHoldAtOnce) {
    Search search;
    search.Visit(State{});
    // Nine, reached for example before the bedroom opens (match stick and box not yet joined,
    // remote, tile 1, glue, key half B, rook, knight, iron pipe) or after it (remote, tile 1,
    // ring or axe, glue and both key halves not yet joined, rook, knight, iron pipe).
    EXPECT_EQ(search.best, 9) << "e.g. " << Describe(search.bestState);
    EXPECT_EQ(SlotsOfShippedGameScene(), search.best) << "held at once: " << Describe(search.bestState);
}

}  // namespace
