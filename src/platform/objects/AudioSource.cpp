#include "platform/objects/AudioSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/Engine.h"

void AudioSource::Awake() { volume_ = std::clamp(initialVolume, 0.0f, 1.0f); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Engine::Get().audio().VolumeChanged(*this);
}

void AudioSource::Play() {
    ++plays_;
    playing_ = true;
    Engine::Get().audio().Play(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    Engine::Get().audio().Stop(*this);
}

void AudioSource::OnDestroy() {
    if (Engine* e = Engine::TryGet()) e->audio().SourceDestroyed(*this);
}
