#include "hints/AdMobInitialize.h"

#include "platform/services/AdService.h"
#include "platform/Engine.h"

void AdMobInitialize::Init() {
    AdService& ads = Engine::Get().ads();
    if (ads.initializeCount() > 0) return;
    ads.Initialize([] {});
}
