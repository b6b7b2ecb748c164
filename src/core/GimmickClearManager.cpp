/*
 * Checks one gimmick's configuration at scene start and, in a continued game, replays its cleared
 * state; SetClearAndSave later records a fresh solution.
 */
#include "core/GimmickClearManager.h"

#include <string>

#include "core/ContinueManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

void GimmickClearManager::Start() {
    // These checks only log; Start carries on afterwards.
    if (gimmickName == GimmickName::Type::None) Log::Error("GimmickClearManager : Gimmick Name is None");
    if (gimmickType == Type::None) Log::Error("GimmickClearManager : Gimmick Type is None");
    if (!gimmickObject) Log::Error("GimmickClearManager : Gimmick Object is Null");

    PreferenceStore& prefs = Engine::Get().prefs();
    if (prefs.GetInt("IsContinue", 0) == 0) return;
    // Only the value 1, which SetClearAndSave writes, counts as cleared.
    if (prefs.GetInt(std::string(EnumName(gimmickName)), 0) != 1) return;
    if (!restore) {
        Log::Error("GimmickClearManager : no restore step for " + std::string(EnumName(gimmickName)));
        return;
    }
    // The flag follows a successful replay, so a failed one leaves the entry uncleared.
    if (!restore(*this)) return;
    isClear = true;
}

void GimmickClearManager::SetClearAndSave() {
    SetClear();
    if (ContinueManager* p = ContinueManager::instance.get()) p->SaveGimmickClear(gimmickName, 1);
}
