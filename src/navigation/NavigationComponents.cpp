/*
 * Ties the navigation components to the names that scene files use for them: a Register call gives
 * a type its name, and the Field calls after it bind names to members a scene can set. The strings
 * are therefore part of the scene format: a member can be renamed freely, but changing its string
 * breaks the scenes that use it. Members without a Field, such as DoorSwing's remaining time, are
 * run-time state.
 */
#include "core/GameComponents.h"
#include "navigation/AspectKeeper.h"
#include "navigation/CameraManager.h"
#include "navigation/DoorManager.h"
#include "navigation/DoorSwing.h"
#include "navigation/PositionIndicator.h"
#include "platform/scenefile/ComponentRegistry.h"

void RegisterNavigationComponents(ComponentRegistry& r) {
    r.Register<DoorManager>("DoorManager")
        .Field("BeforePosition", &DoorManager::BeforePosition)
        .Field("BeforeRotation", &DoorManager::BeforeRotation)
        .Field("AfterPosition", &DoorManager::AfterPosition)
        .Field("AfterRotation", &DoorManager::AfterRotation)
        .Field("doorOpen", &DoorManager::doorOpen);
    r.Register<CameraManager>("CameraManager")
        .Field("ButtonBack", &CameraManager::ButtonBack)
        .Field("ButtonLeft", &CameraManager::ButtonLeft)
        .Field("ButtonRight", &CameraManager::ButtonRight)
        .Field("livingRoomDoor", &CameraManager::livingRoomDoor)
        .Field("bedRoomDoor", &CameraManager::bedRoomDoor)
        .Field("defaultPosition", &CameraManager::defaultPosition);
    // No door field here: a swing belongs to the DoorManager on its own object.
    r.Register<DoorSwing>("DoorSwing").Field("seconds", &DoorSwing::seconds);
    r.Register<PositionIndicator>("PositionIndicator").Field("label", &PositionIndicator::label);
    r.Register<AspectKeeper>("AspectKeeper")
        .Field("targetCamera", &AspectKeeper::targetCamera)
        .Field("aspectVec", &AspectKeeper::aspectVec)
        .Field("reservedBottom", &AspectKeeper::reservedBottom)
        .Field("reservedTop", &AspectKeeper::reservedTop);
}
