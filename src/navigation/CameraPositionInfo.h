#pragma once
// One camera position: world position, Euler angles in degrees (pitch x, heading y, roll z;
// composed roll, then pitch, then heading) and its navigation links.
#include <memory>

#include "navigation/MoveNames.h"
#include "platform/objects/Math.h"

struct CameraPositionInfo {
    Vec3 Position{};
    Vec3 Rotate{};
    std::shared_ptr<::MoveNames> MoveNames;
};
