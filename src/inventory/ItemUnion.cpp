/*
 * Checks, saves and animates item combinations. Union counts the members of the selected item's
 * group in the box and starts UnionStaging when the number fits. That coroutine saves the
 * progress, empties the used slots and starts movement, fade and growth as further coroutines,
 * pacing them with its own waits. Reset then returns the panel to idle, and only after that does
 * the result enter the box.
 */
#include "inventory/ItemUnion.h"

#include "core/ContinueManager.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemGenerater.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Time.h"
#include "platform/services/PreferenceStore.h"

void ItemUnion::Awake() {
    if (!instance) instance = this;
}

void ItemUnion::Start() { Reset(); }

void ItemUnion::Union(ItemRef item) {
    if (!item || item->unionGroup == UnionGroup::NoGroup) return;
    const UnionItemStatus* entry = nullptr;
    if (unionItemListEntity)
        for (const UnionItemStatus& s : unionItemListEntity->UnionItemList)
            if (s.group == item->unionGroup) entry = &s;  // a later entry of the group wins
    if (!entry) {
        Log::Info("Union Error 01");
        return;
    }
    int count = 0;
    if (ItemBox* box = ItemBox::instance.get())
        for (auto& s : box->itemSlots)
            if (ItemSlot* slot = s.get(); slot && slot->myItem && slot->myItem->unionGroup == entry->group) ++count;
    ItemRef result;
    // The result is found by name: a group needs a catalogue entry whose item type has the same
    // name as the group, or the combination ends at the next test.
    if (ItemGenerater* gen = ItemGenerater::instance.get())
        result = gen->StringToItem(std::string(EnumName(entry->group)));
    if (!result) {
        Log::Info("Union Error 02");
        return;
    }
    // The match is exact: with num 3, two members start nothing, and neither do four.
    if (count != entry->num) return;
    if (auto* s = seDecideUnion.get()) s->Play();
    StartCoroutine(UnionStaging(result, *entry));
}

// Both parameters are copies, because the coroutine runs on for several seconds after Union has
// returned. _UnionItem must not be null; Union has tested it.
Routine ItemUnion::UnionStaging(ItemRef _UnionItem, UnionItemStatus _UnionGroup) {
    if (auto* p = unionPanel.get()) p->SetActive(true);
    if (GameObject* o = newItemImageObjects.get())
        if (auto* img = o->GetComponent<Image>()) img->sprite = _UnionItem->sprite;
    ContinueManager* progress = ContinueManager::instance.get();
    // The used members and the result reach the disk in one save: a game killed at any moment
    // keeps either all the members or the result.
    {
        // The block closes before the first wait, so the batch is not held open across frames.
        PreferenceStore::Batch together(Engine::Get().prefs());
        if (progress) Engine::Get().prefs().SetInt(std::string(EnumName(_UnionItem->type)), 1);
        if (ItemBox* box = ItemBox::instance.get()) {
            // Counts used members, not slots: members in slots 1 and 4 take pictures 0 and 1. A
            // member beyond the last picture is still saved as used and removed, just not
            // animated.
            std::size_t k = 0;
            for (auto& s : box->itemSlots) {
                ItemSlot* slot = s.get();
                if (!slot || !slot->myItem || slot->myItem->unionGroup != _UnionGroup.group) continue;
                if (k < unionImageObjects.size())
                    if (GameObject* pic = unionImageObjects[k].get()) {
                        if (auto* img = pic->GetComponent<Image>()) img->sprite = slot->myItem->sprite;
                        pic->SetActive(true);
                        StartCoroutine(MoveUp(pic));
                    }
                // Has to come before DeleteItem, which sets myItem to null; the picture copied
                // above and the type saved here are both read from it.
                if (progress) progress->SaveItemStatus(slot->myItem->type, 2);
                box->DeleteItem(slot);
                ++k;
            }
        }
        // The result is recorded as held together with the used members, so a game closed during
        // the animation comes back with the result instead of losing the members for nothing.
        if (progress) progress->SaveItemStatus(_UnionItem->type, 1);
    }
    co_await WaitSeconds{1.0f};

    for (int k = 0; k < _UnionGroup.num && k < static_cast<int>(unionImageObjects.size()); ++k)
        if (GameObject* pic = unionImageObjects[k].get())
            if (auto* img = pic->GetComponent<Image>()) StartCoroutine(Transparent(img));
    // The fade needs about 26 * 0.02 = 0.52 seconds, so it is normally over before the result
    // appears.
    co_await WaitSeconds{1.5f};

    if (auto* s = seSucceseUnion.get()) s->Play();
    if (GameObject* o = newItemImageObjects.get()) {
        o->SetActive(true);
        if (auto* rect = o->GetComponent<RectTransform>()) StartCoroutine(SizeBigger(rect));
    }
    // Growth takes about 30 * 0.02 = 0.6 seconds, and the rest of the wait shows the finished
    // result. It has to end before Reset, or a late step would give the hidden picture a size
    // again.
    co_await WaitSeconds{2.0f};

    Reset();
    if (auto* p = ContinueManager::instance.get()) p->SaveItemStatus(_UnionItem->type, 1);
    if (ItemBox* box = ItemBox::instance.get()) box->SetItem(_UnionItem);
}

