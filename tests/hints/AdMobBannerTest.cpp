// Ad start-up once per app start, and the banner's life: requested at scene start unless in
// debug mode, replaced rather than doubled, and left alone when its scene ends.
#include <gtest/gtest.h>

#include <memory>

#include "FakeAdService.h"
#include "core/GameComponents.h"
#include "hints/AdMobBanner.h"
#include "hints/AdMobInitialize.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"

namespace {

using hinttest::AdLedger;
using hinttest::FakeAdService;

// Runs AdMobBanner in a bare engine against a fake ad service. What the service was asked to do is
// counted in a ledger that the tests read.
class BannerFixture : public ::testing::Test {
protected:
    BannerFixture() {
        Log::SetEcho(false);
        engine = std::make_unique<Engine>();
        RegisterGameComponents(engine->registry());
        // Installed before any object exists, so the first banner request already reaches the
        // fake.
        engine->SetAds(std::make_unique<FakeAdService>(ledger));
    }
    // The debug flag is read at scene start, so it is set here, before the test runs its first
    // frame.
    AdMobBanner* AddBanner(bool debug = false) {
        auto* b = engine->CreateObject("AdMobBanner")->AddComponent<AdMobBanner>();
        b->isDebug = debug;
        return b;
    }
    // Shared with the fake service, which the engine owns, so the tests can read the counts
    // without holding a pointer to the service.
    std::shared_ptr<AdLedger> ledger = std::make_shared<AdLedger>();
    std::unique_ptr<Engine> engine;
};

TEST_F(BannerFixture, InitialisesTheServiceOnceHoweverOftenItIsCalled) {
    AdMobInitialize::Init();
    AdMobInitialize::Init();
    EXPECT_EQ(ledger->initializes, 1);
}

TEST_F(BannerFixture, SceneStartRequestsOneBannerForTheBannerUnit) {
    AdMobBanner* b = AddBanner();
    engine->Frame(1.0f / 60);
    EXPECT_EQ(ledger->bannersCreated, 1);
    EXPECT_EQ(ledger->bannerLoads, 1);
    // Compares the whole list, so a request for a second unit, or the same one twice, fails as
    // well.
    EXPECT_EQ(ledger->units, std::vector<std::string>{FIVEROOMS_BANNER_AD_UNIT});
    ASSERT_TRUE(b->bannerView);
    EXPECT_TRUE(b->bannerView->shown());
}

TEST_F(BannerFixture, DebugModeShowsNoBanner) {
    AdMobBanner* b = AddBanner(true);
    engine->Frame(1.0f / 60);
    EXPECT_EQ(ledger->bannersCreated, 0);
    EXPECT_FALSE(b->bannerView);
}

// Two created and one destroyed leaves a single live banner. Without the destroy, each repeated
// request would leave another behind.
TEST_F(BannerFixture, RequestingAgainDestroysTheEarlierBannerFirst) {
    AdMobBanner* b = AddBanner();
    engine->Frame(1.0f / 60);
    b->RequestBanner();
    EXPECT_EQ(ledger->bannersCreated, 2);
    EXPECT_EQ(ledger->bannerDestroys, 1);
    EXPECT_TRUE(b->bannerView->shown());
}

// Debug mode gives a component with no banner, so the first DestroyBanner has nothing to act on.
// The direct RequestBanner then does create one, because debug mode holds back only the request at
// scene start. After the second destroy the reference remains set but the banner is no longer
// shown.
TEST_F(BannerFixture, DestroyBannerIsHarmlessWithoutOneAndKeepsTheReference) {
    AdMobBanner* b = AddBanner(true);
    engine->Frame(1.0f / 60);
    b->DestroyBanner();
    EXPECT_EQ(ledger->bannerDestroys, 0);
    b->RequestBanner();
    b->DestroyBanner();
    EXPECT_EQ(ledger->bannerDestroys, 1);
    ASSERT_TRUE(b->bannerView);
    EXPECT_FALSE(b->bannerView->shown());
}

// Loading another scene destroys the AdMobBanner object, and that must not take the banner with
// it.
TEST_F(BannerFixture, LeavingTheSceneDoesNotDestroyTheBanner) {
    AddBanner();
    engine->Frame(1.0f / 60);
    ASSERT_TRUE(engine->LoadSceneFromText("Other", R"({"objects": []})", "empty"));
    engine->Frame(1.0f / 60);
    EXPECT_EQ(ledger->bannerDestroys, 0);
}

TEST(StandInBanner, StripStaysAfterItsSceneIsReplaced) {
    Log::SetEcho(false);
    Engine engine;
    RegisterGameComponents(engine.registry());
    engine.CreateObject("AdMobBanner")->AddComponent<AdMobBanner>();
    engine.Frame(1.0f / 60);
    ASSERT_NE(engine.Find("/AdBanner"), nullptr);
    ASSERT_TRUE(engine.LoadSceneFromText("Other", R"({"objects": []})", "empty"));
    engine.Frame(1.0f / 60);
    EXPECT_NE(engine.Find("/AdBanner"), nullptr);
}

}  // namespace
