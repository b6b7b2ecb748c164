/*
 * Registers the tap components by name together with the fields a scene may set on them. Inherit
 * follows the C++ base class, so each entry lists only the fields its own class adds, and parents
 * stand ahead of their children in the list. A new configurable member needs an entry here as well
 * as in its class.
 */
#include "core/GameComponents.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "tap/TapCameraMove.h"
#include "tap/TapCollider.h"
#include "tap/TapDoorOpen.h"
#include "tap/TapGameClear.h"
#include "tap/TapGimmickClear.h"
#include "tap/TapItemGet.h"
#include "tap/TapLockedDoor.h"
#include "tap/TapObjectChange.h"

void RegisterTapComponents(ComponentRegistry& r) {
    r.Register<TapCollider>("TapCollider").Field("EnableCameraPositionName", &TapCollider::EnableCameraPositionName);
    // The current index is not a field. It starts at 0, so the first entry of Objects has to be
    // the face shown at load.
    r.Register<TapObjectChange>("TapObjectChange").Inherit("TapCollider").Field("Objects", &TapObjectChange::Objects);
    r.Register<TapItemGet>("TapItemGet")
        .Inherit("TapCollider")
        .FieldWith("itemType",
                   [](TapItemGet& t, const Json& j, LoadContext& c) {
                       // An enum needs more than a plain field: the parser gets the target member,
                       // the number of item types and the conversions between type and name.
                       EnumFieldTraits<ItemType>::Parse(j, t.itemType, c, kItemTypeCount, EnumName, ItemTypeFromName,
                                                        "Item.Type");
                   })
        .Field("se", &TapItemGet::se);
    r.Register<TapCameraMove>("TapCameraMove")
        .Inherit("TapCollider")
        .Field("MovePositionName", &TapCameraMove::MovePositionName)
        .Field("doorConditions", &TapCameraMove::doorConditions)
        .Field("myDoorManager", &TapCameraMove::myDoorManager)
        .Field("myDoorOpen", &TapCameraMove::myDoorOpen)
        .Field("gimmickConditions", &TapCameraMove::gimmickConditions)
        .Field("myGimmickClearManager", &TapCameraMove::myGimmickClearManager)
        .Field("myGimmickIsClear", &TapCameraMove::myGimmickIsClear);
    // The move target and the door and gimmick conditions are declared one level up, on
    // TapCameraMove.
    r.Register<TapGimmickClear>("TapGimmickClear")
        .Inherit("TapCameraMove")
        .Field("clearGimmick", &TapGimmickClear::clearGimmick);
    // TapDoorOpen's myDoorManager is left out because its Start finds the door on its own object.
    // TapLockedDoor has no such lookup, so its door must be configured.
    r.Register<TapDoorOpen>("TapDoorOpen")
        .Inherit("TapCollider")
        .Field("isNeedGimmickClear", &TapDoorOpen::isNeedGimmickClear)
        .Field("myGimmick", &TapDoorOpen::myGimmick);
    r.Register<TapLockedDoor>("TapLockedDoor")
        .Inherit("TapCollider")
        .Field("myDoorManager", &TapLockedDoor::myDoorManager)
        .Field("lockedLine", &TapLockedDoor::lockedLine);
    // While doorConditions is off, the exit reads neither myDoorManager nor myDoorOpen.
    r.Register<TapGameClear>("TapGameClear")
        .Inherit("TapCollider")
        .Field("doorConditions", &TapGameClear::doorConditions)
        .Field("myDoorManager", &TapGameClear::myDoorManager)
        .Field("myDoorOpen", &TapGameClear::myDoorOpen);
}
