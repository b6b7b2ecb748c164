/*
 * Keeps progress as integers in the preference store, under the enumerator names of gimmicks and
 * items, plus one flag key that marks a saved game. Start does one job chosen by the active
 * scene's name. Both save methods set the flag together with the value, and PrefsReset removes
 * them together.
 */
#include "core/ContinueManager.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/PreferenceStore.h"

void ContinueManager::Awake() {
    if (!instance) instance = this;
}

void ContinueManager::Start() {
    sceneName = Engine::Get().ActiveSceneName();
    if (sceneName == "Menu")
        MenuStart();
    else if (sceneName == "Game")
        GameStart();
    else if (sceneName == "Result")
        ResultStart();
    else
        Log::Error("ContinueManager : Scene Name is not define");
}

void ContinueManager::MenuStart() { isContinue = Engine::Get().prefs().GetInt(kIsContinue, 0) != 0; }

void ContinueManager::GameStart() {
    PreferenceStore& prefs = Engine::Get().prefs();
    // Without a saved game there is nothing to restore, so a missing restore step is reported only
    // when continuing.
    if (prefs.GetInt(kIsContinue, 0) == 0) return;
    if (!restoreHeldItems) {
        Log::Error("ContinueManager : ItemGenerater or ItemBox is missing; held items not restored");
        return;
    }
    restoreHeldItems(prefs);
}

void ContinueManager::ResultStart() {
    PreferenceStore& prefs = Engine::Get().prefs();
    // PrefsReset leaves this key alone, so a count of 2 becomes 3 and survives; the single Save
    // below stores both changes.
    prefs.SetInt(kNumOfClear, prefs.GetInt(kNumOfClear, 0) + 1);
    PrefsReset();
    prefs.Save();
}

void ContinueManager::SaveGimmickClear(GimmickName::Type gimmickName, int value) {
    PreferenceStore& prefs = Engine::Get().prefs();
    prefs.SetInt(std::string(EnumName(gimmickName)), value);
    prefs.SetInt(kIsContinue, 1);
    prefs.Save();
}

void ContinueManager::SaveItemStatus(ItemType itemType, int value) {
    PreferenceStore& prefs = Engine::Get().prefs();
    prefs.SetInt(std::string(EnumName(itemType)), value);
    prefs.SetInt(kIsContinue, 1);
    prefs.Save();
}

void ContinueManager::StartFromTheBeginning() { PrefsReset(); }

// Walks the full enumerator lists, so a new gimmick or item is covered without a change here. Both
// lists share one key space, in which only "None" occurs twice.
void ContinueManager::PrefsReset() {
    PreferenceStore& prefs = Engine::Get().prefs();
    prefs.DeleteKey(kIsContinue);
    for (GimmickName::Type g : AllGimmickTypes()) prefs.DeleteKey(std::string(EnumName(g)));
    for (ItemType t : AllItemTypes()) prefs.DeleteKey(std::string(EnumName(t)));
}
