#pragma once
// Draws a unit cube scaled by its object's transform, in a colour and optionally with a picture
// on every face (repeated `tiling` times).
#include "platform/objects/Component.h"
#include "platform/objects/FieldValues.h"
#include "platform/objects/Math.h"

class BoxRenderer : public Component {
public:
    Color color{0.8f, 0.8f, 0.8f, 1};
    Sprite texture;
    Vec2 tiling{1, 1};
    bool unlit = false;  // screens and lamps: ignore the light
};
