#pragma once
// The advertising service the game talks to. No ad network is reachable from this build, so the
// stand-in serves the same operations: a placeholder banner strip, and a full-screen Japanese
// "advertisement" with a countdown that reports loaded, reward earned (when the countdown ends)
// and closed (when the player closes it).
#include <functional>
#include <memory>
#include <string>

#include "platform/objects/Ref.h"

class GameObject;

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void LoadAd() = 0;
    virtual void Destroy() = 0;
    virtual bool shown() const = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    std::function<void()> OnUserEarnedReward;
    std::function<void()> OnAdClosed;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) = 0;  // bottom, standard size
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual int initializeCount() const = 0;
    // False for the ad-free build's service: the game words its hint panel without ads.
    virtual bool showsAds() const { return true; }
};

// The ad-free build: no banner, and a "rewarded advertisement" that is always ready and, when
// shown, at once reports the reward and its closing, so the hint flow runs unchanged.
class AdFreeService : public AdService {
public:
    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    int initializeCount() const override { return initialized_; }
    bool showsAds() const override { return false; }

private:
    int initialized_ = 0;
};

class StandInAdService : public AdService {
public:
    // Seconds the stand-in advertisement counts down before the reward is earned.
    static constexpr float kCountdownSeconds = 5.0f;
    // Seconds a load takes (game time).
    static constexpr float kLoadSeconds = 0.5f;

    void Initialize(std::function<void()> onComplete) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    int initializeCount() const override { return initialized_; }

private:
    int initialized_ = 0;
};
