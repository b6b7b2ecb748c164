#include "core/GameComponents.h"

void RegisterGameComponents(ComponentRegistry& r) {
    // Base classes before the classes that inherit their fields.
    RegisterCoreComponents(r);
    RegisterNavigationComponents(r);
    RegisterTapComponents(r);
    RegisterInventoryComponents(r);
    RegisterGimmickComponents(r);
    RegisterSceneComponents(r);
    RegisterHintComponents(r);
    RegisterFurnitureComponents(r);
}
