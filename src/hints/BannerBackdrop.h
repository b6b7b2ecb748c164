#pragma once
// The plate behind the banner strip, which keeps the room from showing (and being tapped) under
// the banner. A build without ads shows no banner: the plate then takes the colour of the
// control deck beside it, so no empty strip is left on the screen.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class ComponentRegistry;

class BannerBackdrop : public Component {
public:
    Color adFreeColor{0.07f, 0.06f, 0.08f, 1};  // scene-configured: the deck's colour

    void Awake() override;

    static void Register(ComponentRegistry& registry);
};
