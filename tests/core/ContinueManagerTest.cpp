// The progress store: each scene's start work, the save points, the restore order of held
// items, and the reset.
#include "GameTestSupport.h"
#include "tap/TapItemGet.h"

namespace {

using gametest::GameTest;

// Tests here seed the store before the first Frame, because the manager reads it in its start
// step.
class ContinueManagerTest : public GameTest {
protected:
    // Writes straight into the store without saving, so saveCount() stays 0 until the code under
    // test saves.
    void Seed(const std::map<std::string, int>& values) {
        for (const auto& [k, v] : values) prefs().SetInt(k, v);
    }
};

TEST_F(ContinueManagerTest, TitleReadsWhetherASavedGameExists) {
    // nullopt stands for an absent key, which like 0 means no saved game. That row comes first,
    // before any row has written the key.
    const std::pair<std::optional<int>, bool> cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, true}};
    for (auto [value, expected] : cases) {
        // Drops the old engine before building the next. Assigning make_unique directly would
        // construct the new one while the old one and its registered manager were still alive.
        engine = nullptr;
        engine = std::make_unique<Engine>();
        RegisterGameComponents(engine->registry());
        engine->SetSceneName("Menu");
        if (value) prefs().SetInt("IsContinue", *value);
        auto* m = AddProgress();
        EXPECT_FALSE(m->GetIsContinue()) << "false until its start step";
        Frame();
        EXPECT_EQ(m->GetIsContinue(), expected);
    }
}

TEST_F(ContinueManagerTest, ContinuedGameRestoresHeldItemsInTypeOrder) {
    // A status of 1 means held and 2 means used. Held items fill the slots from 0 in ItemType
    // order, so Pai_1 precedes Axe even though the map hands Axe to the store first.
    Seed({{"IsContinue", 2}, {"Axe", 1}, {"Pai_1", 1}, {"Ring", 2}});
    AddGameBasics();
    Frame();
    EXPECT_EQ(SlotType(0), ItemType::Pai_1);
    EXPECT_EQ(SlotType(1), ItemType::Axe);
    EXPECT_TRUE(box->itemSlots[2]->IsEmpty()) << "a used item is not restored";
    EXPECT_EQ(box->GetActiveSlot(), nullptr);
    EXPECT_EQ(prefs().saveCount(), 0) << "restoring saves nothing";
}

TEST_F(ContinueManagerTest, NewGameRestoresNothing) {
    // Axe is marked as held, but without IsContinue this is a new game and the box stays empty.
    Seed({{"Axe", 1}});
    AddGameBasics();
    Frame();
    EXPECT_TRUE(box->itemSlots[0]->IsEmpty());
}

TEST_F(ContinueManagerTest, ContinuedAfterCombiningTheMatchesHoldsOnlyTheMatchesAndNoPickupReturns) {
    Seed({{"IsContinue", 1}, {"MatchBou", 2}, {"MatchBako", 2}, {"MatchSet", 1}});
    AddGameBasics();
    // The pickups are built before the first Frame so that they start against the seeded store.
    // Their items have status 2, so both objects must be gone after that one frame.
    for (ItemType t : {ItemType::MatchBou, ItemType::MatchBako}) {
        GameObject* o = engine->CreateObject(std::string("Pickup") + std::string(EnumName(t)));
        o->AddComponent<BoxCollider>();
        auto* p = o->AddComponent<TapItemGet>();
        p->itemType = t;
        p->EnableCameraPositionName = "LivingRoom0";
    }
    Frame();
    EXPECT_EQ(SlotType(0), ItemType::MatchSet);
    EXPECT_TRUE(box->itemSlots[1]->IsEmpty());
    EXPECT_EQ(engine->Find("/PickupMatchBou"), nullptr);
    EXPECT_EQ(engine->Find("/PickupMatchBako"), nullptr);
}

