/*
 * Moves the camera before looking at the gimmick, so the view changes even when that gimmick is
 * missing or already cleared.
 */
#include "tap/TapGimmickClear.h"

#include "core/ControlStopper.h"
#include "platform/base/Log.h"

void TapGimmickClear::OnTap() {
    if (ControlStopper::Locked()) return;
    Move();
    GimmickClearManager* g = clearGimmick.get();
    if (!g) {
        Log::Error("TapGimmickClear : clearGimmick is Null");
        return;
    }
    if (g->GetIsClear()) return;
    g->SetClearAndSave();
}
