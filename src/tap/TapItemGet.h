#pragma once
// An item lying in the apartment. A tap at its position puts it into the item box, plays the
// pickup sound, saves the item as held and removes the pickup. A pickup whose item the saved
// game records as held or used removes itself at the start of the scene.
#include "inventory/Item.h"
#include "platform/objects/AudioSource.h"
#include "tap/TapCollider.h"

class TapItemGet : public TapCollider {
public:
    Item::Type itemType = Item::Type::None;  // scene-configured
    Ref<AudioSource> se;                     // scene-configured, may be absent
    ItemRef item;                            // the record this pickup gives, made at start

    void Start() override;

protected:
    // With a full item box the item stays lying and nothing is saved.
    void OnTap() override;
};
