/*
 * Opens the judge's own door, if it has one, before the listed doors.
 */
#include "gimmicks/OpenJudge.h"

#include "gimmicks/GimmickEffects.h"

void OpenJudge::RightNow() {
    if (auto* own = GetComponent<DoorManager>()) own->setDoorOpen(true);
    if (isSynchronizationDoor) OpenAll(doors);
}
