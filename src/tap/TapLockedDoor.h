#pragma once
// A shut door the player can tap without anything opening: the door rattles a little and a short
// line ("鍵がかかっている") is shown. Tappable only at its position and only while its door is
// shut, so it never stands in the way of the tap that walks through the open door. It changes no
// door, gimmick, lock or saved value.
#include <string>
#include <utility>
#include <vector>

#include "navigation/DoorManager.h"
#include "platform/objects/Math.h"
#include "tap/TapCollider.h"

class TapLockedDoor : public TapCollider {
public:
    Ref<DoorManager> myDoorManager;               // scene-configured: the door it stands for
    std::string lockedLine = "鍵がかかっている";  // scene-configured

    // Replaces the base rule: evaluated every frame.
    void Update() override;
    bool IsRattling() const { return rattling; }

protected:
    void OnTap() override;

private:
    Routine Rattle();
    bool rattling = false;
};
