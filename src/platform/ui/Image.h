#pragma once
#include "platform/objects/FieldValues.h"
#include "platform/objects/Math.h"
#include "platform/ui/Graphic.h"

// A picture (or a plain colour when it has none) filling its rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    bool preserveAspect = false;
};
