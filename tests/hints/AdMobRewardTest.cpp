// The rewarded hint: which hint the saved progress earns (and the log line naming its gimmick),
// and the flow from the watch button through the reward and close events to the reward panel.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "FakeAdService.h"
#include "core/GameComponents.h"
#include "core/GimmickName.h"
#include "core/ItemType.h"
#include "hints/AdMobReward.h"
#include "hints/HintTable.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"
#include "platform/services/AdService.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using G = GimmickName::Type;
using hinttest::AdLedger;
using hinttest::FakeAdService;

using testsupport::kDt;

// A game scene cut down to the hint flow: the menu's hint panel, the reward panel, two sounds.
class RewardFixture : public ::testing::Test {
protected:
    RewardFixture() {
        Log::SetEcho(false);
        // The log is shared by the whole process, so lines of earlier tests are dropped before the
        // checks read it.
        Log::Clear();
    }

    void Build(bool fakeAds = true) {
        engine = std::make_unique<Engine>();
        RegisterGameComponents(engine->registry());
        if (fakeAds) {
            auto service = std::make_unique<FakeAdService>(ledger);
            // The pointer is taken before the move: the engine owns the service from then on, and
            // ads is only a view of it.
            ads = service.get();
            engine->SetAds(std::move(service));
        }
        hintPanel = engine->CreateObject("HintPanel");
        rewardPanel = engine->CreateObject("RewardPanel");
        rewardPanel->SetActive(false);
        GameObject* textObj = engine->CreateObject("RewardText", rewardPanel);
        text = textObj->AddComponent<Text>();
        // Text that must not survive the start, so the check for an empty text proves that the
        // component cleared it.
        text->text = "left over from the scene file";
        GameObject* yes = engine->CreateObject("Yes");
        seYes = yes->AddComponent<AudioSource>();
        GameObject* reveal = engine->CreateObject("Reveal");
        showReward = reveal->AddComponent<AudioSource>();
        GameObject* holder = engine->CreateObject("AdMobReward");
        reward = holder->AddComponent<AdMobReward>();
        // The references are set before the frame below, in which the component starts, empties
        // the text and requests its first ad.
        reward->hintPanel = hintPanel;
        reward->rewardPanel = rewardPanel;
        reward->rewardText = text;
        reward->seYes = seYes;
        reward->showReward = showReward;
        engine->Frame(kDt);
    }
    // Writes straight to the store. The hint is worked out when it is asked for, so this may
    // follow Build.
    void Store(const std::map<std::string, int>& ints) {
        for (const auto& [k, v] : ints) engine->prefs().SetInt(k, v);
    }
    // The ad the service created last. Build has to have run with the fake service, since its
    // first frame is what creates the ad.
    RewardedAd& ad() { return *ads->last; }
    // Earn and Close raise the ad's events by hand, so each test decides their order and whether
    // the reward comes at all.
    void Earn() { ad().OnUserEarnedReward(); }
    void Close() { ad().OnAdClosed(); }

    std::shared_ptr<AdLedger> ledger = std::make_shared<AdLedger>();
    std::unique_ptr<Engine> engine;
    FakeAdService* ads = nullptr;
    GameObject* hintPanel = nullptr;
    GameObject* rewardPanel = nullptr;
    Text* text = nullptr;
    AudioSource* seYes = nullptr;
    AudioSource* showReward = nullptr;
    AdMobReward* reward = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Which hint the store earns.

std::map<std::string, int> SolvedBelow(G current, std::map<std::string, int> extra = {}) {
    // Marks each gimmick that precedes current in the enum as solved, which makes current the
    // lowest unsolved one. The entries in extra add item states: SolvedBelow(G::UseKey,
    // {{"BrokenKeyA", 1}}) holds 1 for each gimmick before UseKey, 1 for BrokenKeyA and nothing
    // for UseKey itself. None is skipped because it is not a puzzle.
    for (G g : AllGimmickTypes())
        if (g != G::None && g < current) extra[std::string(EnumName(g))] = 1;
    return extra;
}

// One row: the store's contents, the gimmick name expected in the log, and a phrase to look for in
// the hint. Comparing a phrase instead of the full text lets the rest of the wording change
// freely.
struct HintCase {
    const char* name;
    std::map<std::string, int> store;
    const char* logged;  // the log line: the current gimmick's name
    const char* marker;  // a phrase only the expected hint holds
};

class MakeRewardTextFromStore : public RewardFixture, public ::testing::WithParamInterface<HintCase> {};

TEST_P(MakeRewardTextFromStore, ChoosesTheHintAndLogsTheGimmick) {
    const HintCase& c = GetParam();
    Build();
    Store(c.store);
    // Cleared after Build, so that the single line demanded below can come only from
    // MakeRewardText.
    Log::Clear();
    const std::string hint = reward->MakeRewardText();
    EXPECT_NE(hint.find(c.marker), std::string::npos) << hint;
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].text, c.logged);
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Info);
    // Reading a hint changes nothing in the store.
    for (const auto& [k, v] : c.store) EXPECT_EQ(engine->prefs().GetInt(k, -99), v) << k;
}

