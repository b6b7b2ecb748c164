/*
 * Serves the advertising operations without showing anything, calling each callback before the
 * call that triggers it returns.
 */
#include "platform/services/AdService.h"

namespace {

class NoBanner : public BannerView {
public:
    void LoadAd() override {}
    void Destroy() override {}
    bool shown() const override { return false; }
};

class DirectReward : public RewardedAd {
public:
    void LoadAd() override {}
    bool IsLoaded() const override { return true; }
    // Both handlers run inside this call, so they must be set beforehand; an unset one is skipped.
    // The reward handler must not destroy this object, as OnAdClosed is still read after it.
    void Show() override {
        // The same two events an advertisement ends with, in the usual order.
        if (OnUserEarnedReward) OnUserEarnedReward();
        if (OnAdClosed) OnAdClosed();
    }
};

}  // namespace

void AdFreeService::Initialize(std::function<void()> onComplete) {
    ++initialized_;
    if (onComplete) onComplete();
}

std::unique_ptr<BannerView> AdFreeService::CreateBanner(const std::string&) { return std::make_unique<NoBanner>(); }

std::unique_ptr<RewardedAd> AdFreeService::CreateRewardedAd(const std::string&) {
    return std::make_unique<DirectReward>();
}
