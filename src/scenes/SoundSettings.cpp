/*
 * Carries the two volumes between the preference store, the sliders and the audio sources.
 * InitSlider and InitSound both look up the music source and load the stored values; InitSlider
 * also leaves listeners behind that apply later slider moves. Those moves reach the sources at
 * once but are stored only when SetSliderPrefs runs.
 */
#include "scenes/SoundSettings.h"

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/GameObject.h"
#include "platform/services/PreferenceStore.h"
#include "platform/ui/Slider.h"

namespace {

// Gives null both for an unset object and for one without an audio source, so callers need a
// single check.
AudioSource* SourceOn(const Ref<GameObject>& object) {
    GameObject* o = object.get();
    return o ? o->GetComponent<AudioSource>() : nullptr;
}

}  // namespace

// Children without an audio source are skipped, and grandchildren are not visited, so an effect
// source nested deeper keeps its own volume.
void SoundSettings::SetEffectVolumes(GameObject* seParent, float volume) {
    if (!seParent) return;
    for (const auto& child : seParent->children())
        if (auto* source = child->GetComponent<AudioSource>()) source->SetVolume(volume);
}

void SoundSettings::InitSlider(const std::string& owner, Slider* bgmSlider, Slider* seSlider,
                               const Ref<GameObject>& bgmObject, const Ref<GameObject>& seParent,
                               Ref<AudioSource>& myAudioBGM, Ref<GameObject>& myAudioTF) {
    myAudioBGM = SourceOn(bgmObject);
    myAudioTF = seParent;
    PreferenceStore& prefs = Engine::Get().prefs();
    // One missing slider is treated like two: the stored volumes are applied directly and no
    // listener is added, not even to the slider that exists.
    if (!bgmSlider || !seSlider) {
        // Without the sliders the player cannot change the volumes here, but still hears the stored ones.
        Log::Error(owner + " : Volume Slider is Null");
        if (AudioSource* bgm = myAudioBGM.get()) bgm->SetVolume(prefs.GetFloat(kBGMKey, kDefaultVolume));
        SetEffectVolumes(myAudioTF.get(), prefs.GetFloat(kSEKey, kDefaultVolume));
        return;
    }
    // No listener of ours is attached yet, so giving the sliders their stored values plays nothing.
    bgmSlider->SetValue(prefs.GetFloat(kBGMKey, kDefaultVolume));
    seSlider->SetValue(prefs.GetFloat(kSEKey, kDefaultVolume));

    // Read back from the sliders: their range limits what the sources get.
    if (AudioSource* bgm = myAudioBGM.get()) bgm->SetVolume(bgmSlider->value());
    SetEffectVolumes(myAudioTF.get(), seSlider->value());

    // The listener outlives this call, so it captures its own Ref copy instead of the caller's
    // reference parameter and checks it on each move. Every call adds further listeners without
    // removing earlier ones, so call this once per pair of sliders.
    Ref<AudioSource> bgmRef = myAudioBGM;
    bgmSlider->onValueChanged.AddListener([bgmRef](float v) {
        if (AudioSource* bgm = bgmRef.get()) bgm->SetVolume(v);
    });
    // One listener per child present now; each looks its source up when it runs.
    if (GameObject* parent = myAudioTF.get()) {
        for (const auto& child : parent->children()) {
            // A child added to the parent after this point has no listener, so slider moves do not
            // reach it.
            Ref<GameObject> childRef(child.get());
            seSlider->onValueChanged.AddListener([childRef](float v) {
                if (GameObject* c = childRef.get())
                    if (auto* source = c->GetComponent<AudioSource>()) source->SetVolume(v);
            });
        }
    }
}

// With either slider missing nothing is written, so the stored pair stays as it was instead of
// being half replaced.
void SoundSettings::SetSliderPrefs(const std::string& owner, Slider* bgmSlider, Slider* seSlider) {
    if (!bgmSlider || !seSlider) {
        Log::Error(owner + " : Volume Slider is Null");
        return;
    }
    PreferenceStore& prefs = Engine::Get().prefs();
    prefs.SetFloat(kBGMKey, bgmSlider->value());
    prefs.SetFloat(kSEKey, seSlider->value());
    prefs.Save();
}

// No slider is involved, so the stored values reach the sources without the range limit that
// InitSlider gets by reading its sliders back. Both output values are filled even when the sound
// objects are missing; with nothing stored each becomes 0.5.
void SoundSettings::InitSound(const Ref<GameObject>& bgmObject, const Ref<GameObject>& seParent,
                              Ref<AudioSource>& myAudioBGM, Ref<GameObject>& myAudioTF, float& valueBGM,
                              float& valueSE) {
    myAudioBGM = SourceOn(bgmObject);
    myAudioTF = seParent;
    PreferenceStore& prefs = Engine::Get().prefs();
    valueBGM = prefs.GetFloat(kBGMKey, kDefaultVolume);
    valueSE = prefs.GetFloat(kSEKey, kDefaultVolume);
    if (AudioSource* bgm = myAudioBGM.get()) bgm->SetVolume(valueBGM);
    SetEffectVolumes(myAudioTF.get(), valueSE);
}
