/*
 * At scene start, decides from the preference store whether this gimmick was already cleared, and
 * if so replays its end state through the component that gimmickType selects. Only after Restore
 * reports success does isClear become true, which is what GimmickClearJudge polls.
 */
#include "gimmicks/GimmickClearManager.h"

#include "gimmicks/ChangeObjectJugde.h"
#include "gimmicks/DoorsOpenJugde.h"
#include "gimmicks/GimmickClearJudge.h"
#include "gimmicks/OpenJudge.h"
#include "gimmicks/TapItemUse.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

// The three checks only log; setup continues whatever they find.
void GimmickClearManager::Start() {
    if (gimmickName == GimmickName::Type::None) Log::Error("GimmickClearManager : Gimmick Name is None");
    if (gimmickType == Type::None) Log::Error("GimmickClearManager : Gimmick Type is None");
    if (!gimmickObject) Log::Error("GimmickClearManager : Gimmick Object is Null");

    PreferenceStore& prefs = Engine::Get().prefs();
    if (prefs.GetInt("IsContinue", 0) == 0) return;
    // The key is the enum entry's name, so renaming an entry cuts it off from flags already saved.
    // Only the exact value 1 counts as cleared.
    if (prefs.GetInt(std::string(EnumName(gimmickName)), 0) != 1) return;
    if (!Restore()) return;
    isClear = true;
}

namespace {
// Logs the caller's message when the component is absent and returns null, so callers test the
// result before use. The object itself must not be null.
template <typename T>
T* Lookup(GameObject* o, const char* missing) {
    T* t = o->GetComponent<T>();
    if (!t) Log::Error(missing);
    return t;
}
}  // namespace

bool GimmickClearManager::Restore() {
    GameObject* o = gimmickObject.get();
    // This first switch settles which types need an object, so the second can use o without
    // testing it again. A new type with a component needs a case in both.
    switch (gimmickType) {
        case Type::TapGimmickClear:
            // Has no component to replay, so the saved flag alone makes it clear, even with
            // gimmickObject unset.
            return true;
        case Type::TapItemUse:
        case Type::OpenJudge:
        case Type::ChangeObjectJugde:
        case Type::DoorOpenJugde:
        case Type::GimmickClearJudge:
            // Leaves isClear false, so the gimmick counts as unsolved despite its saved flag.
            if (!o) return false;
            break;
        default:
            Log::Error("GimmickClearManager : Gimmick Type is Default");
            return true;
    }
    switch (gimmickType) {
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
    // Also reached when Lookup found nothing: the error is logged, no end state is replayed, and
    // the gimmick still becomes clear.
    return true;
}
