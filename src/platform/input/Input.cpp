/*
 * Keeps the pointer, button and key state that components poll through static queries. BeginFrame
 * must run before the frame's pointer events reach NotePointer, because it clears the flag that a
 * press sets there.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>

Input& Input::Current() {
    assert(Input::current_ && "no engine is running");
    return *Input::current_;
}

bool Input::GetKeyDown(Key k) { return Current().keyDown_[static_cast<int>(k)]; }
bool Input::GetKey(Key k) { return Current().keyHeld_[static_cast<int>(k)]; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Current().buttonDown_; }
bool Input::GetMouseButton(int button) { return button == 0 && Current().buttonHeld_; }
Vec2 Input::mousePosition() { return Current().pointer_; }
bool Input::mousePresent() { return Current().pointerSeen_; }

float Input::GetAxis(std::string_view axis) {
    const Input& in = Current();
    auto held = [&](Key k) { return in.keyHeld_[static_cast<int>(k)] ? 1.0f : 0.0f; };
    // Opposite keys cancel and doubled ones are clamped: Right and D sum to 2 and give 1, and
    // adding Left still gives 1.
    if (axis == "Horizontal")
        return std::clamp(held(Key::Right) + held(Key::D) - held(Key::Left) - held(Key::A), -1.0f, 1.0f);
    if (axis == "Vertical")
        return std::clamp(held(Key::Up) + held(Key::W) - held(Key::Down) - held(Key::S), -1.0f, 1.0f);
    return 0.0f;
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    std::vector<PointerEvent> out;
    // The queue is left empty, so events pushed while these are handled wait for the next call.
    out.swap(queue_);
    return out;
}

void Input::BeginFrame() {
    for (bool& d : keyDown_) d = false;
    buttonDown_ = false;
    for (const auto& e : keyQueue_) {
        const int i = static_cast<int>(e.key);
        // Only a change from up to held counts, so a repeated down raises no flag. A down and up
        // queued together leave the flag set though the key is no longer held.
        if (e.down && !keyHeld_[i]) keyDown_[i] = true;
        keyHeld_[i] = e.down;
    }
    keyQueue_.clear();
}

void Input::NotePointer(const PointerEvent& e) {
    pointer_ = e.position;
    pointerSeen_ = true;
    if (e.kind == PointerEvent::Kind::Down) {
        if (!buttonHeld_) buttonDown_ = true;
        buttonHeld_ = true;
    } else if (e.kind == PointerEvent::Kind::Up) {
        buttonHeld_ = false;
    }
}