TEST_F(ContinueManagerTest, SavesWriteTheKeyAndIsContinueAndMakeThemDurable) {
    AddGameBasics();
    Frame();
    progress->SaveItemStatus(ItemType::Pai_2, 1);
    EXPECT_EQ(Pref(ItemType::Pai_2), 1);
    EXPECT_EQ(prefs().GetInt("IsContinue"), 1);
    EXPECT_EQ(prefs().saveCount(), 1);
    // Set to 2 by hand so that the next save has to overwrite it; a 1 left from the first save
    // would hide a write that never happened.
    prefs().SetInt("IsContinue", 2);
    progress->SaveGimmickClear(GimmickName::Type::Wine, 1);
    EXPECT_EQ(Pref(GimmickName::Type::Wine), 1);
    EXPECT_EQ(prefs().GetInt("IsContinue"), 1) << "a progress event writes 1 again";
    EXPECT_EQ(prefs().saveCount(), 2);
}

TEST_F(ContinueManagerTest, ResetDeletesEveryProgressKeyAndKeepsCountAndVolumesWithoutSaving) {
    AddGameBasics();
    Frame();
    prefs().SetInt("IsContinue", 1);
    for (auto g : AllGimmickTypes()) prefs().SetInt(std::string(EnumName(g)), 1);
    for (auto t : AllItemTypes()) prefs().SetInt(std::string(EnumName(t)), 1);
    prefs().SetInt("NumOfClear", 3);
    prefs().SetFloat("BGMVolume", 0.2f);
    prefs().SetFloat("SEVolume", 0.7f);
    // IsContinue is 1 key, the gimmicks 32 and the items 19, less 1 because both enumerations
    // write the key "None", plus the clear count and two volumes: 54 in all. The exact total also
    // shows that the setup wrote no other key.
    ASSERT_EQ(prefs().size(), 1u + 32 + 19 - 1 + 3);
    const int saves = prefs().saveCount();
    progress->StartFromTheBeginning();
    EXPECT_EQ(prefs().size(), 3u);
    EXPECT_EQ(prefs().GetInt("NumOfClear"), 3);
    EXPECT_EQ(prefs().GetFloat("BGMVolume"), 0.2f);
    EXPECT_EQ(prefs().GetFloat("SEVolume"), 0.7f);
    EXPECT_EQ(prefs().saveCount(), saves);
    progress->StartFromTheBeginning();  // deleting absent keys is harmless
    EXPECT_EQ(prefs().size(), 3u);
}

TEST_F(ContinueManagerTest, ReachingTheResultTwiceCountsTwoAndLeavesNoProgress) {
    prefs().SetFloat("BGMVolume", 0.3f);
    // Each pass is one arrival at the result: leftover progress, a new manager, and a frame for
    // its start step. Destroying the manager and running another frame clears the way for the next
    // one to register. Each arrival adds one to the count and saves once.
    for (int run = 0; run < 2; ++run) {
        prefs().SetInt("IsContinue", 1);
        prefs().SetInt("FinalDoor", 1);
        prefs().SetInt("Key", 2);
        Log::Clear();
        engine->SetSceneName("Result");
        auto* m = AddProgress();
        Frame();
        engine->Destroy(m->gameObject());
        Frame();
    }
    EXPECT_EQ(prefs().GetInt("NumOfClear"), 2);
    EXPECT_FALSE(prefs().HasKey("IsContinue"));
    EXPECT_FALSE(prefs().HasKey("FinalDoor"));
    EXPECT_FALSE(prefs().HasKey("Key"));
    EXPECT_EQ(prefs().GetFloat("BGMVolume"), 0.3f);
    // The key was never written, and the reset must not create it.
    EXPECT_FALSE(prefs().HasKey("SEVolume"));
    EXPECT_EQ(prefs().saveCount(), 2);
}

TEST_F(ContinueManagerTest, UnknownSceneIsReportedAndNothingHappens) {
    engine->SetSceneName("Splash");
    prefs().SetInt("IsContinue", 1);
    AddProgress();
    Frame();
    EXPECT_TRUE(Log::Contains("ContinueManager : Scene Name is not define"));
    EXPECT_EQ(prefs().saveCount(), 0);
}

TEST_F(ContinueManagerTest, FirstManagerOfAScenePairStaysRegistered) {
    auto* first = AddProgress();
    // Added while the first is still alive, so it must not take over the instance pointer.
    AddProgress();
    EXPECT_EQ(ContinueManager::instance.get(), first);
    engine->Destroy(first->gameObject());
    Frame();
    auto* next = AddProgress();
    EXPECT_EQ(ContinueManager::instance.get(), next) << "a destroyed one is replaced";
}

}  // namespace
