#pragma once
// One pointer (mouse or touch), a few keys and the two movement axes. Events are queued by the
// backend or a play script before a frame and dispatched at the start of it; the "went down this
// frame" flags hold for that one frame.
#include <string_view>
#include <vector>

#include "platform/objects/Math.h"

enum class Key {
    Escape,
    Left,
    Right,
    Up,
    Down,
    A,
    D,
    W,
    S,
    F11,
    Backspace,
    Enter,
    Space,
    Tab,
    H,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,  // the digit row (and keypad)
    Count
};

struct PointerEvent {
    enum class Kind { Down, Up, Move, Wheel } kind;
    Vec2 position;    // window pixels, origin top-left
    float wheel = 0;  // Wheel: positive scrolls up
};

class Input {
public:
    // --- producers (backend, play scripts) ---
    void Push(PointerEvent e) { queue_.push_back(e); }
    void PushKey(Key k, bool down) { keyQueue_.push_back({k, down}); }

    // --- consumers (components), valid during a frame ---
    static bool GetKeyDown(Key k);
    static bool GetKey(Key k);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static Vec2 mousePosition();
    static bool mousePresent();
    // "Horizontal": left/A = -1, right/D = +1; "Vertical": down/S = -1, up/W = +1.
    static float GetAxis(std::string_view axis);
    // The input the static queries read; the engine sets its own.
    static void SetCurrent(Input* input) { current_ = input; }

    // --- engine ---
    std::vector<PointerEvent> TakePointerEvents();
    void BeginFrame();  // applies queued keys, clears per-frame flags
    void NotePointer(const PointerEvent& e);

private:
    static inline Input* current_ = nullptr;
    static Input& Current();
    struct KeyEvent {
        Key key;
        bool down;
    };
    std::vector<PointerEvent> queue_;
    std::vector<KeyEvent> keyQueue_;
    bool keyHeld_[static_cast<int>(Key::Count)] = {};
    bool keyDown_[static_cast<int>(Key::Count)] = {};
    bool buttonHeld_ = false;
    bool buttonDown_ = false;
    bool pointerSeen_ = false;
    Vec2 pointer_{};
};
