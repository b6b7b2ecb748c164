/*
 * Checks doors against answers by position and applies the object changes once they agree.
 */
#include "gimmicks/DoorsOpenJugde.h"

#include "gimmicks/GimmickEffects.h"

bool DoorsOpenJugde::AllMatch() const {
    for (std::size_t i = 0; i < DoorManagers.size(); ++i) {
        const DoorManager* d = DoorManagers[i].get();
        // An unset door or one without an answer blocks the match, even when all others agree.
        if (!d || i >= AnserIndexes.size() || d->getDoorOpen() != AnserIndexes[i]) return false;
    }
    return true;
}

void DoorsOpenJugde::RightNow() {
    if (activeObjectCondition) ActivateAll(ActiveObjects);
    if (deleteObjectCondition) DestroyAll(DeleteObjects);
}
