/*
 * Routes pointer clicks to the virtual OnTap and switches the box collider as the camera changes
 * position. A subclass overriding Start must still call this one, which finds the collider and
 * adds the click trigger. A subclass overriding Update takes over the enabling rule.
 */
#include "tap/TapCollider.h"

#include "navigation/CameraManager.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/EventTrigger.h"

void TapCollider::Start() {
    myBoxCollider = GetComponent<BoxCollider>();
    // The handler keeps a Ref instead of a bare this, so a click that finds the component gone
    // does nothing.
    Ref<TapCollider> self(this);
    gameObject()->AddComponent<EventTrigger>()->AddPointerClick([self] {
        if (TapCollider* t = self.get()) t->OnTap();
    });
}

void TapCollider::Update() {
    if (!myBoxCollider) return;
    ChangeAbleCollider();
}

std::optional<std::string> TapCollider::CurrentPosition() {
    if (CameraManager* m = CameraManager::instance.get()) return m->CurrentPositionName;
    return std::nullopt;
}

bool TapCollider::AtOwnPosition() const {
    const auto current = CurrentPosition();
    return current && *current == EnableCameraPositionName;
}

void TapCollider::ChangeAbleCollider() {
    const auto current = CurrentPosition();
    if (currentPlaceName == current) return;
    // Without a camera manager the position is absent and matches no name, so the collider is
    // switched off.
    if (BoxCollider* c = myBoxCollider.get()) c->enabled = current && *current == EnableCameraPositionName;
    currentPlaceName = current;
}
