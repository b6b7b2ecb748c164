#pragma once
// The result scene "Result": plays at the stored volumes and offers two buttons, share the
// success message and return to the title. Counting the clear and erasing the saved game is the
// progress store's own start step.
#include "platform/objects/Component.h"

class AudioSource;
class ComponentRegistry;

class ResultManager : public Component {
public:
    // --- scene-configured ---
    Ref<GameObject> BGMObject;
    Ref<GameObject> SEObjectParent;
    Ref<AudioSource> seYes;  // may be unset; the title button's sound

    void OnShareButton();
    void OnTitleButton();

    float storedBGMVolume() const { return valueBGM; }
    float storedSEVolume() const { return valueSE; }

    static void Register(ComponentRegistry& registry);

private:
    void Start() override;
    void InitSound();

    // --- found before the first frame ---
    Ref<AudioSource> myAudioBGM;
    Ref<GameObject> myAudioTF;
    float valueBGM = 0;
    float valueSE = 0;
};
