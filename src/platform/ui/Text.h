#pragma once
#include <string>

#include "platform/ui/Graphic.h"

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text label inside its rectangle; lines break at "\n" and where the width runs out.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    std::string text;
    float fontSize = 40;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};
