/*
 * Drives the title scene with two flags and a camera coroutine. Start fills in the version text,
 * starts the opening glide, sets up the sliders and reads whether a saved game exists. Opening a
 * panel sets isTapDisable and closing it clears the flag, which keeps the main buttons from acting
 * underneath. Both ways into the game end in ToGameScene, which sets both flags for good and
 * starts the second camera move; that move asks the fader for "Game" shortly before it ends.
 */
#include "scenes/MenuSceneManager.h"

#include <cmath>

#include "core/ContinueManager.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/Camera.h"
#include "platform/objects/Time.h"
#include "platform/scenefile/ComponentRegistry.h"
#include "platform/services/PreferenceStore.h"
#include "platform/services/SceneFader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SoundSettings.h"

void MenuSceneManager::Register(ComponentRegistry& r) {
    r.Register<MenuSceneManager>("MenuSceneManager")
        .Field("versionText", &MenuSceneManager::versionText)
        .Field("myStartConfirmationPanel", &MenuSceneManager::myStartConfirmationPanel)
        .Field("myOptionPanel", &MenuSceneManager::myOptionPanel)
        .Field("myCreditPanel", &MenuSceneManager::myCreditPanel)
        .Field("myBGMSlider", &MenuSceneManager::myBGMSlider)
        .Field("mySESlider", &MenuSceneManager::mySESlider)
        .Field("BGMObject", &MenuSceneManager::BGMObject)
        .Field("SEObjectParent", &MenuSceneManager::SEObjectParent)
        .Field("continueButton", &MenuSceneManager::continueButton)
        .Field("creditTextScrollRect", &MenuSceneManager::creditTextScrollRect)
        .Field("seYes", &MenuSceneManager::seYes)
        .Field("mainCamera", &MenuSceneManager::mainCamera)
        .Field("beforePosition", &MenuSceneManager::beforePosition)
        .Field("beforeRotation", &MenuSceneManager::beforeRotation)
        .Field("afterPosition", &MenuSceneManager::afterPosition)
        .Field("afterRotation", &MenuSceneManager::afterRotation)
        .Field("startPosition", &MenuSceneManager::startPosition)
        .Field("startRotation", &MenuSceneManager::startRotation)
        .Method("OnStartButton", &MenuSceneManager::OnStartButton)
        .Method("OnStartConfirmationYesButton", &MenuSceneManager::OnStartConfirmationYesButton)
        .Method("OnStartConfirmationNoButton", &MenuSceneManager::OnStartConfirmationNoButton)
        .Method("OnContinueButton", &MenuSceneManager::OnContinueButton)
        .Method("OnOptionButton", &MenuSceneManager::OnOptionButton)
        .Method("OnCreditButton", &MenuSceneManager::OnCreditButton)
        .Method("OnOptionBackButton", &MenuSceneManager::OnOptionBackButton)
        .Method("OnCreditBackButton", &MenuSceneManager::OnCreditBackButton);
}

void MenuSceneManager::Start() {
    if (Text* t = versionText.get()) t->text = "Ver " + Engine::Get().appVersion();
    InitCamera();
    InitSlider();
    InitContinueButton();
}

// The object must be stored before the coroutine starts, since CameraMove reaches the camera only
// through cameraTransform. Without a camera the coroutine still runs and moves nothing, so
// entering the game still works.
void MenuSceneManager::InitCamera() {
    if (Camera* cam = mainCamera.get())
        cameraTransform = cam->gameObject();
    else
        Log::Error("MenuSceneManager : Main Camera is Null");
    StartCoroutine(CameraMove(CameraTiming::Intro));
}

// Advances presentLocation from 0 to 1 by frame time, so the duration does not depend on the frame
// rate. Each timing has its own loop; the camera is looked up anew every frame and skipped if
// absent.
Routine MenuSceneManager::CameraMove(CameraTiming timing) {
    float presentLocation = 0;
    if (timing == CameraTiming::Intro) {
        // Share of the way per second: 1 / 0.25 gives four seconds.
        const float speed = 0.25f;
        const Quat from = Quat::Euler(beforeRotation);
        const Quat to = Quat::Euler(afterRotation);
        while (presentLocation < 1) {
            // Without this exit both coroutines would write the camera's pose in the same frames.
            if (tapGameStart) co_return;  // the move towards the game has taken over the camera
            // Quarter sine wave, fast at first and slowing to a stop. Halfway through the time, at
            // 0.5, t is sin(45°), about 0.71, so the camera has already covered 71% of the path.
            const float t = std::sin(presentLocation * 3.1415927f * 0.5f);
            if (GameObject* cam = cameraTransform.get()) {
                cam->transform().SetPosition(Lerp(beforePosition, afterPosition, t));
                cam->transform().SetRotation(Nlerp(from, to, t));
            }
            presentLocation += Time::deltaTime() * speed;
            co_await NextFrame{};
        }
        co_return;
    }

    // Set once the scene change has been requested, so the remaining frames do not request it
    // again.
    bool flg = false;
    Vec3 nowPosition{};
    Quat nowRotation{};
    if (GameObject* cam = cameraTransform.get()) {
        // Starts from wherever the camera is now. The player may tap during the opening glide, and
        // starting from afterPosition would make the picture jump.
        nowPosition = cam->transform().position();
        nowRotation = cam->transform().rotation();
    }
    // The whole move takes 1 / 0.75, about 1.33 seconds.
    const float speed = 0.75f;
    const Quat target = Quat::Euler(startRotation);
    while (presentLocation < 1) {
        presentLocation += Time::deltaTime() * speed;
        if (GameObject* cam = cameraTransform.get()) {
            cam->transform().SetPosition(Slerp(nowPosition, startPosition, presentLocation));
            cam->transform().SetRotation(Nlerp(nowRotation, target, presentLocation));
        }
        // Passed after about one second (0.75 / 0.75), which leaves a third of a second of
        // movement running under the fade.
        if (!flg && presentLocation > 0.75f) {
            flg = true;
            SceneFader::Instance().Request("Game", 0.3f);
        }
        co_await NextFrame{};
    }
}

