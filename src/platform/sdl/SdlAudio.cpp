#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"

namespace {
constexpr int kMixChannels = 24;
constexpr int kRate = 22050;
}  // namespace

SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (mixerOpen_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Open(const std::string& soundsFile) {
    LoadClips(soundsFile);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Sound : no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    subsystem_ = true;
    open_ = true;
}

bool SdlAudio::OpenMixer() {
    if (mixerOpen_) return true;
    if (!open_) return false;
    // Opened at the first sound, not at start-up: a start that plays nothing yet neither waits
    // for the device nor, when it quits, for the device to play out its buffers.
    // Mono at 22 kHz exactly (SDL converts for the hardware): soft synthesised tones need no
    // more, the tunes stay small, and clips can be made before the device is open.
    // 512 frames (23 ms): a tap is heard at once, and closing, which lets the device play out
    // about three buffers, is quick.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 512, nullptr, 0) != 0) {
        Log::Info(std::string("Sound : no sound device (") + Mix_GetError() + "); playing silently");
        open_ = false;
        return false;
    }
    Mix_AllocateChannels(kMixChannels);
    mixerOpen_ = true;
    return true;
}

void SdlAudio::WarmUp() {
    if (!open_ || warm_) return;
    warm_ = true;
    // After what was asked for already (the tune the first scene plays), the short effects
    // first, so that a tap finds its sound; a tune costs far more and waits until a scene plays it.
    std::vector<std::pair<std::string, SoundClip>> effects;
    for (const auto& [name, clip] : clips())
        if (!clip.loop) effects.emplace_back(name, clip);
    std::stable_sort(effects.begin(), effects.end(),
                     [](const auto& a, const auto& b) { return ClipLength(a.second) < ClipLength(b.second); });
    for (const auto& e : effects) Request(e.first, false);
    if (!requested_.empty() && !worker_.joinable()) worker_ = std::thread([this] { Work(); });
}

void SdlAudio::Request(const std::string& name, bool urgent) {
    if (!requested_.insert(name).second) return;
    // Before WarmUp the clip only waits in the queue: nothing is made before the first frame.
    if (warm_ && !worker_.joinable()) worker_ = std::thread([this] { Work(); });
    {
        std::lock_guard lock(mutex_);
        if (urgent)
            queue_.push_front(name);
        else
            queue_.push_back(name);
    }
    wake_.notify_one();
}

void SdlAudio::Work() {
    for (;;) {
        std::string name;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            name = std::move(queue_.front());
            queue_.pop_front();
        }
        // The clips are not changed after Open, so reading them here needs no lock.
        auto pcm = Synthesize(clips().at(name), kRate, &stop_);
        std::lock_guard lock(mutex_);
        if (stop_) return;
        ready_.emplace_back(name, std::move(pcm));
    }
}

void SdlAudio::MakeChunk(const std::string& name, std::vector<short>&& mono) {
    // The mixer's chunk is made when the clip first plays (the device may not be open yet).
    chunks_[name].pcm = std::move(mono);
}

void SdlAudio::Pump() {
    if (!open_) return;
    std::vector<std::pair<std::string, std::vector<short>>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(ready_);
    }
    if (ready.empty()) return;
    for (auto& [name, pcm] : ready) MakeChunk(name, std::move(pcm));
    std::vector<Ref<AudioSource>> waiting;
    waiting.swap(pending_);
    for (const Ref<AudioSource>& ref : waiting) {
        AudioSource* s = ref.get();
        if (!s || !s->isPlaying()) continue;
        auto it = chunks_.find(s->clip);
        if (it != chunks_.end())
            Start(*s, it->second);
        else
            pending_.push_back(ref);
    }
}

void SdlAudio::Start(AudioSource& source, Chunk& chunk) {
    if (!OpenMixer()) return;
    if (!chunk.chunk)
        chunk.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(chunk.pcm.data()),
                                        static_cast<Uint32>(chunk.pcm.size() * sizeof(short)));
    if (!chunk.chunk) return;
    // A looping source plays once at a time; effects may overlap (quick taps).
    if (source.loop) Stop(source);
    const int ch = Mix_PlayChannel(-1, chunk.chunk, source.loop ? -1 : 0);
    if (ch < 0 || ch >= kMixChannels) return;
    AddVoice(source, ch, source.loop);
    source.backendHandle = ch;
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(source.volume(), 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::Play(AudioSource& source) {
    if (!open_) return;
    auto it = chunks_.find(source.clip);
    if (it != chunks_.end()) return Start(source, it->second);
    if (FindClip(source.clip)) {
        Request(source.clip, true);
        if (source.loop) pending_.emplace_back(&source);  // still being synthesised
        return;
    }
    WarnUnknownClip(source.clip, source.gameObject()->Path());
}

void SdlAudio::Stop(AudioSource& source) {
    RemoveVoices(source, [](const Voice& v) { Mix_HaltChannel(v.handle); });
}

void SdlAudio::VolumeChanged(AudioSource& source) {
    const int volume = static_cast<int>(std::lround(std::clamp(source.volume(), 0.0f, 1.0f) * MIX_MAX_VOLUME));
    ForEachVoice(source, [volume](const Voice& v) {
        if (Mix_Playing(v.handle)) Mix_Volume(v.handle, volume);
    });
}

void SdlAudio::SourceDestroyed(AudioSource& source) {
    // A tune ends with its scene; a click or a jingle may ring out.
    const bool halt = source.loop && open_;
    RemoveVoices(source, [halt](const Voice& v) {
        if (halt) Mix_HaltChannel(v.handle);
    });
}

int SdlAudio::ChannelsPlaying(const AudioSource& source) const {
    int n = 0;
    ForEachVoice(source, [&n](const Voice& v) { n += Mix_Playing(v.handle) ? 1 : 0; });
    return n;
}
