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
}  // namespace

SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Open(const std::string& soundsFile) {
    LoadClips(soundsFile);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Sound : no sound device (") + SDL_GetError() + "); playing silently");
        return;
    }
    // Mono at 22 kHz: soft synthesised tones need no more, and the tunes stay small in memory.
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Info(std::string("Sound : no sound device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    channels_ = std::max(1, channels_);
    Mix_AllocateChannels(kMixChannels);
    open_ = true;

    // Effects are synthesised off the main thread right away, the short ones first, so that a
    // tap finds its sound; a tune costs far more and waits until a scene plays it.
    std::vector<std::pair<std::string, SoundClip>> effects;
    for (const auto& [name, clip] : clips())
        if (!clip.loop) effects.emplace_back(name, clip);
    std::stable_sort(effects.begin(), effects.end(),
                     [](const auto& a, const auto& b) { return ClipLength(a.second) < ClipLength(b.second); });
    for (const auto& e : effects) Request(e.first, false);
    worker_ = std::thread([this] { Work(); });
}

void SdlAudio::Request(const std::string& name, bool urgent) {
    if (!requested_.insert(name).second) return;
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
        auto pcm = Synthesize(clips().at(name), rate_, &stop_);
        std::lock_guard lock(mutex_);
        if (stop_) return;
        ready_.emplace_back(name, std::move(pcm));
    }
}

void SdlAudio::MakeChunk(const std::string& name, const std::vector<short>& mono) {
    Chunk& c = chunks_[name];
    c.pcm.resize(mono.size() * static_cast<std::size_t>(channels_) * sizeof(short));
    auto* out = reinterpret_cast<short*>(c.pcm.data());
    for (std::size_t i = 0; i < mono.size(); ++i)
        for (int ch = 0; ch < channels_; ++ch)
            out[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(ch)] = mono[i];
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
}

void SdlAudio::Pump() {
    if (!open_) return;
    std::vector<std::pair<std::string, std::vector<short>>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(ready_);
    }
    if (ready.empty()) return;
    for (const auto& [name, pcm] : ready) MakeChunk(name, pcm);
    std::vector<Ref<AudioSource>> waiting;
    waiting.swap(pending_);
    for (const Ref<AudioSource>& ref : waiting) {
        AudioSource* s = ref.get();
        if (!s || !s->isPlaying()) continue;
        auto it = chunks_.find(s->clip);
        if (it != chunks_.end() && it->second.chunk)
            Start(*s, it->second);
        else
            pending_.push_back(ref);
    }
}

void SdlAudio::Start(AudioSource& source, Chunk& chunk) {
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
    if (it != chunks_.end() && it->second.chunk) return Start(source, it->second);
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
