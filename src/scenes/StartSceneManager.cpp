/*
 * Sets flg before asking the fader, so later frames do not ask again, whatever the fader answers.
 */
#include "scenes/StartSceneManager.h"

#include "platform/services/SceneFader.h"

void StartSceneManager::Update() {
    if (flg == 0) ToMenu();
}

void StartSceneManager::ToMenu() {
    flg = 1;
    SceneFader::Instance().Request("Menu", 0.3f);
}
