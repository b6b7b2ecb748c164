#include "platform/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"

namespace {
constexpr int kRate = 22050;
}  // namespace

SdlAudio::~SdlAudio() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the callback to return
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

void SdlAudio::Callback(void* self, unsigned char* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                             bytes / static_cast<int>(sizeof(std::int16_t)));
}

bool SdlAudio::OpenDevice() {
    if (device_ != 0) return true;
    if (!open_) return false;
    // Opened at the first sound, not at start-up: a start that plays nothing yet neither waits
    // for the device nor, when it quits, for the device to play out its buffers.
    // Mono at 22 kHz exactly (SDL converts for the hardware): soft synthesised tones need no
    // more, the tunes stay small, and clips can be made before the device is open.
    // 512 frames (23 ms): a tap is heard at once, and closing, which lets the device play out
    // about three buffers, is quick.
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (device_ == 0) {
        Log::Info(std::string("Sound : no sound device (") + SDL_GetError() + "); playing silently");
        open_ = false;
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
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
    chunks_[name] = std::make_shared<const Pcm>(std::move(mono));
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

void SdlAudio::Start(AudioSource& source, const Chunk& chunk) {
    if (!OpenDevice()) return;
    // A looping source plays once at a time; effects may overlap (quick taps).
    if (source.loop) Stop(source);
    const int ch = mixer_.Play(chunk, source.loop, source.volume());
    if (ch < 0) return;  // every channel busy: the tap goes unheard
    AddVoice(source, ch, source.loop);
    source.backendHandle = ch;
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
    RemoveVoices(source, [this](const Voice& v) { mixer_.Halt(v.handle); });
}

void SdlAudio::VolumeChanged(AudioSource& source) {
    // A voice that has finished is skipped: its channel may be another source's by now.
    ForEachVoice(source, [this, &source](const Voice& v) {
        if (mixer_.Playing(v.handle)) mixer_.SetVolume(v.handle, source.volume());
    });
}

void SdlAudio::SourceDestroyed(AudioSource& source) {
    // A tune ends with its scene; a click or a jingle may ring out.
    const bool halt = source.loop && open_;
    RemoveVoices(source, [this, halt](const Voice& v) {
        if (halt) mixer_.Halt(v.handle);
    });
    if (halt) ReleaseTune(source.clip);
}

void SdlAudio::ReleaseTune(const std::string& name) {
    // A tune's samples are the largest by far (a megabyte); the next scene that plays it has it
    // made again, as the first one did. Effects stay: one asked for before it is ready is skipped.
    const SoundClip* clip = FindClip(name);
    auto it = chunks_.find(name);
    if (!clip || !clip->loop || it == chunks_.end()) return;  // still being made: it is kept
    if (AnyVoice([&](const Voice& v) { return v.owner->clip == name && mixer_.Playing(v.handle); })) return;
    chunks_.erase(it);
    requested_.erase(name);
}

int SdlAudio::ChannelsPlaying(const AudioSource& source) const {
    int n = 0;
    ForEachVoice(source, [this, &n](const Voice& v) { n += mixer_.Playing(v.handle) ? 1 : 0; });
    return n;
}
