/*
 * Drives one RewardedAd through repeated cycles of load, show and reload. Start installs both
 * callbacks before it requests the first load. After that, the reward callback writes the hint,
 * while the close callback requests the next load and opens the reward panel. The hint is worked
 * out when the reward arrives, from the progress saved at that moment.
 */
#include "hints/AdMobReward.h"

#include "core/GimmickName.h"
#include "hints/HintTable.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/AdService.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Text.h"

AdMobReward::AdMobReward() : adUnitId(FIVEROOMS_REWARD_AD_UNIT) {}
AdMobReward::~AdMobReward() = default;

void AdMobReward::Register(ComponentRegistry& r) {
    r.Register<AdMobReward>("AdMobReward")
        .Field("hintPanel", &AdMobReward::hintPanel)
        .Field("rewardPanel", &AdMobReward::rewardPanel)
        .Field("rewardText", &AdMobReward::rewardText)
        .Field("seYes", &AdMobReward::seYes)
        .Field("showReward", &AdMobReward::showReward)
        .Method("ShowReawrd", &AdMobReward::ShowReawrd)
        .Method("CloseRewardPanel", &AdMobReward::CloseRewardPanel);
}

namespace {
// The ad-free build gives the hint at once; the panel must not promise a video first.
void WordWithoutAds(GameObject* hintPanel) {
    if (!hintPanel) return;
    auto retext = [](GameObject* o, const char* text) {
        if (Text* t = o ? o->GetComponent<Text>() : nullptr) t->text = text;
    };
    // The child names are a contract with the scene; where one is not found, the scene's own
    // wording stays.
    retext(hintPanel->FindChild("Message"), "いま解いている謎の\nヒントを見ますか？");
    if (GameObject* watch = hintPanel->FindChild("WatchButton")) retext(watch->FindChild("Label"), "ヒントを見る");
}
}  // namespace

void AdMobReward::Start() {
    if (!Engine::Get().ads().showsAds()) WordWithoutAds(hintPanel.get());
    rewardedAd = Engine::Get().ads().CreateRewardedAd(adUnitId);
    // The ad object lives no longer than this component, but a handle keeps the handlers honest
    // should the service call back while the scene is being torn down.
    Ref<AdMobReward> self(this);
    rewardedAd->OnUserEarnedReward = [self] {
        if (AdMobReward* r = self.get()) r->HandleUserEarnedReward();
    };
    rewardedAd->OnAdClosed = [self] {
        if (AdMobReward* r = self.get()) r->HandleRewardedAdClosed();
    };
    RequestReward();
    // Removes any text the scene set, so the panel holds nothing until a reward writes a hint.
    if (Text* t = rewardText.get()) t->text.clear();
}

void AdMobReward::RequestReward() {
    if (rewardedAd) rewardedAd->LoadAd();
}

void AdMobReward::ShowReawrd() {
    if (AudioSource* s = seYes.get()) s->Play();
    // With no advertisement loaded, the click is heard but the hint panel stays open, so the
    // player can press again later.
    if (!rewardedAd || !rewardedAd->IsLoaded()) return;
    if (GameObject* p = hintPanel.get()) p->SetActive(false);
    rewardedAd->Show();
}

void AdMobReward::HandleUserEarnedReward() { RewardContent(); }

void AdMobReward::RewardContent() {
    if (AudioSource* s = showReward.get()) s->Play();
    std::string text = MakeRewardText();
    if (Text* t = rewardText.get()) t->text = std::move(text);
}

void AdMobReward::HandleRewardedAdClosed() {
    RequestReward();
    if (GameObject* p = rewardPanel.get()) p->SetActive(true);
}

void AdMobReward::CloseRewardPanel() {
    if (AudioSource* s = seYes.get()) s->Play();
    // Clearing here keeps an old hint from reappearing when the panel next opens.
    if (Text* t = rewardText.get()) t->text.clear();
    if (GameObject* p = rewardPanel.get()) p->SetActive(false);
}

std::string AdMobReward::MakeRewardText() {
    const PreferenceStore& prefs = Engine::Get().prefs();
    // The default of 0 makes a key that was never saved read as an unsolved gimmick or an item not
    // yet found.
    HintChoice choice = HintTable::Choose([&prefs](std::string_view key) { return prefs.GetInt(std::string(key), 0); });
    Log::Info(EnumName(choice.current));
    // A member of a local is not moved implicitly on return, so the explicit move avoids a copy.
    return std::move(choice.text);
}
