#pragma once
// A horizontal slider. Setting the value (by code or by dragging) invokes onValueChanged when
// the value actually changes, as players and listeners expect.
#include "platform/objects/Component.h"
#include "platform/objects/FieldValues.h"
#include "platform/objects/Math.h"
#include "platform/ui/PointerHandler.h"

class Slider : public Component, public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Color trackColor{0.25f, 0.25f, 0.28f, 1};
    Color fillColor{0.95f, 0.7f, 0.3f, 1};
    Color handleColor{1, 1, 1, 1};
    FloatEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Limit(v); }
    float normalizedValue() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

    bool HandlesDrag() const override { return true; }
    bool IsInteractable() const override { return interactable && enabled; }
    void OnPointerDown(Vec2 canvasPos) override { SetFromPointer(canvasPos); }
    void OnDrag(Vec2 canvasPos, Vec2) override { SetFromPointer(canvasPos); }

    float initialValue = 0;  // scene-configured start value

    void Awake() override { value_ = Limit(initialValue); }

private:
    float Limit(float v) const;
    void SetFromPointer(Vec2 canvasPos);
    float value_ = 0;
};
