#pragma once
// Text standing in the world, in the object's local x-y plane facing -z, centred on the object.
#include <string>

#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class TextMesh : public Component {
public:
    std::string text;
    Color color{0.1f, 0.1f, 0.1f, 1};
    float height = 0.2f;  // world units per line
    bool bold = false;
};
