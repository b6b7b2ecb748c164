/*
 * Maps a pointer's x to a value in the range and reports real changes only.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Canvas.h"

float Slider::Limit(float v) const {
    // Ordered bounds let minValue exceed maxValue, which makes the slider run backwards.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    const float nv = Limit(v);
    // Compared after limiting, so dragging past an end stays silent.
    if (nv == value_) return;
    value_ = nv;
    onValueChanged.Invoke(value_);
}

void Slider::SetFromPointer(Vec2 canvasPos) {
    if (!IsInteractable()) return;
    UiRect r;
    if (!UiLayout::RectOf(gameObject(), r) || r.width <= 0) return;
    const float t = Clamp01((canvasPos.x - r.x) / r.width);
    SetValue(minValue + (maxValue - minValue) * t);
}
