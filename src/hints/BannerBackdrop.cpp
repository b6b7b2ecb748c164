/*
 * Recolours the plate's Image in Awake when the ad service shows no ads; otherwise, or without an
 * Image, the scene's own colour stays.
 */
#include "hints/BannerBackdrop.h"

#include "platform/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/AdService.h"
#include "platform/ui/Image.h"

void BannerBackdrop::Register(ComponentRegistry& r) {
    r.Register<BannerBackdrop>("BannerBackdrop").Field("adFreeColor", &BannerBackdrop::adFreeColor);
}

void BannerBackdrop::Awake() {
    if (Engine::Get().ads().showsAds()) return;
    if (auto* image = gameObject()->GetComponent<Image>()) image->color = adFreeColor;
}
