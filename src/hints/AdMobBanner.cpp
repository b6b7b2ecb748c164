/*
 * Requests a banner at scene start and replaces or destroys it on demand through bannerView.
 */
#include "hints/AdMobBanner.h"

#include "platform/Engine.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/AdService.h"

AdMobBanner::AdMobBanner() : adUnitId(FIVEROOMS_BANNER_AD_UNIT) {}
// Defined here because the header only forward-declares BannerView, and unique_ptr needs the
// complete type to delete it.
AdMobBanner::~AdMobBanner() = default;

void AdMobBanner::Register(ComponentRegistry& r) {
    r.Register<AdMobBanner>("AdMobBanner")
        .Method("RequestBanner", &AdMobBanner::RequestBanner)
        .Method("DestroyBanner", &AdMobBanner::DestroyBanner);
}

void AdMobBanner::Start() {
    if (!isDebug) RequestBanner();
}

void AdMobBanner::RequestBanner() {
    // The old banner goes before its replacement is created.
    if (bannerView) bannerView->Destroy();
    bannerView = Engine::Get().ads().CreateBanner(adUnitId);
    if (bannerView) bannerView->LoadAd();
}

void AdMobBanner::DestroyBanner() {
    if (bannerView) bannerView->Destroy();
}
