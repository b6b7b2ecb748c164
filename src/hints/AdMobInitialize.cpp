/*
 * Starts the ad service with an empty completion callback unless its count shows an earlier start.
 */
#include "hints/AdMobInitialize.h"

#include "platform/Engine.h"
#include "platform/services/AdService.h"

void AdMobInitialize::Init() {
    AdService& ads = Engine::Get().ads();
    if (ads.initializeCount() > 0) return;
    ads.Initialize([] {});
}
