/*
 * Makes a door appear to swing although DoorManager switches its pose at once. When the flag
 * changes, the hinge's children get an offset that cancels the jump, and later frames ease it away
 * until Settle restores their own poses.
 */
#include "navigation/DoorSwing.h"

#include <algorithm>

#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"

void DoorSwing::Update() {
    if (!door) door = GetComponent<DoorManager>();
    const DoorManager* d = door.get();
    if (!d) return;
    if (!known) {  // the state the scene starts in, restored doors included, is not a swing
        known = true;
        wasOpen = d->getDoorOpen();
        return;
    }
    if (d->getDoorOpen() != wasOpen) {
        // Ends a swing still under way, so that the poses recorded below are resting ones and no
        // child is listed twice.
        Settle();
        wasOpen = d->getDoorOpen();
        const Quat before = Quat::Euler(d->BeforeRotation), after = Quat::Euler(d->AfterRotation);
        const Quat from = wasOpen ? before : after, to = wasOpen ? after : before;
        const Vec3 fromPos = wasOpen ? d->BeforePosition : d->AfterPosition;
        const Vec3 toPos = wasOpen ? d->AfterPosition : d->BeforePosition;
        // The old pose as seen from the new one. For a door opening from heading 0 to 90, this is
        // a turn of -90, which keeps the parts looking closed at first.
        fromRotation = to.Conjugate() * from;
        fromPosition = to.Conjugate() * (fromPos - toPos);
        Transform& hinge = gameObject()->transform();
        for (int i = 0; i < hinge.childCount(); ++i) {
            GameObject* part = hinge.GetChild(i)->gameObject();
            rest.push_back({part, {part->transform().localPosition(), part->transform().localRotation()}});
        }
        remaining = std::max(seconds, 0.0f);
        // Also keeps a zero duration away from the division by seconds below.
        if (remaining <= 0) return Settle();
        Apply(0);
        return;
    }
    if (remaining <= 0) return;
    remaining -= Time::deltaTime();
    if (remaining <= 0) return Settle();
    const float s = 1 - remaining / seconds;
    // A quarter of the way through, s = 0.25 gives 0.15625.
    Apply(s * s * (3 - 2 * s));  // ease in and out
}

void DoorSwing::Apply(float e) {
    const Quat q = Nlerp(fromRotation, Quat{}, e);
    const Vec3 t = fromPosition * (1 - e);
    for (auto& [o, pose] : rest)
        if (GameObject* g = o.get()) {
            g->transform().SetLocalPosition(t + q * pose.first);
            g->transform().SetLocalRotation(q * pose.second);
        }
}

void DoorSwing::Settle() {
    // Writes the recorded poses back exactly, so no rounding error builds up over many swings.
    for (auto& [o, pose] : rest)
        if (GameObject* g = o.get()) {
            g->transform().SetLocalPosition(pose.first);
            g->transform().SetLocalRotation(pose.second);
        }
    rest.clear();
    remaining = 0;
}
