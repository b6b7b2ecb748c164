#pragma once
// Draws a solid filling its object's unit cube, scaled by the transform, in a colour and
// optionally with a picture on it (repeated `tiling` times). The solid is a box by default;
// round things are cylinders, spheres or lathed profiles fitted into the same cube, and a
// rounded box keeps its edge radius in world units however it is scaled.
#include <vector>

#include "platform/objects/Component.h"
#include "platform/objects/FieldValues.h"
#include "platform/objects/Math.h"

enum class BoxShape { Box, Rounded, Cylinder, Sphere, Lathe };

class BoxRenderer : public Component {
public:
    Color color{0.8f, 0.8f, 0.8f, 1};
    Sprite texture;
    Vec2 tiling{1, 1};
    bool unlit = false;  // screens and lamps: ignore the light
    BoxShape shape = BoxShape::Box;
    float bevel = 0.02f;  // Rounded: edge radius in world units
    // Lathe: the outline turned about the local y axis, bottom to top; x is the radius as a
    // fraction of the half width (0..1), y the height as a fraction of the cube (0..1).
    std::vector<Vec2> profile;
};
