/*
 * Compares dials with answers by position, and can force the dials to those answers before
 * freezing them.
 */
#include "gimmicks/ChangeJugdeParent.h"

#include "platform/Engine.h"
#include "platform/objects/BoxCollider.h"

bool ChangeJugdeParent::AllMatch() const {
    for (std::size_t i = 0; i < TapChanges.size(); ++i) {
        const TapObjectChange* dial = TapChanges[i].get();
        // A short answer list can never be met by the dials it lacks.
        if (!dial || i >= AnserIndexes.size() || dial->Index() != AnserIndexes[i]) return false;
    }
    // Also reached with an empty dial list, which therefore counts as solved.
    return true;
}

void ChangeJugdeParent::ShowAnswer() {
    // Dials beyond the answer list receive -1: with three dials and answers {2, 0}, the third gets
    // -1.
    for (std::size_t i = 0; i < TapChanges.size(); ++i)
        if (TapObjectChange* dial = TapChanges[i].get())
            dial->CoercionRightIndex(i < AnserIndexes.size() ? AnserIndexes[i] : -1);
}

void ChangeJugdeParent::FreezePieces() {
    for (auto& d : TapChanges) {
        TapObjectChange* dial = d.get();
        if (!dial) continue;
        dial->enabled = false;
        if (auto* c = dial->gameObject()->GetComponent<BoxCollider>()) c->enabled = false;
        // Destroys only the dial component, so its object stays visible; it comes last because the
        // lines above still use dial.
        Engine::Get().Destroy(dial);
    }
}
