#pragma once
// Sound through SDL_mixer. Clips come from assets/sounds.json and are synthesised at start-up on
// a worker thread, shortest first (a tune asked for before it is ready starts as soon as it is;
// an effect asked for in the first few milliseconds is skipped). Without a sound device
// everything is accepted and silent.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/objects/Ref.h"
#include "platform/audio/Synth.h"

struct Mix_Chunk;

class SdlAudio : public AudioBackend {
public:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Reads the clip definitions and opens the default device. Never fails the game: problems
    // become one information line (no device) or one error line (bad definitions).
    void Open(const std::string& soundsFile);
    bool deviceOpen() const { return open_; }
    // Mixer channels sounding for the source right now (tests).
    int ChannelsPlaying(const AudioSource& source) const;
    // Every clip synthesised (the tunes finish on the worker thread).
    bool AllClipsReady() const { return chunks_.size() == clips_.size(); }
    // Hands finished tunes to the mixer; called once a frame from the main thread.
    void Pump();

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;
    void SourceDestroyed(AudioSource& source) override;
    bool KnowsClip(const std::string& name) const override;

private:
    struct Chunk {
        std::vector<unsigned char> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    void MakeChunk(const std::string& name, const std::vector<short>& mono);
    void Start(AudioSource& source, Chunk& chunk);

    bool open_ = false;
    int rate_ = 44100, channels_ = 2;
    std::map<std::string, SoundClip> clips_;
    std::map<std::string, Chunk> chunks_;
    std::vector<const AudioSource*> owners_;  // per mixer channel
    std::vector<Ref<AudioSource>> pending_;   // asked for before their clip was ready
    std::vector<std::string> warned_;

    std::mutex mutex_;
    std::vector<std::pair<std::string, std::vector<short>>> ready_;  // from the worker
    std::thread worker_;
};
