/*
 * Mixes one-shot and looping clips into blocks of 16-bit samples. Play puts a clip in the first
 * free channel and returns its index, which the other calls take. A channel is busy while its clip
 * pointer is set; Halt, HaltAll or the end of a one-shot in Mix frees it. One mutex guards the
 * voices, so Mix can run on a different thread from the control calls.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>

Mixer::Mixer(int channels) : voices_(static_cast<std::size_t>(std::max(channels, 0))) {}

// Turns a volume into whole steps of kFullVolume, so mixing stays in integers: 0.5 gives half the
// steps, and 1.5 is capped at full.
int Mixer::VolumeSteps(float volume) {
    if (!(volume > 0.0f)) return 0;  // negative and NaN alike
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * kFullVolume));
}

int Mixer::Play(std::shared_ptr<const Pcm> clip, bool loop, float volume) {
    // An empty clip must not get in: looped, it would keep Mix in its inner loop forever, since
    // each run would be 0 samples long.
    if (!clip || clip->empty()) return -1;
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.clip) continue;
        v.clip = std::move(clip);
        v.position = 0;
        v.volume = VolumeSteps(volume);
        v.loop = loop;
        return static_cast<int>(i);
    }
    // All channels are busy; no playing clip is cut off to make room.
    return -1;
}

void Mixer::Halt(int channel) {
    // Locals are destroyed in reverse order, so this must stay declared above the lock.
    std::shared_ptr<const Pcm> release;  // freed outside the lock
    std::lock_guard lock(mutex_);
    if (Valid(channel)) release = std::move(voices_[static_cast<std::size_t>(channel)].clip);
}

void Mixer::HaltAll() {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) v.clip.reset();
}

// Channel numbers are reused: once a one-shot has ended, its old number may address another clip.
void Mixer::SetVolume(int channel, float volume) {
    std::lock_guard lock(mutex_);
    if (Valid(channel)) voices_[static_cast<std::size_t>(channel)].volume = VolumeSteps(volume);
}

int Mixer::Volume(int channel) const {
    std::lock_guard lock(mutex_);
    return Valid(channel) ? voices_[static_cast<std::size_t>(channel)].volume : -1;
}

bool Mixer::Playing(int channel) const {
    std::lock_guard lock(mutex_);
    return Valid(channel) && voices_[static_cast<std::size_t>(channel)].clip != nullptr;
}

int Mixer::PlayingCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip; }));
}

void Mixer::Mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    const auto n = static_cast<std::size_t>(frames);
    std::lock_guard lock(mutex_);
    // Voices add up in wide integers and are scaled and clamped at the end: two samples of 30000
    // at full volume sum to 60000 and come out as 32767.
    sum_.assign(n, 0);
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const Pcm& pcm = *v.clip;
        std::size_t i = 0;
        while (i < n) {
            // Copies up to the end of the block or the clip, whichever is nearer. For a looping
            // clip of 100 samples at position 80 and a block of 50, the runs are 20 and 30,
            // leaving position 30. A one-shot stops after the 20 and adds nothing to the rest.
            const std::size_t run = std::min(n - i, pcm.size() - v.position);
            const std::int16_t* src = pcm.data() + v.position;
            for (std::size_t k = 0; k < run; ++k) sum_[i + k] += src[k] * v.volume;
            i += run;
            v.position += run;
            if (v.position < pcm.size()) continue;
            v.position = 0;
            if (!v.loop) {
                v.clip.reset();  // the owner still holds the clip: nothing is freed here
                break;
            }
        }
    }
    // At most channels x 32768 x 128 in magnitude: well inside 32 bits for any sane channel count.
    for (std::size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::clamp<std::int32_t>(
            sum_[i] / kFullVolume, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
