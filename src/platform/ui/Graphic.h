#pragma once
// Something drawn on a canvas. Only graphics with raycastTarget take (and block) the pointer.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};
