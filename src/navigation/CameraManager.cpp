/*
 * Places its own transform at a named position and shows the buttons that the position's links
 * allow. Start applies the default position and wires each button to Follow, which looks up the
 * link under CurrentPositionName and passes it to ChangeCameraPosition. Update hides the buttons
 * while the input lock is held and works them out again once it is released.
 */
#include "navigation/CameraManager.h"

#include "core/ControlStopper.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/ui/Button.h"

CameraManager::CameraManager() : CameraPositionInfoes(BuildCameraPositionTable()) {}

void CameraManager::Start() {
    instance = this;
    ChangeCameraPosition(std::optional<std::string>(defaultPosition));
    // Links are looked up at the moment of the click, never cached.
    const std::pair<Ref<GameObject>*, std::optional<std::string> MoveNames::*> buttons[] = {
        {&ButtonBack, &MoveNames::Back}, {&ButtonLeft, &MoveNames::Left}, {&ButtonRight, &MoveNames::Right}};
    // The listeners hold a Ref and test it at each click instead of relying on a raw this.
    Ref<CameraManager> self(this);
    // A plain copy for the capture: clang 14 cannot capture a structured binding.
    for (const auto& entry : buttons)
        if (GameObject* o = entry.first->get())
            if (auto* b = o->GetComponent<Button>())
                b->onClick.AddListener([self, link = entry.second] {
                    if (CameraManager* m = self.get()) m->Follow(link);
                });
}

void CameraManager::Follow(std::optional<std::string> MoveNames::*link) {
    if (!CurrentPositionName) return;
    auto it = CameraPositionInfoes.find(*CurrentPositionName);
    if (it == CameraPositionInfoes.end() || !it->second.MoveNames) return;
    // A link the position lacks is an empty optional, which ChangeCameraPosition ignores.
    ChangeCameraPosition((*it->second.MoveNames).*link);
}

void CameraManager::Update() {
    isStop = ControlStopper::Locked();
    if (isStop) {
        // Repeated on every locked frame, because a position change during the lock can switch
        // buttons on again.
        for (Ref<GameObject>* b : {&ButtonLeft, &ButtonRight, &ButtonBack})
            if (GameObject* o = b->get()) o->SetActive(false);
        stopFlg = true;
    } else if (stopFlg) {
        UpdateButtonActive();
        stopFlg = false;
    }
}

void CameraManager::ChangeCameraPosition(const std::optional<std::string>& positionName) {
    ChangeCameraPosition(positionName, true);
}

void CameraManager::ChangeCameraPosition(const std::optional<std::string>& positionName, bool isUpdateButtonActive) {
    if (!positionName) return;
    auto it = CameraPositionInfoes.find(*positionName);
    // Checked before any state changes, so a bad name leaves name, pose and buttons in agreement.
    if (it == CameraPositionInfoes.end()) {
        Log::Error("CameraManager : no camera position named '" + *positionName + "'");
        return;
    }
    CurrentPositionName = *positionName;
    transform().SetPosition(it->second.Position);
    transform().SetRotation(Quat::Euler(it->second.Rotate));
    if (isUpdateButtonActive) UpdateButtonActive();
}

void CameraManager::UpdateButtonActive() {
    if (!CurrentPositionName) return;
    auto it = CameraPositionInfoes.find(*CurrentPositionName);
    if (it == CameraPositionInfoes.end() || !it->second.MoveNames) return;
    const MoveNames& links = *it->second.MoveNames;
    if (GameObject* o = ButtonLeft.get()) o->SetActive(links.Left.has_value());
    if (GameObject* o = ButtonRight.get()) o->SetActive(links.Right.has_value());
    bool back = links.Back.has_value();
    // At these two positions the door decides instead of the link, and a missing door counts as
    // closed. This runs only after a position change or a lock release, so opening the door does
    // not by itself show Back.
    if (*CurrentPositionName == "Hallway0") {
        const DoorManager* d = livingRoomDoor.get();
        back = d && d->getDoorOpen();
    } else if (*CurrentPositionName == "LivingRoom2") {
        const DoorManager* d = bedRoomDoor.get();
        back = d && d->getDoorOpen();
    }
    if (GameObject* o = ButtonBack.get()) o->SetActive(back);
}
