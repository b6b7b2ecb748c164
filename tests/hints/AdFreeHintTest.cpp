// The ad-free build's hint: the same switch the build uses (the ad service), turned at run time
// on the shipped game scene. No banner, no stand-in advertisement, and the hint the saved
// progress earns, with the same text the advertised path shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "../support/EngineFixture.h"
#include "app/KeyboardPlay.h"
#include "core/GameComponents.h"
#include "hints/HintTable.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using testsupport::kDt;

class AdFreeHint : public ::testing::Test {
protected:
    void Open(bool ads, const std::map<std::string, int>& progress) {
        Log::SetEcho(false);
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        engine = std::make_unique<Engine>(o);
        RegisterGameComponents(engine->registry());
        if (!ads) engine->SetAds(std::make_unique<AdFreeService>());
        engine->SetPrefs(&prefs);
        for (const auto& [k, v] : progress) prefs.SetInt(k, v);
        ASSERT_TRUE(engine->LoadSceneNow("Game"));
        Frames(60);  // the first advertisement has loaded where there is one
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kDt);
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(KeyboardPlay::Press(engine->Find(path))) << path;
        Frames(2);
    }
    bool Shown(const std::string& path) const {
        GameObject* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string RewardText() const {
        return engine->Find("/Canvas/RewardPanel/RewardText")->GetComponent<Text>()->text;
    }
    std::string Expected() const {
        return HintTable::Choose([this](std::string_view k) { return prefs.GetInt(std::string(k), 0); }).text;
    }

    PreferenceStore prefs;
    std::unique_ptr<Engine> engine;
};

TEST_F(AdFreeHint, GivesTheHintAtOnceWithTheSameTextAsTheAdvertisedPath) {
    const std::map<std::string, int> progressions[] = {
        {},
        {{"IsContinue", 1}, {"RockPaperScissors", 1}, {"Books", 1}, {"Clock", 1}},
    };
    for (const auto& progress : progressions) {
        SCOPED_TRACE(progress.size());
        Open(false, progress);
        EXPECT_EQ(engine->Find("/AdBanner"), nullptr);  // no banner strip
        Click("/Canvas/MenuButton");
        Click("/Canvas/Menu/MenuPanel/HintButton");
        // The panel offers the hint itself, not a video.
        const std::string offer = engine->Find("/Canvas/Menu/HintPanel/WatchButton/Label")->GetComponent<Text>()->text;
        EXPECT_EQ(offer.find("動画"), std::string::npos) << offer;
        Click("/Canvas/Menu/HintPanel/WatchButton");
        EXPECT_EQ(engine->Find("/AdStandIn"), nullptr);  // no advertisement stands in between
        EXPECT_FALSE(Shown("/Canvas/Menu/HintPanel"));
        ASSERT_TRUE(Shown("/Canvas/RewardPanel"));
        const std::string adFree = RewardText();
        EXPECT_FALSE(adFree.empty());
        EXPECT_EQ(adFree, Expected());

        // The advertised path, from the same progress, ends with the same text.
        engine.reset();
        Open(true, progress);
        Click("/Canvas/MenuButton");
        Click("/Canvas/Menu/MenuPanel/HintButton");
        Click("/Canvas/Menu/HintPanel/WatchButton");
        ASSERT_NE(engine->Find("/AdStandIn"), nullptr);
        Frames(static_cast<int>((StandInAdService::kCountdownSeconds + 0.5f) / kDt));
        Click("/AdStandIn/Close");
        ASSERT_TRUE(Shown("/Canvas/RewardPanel"));
        EXPECT_EQ(RewardText(), adFree);
        engine.reset();
    }
}

// The plate behind the banner: with ads it frames the strip; without, it is the deck's colour,
// so no empty strip is left at the bottom of the screen.
TEST_F(AdFreeHint, TheBannerPlateIsTheDecksColourOnlyWithoutAds) {
    for (const bool ads : {true, false}) {
        SCOPED_TRACE(ads ? "with ads" : "without ads");
        Open(ads, {});
        auto colour = [&](const char* path) {
            GameObject* o = engine->Find(path);
            EXPECT_NE(o, nullptr) << path;
            return o ? o->GetComponent<Image>()->color : Color{};
        };
        const Color plate = colour("/Canvas/BannerSpace"), deck = colour("/Canvas/ItemBox");
        const bool same = plate.r == deck.r && plate.g == deck.g && plate.b == deck.b && plate.a == deck.a;
        EXPECT_EQ(same, !ads);
        EXPECT_EQ(engine->Find("/AdBanner") != nullptr, ads);
        EXPECT_TRUE(Shown("/Canvas/BannerSpace"));  // still keeps taps off the room below the deck
        engine.reset();
    }
}

}  // namespace
