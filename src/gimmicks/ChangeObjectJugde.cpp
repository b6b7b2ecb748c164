/*
 * Applies the dial puzzle's effect, showing objects before it destroys others.
 */
#include "gimmicks/ChangeObjectJugde.h"

#include "gimmicks/GimmickEffects.h"

void ChangeObjectJugde::RightNow() {
    if (activeObjectCondition) ActivateAll(ActiveObjects);
    if (deleteObjectCondition) DestroyAll(DeleteObjects);
}
