/*
 * Tracks whether a button is held and passes clicks on to its listeners. Input arrives through the
 * PointerHandler overrides. Press and click each test IsInteractable() for themselves, so a button
 * disabled between the two invokes nothing, while a release clears the pressed state regardless.
 */
#pragma once
// A clickable widget: a press and a release on it while interactable invokes onClick.
#include "platform/objects/Component.h"
#include "platform/objects/FieldValues.h"
#include "platform/objects/Math.h"
#include "platform/ui/PointerHandler.h"

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    ButtonClickedEvent onClick;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.55f, 0.55f, 0.55f, 0.6f};

    bool pressed() const { return pressed_; }

    bool HandlesClick() const override { return true; }
    bool IsInteractable() const override { return interactable && enabled; }
    void OnPointerDown(Vec2) override { pressed_ = IsInteractable(); }
    void OnPointerUp() override { pressed_ = false; }
    void OnPointerClick() override {
        if (IsInteractable()) onClick.Invoke();
    }

private:
    bool pressed_ = false;
};
