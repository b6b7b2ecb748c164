/*
 * Stands in for the ad layer: the service and the rewarded ads and banners it creates write their
 * counts into one AdLedger, which the test can keep a handle on and read afterwards. The service
 * shares ownership of that ledger, but the ads and banners hold a plain reference, so the ledger
 * must outlive them.
 */
#pragma once
// An ad service whose events the test fires by hand, in any order, and which counts what the
// game asked of it.
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdService.h"

namespace hinttest {

struct AdLedger {
    int rewardedCreated = 0, loads = 0, shows = 0;
    int bannersCreated = 0, bannerLoads = 0, bannerDestroys = 0;
    int initializes = 0;
    std::vector<std::string> units;
    // Read afresh on each call, so changing it also affects ads already handed out; LoadAd leaves
    // it alone.
    bool loaded = true;  // what IsLoaded answers
};

class FakeRewardedAd : public RewardedAd {
public:
    explicit FakeRewardedAd(AdLedger& l) : ledger_(l) {}
    void LoadAd() override { ++ledger_.loads; }
    bool IsLoaded() const override { return ledger_.loaded; }
    void Show() override { ++ledger_.shows; }

private:
    AdLedger& ledger_;
};

class FakeBanner : public BannerView {
public:
    explicit FakeBanner(AdLedger& l) : ledger_(l) {}
    void LoadAd() override {
        ++ledger_.bannerLoads;
        shown_ = true;
    }
    void Destroy() override {
        ++ledger_.bannerDestroys;
        shown_ = false;
    }
    bool shown() const override { return shown_; }

private:
    AdLedger& ledger_;
    bool shown_ = false;
};

class FakeAdService : public AdService {
public:
    explicit FakeAdService(std::shared_ptr<AdLedger> l) : ledger_(std::move(l)) {}
    void Initialize(std::function<void()> onComplete) override {
        ++ledger_->initializes;
        // Completion runs before Initialize returns. An empty function is skipped because calling
        // one throws.
        if (onComplete) onComplete();
    }
    std::unique_ptr<BannerView> CreateBanner(const std::string& unit) override {
        ++ledger_->bannersCreated;
        ledger_->units.push_back(unit);
        return std::make_unique<FakeBanner>(*ledger_);
    }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unit) override {
        ++ledger_->rewardedCreated;
        ledger_->units.push_back(unit);
        auto ad = std::make_unique<FakeRewardedAd>(*ledger_);
        last = ad.get();
        return ad;
    }
    int initializeCount() const override { return ledger_->initializes; }

    // Does not own the ad: the caller holds the unique_ptr, so use this while that ad is alive.
    RewardedAd* last = nullptr;  // the most recent rewarded ad handed out

private:
    std::shared_ptr<AdLedger> ledger_;
};

}  // namespace hinttest
