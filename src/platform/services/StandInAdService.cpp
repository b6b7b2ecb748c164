/*
 * Stands in for an advertising service with plain UI objects: a banner strip, and a full-screen
 * overlay that counts down and then grants a reward. A rewarded ad goes through LoadAd, a wait on
 * the game clock, and Show, which builds the overlay. From then on the overlay's Update runs the
 * countdown and reports back to the ad through two callbacks, one for the reward and one for
 * closing.
 */
#include <cmath>

#include "platform/objects/Scene.h"
#include "platform/objects/Time.h"
#include "platform/services/AdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

class StandInBanner : public BannerView {
public:
    void LoadAd() override {
        if (root_) return;
        // One strip on screen: a banner requested by a later scene replaces the one an earlier
        // scene left standing, instead of stacking another strip on it.
        if (GameObject* old = Scene::Get().Find("/AdBanner")) Scene::Get().Destroy(old);
        GameObject* canvas = UiFactory::Canvas(nullptr, "AdBanner", 8000, true);
        GameObject* strip = UiFactory::Box(canvas, "Strip", {0.5f, 0}, {0, 75}, {1080, 150});
        UiFactory::AddImage(strip, {0.93f, 0.93f, 0.9f, 1}, true);
        GameObject* label = UiFactory::Stretch(strip, "Label");
        UiFactory::AddText(label, "広告バナー（見本）", 44, {0.35f, 0.35f, 0.35f, 1});
        root_ = canvas;
    }
    // Clearing root_ makes shown() false at once and lets a later LoadAd build a new strip.
    void Destroy() override {
        if (GameObject* r = root_.get()) Scene::Get().Destroy(r);
        root_ = nullptr;
    }
    bool shown() const override { return static_cast<bool>(root_); }
    ~StandInBanner() override = default;  // a banner outlives its scene until destroyed

private:
    Ref<GameObject> root_;
};

// Drives the full-screen stand-in advertisement: counts down, then grants the reward.
class AdOverlay : public Component {
public:
    std::function<void()> onReward;
    std::function<void()> onClosed;
    Ref<Text> countdown;
    float remaining = StandInAdService::kCountdownSeconds;
    bool rewarded = false;

    // Counts down by frame time until the reward is due; rewarded is set before the callback and
    // stops later frames, so onReward runs once at most.
    void Update() override {
        if (rewarded) return;
        remaining -= Time::deltaTime();
        if (remaining <= 0) {
            rewarded = true;
            if (Text* t = countdown.get()) t->text = "報酬を獲得しました！\n「閉じる」を押してね";
            if (onReward) onReward();
            return;
        }
        // Rounded up: 2.1 seconds left reads as 3, and 0 is never shown, since reaching it takes
        // the branch above.
        if (Text* t = countdown.get())
            t->text = "あと" + std::to_string(static_cast<int>(std::ceil(remaining))) + "秒で\nヒントがもらえます";
    }
    void Close() {
        // Copied before Destroy, so the call below does not rely on this component's members still
        // being there. Closing early reaches onClosed without granting anything.
        auto closed = onClosed;
        Scene::Get().Destroy(gameObject());
        if (closed) closed();
    }
};

class StandInRewarded : public RewardedAd {
public:
    void LoadAd() override { readyAt_ = Time::time() + StandInAdService::kLoadSeconds; }
    // Loaded means LoadAd was called, its delay has passed and no overlay is up. A negative
    // readyAt_ marks that no load is pending; the small slack forgives rounding in the clock.
    bool IsLoaded() const override { return readyAt_ >= 0 && Time::time() + 1e-6 >= readyAt_ && !overlay_; }
    void Show() override {
        if (!IsLoaded()) return;
        readyAt_ = -1;  // one showing per load
        GameObject* canvas = UiFactory::Canvas(nullptr, "AdStandIn", 9000, true);
        auto* overlay = canvas->AddComponent<AdOverlay>();
        GameObject* back = UiFactory::Stretch(canvas, "Background");
        // Opaque: a real ad covers the game, and the menu behind must not show through.
        UiFactory::AddImage(back, {0.08f, 0.1f, 0.18f, 1.0f}, true);
        GameObject* title = UiFactory::Box(canvas, "Title", {0.5f, 0.5f}, {0, 420}, {900, 200});
        UiFactory::AddText(title, "広告（見本）", 90, {1, 0.85f, 0.4f, 1})->bold = true;
        GameObject* body = UiFactory::Box(canvas, "Body", {0.5f, 0.5f}, {0, 120}, {900, 300});
        UiFactory::AddText(body, "これは広告の見本です。\n実際の広告は表示されません。", 48, {1, 1, 1, 1});
        GameObject* count = UiFactory::Box(canvas, "Countdown", {0.5f, 0.5f}, {0, -180}, {900, 220});
        overlay->countdown = UiFactory::AddText(count, "", 56, {0.8f, 0.95f, 1, 1});
        GameObject* close = UiFactory::Box(canvas, "Close", {0.5f, 0.5f}, {0, -520}, {520, 150});
        UiFactory::AddImage(close, {0.95f, 0.95f, 0.95f, 1}, true);
        Ref<AdOverlay> ref(overlay);
        UiFactory::AddButton(close)->onClick.AddListener([ref] {
            if (AdOverlay* o = ref.get()) o->Close();
        });
        GameObject* label = UiFactory::Stretch(close, "Label");
        UiFactory::AddText(label, "閉じる", 56, {0.1f, 0.1f, 0.1f, 1});
        // The overlay can outlast this ad object, and its callbacks hold a bare this. The token
        // dies with the ad, so an expired one tells them not to touch it.
        std::weak_ptr<char> alive = alive_;
        overlay->onReward = [this, alive] {
            if (!alive.expired() && OnUserEarnedReward) OnUserEarnedReward();
        };
        overlay->onClosed = [this, alive] {
            if (alive.expired()) return;
            overlay_ = nullptr;
            if (OnAdClosed) OnAdClosed();
        };
        // Run once by hand so the countdown text is filled in from the start; the callbacks are
        // set before it because Update can call onReward.
        overlay->Update();
        overlay_ = canvas;
    }

private:
    double readyAt_ = -1;
    Ref<GameObject> overlay_;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};

}  // namespace

void StandInAdService::Initialize(std::function<void()> onComplete) {
    ++initialized_;
    if (onComplete) onComplete();
}

std::unique_ptr<BannerView> StandInAdService::CreateBanner(const std::string&) {
    return std::make_unique<StandInBanner>();
}

std::unique_ptr<RewardedAd> StandInAdService::CreateRewardedAd(const std::string&) {
    return std::make_unique<StandInRewarded>();
}
