#include "tap/TapLockedDoor.h"

#include "core/ControlStopper.h"
#include "core/FeedbackLine.h"
#include "platform/objects/GameObject.h"

namespace {

// The parts of a door (the children of its hinge object) and the poses they had before the
// rattle; put back when the rattle ends, however it ends. The hinge object itself belongs to the
// DoorManager, which sets its pose every frame, so the rattle turns its children instead.
struct DoorParts {
    std::vector<std::pair<Ref<GameObject>, std::pair<Vec3, Quat>>> parts;
    bool* flag = nullptr;

    void Turn(float degrees) {
        const Quat q = Quat::Euler({0, degrees, 0});
        for (auto& [o, pose] : parts)
            if (GameObject* g = o.get()) {
                g->transform().SetLocalPosition(q * pose.first);
                g->transform().SetLocalRotation(q * pose.second);
            }
    }
    ~DoorParts() {
        for (auto& [o, pose] : parts)
            if (GameObject* g = o.get()) {
                g->transform().SetLocalPosition(pose.first);
                g->transform().SetLocalRotation(pose.second);
            }
        if (flag) *flag = false;
    }
};

}  // namespace

void TapLockedDoor::Update() {
    BoxCollider* c = myBoxCollider.get();
    if (!c) return;
    const DoorManager* door = myDoorManager.get();
    c->enabled = AtOwnPosition() && door && !door->getDoorOpen();
}

void TapLockedDoor::OnTap() {
    if (ControlStopper::Locked()) return;
    const DoorManager* door = myDoorManager.get();
    if (!door || door->getDoorOpen()) return;
    FeedbackLine::Say(lockedLine);
    if (!rattling) StartCoroutine(Rattle());
}

Routine TapLockedDoor::Rattle() {
    rattling = true;
    DoorParts door;
    door.flag = &rattling;
    if (DoorManager* d = myDoorManager.get()) {
        Transform& hinge = d->gameObject()->transform();
        for (int i = 0; i < hinge.childCount(); ++i) {
            GameObject* part = hinge.GetChild(i)->gameObject();
            if (part == gameObject()) continue;
            door.parts.push_back({part, {part->transform().localPosition(), part->transform().localRotation()}});
        }
    }
    // A small push against the latch, dying away (degrees about the hinge).
    for (float a : {1.4f, -1.0f, 0.8f, -0.5f, 0.3f}) {
        door.Turn(a);
        co_await WaitSeconds{0.05f};
    }
}
