#pragma once
// The registry entry of one gimmick: which gimmick it is, whether it is cleared, and which
// component carries its logic. In a continued game it finds its gimmick cleared in the
// preference store and replays the gimmick's end state through that component's restore step.
#include "core/GimmickName.h"
#include "core/ItemType.h"
#include "platform/objects/Component.h"

class GimmickClearManager : public Component {
public:
    using Type = GimmickKind;

    GimmickName::Type gimmickName = GimmickName::Type::None;
    Type gimmickType = Type::None;
    Ref<GameObject> gimmickObject;
    bool isClear = false;  // once true, true for the life of the scene; not persisted here

    void Start() override;

    void SetClear() { isClear = true; }
    bool GetIsClear() const { return isClear; }
    GimmickName::Type GetGimmickName() const { return gimmickName; }

private:
    // Runs the restore step of the gimmick's component; false when it cannot be looked up.
    bool Restore();
};
