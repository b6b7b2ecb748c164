/*
 * Fills in the picture and name before the panel becomes visible. Start hides the panel, and
 * whether it is open is read from its active state, not from a separate flag.
 */
#include "inventory/ItemZoom.h"

#include "platform/objects/GameObject.h"

void ItemZoom::Awake() {
    if (!instance) instance = this;
}

void ItemZoom::Start() { Close(); }

void ItemZoom::Show(const ItemRef& item) {
    if (!item || !panel) return;
    if (Image* i = image.get()) i->sprite = item->sprite;
    if (Text* t = nameText.get()) t->text = item->name;
    panel->SetActive(true);
}

void ItemZoom::Close() {
    if (GameObject* p = panel.get()) p->SetActive(false);
}

bool ItemZoom::IsOpen() const {
    const GameObject* p = panel.get();
    return p && p->activeSelf();
}
