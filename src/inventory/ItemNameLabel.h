#pragma once
// Shows the name of the selected item (from the item catalogue) on a small label near the item
// box, so the player knows what a picture is; hidden while nothing is selected.
#include "platform/objects/Component.h"
#include "platform/ui/Text.h"

class ItemNameLabel : public Component {
public:
    Ref<Text> label;        // scene-configured
    Ref<GameObject> plate;  // scene-configured: shown while there is a name (the label's object when unset)

    void Update() override;
};
