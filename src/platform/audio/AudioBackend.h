#pragma once
// Where audio sources send their sound. The headless backend is silent.
#include <string>

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(AudioSource& source) = 0;
    virtual void Stop(AudioSource& source) = 0;
    virtual void VolumeChanged(AudioSource& source) = 0;
    virtual void SourceDestroyed(AudioSource& source) = 0;
    // Known clip names (from assets/sounds.json); empty means any name is accepted.
    virtual bool KnowsClip(const std::string& /*name*/) const { return true; }
};

class SilentAudioBackend : public AudioBackend {
public:
    void Play(AudioSource&) override {}
    void Stop(AudioSource&) override {}
    void VolumeChanged(AudioSource&) override {}
    void SourceDestroyed(AudioSource&) override {}
};
