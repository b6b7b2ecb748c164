#pragma once
// One rewarded hint: the hint panel's watch button shows a rewarded advertisement; when the ad
// service reports the reward, the hint for the saved progress is written into the reward panel,
// and when the advertisement closes the reward panel is shown and the next one is loaded. The
// service decides which of the two events comes first; either order ends with the hint shown.
#include <memory>
#include <string>

#include "platform/objects/Component.h"

class AudioSource;
class ComponentRegistry;
class RewardedAd;
class Text;

class AdMobReward : public Component {
public:
    AdMobReward();
    ~AdMobReward() override;

    // Created before the first frame for adUnitId and used for every showing.
    std::unique_ptr<RewardedAd> rewardedAd;
    // The rewarded ad unit of the operator's ad account (a build setting).
    std::string adUnitId;

    // --- scene-configured ---
    Ref<GameObject> hintPanel;  // the in-game menu's hint panel
    Ref<GameObject> rewardPanel;
    Ref<Text> rewardText;
    Ref<AudioSource> seYes;       // may be unset
    Ref<AudioSource> showReward;  // may be unset; plays when the hint is revealed

    void ShowReawrd();  // the watch button
    void CloseRewardPanel();

    // The hint for the progress in the preference store; logs the gimmick it concerns.
    std::string MakeRewardText();

    static void Register(ComponentRegistry& registry);

private:
    void Start() override;
    void RequestReward();
    void HandleUserEarnedReward();
    void RewardContent();
    void HandleRewardedAdClosed();
};
