#pragma once
// Something drawn on a canvas. Only graphics with raycastTarget take (and block) the pointer.
#include "platform/Component.h"
#include "platform/Math.h"

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
};
