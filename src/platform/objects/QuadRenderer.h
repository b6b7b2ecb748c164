#pragma once
// Draws a unit square in the object's local x-y plane facing -z (towards a camera that looks
// at it along +z), scaled by the transform: pictures on walls, screens, clue cards.
#include "platform/objects/Component.h"
#include "platform/objects/FieldValues.h"
#include "platform/objects/Math.h"

class QuadRenderer : public Component {
public:
    Color color{1, 1, 1, 1};
    Sprite sprite;
    bool unlit = true;
};
