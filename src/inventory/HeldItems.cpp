/*
 * Rebuilds the item box of a continued game: each type stored as 1 gets a new record from the
 * catalogue, which the box puts in its first empty slot. The Awake methods of both singletons must
 * have run before the call.
 */
#include "inventory/HeldItems.h"

#include <string>

#include "core/ItemType.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemGenerater.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

void RestoreHeldItems(PreferenceStore& prefs) {
    ItemGenerater* generater = ItemGenerater::instance.get();
    ItemBox* box = ItemBox::instance.get();
    if (!generater || !box) {
        Log::Error("ContinueManager : ItemGenerater or ItemBox is missing; held items not restored");
        return;
    }
    // Ascending type order, so the box holds the items in that order whatever the pickup order.
    for (ItemType t : AllItemTypes()) {
        // ItemUnion reports 2 for a member used in a combination, so only an exact 1 brings an
        // item back.
        if (prefs.GetInt(std::string(EnumName(t)), 0) != 1) continue;
        if (auto item = generater->Spawn(t))
            box->SetItem(item);
        else
            Log::Error("ContinueManager : no catalogue entry for held item " + std::string(EnumName(t)));
    }
}