Routine ItemUnion::MoveUp(Ref<GameObject> obj) {
    if (!obj) co_return;
    const Vec3 start = obj->transform().localPosition();
    float t = 0;
    // The flight lasts 1 / 0.6, about 1.67 seconds. It outlasts the 1 second wait in UnionStaging,
    // so the fade begins while the pictures still move.
    const float speed = 0.6f;
    while (t < 1) {
        t += Time::deltaTime() * speed;
        // Spherical interpolation towards the origin is the start scaled by 1 - t.
        if (GameObject* o = obj.get()) o->transform().SetLocalPosition(start * (1 - Clamp01(t)));
        co_await NextFrame{};
    }
}

Routine ItemUnion::Transparent(Ref<Image> img) {
    // Each step takes 10/255 from the alpha: an opaque picture is at 5/255 after 25 steps and at
    // -5/255 after the last.
    for (int i = 0; i < 26; ++i) {
        // Not clamped: from opaque it ends just below zero, which draws as fully transparent.
        if (Image* g = img.get()) g->color = Color{1, 1, 1, g->color.a - 10.0f / 255.0f};
        co_await WaitSeconds{0.02f};
    }
}

Routine ItemUnion::SizeBigger(Ref<RectTransform> tra) {
    const int roopTimes = 30;
    for (int i = 0; i < roopTimes; ++i) {
        // Grows evenly by 450 / 30 = 15 units a step: i = 0 gives 15 and i = 29 the full 450. The
        // + 1 makes the last step reach the final size.
        const float side = (defaultNewItemImageSize / roopTimes) * static_cast<float>(i + 1);
        if (RectTransform* r = tra.get()) r->sizeDelta = {side, side};
        co_await WaitSeconds{0.02f};
    }
}

void ItemUnion::Reset() {
    const float d = defaultUnionImagePosition;
    const Vec3 starts[4] = {{-d, 0, 0}, {d, 0, 0}, {0, -d, 0}, {0, d, 0}};
    for (std::size_t i = 0; i < unionImageObjects.size(); ++i) {
        GameObject* pic = unionImageObjects[i].get();
        if (!pic) continue;
        if (auto* img = pic->GetComponent<Image>()) {
            img->sprite = defaultSprite;
            img->color = Color{1, 1, 1, 1};
        }
        pic->SetActive(false);
        // There are four start positions, so a fifth picture is made neutral and hidden but keeps
        // its place and logs a message.
        if (i < 4)
            pic->transform().SetLocalPosition(starts[i]);
        else
            Log::Info("Union Start Error");
    }
    if (GameObject* o = newItemImageObjects.get()) {
        if (auto* rect = o->GetComponent<RectTransform>()) rect->sizeDelta = {0, 0};
        if (auto* img = o->GetComponent<Image>()) img->sprite = defaultSprite;
        o->SetActive(false);
    }
    if (auto* p = unionPanel.get()) p->SetActive(false);
}
