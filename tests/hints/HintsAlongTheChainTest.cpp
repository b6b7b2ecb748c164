// The hint a player gets must be true of the apartment as it stands at that point of the game.
// For a new game and every store the walkthrough saves after a gimmick (the continue tests'
// stores of both halves), the shipped Game scene is restored from it and the hint the
// progress selects is checked against the restored scene: a hint to pick something up needs
// that pickup lying open to be taken, a hint to use an item needs it in the item box and its
// target in place, a hint to join parts needs all of them in the box, a lock's hint needs the
// lock unsolved, and the all-solved hint needs the exit open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameComponents.h"
#include "core/GimmickClearManager.h"
#include "core/GimmickName.h"
#include "core/ItemType.h"
#include "hints/AdMobReward.h"
#include "hints/HintTable.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemSlot.h"
#include "navigation/DoorManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/BoxCollider.h"
#include "platform/services/PreferenceStore.h"

namespace {

using G = GimmickName::Type;
using I = ItemType;
using Json = nlohmann::json;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where things are in the shipped scene, read from its file.
struct SceneIndex {
    std::map<std::string, std::string> pickupOf;   // item name -> path of its TapItemGet
    std::map<std::string, std::string> gimmickAt;  // gimmick name -> path of its GimmickClearManager
    std::string exitTap, exitDoor;

    explicit SceneIndex(const Json& scene) {
        std::function<void(const Json&, const std::string&)> walk = [&](const Json& o, const std::string& parent) {
            const std::string path = parent + "/" + o.value("name", "");
            for (const auto& c : o.value("components", Json::array())) {
                const std::string type = c.value("type", "");
                if (type == "TapItemGet") pickupOf[c["itemType"].get<std::string>()] = path;
                if (type == "GimmickClearManager") gimmickAt[c["gimmickName"].get<std::string>()] = path;
                if (type == "TapGameClear") {
                    exitTap = path;
                    exitDoor = c.value("myDoorManager", "");
                }
            }
            for (const auto& child : o.value("children", Json::array())) walk(child, path);
        };
        for (const auto& o : scene["objects"]) walk(o, "");
    }
};

// What a hint row asks of the player.
struct Ask {
    enum Kind { Solve, Take, UseItem, Join, Escape } kind;
    std::vector<I> items;  // Take: the item; UseItem: the item; Join: the parts
};

bool Found(const std::function<int(std::string_view)>& read, I i) { return read(EnumName(i)) != 0; }

// The item each item-use gimmick's hint is about, refined as its rows are.
Ask AskOf(G current, const std::function<int(std::string_view)>& read) {
    auto take_or_use = [&](I item) { return Ask{Found(read, item) ? Ask::UseItem : Ask::Take, {item}}; };
    switch (current) {
        case G::None:
            return {Ask::Escape, {}};
        case G::UseTvRemoteController:
            return take_or_use(I::TvRemoteController);
        case G::UseMatchSet:
            for (I part : {I::MatchBou, I::MatchBako})
                if (!Found(read, part)) return {Ask::Take, {part}};
            return Found(read, I::MatchSet) ? Ask{Ask::UseItem, {I::MatchSet}}
                                            : Ask{Ask::Join, {I::MatchBou, I::MatchBako}};
        case G::UseRing:
            return take_or_use(I::Ring);
        case G::UseKey:
            for (I part : {I::BrokenKeyA, I::BrokenKeyB, I::Glue})
                if (!Found(read, part)) return {Ask::Take, {part}};
            return Found(read, I::Key) ? Ask{Ask::UseItem, {I::Key}}
                                       : Ask{Ask::Join, {I::Glue, I::BrokenKeyA, I::BrokenKeyB}};
        case G::UseHisha:
            return take_or_use(I::Koma_Hisha);
        case G::UseKin:
            return take_or_use(I::Koma_Kin);
        case G::UseKei:
            return take_or_use(I::Koma_Kei);
        case G::UseIronPipe:
            return take_or_use(I::IronPipe);
        case G::UseToiletPaper:
            return take_or_use(I::ToiletPaper);
        case G::UseAxe:
            return take_or_use(I::Axe);
        case G::UsePai_1:
            return take_or_use(I::Pai_1);
        case G::UsePai_2:
            return take_or_use(I::Pai_2);
        case G::UsePai_3:
            return take_or_use(I::Pai_3);
        default:
            return {Ask::Solve, {}};
    }
}

class HintsAlongTheChainTest : public ::testing::TestWithParam<std::string> {};

bool Held(I item) {
    for (const auto& slot : ItemBox::instance->itemSlots) {
        auto it = slot->GetHaveItem();
        if (it && it->type == item) return true;
    }
    return false;
}

TEST_P(HintsAlongTheChainTest, TheHintIsTrueOfTheRestoredScene) {
    Log::SetEcho(false);
    const std::string sceneText = ReadFile(std::string(FIVEROOMS_TEST_ASSETS) + "/scenes/Game.json");
    const SceneIndex index(Json::parse(sceneText));
    // An empty parameter is a new game.
    const Json store = GetParam().empty() ? Json{{"int", Json::object()}} : Json::parse(ReadFile(GetParam()));

    EngineOptions o;
    o.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(o);
    RegisterGameComponents(engine.registry());
    for (const auto& [key, value] : store["int"].items()) engine.prefs().SetInt(key, value.get<int>());
    if (!GetParam().empty()) engine.prefs().SetInt("IsContinue", 2);  // as the title's Continue leaves it
    ASSERT_TRUE(engine.LoadSceneFromText("Game", sceneText, "Game.json"));
    for (int i = 0; i < 5; ++i) engine.Frame(1.0f / 60);

    auto read = [&](std::string_view key) { return engine.prefs().GetInt(std::string(key), 0); };
    const HintChoice choice = HintTable::Choose(read);
    const Ask ask = AskOf(choice.current, read);
    const std::string at = std::string(EnumName(choice.current));
    SCOPED_TRACE("current gimmick " + at);

    // The game's own reward flow shows this very text.
    GameObject* reward = engine.Find("/Canvas/AdMobReward");
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetComponent<AdMobReward>()->MakeRewardText(), choice.text);