// With no gimmick left unsolved, the hint is the closing one and the name logged is None.
std::map<std::string, int> AllSolved() {
    std::map<std::string, int> m;
    for (G g : AllGimmickTypes())
        if (g != G::None) m[std::string(EnumName(g))] = 1;
    return m;
}

// The current gimmick is the lowest unsolved one, whatever was solved later. In the out-of-order
// row RockPaperScissors and Books are solved and Clock is not, so Clock is chosen although Mugcups
// and FinalDoor are set. The UseKey and UseMatchSet rows keep the gimmick fixed and vary only the
// items, where an absent key means not found, 1 held and 2 used, so they show how the text follows
// the items.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeRewardTextFromStore,
    ::testing::Values(
        HintCase{"FreshStore", {}, "RockPaperScissors", "グー・チョキ・パー"},
        HintCase{"OutOfOrderClearsGiveTheLowestUnsolved",
                 {{"RockPaperScissors", 1}, {"Books", 1}, {"Mugcups", 1}, {"FinalDoor", 1}, {"IsContinue", 1}},
                 "Clock",
                 "時刻で開く"},
        HintCase{"AllSolved", AllSolved(), "None", "全部の謎が解けた"},
        HintCase{"UseKeyNothingFound", SolvedBelow(G::UseKey), "UseKey", "でも下の引き出しは"},
        HintCase{"UseKeyHalvesHeldGlueMissing", SolvedBelow(G::UseKey, {{"BrokenKeyA", 1}, {"BrokenKeyB", 1}}),
                 "UseKey", "左のロックが解けて"},
        HintCase{"UseKeyAllThreeHeld", SolvedBelow(G::UseKey, {{"BrokenKeyA", 1}, {"BrokenKeyB", 1}, {"Glue", 1}}),
                 "UseKey", "接着剤を見つけた"},
        HintCase{"UseKeyJoined",
                 SolvedBelow(G::UseKey, {{"BrokenKeyA", 2}, {"BrokenKeyB", 2}, {"Glue", 2}, {"Key", 1}}), "UseKey",
                 "鍵穴に使って"},
        HintCase{"UseMatchSetBothPartsHeld", SolvedBelow(G::UseMatchSet, {{"MatchBou", 1}, {"MatchBako", 1}}),
                 "UseMatchSet", "マッチ棒とマッチ箱を拾ったね！\nどちらかのアイテムを\n選択してみよう！"},
        HintCase{"UseMatchSetMade", SolvedBelow(G::UseMatchSet, {{"MatchBou", 2}, {"MatchBako", 2}, {"MatchSet", 1}}),
                 "UseMatchSet", "ロウソク"},
        HintCase{"UseMatchSetStickMissing", SolvedBelow(G::UseMatchSet, {{"MatchBako", 1}}), "UseMatchSet",
                 "真ん中下のロックが解けて"},
        // A used item (2) counts as found, exactly like a held one (1).
        HintCase{"UsedCountsLikeHeld", SolvedBelow(G::UseMatchSet, {{"MatchBou", 2}, {"MatchBako", 2}}), "UseMatchSet",
                 "マッチ棒とマッチ箱を拾ったね！"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The flow.

TEST_F(RewardFixture, StartCreatesTheAdForTheRewardUnitLoadsItAndEmptiesTheText) {
    // Build runs the first frame, so by now the start has created the ad, requested its load and
    // emptied the text.
    Build();
    EXPECT_EQ(ledger->rewardedCreated, 1);
    EXPECT_EQ(ledger->units, std::vector<std::string>{FIVEROOMS_REWARD_AD_UNIT});
    EXPECT_EQ(ledger->loads, 1);
    EXPECT_EQ(text->text, "");
    EXPECT_FALSE(rewardPanel->activeSelf());
}

TEST_F(RewardFixture, WatchWhileNothingIsLoadedOnlyPlaysTheButtonSound) {
    Build();
    // Set after Build, so the load has been requested but the ad reports that it is not ready.
    ledger->loaded = false;
    reward->ShowReawrd();
    EXPECT_EQ(seYes->playCount(), 1);
    EXPECT_EQ(ledger->shows, 0);
    EXPECT_TRUE(hintPanel->activeSelf());
    EXPECT_EQ(ledger->loads, 1);  // a failed or pending load is not retried
}

// The service decides the order of the two events; both orders end with the hint on the panel.
struct OrderCase {
    const char* name;
    bool rewardFirst;
};
// Runs the same flow with the reward before the close and after it, since the component must not
// depend on either order.
class RewardOrder : public RewardFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RewardOrder, HintEndsUpOnTheRewardPanelAndTheNextAdIsRequested) {
    Build();
    reward->ShowReawrd();
    EXPECT_FALSE(hintPanel->activeSelf());
    EXPECT_EQ(ledger->shows, 1);
    EXPECT_FALSE(rewardPanel->activeSelf());
    // Reading a hint changes nothing in the store, so this call gives the text the reward should
    // bring without affecting the flow under test.
    const std::string expected = reward->MakeRewardText();

    if (GetParam().rewardFirst) {
        Earn();
        EXPECT_EQ(text->text, expected);
        EXPECT_EQ(showReward->playCount(), 1);
        EXPECT_FALSE(rewardPanel->activeSelf());  // never shown before the ad has closed
        Close();
    } else {
        Close();
        // Closing opens the panel whether or not a reward has come. The text stays empty until
        // Earn fills it in on the open panel.
        EXPECT_TRUE(rewardPanel->activeSelf());
        EXPECT_EQ(text->text, "");
        Earn();
    }
    EXPECT_TRUE(rewardPanel->activeSelf());
    EXPECT_EQ(text->text, expected);
    EXPECT_EQ(showReward->playCount(), 1);
    // One load at the start and one for the next ad, the same count in both orders.
    EXPECT_EQ(ledger->loads, 2);

    reward->CloseRewardPanel();
    EXPECT_FALSE(rewardPanel->activeSelf());
    EXPECT_EQ(text->text, "");
    // The button sound plays once for the watch button and once for closing the panel.
    EXPECT_EQ(seYes->playCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, RewardOrder,
                         ::testing::Values(OrderCase{"RewardThenClose", true}, OrderCase{"CloseThenReward", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardFixture, LeavingTheAdEarlyShowsAnEmptyPanelEvenAfterAnEarlierHint) {
    Build();
    reward->ShowReawrd();
    Earn();
    Close();
    ASSERT_NE(text->text, "");
    // Empties the text. Without that, the second ad, left without a reward, would open the panel
    // on the first hint.
    reward->CloseRewardPanel();

    // Watching hid the hint panel, and this cut-down scene has no menu to open it again, so the
    // test does.
    hintPanel->SetActive(true);
    reward->ShowReawrd();
    Close();  // no reward this time
    EXPECT_TRUE(rewardPanel->activeSelf());
    EXPECT_EQ(text->text, "");
    // Still the one from the first ad: the reveal sound belongs to the reward, not to the opening
    // of the panel.
    EXPECT_EQ(showReward->playCount(), 1);
}

TEST_F(RewardFixture, SecondHintIsChosenFromTheProgressWhenItsRewardArrives) {
    Build();
    reward->ShowReawrd();
    Earn();
    Close();
    reward->CloseRewardPanel();
    // The text is copied straight after the reward and before the close, so it shows what was
    // chosen at that moment.
    const std::string first = [&] {
        reward->ShowReawrd();
        // Changed between the show and the reward. A hint fixed when the button was pressed would
        // still be about RockPaperScissors, while one chosen on the reward is about Books.
        engine->prefs().SetInt("RockPaperScissors", 1);  // solved while the second ad runs
        Earn();
        return text->text;
    }();
    Close();
    EXPECT_NE(first.find("本棚"), std::string::npos) << first;  // the Books hint, not the first one again
    EXPECT_EQ(Log::Lines().back().text, "Books");
}

TEST_F(RewardFixture, StandInAdCountsDownGrantsTheRewardAndClosesOnItsButton) {
    Build(false);
    // The stand-in takes half a second to load.
    reward->ShowReawrd();
    // Only the frame inside Build has passed, so the ad is not loaded yet and the press must leave
    // the hint panel open.
    EXPECT_TRUE(hintPanel->activeSelf());
    // At 60 frames a second, 40 frames are about 0.67 s, which is past the half-second load. The
    // second press therefore shows the ad.
    for (int i = 0; i < 40; ++i) engine->Frame(kDt);
    reward->ShowReawrd();
    EXPECT_FALSE(hintPanel->activeSelf());
    GameObject* close = engine->Find("/AdStandIn/Close");
    ASSERT_NE(close, nullptr);
    GameObject* back = engine->Find("/AdStandIn/Background");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetComponent<Image>()->color.a, 1.0f) << "the game must not show through the ad";
    EXPECT_EQ(close->FindChild("Label")->GetComponent<Text>()->text, "閉じる");
    // Five seconds' worth of frames and five more, so that the countdown has surely ended and
    // rounding in the summed time does not matter.
    for (int i = 0; i < 60 * 5 + 5; ++i) engine->Frame(kDt);
    EXPECT_FALSE(rewardPanel->activeSelf());
    // The reward arrives with the end of the countdown, so the text is already filled in while the
    // panel waits for the ad to close.
    EXPECT_NE(text->text, "");
    close->GetComponent<Button>()->OnPointerClick();
    // The ad's objects are looked up after one more frame, when their removal has taken effect.
    engine->Frame(kDt);
    EXPECT_EQ(engine->Find("/AdStandIn"), nullptr);
    EXPECT_TRUE(rewardPanel->activeSelf());
    EXPECT_TRUE(Log::Contains("RockPaperScissors"));
}

}  // namespace
