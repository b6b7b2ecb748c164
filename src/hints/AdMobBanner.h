#pragma once
// Puts a standard banner advertisement at the bottom of the screen when its scene starts. The
// banner outlives the scene until it is replaced or destroyed: the component does nothing to it
// when the scene ends.
#include <memory>
#include <string>

#include "platform/objects/Component.h"

class BannerView;
class ComponentRegistry;

class AdMobBanner : public Component {
public:
    AdMobBanner();
    ~AdMobBanner() override;

    // Development switch (not scene-configured): when set, no banner is requested at start.
    bool isDebug = false;
    // The banner created last, or none.
    std::unique_ptr<BannerView> bannerView;
    // The banner ad unit of the operator's ad account (a build setting).
    std::string adUnitId;

    // Replaces any banner of this component with a freshly loaded one.
    void RequestBanner();
    // Destroys the banner, if there is one; offered for the scene's controls.
    void DestroyBanner();

    static void Register(ComponentRegistry& registry);

private:
    void Start() override;
};
