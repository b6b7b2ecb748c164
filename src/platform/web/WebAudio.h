#pragma once
// Sound through Web Audio. Clips come from assets/sounds.json and are synthesised by our Synth
// when first needed (there is no worker thread in the page), then kept as audio buffers.
// Browsers start an audio context only from a tap, a click or a key: Unlock is called from
// those; until then looping tunes wait and effects are skipped. A tune played before the first
// frame is shown is synthesised only after it (FrameShown), so the page shows the game first.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/ClipBackend.h"
#include "platform/audio/Synth.h"
#include "platform/objects/Ref.h"

class WebAudio : public ClipBackend {
public:
    WebAudio() : ClipBackend("WebAudio") {}

    void Open(const std::string& soundsFile);
    void Unlock();
    // Hidden tab: everything falls silent and carries on where it was when shown again.
    void SetPaused(bool paused);
    // A frame is on screen: tunes played before it are made and started now.
    void FrameShown();

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;
    void SourceDestroyed(AudioSource& source) override;

private:
    int Buffer(const std::string& name);  // 0: none
    std::map<std::string, int> buffers_;
    bool available_ = false;
    bool shown_ = false;                     // a frame has been shown
    std::vector<Ref<AudioSource>> waiting_;  // tunes played before that
};
