#pragma once
// Owner of the progress keys in the preference store, and each scene's progress work at its
// start: the title reads whether a saved game exists, the game puts held items back into the
// item box, the result scene counts the finished game and erases the progress.
#include <string>

#include "core/GimmickName.h"
#include "core/ItemType.h"
#include "platform/objects/Component.h"

class PreferenceStore;

class ContinueManager : public Component {
public:
    std::string sceneName;
    bool isContinue = false;  // title scene: a saved game exists (read in Start)
    static inline Ref<ContinueManager> instance;
    // Puts a continued game's held items back into the item box. The inventory sets it when it
    // registers its components: it owns both the box and the item catalogue.
    static inline void (*restoreHeldItems)(PreferenceStore& prefs) = nullptr;

    void Awake() override;
    void Start() override;

    // Writes the value under the gimmick's name, 1 under "IsContinue", then saves the store.
    void SaveGimmickClear(GimmickName::Type gimmickName, int value);
    // Writes the value under the item's name, 1 under "IsContinue", then saves the store.
    void SaveItemStatus(ItemType itemType, int value);
    // Deletes every progress key; does not save.
    void StartFromTheBeginning();
    bool GetIsContinue() const { return isContinue; }

    // Preference keys that are not enumerator names.
    static constexpr const char* kIsContinue = "IsContinue";
    static constexpr const char* kNumOfClear = "NumOfClear";

private:
    void MenuStart();
    void GameStart();
    void ResultStart();
    void PrefsReset();
};
