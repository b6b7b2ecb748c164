/*
 * Gives the play-script runner read access to the game through a set of callbacks, and starts the
 * ad service. The callbacks capture nothing and look up the camera manager or item box at every
 * call, so they report on the instance that is current at that moment.
 */
#include "app/GameQueries.h"

#include <type_traits>

#include "hints/AdMobInitialize.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemSlot.h"
#include "navigation/CameraManager.h"

namespace {
// Accepts a name held either as an optional string or as a plain one; only the first can come back
// without a value.
template <typename T>
std::optional<std::string> AsName(const T& v) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return v;
    else
        return std::string(v);
}
}  // namespace

GameQueries MakeGameQueries() {
    GameQueries q;
    q.cameraPosition = []() -> std::optional<std::string> {
        CameraManager* cm = CameraManager::instance.get();
        if (!cm) return std::nullopt;
        auto name = AsName(cm->CurrentPositionName);
        // No value means there is no camera manager; "(none)" means there is one but it has no
        // position name.
        return name ? name : std::optional<std::string>("(none)");
    };
    q.slotCount = [] {
        ItemBox* box = ItemBox::instance.get();
        return box ? static_cast<int>(box->itemSlots.size()) : -1;
    };
    q.slotItem = [](int i) -> std::string {
        ItemSlot* slot = ItemBox::instance->itemSlots[static_cast<std::size_t>(i)].get();
        if (!slot || !slot->myItem) return "empty";
        return std::string(EnumName(slot->myItem->type));
    };
    q.selectedSlot = [] {
        ItemBox* box = ItemBox::instance.get();
        for (std::size_t i = 0; i < box->itemSlots.size(); ++i)
            if (ItemSlot* s = box->itemSlots[i].get(); s && s->selectNow) return static_cast<int>(i);
        return -1;
    };
    return q;
}

void StartAdService() { AdMobInitialize::Init(); }