void MenuSceneManager::InitSlider() {
    SoundSettings::InitSlider("MenuSceneManager", myBGMSlider.get(), mySESlider.get(), BGMObject, SEObjectParent,
                              myAudioBGM, myAudioTF);
}

void MenuSceneManager::SetSliderPrefs() {
    SoundSettings::SetSliderPrefs("MenuSceneManager", myBGMSlider.get(), mySESlider.get());
}

// Read once at scene start. The same value enables the continue button and decides whether
// OnStartButton asks for confirmation, so the two cannot disagree.
void MenuSceneManager::InitContinueButton() {
    if (ContinueManager* cm = ContinueManager::instance.get()) {
        isContinue = cm->GetIsContinue();
    } else {
        // Without the progress store nothing can be continued; offer a new game only.
        Log::Error("MenuSceneManager : ContinueManager is Null");
        isContinue = false;
    }
    if (Button* b = continueButton.get()) b->interactable = isContinue;
}

void MenuSceneManager::PlayYes() {
    if (AudioSource* s = seYes.get()) s->Play();
}

// tapGameStart ends the opening glide at its next step and makes the confirmation and back
// handlers return early. Since those are what clear isTapDisable, the main buttons stay dead until
// the scene changes.
void MenuSceneManager::ToGameScene() {
    tapGameStart = true;
    isTapDisable = true;
    StartCoroutine(CameraMove(CameraTiming::GameStart));
}

void MenuSceneManager::OnStartButton() {
    if (isTapDisable) return;
    PlayYes();
    // Confirmation is needed only when there is progress to lose. The flag set here keeps the
    // other main buttons quiet until the player answers.
    if (isContinue) {
        isTapDisable = true;
        if (GameObject* p = myStartConfirmationPanel.get()) p->SetActive(true);
        return;
    }
    ToGameScene();
}

void MenuSceneManager::OnStartConfirmationYesButton() {
    // The panel's buttons stay reachable only while confirming; a stray call in any other
    // state must not erase a saved game or start a second move.
    if (tapGameStart) return;
    PlayYes();
    if (GameObject* p = myStartConfirmationPanel.get()) p->SetActive(false);
    // The old progress is dropped before the move begins. If there is no ContinueManager, the new
    // game starts all the same.
    if (ContinueManager* cm = ContinueManager::instance.get()) cm->StartFromTheBeginning();
    ToGameScene();
}

// Back to idle with the saved game untouched.
void MenuSceneManager::OnStartConfirmationNoButton() {
    if (tapGameStart) return;
    isTapDisable = false;
    PlayYes();
    if (GameObject* p = myStartConfirmationPanel.get()) p->SetActive(false);
}

// Tests only isTapDisable; that a saved game exists is left to the button's interactable flag, set
// in InitContinueButton.
void MenuSceneManager::OnContinueButton() {
    if (isTapDisable) return;
    PlayYes();
    PreferenceStore& prefs = Engine::Get().prefs();
    prefs.SetInt("IsContinue", 2);
    // Saved at once, before the camera move and the scene change get under way.
    prefs.Save();
    ToGameScene();
}

// Holds isTapDisable until OnOptionBackButton, so a second press cannot replay the sound or open
// the credits on top.
void MenuSceneManager::OnOptionButton() {
    if (isTapDisable) return;
    isTapDisable = true;
    PlayYes();
    if (GameObject* p = myOptionPanel.get()) p->SetActive(true);
}

void MenuSceneManager::OnCreditButton() {
    if (isTapDisable) return;
    isTapDisable = true;
    PlayYes();
    if (GameObject* p = myCreditPanel.get()) p->SetActive(true);
    if (ScrollRect* sr = creditTextScrollRect.get()) {
        // The scrollbar is selected only if the scroll view has one; the position is reset either
        // way, so each visit to the credits starts at the same place.
        if (Scrollbar* bar = sr->verticalScrollbar.get())
            Engine::Get().eventSystem().SetSelectedGameObject(bar->gameObject());
        sr->SetVerticalNormalizedPosition(1.0f);
    }
}

void MenuSceneManager::OnOptionBackButton() {
    if (tapGameStart) return;
    isTapDisable = false;
    PlayYes();
    // The only place this scene hands over the slider values, so changes are passed on when the
    // panel closes and not while dragging.
    SetSliderPrefs();
    if (GameObject* p = myOptionPanel.get()) p->SetActive(false);
}

void MenuSceneManager::OnCreditBackButton() {
    if (tapGameStart) return;
    isTapDisable = false;
    PlayYes();
    if (GameObject* p = myCreditPanel.get()) p->SetActive(false);
}
