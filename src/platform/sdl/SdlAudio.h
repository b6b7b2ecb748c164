#pragma once
// Sound through SDL_mixer. Clips come from assets/sounds.json and are synthesised on a worker
// thread: the short effects at start-up, shortest first, and each tune only when it is first
// played (a tune starts as soon as it is ready; an effect asked for in the first few
// milliseconds is skipped). Closing stops the worker between two notes, so quitting never waits
// for a tune. Without a sound device everything is accepted and silent.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/ClipBackend.h"
#include "platform/audio/Synth.h"
#include "platform/objects/Ref.h"

struct Mix_Chunk;

class SdlAudio : public ClipBackend {
public:
    SdlAudio() : ClipBackend("SdlAudio") {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Reads the clip definitions and opens the default device. Never fails the game: problems
    // become one information line (no device) or one error line (bad definitions).
    void Open(const std::string& soundsFile);
    bool deviceOpen() const { return open_; }
    // Mixer channels sounding for the source right now (tests).
    int ChannelsPlaying(const AudioSource& source) const;
    // Every clip asked for so far is synthesised and handed to the mixer (the effects are asked
    // for at start-up, a tune when it is first played).
    bool AllClipsReady() const { return chunks_.size() == requested_.size(); }
    bool ClipReady(const std::string& name) const { return chunks_.count(name) > 0; }
    // Hands finished tunes to the mixer; called once a frame from the main thread.
    void Pump();

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;
    void SourceDestroyed(AudioSource& source) override;

private:
    struct Chunk {
        std::vector<unsigned char> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    void MakeChunk(const std::string& name, const std::vector<short>& mono);
    // Puts a clip at the front of the worker's queue unless it was asked for before.
    void Request(const std::string& name, bool urgent);
    void Work();
    void Start(AudioSource& source, Chunk& chunk);

    bool open_ = false;
    int rate_ = 44100, channels_ = 2;
    std::map<std::string, Chunk> chunks_;
    std::vector<Ref<AudioSource>> pending_;  // asked for before their clip was ready
    std::set<std::string> requested_;        // main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;                                  // for the worker
    std::vector<std::pair<std::string, std::vector<short>>> ready_;  // from the worker
    std::atomic<bool> stop_{false};
    std::thread worker_;
};
