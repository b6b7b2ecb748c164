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

    // Replays a cleared gimmick's end state through its component; false when that cannot be
    // looked up. The gimmicks set it when they register their components.
    static inline bool (*restore)(GimmickClearManager& entry) = nullptr;

    void SetClear() { isClear = true; }
    // Marks the gimmick cleared and saves that at once, as every solved puzzle is.
    void SetClearAndSave();
    bool GetIsClear() const { return isClear; }
    GimmickName::Type GetGimmickName() const { return gimmickName; }
};