    switch (ask.kind) {
        case Ask::Solve: {
            GameObject* g = engine.Find(index.gimmickAt.at(at));
            ASSERT_NE(g, nullptr);
            EXPECT_FALSE(g->GetComponent<GimmickClearManager>()->GetIsClear()) << "the hint names a solved lock";
            break;
        }
        case Ask::Take: {
            const std::string name(EnumName(ask.items[0]));
            GameObject* p = engine.Find(index.pickupOf.at(name));
            ASSERT_NE(p, nullptr) << name << " is gone though the hint says to pick it up";
            EXPECT_TRUE(p->activeInHierarchy()) << name << " is still shut in though the hint says it is open";
            break;
        }
        case Ask::UseItem: {
            EXPECT_TRUE(Held(ask.items[0])) << EnumName(ask.items[0]) << " is not in the item box";
            GameObject* target = engine.Find(index.gimmickAt.at(at));
            ASSERT_NE(target, nullptr);
            auto* collider = target->GetComponent<BoxCollider>();
            EXPECT_TRUE(collider != nullptr && target->activeInHierarchy()) << "no place to use it";
            break;
        }
        case Ask::Join:
            for (I part : ask.items) EXPECT_TRUE(Held(part)) << EnumName(part) << " is not in the item box";
            break;
        case Ask::Escape: {
            ASSERT_FALSE(index.exitTap.empty());
            GameObject* door = engine.Find(index.exitDoor);
            ASSERT_NE(door, nullptr);
            EXPECT_TRUE(door->GetComponent<DoorManager>()->getDoorOpen()) << "the exit is shut";
            break;
        }
    }
}

// A new game, then the stores the first half's and the second half's continue tests start from.
std::vector<std::string> Stores() {
    std::vector<std::string> out;
    for (const char* folder : {"continue", "walkthrough"}) {
        const std::filesystem::path dir = std::filesystem::path(FIVEROOMS_TEST_DIR) / folder;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (name.size() > 11 && name.ends_with(".prefs.json")) out.push_back(e.path().string());
        }
    }
    std::sort(out.begin(), out.end());
    out.insert(out.begin(), "");
    return out;
}

INSTANTIATE_TEST_SUITE_P(Stores, HintsAlongTheChainTest, ::testing::ValuesIn(Stores()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             if (info.param.empty()) return std::string("new_game");
                             std::string n = std::filesystem::path(info.param).filename().string();
                             n = n.substr(0, n.find('.'));
                             std::replace_if(
                                 n.begin(), n.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return n;
                         });

}  // namespace
