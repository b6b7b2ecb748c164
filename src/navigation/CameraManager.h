#pragma once
// Moves the game camera (the transform of its own object) between the named camera positions
// and keeps the Left, Right and Back buttons showing exactly the moves the position allows.
#include <optional>
#include <string>

#include "navigation/CameraPositionTable.h"
#include "navigation/DoorManager.h"
#include "platform/objects/Component.h"

class CameraManager : public Component {
public:
    CameraManager();  // builds the camera position table

    static inline Ref<CameraManager> instance;
    Ref<GameObject> ButtonBack;
    Ref<GameObject> ButtonLeft;
    Ref<GameObject> ButtonRight;
    // Absent until Start.
    std::optional<std::string> CurrentPositionName;
    Ref<DoorManager> livingRoomDoor;  // gates Back at Hallway0
    Ref<DoorManager> bedRoomDoor;     // gates Back at LivingRoom2
    std::string defaultPosition;
    bool isStop = false;   // the input lock, copied every frame
    bool stopFlg = false;  // buttons hidden by the lock and not yet restored
    CameraPositionMap CameraPositionInfoes;

    void Start() override;
    void Update() override;

    // Jumps at once and refreshes the buttons. An absent name is ignored; a name that is not a
    // camera position is refused with an error line, keeping the current position and buttons.
    void ChangeCameraPosition(const std::optional<std::string>& positionName);
    // The same; the buttons are refreshed only when isUpdateButtonActive is set.
    void ChangeCameraPosition(const std::optional<std::string>& positionName, bool isUpdateButtonActive);

private:
    void UpdateButtonActive();
    void Follow(std::optional<std::string> MoveNames::*link);
};
