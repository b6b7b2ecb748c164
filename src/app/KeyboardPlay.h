#pragma once
// Keyboard play and the hotspot reveal, for every scene. A key presses the on-screen widget it
// stands for exactly as a tap on that widget's centre would: only when the widget is shown,
// interactable and not covered (by a panel, the fader, an advertisement), and through the same
// handler, so every key obeys the input lock just as the tap does.
//
//   Left / Right        the Left / Right navigation buttons
//   Down, Backspace     the Back button (with a panel open: Backspace closes it)
//   1..9                the item slot of that number
//   Escape              closes the open panel (its back or close button), else the menu button
//   Up / Down / Tab     move the focus between the buttons of the open panel (or of a screen
//                       without navigation buttons, such as the title)
//   Enter / Space       press the focused button
//   H (held)            outline every tap target enabled in this view
//
// The reveal outlines the projected box colliders that a tap could reach now; the game scene's
// "RevealButton" (a button in its control deck) shows them for touch players while it is held, and
// a short tap on it for a moment. It shows where, never what, and nothing while input is locked.
#include <vector>

#include "platform/input/Input.h"
#include "platform/objects/Component.h"

class Engine;
class Image;

class KeyboardPlay : public Component {
public:
    // How long a short tap on the on-screen reveal button shows the outlines, in seconds from
    // the press.
    static constexpr float kRevealSeconds = 1.5f;

    // Adds the component on a persistent overlay of its own; one per engine.
    static KeyboardPlay* Install(Engine& engine);

    // Presses a widget as a tap on its centre would; false when such a tap would not reach it.
    static bool Press(GameObject* widget);

    // The panel that keys act on now, or null: the topmost open "...Panel" with buttons.
    static GameObject* OpenPanel();
    GameObject* focused() const { return focused_.get(); }
    // Window-pixel rectangles (left, top, width, height) of the outlines shown now.
    struct PixelRect {
        float left, top, width, height;
    };
    const std::vector<PixelRect>& revealed() const { return revealed_; }
    GameObject* revealButton() const { return revealButton_.get(); }

    void Update() override;
    void LateUpdate() override;

private:
    // Follows the open panel (a new one focuses its first button); the buttons keys act on.
    std::vector<GameObject*> RefreshFocus();
    void HandleKeys();
    void MoveFocus(const std::vector<GameObject*>& buttons, int step);
    void UpdateFocusRing();
    void UpdateReveal();
    void ShowRects(std::vector<Ref<GameObject>>& pool, const std::vector<PixelRect>& rects, Color color,
                   float thickness);
    void EnsureRevealButton();
    bool RevealButtonHeld() const;

    Ref<GameObject> panel_;    // the panel focus_ belongs to
    bool panelOpen_ = false;   // panel_ is an open panel, not a screen without navigation
    Ref<GameObject> focused_;  // null: nothing focused yet (the first move focuses the first)
    std::vector<Ref<GameObject>> focusRing_;
    std::vector<Ref<GameObject>> outlines_;
    std::vector<PixelRect> revealed_;
    Ref<GameObject> revealButton_;
    float revealUntil_ = -1;
    bool buttonHeld_ = false;  // the reveal button was held at the last update
    float heldSince_ = 0;
};
