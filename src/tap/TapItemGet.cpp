/*
 * Makes its item record at scene start; a tap hands that record to the item box, saves the item as
 * held and destroys the pickup. The base Start has to run too, since it connects the tap.
 */
#include "tap/TapItemGet.h"

#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemGenerater.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

void TapItemGet::Start() {
    TapCollider::Start();
    if (ItemGenerater* g = ItemGenerater::instance.get()) item = g->Spawn(itemType);
    // A missing entry reads as 0 and leaves the pickup lying; 1, the status OnTap saves, or
    // anything higher removes it.
    if (Engine::Get().prefs().GetInt(std::string(EnumName(itemType)), 0) >= 1) Engine::Get().Destroy(gameObject());
}

void TapItemGet::OnTap() {
    if (ControlStopper::Locked()) return;
    ItemBox* box = ItemBox::instance.get();
    if (!item || !box || !box->HasEmptySlot()) {
        // Never record an item as held that did not reach the box.
        Log::Info("TapItemGet : " + std::string(EnumName(itemType)) + " not picked up (no item or no free slot)");
        return;
    }
    // Reached only with a record and a free slot, so the save below follows a real handover.
    box->SetItem(item);
    if (auto* s = se.get()) s->Play();
    if (ContinueManager* p = ContinueManager::instance.get()) p->SaveItemStatus(itemType, 1);
    Engine::Get().Destroy(gameObject());
}
