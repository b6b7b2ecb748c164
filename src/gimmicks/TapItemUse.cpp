#include "gimmicks/TapItemUse.h"

#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "core/FeedbackLine.h"
#include "inventory/ItemBox.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

void TapItemUse::Start() {
    TapCollider::Start();
    myGimmick = FindOwnGimmick(*this);
}

void TapItemUse::OnTap() {
    if (ControlStopper::Locked() || isUsing) return;
    ItemBox* box = ItemBox::instance.get();
    ItemSlot* slot = box ? box->GetActiveSlot() : nullptr;
    const Item* selected = slot ? slot->GetHaveItem().get() : nullptr;
    if (!selected || selected->type != correctItemType) {
        FeedbackLine::Say(LineFor(selected));
        return;
    }
    isUsing = true;
    StartCoroutine(RightItem(slot));
}

const std::string& TapItemUse::LineFor(const Item* selected) const {
    if (!selected) return noItemLine;
    for (const auto& [type, line] : itemLines)
        if (type == selected->type) return line;
    return wrongItemLine;
}

void TapItemUse::CameraMove(bool isButtonActive) { MoveCameraTo(MovePositionName, isButtonActive); }

void TapItemUse::RemoveCollider() {
    BoxCollider* c = myBoxCollider.get();
    if (!c) c = GetComponent<BoxCollider>();
    if (!c) return;
    c->enabled = false;
    Engine::Get().Destroy(c);
}

namespace {
// Lets the target be used again when its routine is cut short before the item was consumed.
struct UsingHold {
    Ref<TapItemUse> target;
    bool* flag;
    bool finished = false;
    ~UsingHold() {
        if (!finished && target) *flag = false;
    }
};
}  // namespace

Routine TapItemUse::RightItem(Ref<ItemSlot> mySlot) {
    InputLockHold lock;  // released early if this routine is cut short
    UsingHold using_{this, &isUsing};
    ShowBefore();
    if (auto* s = se.get()) s->Play();
    co_await WaitSeconds{1.0f};

    CameraMove(false);
    co_await WaitSeconds{0.5f};

    ApplyAfter();
    {
        // The clear and the used item reach the disk in one save.
        PreferenceStore::Batch together(Engine::Get().prefs());
        // Without a registry entry the item is still consumed below, so it cannot be used twice.
        SaveClear(myGimmick.get(), "TapItemUse", *gameObject());
        if (ContinueManager* progress = ContinueManager::instance.get()) progress->SaveItemStatus(correctItemType, 2);
    }
    if (ItemBox* box = ItemBox::instance.get()) box->DeleteItem(mySlot.get());
    RemoveCollider();
    using_.finished = true;
    lock.Release();
}

void TapItemUse::PlayContinue() {
    Restore();
    RemoveCollider();
}
