/*
 * Gathers this folder's component registrations into one call, which RegisterGameComponents makes
 * after those of the other folders.
 */
#include "core/GameComponents.h"
#include "furniture/FurnitureToggle.h"
#include "furniture/PlayerMovement.h"
#include "furniture/Quitgame.h"
#include "platform/scenefile/ComponentRegistry.h"

void RegisterFurnitureComponents(ComponentRegistry& r) {
    FurnitureToggle::RegisterAll(r);
    PlayerMovement::Register(r);
    Quitgame::Register(r);
}
