#pragma once
// A sound emitter: a clip (by name, from the sound definitions), a volume 0..1, looping.
#include <string>

#include "platform/objects/Component.h"

class AudioSource : public Component {
public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float v);
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    int playCount() const { return plays_; }  // how often Play was called (tests)

    float initialVolume = 1.0f;  // scene-configured
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    int backendHandle = -1;  // owned by the audio backend

private:
    float volume_ = 1.0f;
    bool playing_ = false;
    int plays_ = 0;
};
