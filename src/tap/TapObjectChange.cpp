/*
 * Hides the current face, advances the index and shows the next one. An unset entry in Objects
 * still takes up a step, during which no face is shown.
 */
#include "tap/TapObjectChange.h"

#include "core/ControlStopper.h"
#include "platform/objects/GameObject.h"

void TapObjectChange::OnTap() {
    if (ControlStopper::Locked() || Objects.empty()) return;
    if (GameObject* o = Objects[index_].get()) o->SetActive(false);
    // With three faces the index goes 0, 1, 2, and the next step to 3 wraps to 0.
    if (++index_ >= static_cast<int>(Objects.size())) index_ = 0;
    if (GameObject* o = Objects[index_].get()) o->SetActive(true);
}

void TapObjectChange::CoercionRightIndex(int index) {
    for (std::size_t k = 0; k < Objects.size(); ++k)
        if (GameObject* o = Objects[k].get()) o->SetActive(static_cast<int>(k) == index);
}
