/*
 * Updates a sound source's own volume and playing flag first, then tells the scene's audio
 * backend.
 */
#include "platform/objects/AudioSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/objects/Scene.h"

void AudioSource::Awake() { volume_ = std::clamp(initialVolume, 0.0f, 1.0f); }

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Scene::Get().audio().VolumeChanged(*this);
}

void AudioSource::Play() {
    ++plays_;
    playing_ = true;
    Scene::Get().audio().Play(*this);
}

void AudioSource::Stop() {
    playing_ = false;
    Scene::Get().audio().Stop(*this);
}

void AudioSource::OnDestroy() {
    // The scene may already be gone at teardown, hence TryGet where the other methods use Get.
    if (Scene* e = Scene::TryGet()) e->audio().SourceDestroyed(*this);
}
