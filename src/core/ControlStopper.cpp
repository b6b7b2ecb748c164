/*
 * Makes the first lock to wake the shared one; a later lock does not replace it while it lives.
 */
#include "core/ControlStopper.h"

void ControlStopper::Awake() {
    if (!instance) instance = this;
}
