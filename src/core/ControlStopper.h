#pragma once
// The input lock of the game scene: one flag, set by the first stage of a success routine and
// cleared by its last. Every input handler of the game tests it first. It is a single flag, not
// a count of holders.
#include "platform/objects/Component.h"

class ComponentRegistry;

class ControlStopper : public Component {
public:
    // Scene-configured; the game expects it to start false.
    bool isControlStop = false;
    // The registered lock; a lock left from an earlier scene reads as null once destroyed.
    static inline Ref<ControlStopper> instance;

    void Awake() override;

    bool GetIsControlStop() const { return isControlStop; }
    void SetIsControlStop(bool b) { isControlStop = b; }

    // True when a live lock is registered and set.
    static bool Locked() {
        auto* s = instance.get();
        return s && s->isControlStop;
    }
    static void Set(bool b) {
        if (auto* s = instance.get()) s->SetIsControlStop(b);
    }
};

// Held by a success routine for as long as it keeps input locked. If the routine is ended early
// (its object destroyed or deactivated), the hold's destructor releases the lock, so the game
// can never stay locked for good.
class InputLockHold {
public:
    InputLockHold() { ControlStopper::Set(true); }
    ~InputLockHold() { Release(); }
    InputLockHold(const InputLockHold&) = delete;
    InputLockHold& operator=(const InputLockHold&) = delete;
    void Release() {
        if (held_) ControlStopper::Set(false);
        held_ = false;
    }

private:
    bool held_ = true;
};
