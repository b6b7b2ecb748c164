#pragma once
// Sound through SDL's audio device and our own mixer (platform/audio/Mixer). Clips come from assets/sounds.json and are
// synthesised on a worker thread, which starts at WarmUp (the backend calls it once its first frame is shown): first
// the clips played so far, then the short effects, shortest first; after that each clip when it
// is first played (a tune starts as soon as it is ready; an effect asked for before it is ready
// is skipped). A tune's samples go when the last source playing it is destroyed (with its
// scene) and are made again when it is next played. Closing stops the worker between two notes,
// so quitting never waits for a tune.
// Without a sound device everything is accepted and silent.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/ClipBackend.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Synth.h"
#include "platform/objects/Ref.h"

class SdlAudio : public ClipBackend {
public:
    SdlAudio() : ClipBackend("SdlAudio") {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Reads the clip definitions and starts SDL's sound; the device itself is opened when the
    // first clip plays. Never fails the game: problems become one information line (no device)
    // or one error line (bad definitions).
    void Open(const std::string& soundsFile);
    // Sound can be heard: the device is open, or will be at the first sound.
    bool deviceOpen() const { return open_; }
    // The device is open (something has played).
    bool mixerOpen() const { return device_ != 0; }
    // The mixer the device plays (tests).
    const Mixer& mixer() const { return mixer_; }
    // Mixer channels sounding for the source right now (tests).
    int ChannelsPlaying(const AudioSource& source) const;
    // Starts the worker on the clips asked for so far and every effect, the shortest first.
    void WarmUp();
    // Every clip asked for so far is synthesised and handed to the mixer (the effects once
    // warmed up, any clip when it is first played).
    bool AllClipsReady() const { return chunks_.size() == requested_.size(); }
    bool ClipReady(const std::string& name) const { return chunks_.count(name) > 0; }
    bool ClipRequested(const std::string& name) const { return requested_.count(name) > 0; }
    // The worker thread has been started (it is, at the first clip asked for).
    bool workerStarted() const { return worker_.joinable(); }
    // Hands finished tunes to the mixer; called once a frame from the main thread.
    void Pump();

    void Play(AudioSource& source) override;
    void Stop(AudioSource& source) override;
    void VolumeChanged(AudioSource& source) override;
    void SourceDestroyed(AudioSource& source) override;

private:
    using Chunk = std::shared_ptr<const Pcm>;  // mono, as the device plays it
    void MakeChunk(const std::string& name, std::vector<short>&& mono);
    bool OpenDevice();
    static void Callback(void* self, unsigned char* stream, int bytes);
    // Puts a clip at the front of the worker's queue unless it was asked for before.
    void Request(const std::string& name, bool urgent);
    void Work();
    void Start(AudioSource& source, const Chunk& chunk);
    // Lets go of a tune's samples once no source plays it.
    void ReleaseTune(const std::string& name);

    bool subsystem_ = false;    // SDL's audio is started
    bool open_ = false;         // a device is there (or not yet known to be missing)
    std::uint32_t device_ = 0;  // SDL's device id once open
    bool warm_ = false;         // WarmUp was called: the worker may run
    std::map<std::string, Chunk> chunks_;
    std::vector<Ref<AudioSource>> pending_;  // asked for before their clip was ready
    std::set<std::string> requested_;        // main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;                                  // for the worker
    std::vector<std::pair<std::string, std::vector<short>>> ready_;  // from the worker
    std::atomic<bool> stop_{false};
    std::thread worker_;
    // The device plays what the mixer holds; the destructor closes the device first.
    Mixer mixer_{24};
};
