#include "navigation/DoorManager.h"

#include "platform/objects/Transform.h"

void DoorManager::Start() {
    transform().SetLocalPosition(BeforePosition);
    transform().SetLocalEulerAngles(BeforeRotation);
}

void DoorManager::Update() {
    // Written every frame, so anything else that moved the door is overridden.
    transform().SetLocalPosition(doorOpen ? AfterPosition : BeforePosition);
    transform().SetLocalEulerAngles(doorOpen ? AfterRotation : BeforeRotation);
}
