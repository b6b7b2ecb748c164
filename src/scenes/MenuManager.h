#pragma once
// The in-game menu of "Game": the menu button opens the menu panel; from there the hint panel,
// the title confirmation (back to the title scene) and the sound panel (the two volume sliders)
// open over it, and the share button hands the invitation message to the share sheet. One back
// button handler serves the three sub-panels. Only the menu button respects the input lock.
#include "platform/objects/Component.h"

class AudioSource;
class ComponentRegistry;
class Slider;

class MenuManager : public Component {
public:
    // --- scene-configured ---
    Ref<AudioSource> seYes;     // may be unset
    Ref<GameObject> menuPanel;  // closed before the first frame
    Ref<GameObject> HintPanel;  // inactive in the scene data
    Ref<GameObject> TitlePanel;
    Ref<GameObject> SoundPanel;
    Ref<Slider> myBGMSlider;
    Ref<Slider> mySESlider;
    Ref<GameObject> BGMObject;
    Ref<GameObject> SEObjectParent;

    void OnMenuButton();
    void OnMenuBackButton();
    void OnHintButton();
    void OnTitleButton();
    void OnSoundButton();
    void OnSomethingBackButton();
    void OnDecideTitleButton();
    void OnShareButton();

    static void Register(ComponentRegistry& registry);

private:
    void Start() override;
    void InitSlider();
    void SetSliderPrefs();
    void PlayYes();

    // --- found before the first frame ---
    Ref<AudioSource> myAudioBGM;
    Ref<GameObject> myAudioTF;
};
