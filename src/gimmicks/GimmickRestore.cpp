/*
 * Replays the end state of one cleared gimmick, chosen by the entry's type. The first switch
 * decides whether the type needs a gimmick object and returns early where it doesn't; the second
 * finds the matching component and calls its PlayContinue. A new type therefore needs a case in
 * both switches.
 */
#include "gimmicks/GimmickRestore.h"

#include "core/GimmickClearManager.h"
#include "gimmicks/ChangeObjectJugde.h"
#include "gimmicks/DoorsOpenJugde.h"
#include "gimmicks/GimmickClearJudge.h"
#include "gimmicks/OpenJudge.h"
#include "gimmicks/TapItemUse.h"
#include "platform/base/Log.h"

namespace {
// Logs the given message when the component is absent and returns null, so each caller can test
// and use the result in one if statement.
template <typename T>
T* Lookup(GameObject* o, const char* missing) {
    T* t = o->GetComponent<T>();
    if (!t) Log::Error(missing);
    return t;
}
}  // namespace

bool RestoreGimmick(GimmickClearManager& entry) {
    using Type = GimmickClearManager::Type;
    GameObject* o = entry.gimmickObject.get();
    switch (entry.gimmickType) {
        case Type::TapGimmickClear:
            // Returns before the object test, so an entry of this type may leave gimmickObject
            // empty.
            return true;
        case Type::TapItemUse:
        case Type::OpenJudge:
        case Type::ChangeObjectJugde:
        case Type::DoorOpenJugde:
        case Type::GimmickClearJudge:
            // The only path to false. A missing component, by contrast, is logged by Lookup and
            // the function still returns true.
            if (!o) return false;
            break;
        default:
            Log::Error("GimmickClearManager : Gimmick Type is Default");
            return true;
    }
    switch (entry.gimmickType) {
        case Type::TapItemUse:
            if (auto* t = Lookup<TapItemUse>(o, "GimmickClearManager : TapItemUse Component is Null"))
                t->PlayContinue();
            break;
        case Type::OpenJudge:
            if (auto* t = Lookup<OpenJudge>(o, "GimmickClearManager : OpenJudge Component is Null")) t->PlayContinue();
            break;
        case Type::ChangeObjectJugde:
            if (auto* t = Lookup<ChangeObjectJugde>(o, "GimmickClearManager : ChangeObjectJugde Component is Null"))
                t->PlayContinue();
            break;
        case Type::DoorOpenJugde:
            if (auto* t = Lookup<DoorsOpenJugde>(o, "GimmickClearManager : DoorsOpenJugde Component is Null"))
                t->PlayContinue();
            break;
        case Type::GimmickClearJudge:
            if (auto* t = Lookup<GimmickClearJudge>(o, "GimmickClearManager : GimmickClearJudge Component is Null"))
                t->PlayContinue();
            break;
        default:
            break;
    }
    return true;
}
