#pragma once
// The title scene "Menu": the camera glides in over four seconds under the title and version;
// the player starts a new game (asking first when a saved game would be erased), continues the
// saved one, or opens the option (volumes) or credit panel. Entering the game moves the camera
// quickly towards a third pose while the scene fader takes the app to "Game".
//
// States: idle, confirming, options, credits (isTapDisable set, tapGameStart clear) and
// entering (both set). The start, continue, option and credit buttons act only when idle.
#include "platform/objects/Component.h"
#include "platform/objects/Math.h"
#include "scenes/CameraTiming.h"

class AudioSource;
class Button;
class Camera;
class ComponentRegistry;
class ScrollRect;
class Slider;
class Text;

class MenuSceneManager : public Component {
public:
    // --- scene-configured ---
    Ref<Text> versionText;
    Ref<GameObject> myStartConfirmationPanel;  // inactive in the scene data
    Ref<GameObject> myOptionPanel;             // inactive in the scene data
    Ref<GameObject> myCreditPanel;             // inactive in the scene data
    Ref<Slider> myBGMSlider;
    Ref<Slider> mySESlider;
    Ref<GameObject> BGMObject;       // carries the music source
    Ref<GameObject> SEObjectParent;  // its direct children carry the effect sources
    Ref<Button> continueButton;
    Ref<ScrollRect> creditTextScrollRect;
    Ref<AudioSource> seYes;  // may be unset
    Ref<Camera> mainCamera;
    Vec3 beforePosition{};  // opening move: world position and Euler degrees where it begins
    Vec3 beforeRotation{};
    Vec3 afterPosition{};  // ... and where it ends
    Vec3 afterRotation{};
    Vec3 startPosition{};  // the pose the move towards the game ends at
    Vec3 startRotation{};

    // Button handlers (wired from the scene file).
    void OnStartButton();
    void OnStartConfirmationYesButton();
    void OnStartConfirmationNoButton();
    void OnContinueButton();
    void OnOptionButton();
    void OnCreditButton();
    void OnOptionBackButton();
    void OnCreditBackButton();

    // For tests and tools: the flags that make up the state.
    bool tapDisabled() const { return isTapDisable; }
    bool gameStartTapped() const { return tapGameStart; }

    static void Register(ComponentRegistry& registry);

private:
    void Start() override;
    void InitCamera();
    Routine CameraMove(CameraTiming timing);
    void InitSlider();
    void SetSliderPrefs();
    void InitContinueButton();
    void ToGameScene();
    void PlayYes();

    // --- found before the first frame ---
    Ref<AudioSource> myAudioBGM;
    Ref<GameObject> myAudioTF;        // the object whose transform's children carry effect sources
    Ref<GameObject> cameraTransform;  // mainCamera's object

    bool tapGameStart = false;
    bool isTapDisable = false;
    bool isContinue = false;
};
