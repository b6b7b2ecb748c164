/*
 * Registers the three hint components through one call, so that scene files can refer to them by
 * name.
 */
#include "core/GameComponents.h"
#include "hints/AdMobBanner.h"
#include "hints/AdMobReward.h"
#include "hints/BannerBackdrop.h"
#include "platform/scenefile/ComponentRegistry.h"

void RegisterHintComponents(ComponentRegistry& r) {
    AdMobReward::Register(r);
    AdMobBanner::Register(r);
    BannerBackdrop::Register(r);
}
