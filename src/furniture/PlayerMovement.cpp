/*
 * Each frame makes two separate moves on the controller, first the walk from the input axes, then
 * the fall from the accumulated velocity. Without a controller the frame is skipped and no fall
 * speed builds up.
 */
#include "furniture/PlayerMovement.h"

#include "platform/input/Input.h"
#include "platform/objects/CharacterController.h"
#include "platform/objects/Time.h"
#include "platform/scenefile/ComponentRegistry.h"

void PlayerMovement::Register(ComponentRegistry& r) {
    r.Register<PlayerMovement>("PlayerMovement")
        .Field("controller", &PlayerMovement::controller)
        .Field("speed", &PlayerMovement::speed)
        .Field("gravity", &PlayerMovement::gravity);
}

void PlayerMovement::Update() {
    CharacterController* cc = controller.get();
    if (!cc) return;
    const float x = Input::GetAxis("Horizontal");
    const float z = Input::GetAxis("Vertical");
    const Vec3 move = transform().right() * x + transform().forward() * z;
    const float dt = Time::deltaTime();
    cc->Move(move * speed * dt);
    // Speed is updated before it is used: with gravity -15 and dt 0.02, the first frame gives -0.3
    // and moves -0.006.
    velocity.y += gravity * dt;
    cc->Move(velocity * dt);
}
