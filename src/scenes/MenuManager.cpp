/*
 * Runs the in-game menu by switching panels on and off and playing the confirmation sound. Start
 * prepares the sliders and closes the menu panel; after that everything happens in the button
 * handlers, whose names the scene data binds through Register. There is no separate state
 * variable: which panel is open is read from the panel objects themselves. Volumes are handed to
 * SoundSettings when the sound panel closes, and leaving for the title goes through the scene
 * fader.
 */
#include "scenes/MenuManager.h"

#include "core/ControlStopper.h"
#include "platform/objects/AudioSource.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/SceneFader.h"
#include "platform/ui/Slider.h"
#include "scenes/ShareMessage.h"
#include "scenes/SoundSettings.h"

void MenuManager::Register(ComponentRegistry& r) {
    r.Register<MenuManager>("MenuManager")
        .Field("seYes", &MenuManager::seYes)
        .Field("menuPanel", &MenuManager::menuPanel)
        .Field("HintPanel", &MenuManager::HintPanel)
        .Field("TitlePanel", &MenuManager::TitlePanel)
        .Field("SoundPanel", &MenuManager::SoundPanel)
        .Field("myBGMSlider", &MenuManager::myBGMSlider)
        .Field("mySESlider", &MenuManager::mySESlider)
        .Field("BGMObject", &MenuManager::BGMObject)
        .Field("SEObjectParent", &MenuManager::SEObjectParent)
        .Method("OnMenuButton", &MenuManager::OnMenuButton)
        .Method("OnMenuBackButton", &MenuManager::OnMenuBackButton)
        .Method("OnHintButton", &MenuManager::OnHintButton)
        .Method("OnTitleButton", &MenuManager::OnTitleButton)
        .Method("OnSoundButton", &MenuManager::OnSoundButton)
        .Method("OnSomethingBackButton", &MenuManager::OnSomethingBackButton)
        .Method("OnDecideTitleButton", &MenuManager::OnDecideTitleButton)
        .Method("OnShareButton", &MenuManager::OnShareButton);
}

namespace {
// A reference that resolves to nothing is skipped, so a handler still works when a panel is not
// set.
void SetActiveIfSet(const Ref<GameObject>& panel, bool active) {
    if (GameObject* p = panel.get()) p->SetActive(active);
}
}  // namespace

void MenuManager::Start() {
    InitSlider();
    SetActiveIfSet(menuPanel, false);
}

void MenuManager::InitSlider() {
    // The last two arguments are this object's own references, filled in from BGMObject and
    // SEObjectParent.
    SoundSettings::InitSlider("MenuManager", myBGMSlider.get(), mySESlider.get(), BGMObject, SEObjectParent, myAudioBGM,
                              myAudioTF);
}

void MenuManager::SetSliderPrefs() {
    SoundSettings::SetSliderPrefs("MenuManager", myBGMSlider.get(), mySESlider.get());
}

void MenuManager::PlayYes() {
    if (AudioSource* s = seYes.get()) s->Play();
}

void MenuManager::OnMenuButton() {
    ControlStopper* lock = ControlStopper::instance.get();
    // The test comes before the sound, so a press during locked input is silent too. With no
    // ControlStopper present the menu opens as if unlocked.
    if (lock && lock->GetIsControlStop()) return;
    PlayYes();
    SetActiveIfSet(menuPanel, true);
}

void MenuManager::OnMenuBackButton() {
    PlayYes();
    SetActiveIfSet(menuPanel, false);
}

void MenuManager::OnHintButton() {
    PlayYes();
    SetActiveIfSet(HintPanel, true);
}

void MenuManager::OnTitleButton() {
    PlayYes();
    SetActiveIfSet(TitlePanel, true);
}

void MenuManager::OnSoundButton() {
    PlayYes();
    SetActiveIfSet(SoundPanel, true);
}

void MenuManager::OnSomethingBackButton() {
    PlayYes();
    GameObject* sound = SoundPanel.get();
    // The sound panel is tested first because it alone has settings to hand over on closing. With
    // it open, the other two panels are left as they are.
    if (sound && sound->activeSelf()) {
        sound->SetActive(false);
        SetSliderPrefs();
        return;
    }
    // Closes both without asking which one was open; switching off an inactive panel changes
    // nothing.
    SetActiveIfSet(HintPanel, false);
    SetActiveIfSet(TitlePanel, false);
}

void MenuManager::OnDecideTitleButton() {
    PlayYes();
    SceneFader::Instance().Request("Menu", 0.3f);
}

void MenuManager::OnShareButton() { ShareMessage::Share(ShareMessage::Kind::InGame); }
