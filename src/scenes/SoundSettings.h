#pragma once
// The two volumes (music and effects) as the title scene, the in-game menu and the result scene
// apply them: from the preference store to the sliders and the sound sources at scene start,
// from the sliders to the sources while a panel is open, and back to the store when it closes.
#include <string>

#include "platform/objects/Ref.h"

class AudioSource;
class GameObject;
class Slider;

class SoundSettings {
public:
    static constexpr const char* kBGMKey = "BGMVolume";
    static constexpr const char* kSEKey = "SEVolume";
    static constexpr float kDefaultVolume = 0.5f;

    // Finds the music source on bgmObject and takes seParent (whose direct children carry the
    // effect sources), gives the sliders the stored volumes, applies them to the sources, then
    // adds the listeners that carry later slider moves to the sources. owner names the calling
    // class in error lines.
    static void InitSlider(const std::string& owner, Slider* bgmSlider, Slider* seSlider,
                           const Ref<GameObject>& bgmObject, const Ref<GameObject>& seParent,
                           Ref<AudioSource>& myAudioBGM, Ref<GameObject>& myAudioTF);
    // Writes both slider values to the store and saves it.
    static void SetSliderPrefs(const std::string& owner, Slider* bgmSlider, Slider* seSlider);
    // Result scene: applies the stored volumes straight to the sources; returns them.
    static void InitSound(const Ref<GameObject>& bgmObject, const Ref<GameObject>& seParent,
                          Ref<AudioSource>& myAudioBGM, Ref<GameObject>& myAudioTF, float& valueBGM, float& valueSE);

    // Sets the volume of the effect source on every direct child of seParent, in child order.
    static void SetEffectVolumes(GameObject* seParent, float volume);
};
