#pragma once
// Mixes mono 16-bit clips into one mono 16-bit stream: a fixed set of channels, each playing one
// clip once or looping it at its own volume. The game thread starts, halts and turns channels up
// or down while the sound device's thread asks for the next block of samples, so every call
// takes the mixer's lock; a block is mixed in one go, short enough not to hold the game up.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

using Pcm = std::vector<std::int16_t>;

class Mixer {
public:
    static constexpr int kFullVolume = 128;  // a channel's volume steps: 0 (silent) .. kFullVolume

    explicit Mixer(int channels);

    // Starts the clip on the lowest free channel and returns it, or -1 when every channel is busy
    // or the clip is empty. The channel keeps the clip alive while it plays.
    int Play(std::shared_ptr<const Pcm> clip, bool loop, float volume);
    // Stops the channel at once (nothing happens to a free or unknown channel).
    void Halt(int channel);
    void HaltAll();
    // Volume 0..1, held to that range.
    void SetVolume(int channel, float volume);
    int Volume(int channel) const;  // in steps, or -1 for an unknown channel
    bool Playing(int channel) const;
    int PlayingCount() const;
    int channels() const { return static_cast<int>(voices_.size()); }

    // Fills `out` with the next `frames` samples: every playing channel's clip scaled by its
    // volume, summed, then held to the int16 range. A clip that ends frees its channel; a looping
    // one starts again from its first sample within the same block.
    void Mix(std::int16_t* out, int frames);

    static int VolumeSteps(float volume);

private:
    struct Voice {
        std::shared_ptr<const Pcm> clip;  // null: the channel is free
        std::size_t position = 0;
        int volume = kFullVolume;
        bool loop = false;
    };
    bool Valid(int channel) const { return channel >= 0 && channel < channels(); }

    mutable std::mutex mutex_;
    std::vector<Voice> voices_;  // sized once: the device thread never sees it grow
    std::vector<std::int32_t> sum_;
};
