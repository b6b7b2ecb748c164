#pragma once
// Sound through Web Audio. Clips come from assets/sounds.json and are synthesised by our Synth
// when first needed (there is no worker thread in the page), then kept as audio buffers.
// Browsers start an audio context only from a tap, a click or a key: Unlock is called from
// those; until then looping tunes wait and effects are skipped.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Synth.h"

class WebAudio : public AudioBackend {
public:
    void Open(const std::string& soundsFile);
    void Unlock();
    // Hidden tab: everything falls silent and carries on where it was when shown again.
    void SetPaused(bool paused);

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;
    void SourceDestroyed(AudioSource& source) override;
    bool KnowsClip(const std::string& name) const override;

private:
    int Buffer(const std::string& name);  // 0: none
    struct Voice {
        const AudioSource* owner;
        int id;
        bool loop;
    };
    std::map<std::string, SoundClip> clips_;
    std::map<std::string, int> buffers_;
    std::vector<Voice> voices_;
    std::vector<std::string> warned_;
    bool available_ = false;
};
