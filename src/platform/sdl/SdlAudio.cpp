#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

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
    std::ifstream in(soundsFile, std::ios::binary);
    if (!in) {
        Log::Error("SdlAudio : cannot read " + soundsFile + "; every sound is silent");
    } else {
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!ParseSoundClips(text.str(), clips_, error)) {
            Log::Error("SdlAudio : " + soundsFile + ": " + error + "; every sound is silent");
            clips_.clear();
        }
    }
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
    owners_.assign(kMixChannels, nullptr);
    open_ = true;

    // Effects are synthesised off the main thread right away, the short ones first, so that a
    // tap finds its sound; a tune costs far more and waits until a scene plays it.
    std::vector<std::pair<std::string, SoundClip>> effects;
    for (const auto& [name, clip] : clips_)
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
        // clips_ is not changed after Open, so reading it here needs no lock.
        auto pcm = Synthesize(clips_.at(name), rate_, &stop_);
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

bool SdlAudio::KnowsClip(const std::string& name) const { return clips_.empty() || clips_.count(name) > 0; }

void SdlAudio::Start(AudioSource& source, Chunk& chunk) {
    // A looping source plays once at a time; effects may overlap (quick taps).
    if (source.loop) Stop(source);
    const int ch = Mix_PlayChannel(-1, chunk.chunk, source.loop ? -1 : 0);
    if (ch < 0 || ch >= static_cast<int>(owners_.size())) return;
    owners_[static_cast<std::size_t>(ch)] = &source;
    source.backendHandle = ch;
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(source.volume(), 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudio::Play(AudioSource& source) {
    if (!open_) return;
    auto it = chunks_.find(source.clip);
    if (it != chunks_.end() && it->second.chunk) return Start(source, it->second);
    if (clips_.count(source.clip)) {
        Request(source.clip, true);
        if (source.loop) pending_.emplace_back(&source);  // still being synthesised
        return;
    }
    if (std::find(warned_.begin(), warned_.end(), source.clip) == warned_.end()) {
        warned_.push_back(source.clip);
        Log::Error("SdlAudio : no sound named '" + source.clip + "' in sounds.json (" + source.gameObject()->Path() +
                   ")");
    }
}

void SdlAudio::Stop(AudioSource& source) {
    for (std::size_t ch = 0; ch < owners_.size(); ++ch)
        if (owners_[ch] == &source) {
            Mix_HaltChannel(static_cast<int>(ch));
            owners_[ch] = nullptr;
        }
}

void SdlAudio::VolumeChanged(AudioSource& source) {
    const int v = static_cast<int>(std::lround(std::clamp(source.volume(), 0.0f, 1.0f) * MIX_MAX_VOLUME));
    for (std::size_t ch = 0; ch < owners_.size(); ++ch)
        if (owners_[ch] == &source && Mix_Playing(static_cast<int>(ch))) Mix_Volume(static_cast<int>(ch), v);
}

void SdlAudio::SourceDestroyed(AudioSource& source) {
    for (std::size_t ch = 0; ch < owners_.size(); ++ch) {
        if (owners_[ch] != &source) continue;
        // A tune ends with its scene; a click or a jingle may ring out.
        if (source.loop && open_) Mix_HaltChannel(static_cast<int>(ch));
        owners_[ch] = nullptr;
    }
}

int SdlAudio::ChannelsPlaying(const AudioSource& source) const {
    int n = 0;
    for (std::size_t ch = 0; ch < owners_.size(); ++ch)
        if (owners_[ch] == &source && Mix_Playing(static_cast<int>(ch))) ++n;
    return n;
}
