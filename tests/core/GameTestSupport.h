#pragma once
// A quiet engine with the game's single-instance components built in code: the input lock, the
// progress store, a camera with its three buttons and two doors, the item catalogue, an item
// box of slots with their frames, and the combination panel. Tests add what they exercise.
#include <memory>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "core/ContinueManager.h"
#include "core/ControlStopper.h"
#include "core/FeedbackLine.h"
#include "core/GameComponents.h"
#include "inventory/ItemBox.h"
#include "inventory/ItemGenerater.h"
#include "inventory/ItemUnion.h"
#include "navigation/CameraManager.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/BoxCollider.h"
#include "platform/objects/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gametest {

using testsupport::kDt;

class GameTest : public testsupport::EngineFixture {
protected:
    GameTest() {
        MakeEngine(Options(), RegisterGameComponents);
        engine->SetSceneName("Game");
    }

    ControlStopper* AddLock() { return engine->CreateObject("ControlStopper")->AddComponent<ControlStopper>(); }
    ContinueManager* AddProgress() { return engine->CreateObject("ContinueManager")->AddComponent<ContinueManager>(); }
    // The camera with its manager, three buttons and the two gating doors (closed).
    CameraManager* AddCamera(const std::string& defaultPosition = "LivingRoom0") {
        GameObject* cam = engine->CreateObject("Camera");
        cam->AddComponent<Camera>();
        for (const char* n : {"Back", "Left", "Right"}) engine->CreateObject(n)->AddComponent<Button>();
        livingRoomDoor = engine->CreateObject("LivingRoomDoor")->AddComponent<DoorManager>();
        bedRoomDoor = engine->CreateObject("BedRoomDoor")->AddComponent<DoorManager>();
        auto* m = cam->AddComponent<CameraManager>();
        m->ButtonBack = engine->Find("/Back");
        m->ButtonLeft = engine->Find("/Left");
        m->ButtonRight = engine->Find("/Right");
        m->livingRoomDoor = livingRoomDoor;
        m->bedRoomDoor = bedRoomDoor;
        m->defaultPosition = defaultPosition;
        return m;
    }
    ItemGenerater* AddCatalogue() {
        auto* g = engine->CreateObject("ItemGenerater")->AddComponent<ItemGenerater>();
        std::vector<std::string> errors;
        g->itemListEntity = ItemListEntity::Load(FIVEROOMS_TEST_ASSETS, "items.json", errors);
        EXPECT_TRUE(errors.empty()) << errors.front();
        return g;
    }
    // An item box of n slots, each with its picture and its two frames.
    ItemBox* AddItemBox(int n = 6) {
        GameObject* boxObject = engine->CreateObject("ItemBox");
        auto* box = boxObject->AddComponent<ItemBox>();
        for (int i = 0; i < n; ++i) {
            GameObject* s = engine->CreateObject("Slot" + std::to_string(i), boxObject);
            s->AddComponent<Image>()->sprite = Sprite{"ui/slot_empty.svg"};
            engine->CreateObject("ItemSlotFrame1", s);
            engine->CreateObject("ItemSlotFrame2", s)->SetActive(false);
            auto* slot = s->AddComponent<ItemSlot>();
            slot->noItemSprite = Sprite{"ui/slot_empty.svg"};
            box->itemSlots.push_back(slot);
        }
        return box;
    }
    // The combination panel with four member pictures and the result picture.
    ItemUnion* AddUnion() {
        GameObject* o = engine->CreateObject("ItemUnion");
        auto* u = o->AddComponent<ItemUnion>();
        std::vector<std::string> errors;
        u->unionItemListEntity = UnionItemListEntity::Load(FIVEROOMS_TEST_ASSETS, "unions.json", errors);
        EXPECT_TRUE(errors.empty());
        GameObject* panel = engine->CreateObject("UnionPanel", o);
        u->unionPanel = panel;
        u->defaultSprite = Sprite{"ui/union_default.svg"};
        for (int i = 0; i < 4; ++i) {
            GameObject* pic = engine->CreateObject("Member" + std::to_string(i), panel);
            pic->AddComponent<RectTransform>();
            pic->AddComponent<Image>();
            u->unionImageObjects.push_back(pic);
        }
        GameObject* result = engine->CreateObject("Result", panel);
        result->AddComponent<RectTransform>();
        result->AddComponent<Image>();
        u->newItemImageObjects = result;
        u->seDecideUnion = engine->CreateObject("SeDecide")->AddComponent<AudioSource>();
        u->seSucceseUnion = engine->CreateObject("SeSuccess")->AddComponent<AudioSource>();
        return u;
    }
    // The line shown when a tap changes nothing: a text widget under a holder that stays active.
    FeedbackLine* AddFeedbackLine() {
        GameObject* o = engine->CreateObject("FeedbackLine");
        auto* f = o->AddComponent<FeedbackLine>();
        f->label = engine->CreateObject("Line", o)->AddComponent<Text>();
        return f;
    }
    // Everything above: the scene every game test starts from.
    void AddGameBasics(const std::string& defaultPosition = "LivingRoom0", int slots = 6) {
        lock = AddLock();
        progress = AddProgress();
        camera = AddCamera(defaultPosition);
        catalogue = AddCatalogue();
        box = AddItemBox(slots);
        itemUnion = AddUnion();
    }

    // A tap as the hit test delivers it: only on an enabled collider of an active object.
    bool Tap(GameObject* o) {
        auto* c = o ? o->GetComponent<BoxCollider>() : nullptr;
        if (!c || !c->Live()) return false;
        for (auto* t : o->GetComponents<EventTrigger>()) t->OnPointerClick();
        return true;
    }
    void Click(const std::string& path) {
        Button* b = engine->Find(path)->GetComponent<Button>();
        ASSERT_NE(b, nullptr);
        b->OnPointerClick();
    }
    bool Active(const std::string& path) {
        GameObject* o = engine->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string Position() const {
        auto* m = CameraManager::instance.get();
        return m && m->CurrentPositionName ? *m->CurrentPositionName : "<absent>";
    }
    ItemType SlotType(int i) const {
        const ItemRef& it = box->itemSlots[static_cast<std::size_t>(i)]->myItem;
        return it ? it->type : ItemType::None;
    }
    // Puts a fresh catalogue item into the box, as a pickup does.
    void Give(ItemType t) { ASSERT_TRUE(box->SetItem(catalogue->Spawn(t))); }
    int Pref(ItemType t) { return prefs().GetInt(std::string(EnumName(t)), 0); }
    int Pref(GimmickName::Type g) { return prefs().GetInt(std::string(EnumName(g)), 0); }

    ControlStopper* lock = nullptr;
    ContinueManager* progress = nullptr;
    CameraManager* camera = nullptr;
    DoorManager* livingRoomDoor = nullptr;
    DoorManager* bedRoomDoor = nullptr;
    ItemGenerater* catalogue = nullptr;
    ItemBox* box = nullptr;
    ItemUnion* itemUnion = nullptr;
};

}  // namespace gametest
