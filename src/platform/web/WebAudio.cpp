#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"
#include "platform/objects/GameObject.h"

namespace {
constexpr int kRate = 22050;  // as the window build mixes: soft synthesised tones need no more
}

// clang-format off
EM_JS(int, fr_audio_open, (), {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return 0;
    try {
        const ctx = new AC();
        Module.frAudio = { ctx: ctx, buffers: [null], voices: new Map(), next: 1, paused: false, unlocked: false };
        return 1;
    } catch (e) {
        return 0;
    }
});
EM_JS(void, fr_audio_unlock, (), {
    const a = Module.frAudio;
    if (!a || a.unlocked) return;
    a.unlocked = true;
    if (!a.paused && a.ctx.state !== "running") a.ctx.resume();
});
EM_JS(int, fr_audio_running, (), {
    const a = Module.frAudio;
    return a && a.unlocked ? 1 : 0;
});
EM_JS(void, fr_audio_pause, (int paused), {
    const a = Module.frAudio;
    if (!a) return;
    a.paused = !!paused;
    if (paused) a.ctx.suspend();
    else if (a.unlocked) a.ctx.resume();
});
EM_JS(int, fr_audio_buffer, (const short* pcm, int frames, int rate), {
    const a = Module.frAudio;
    const b = a.ctx.createBuffer(1, Math.max(1, frames), rate);
    const data = b.getChannelData(0);
    const src = HEAP16.subarray(pcm >> 1, (pcm >> 1) + frames);
    for (let i = 0; i < frames; i++) data[i] = src[i] / 32768;
    a.buffers.push(b);
    return a.buffers.length - 1;
});
EM_JS(int, fr_audio_play, (int buffer, int loop, double volume), {
    const a = Module.frAudio;
    const node = a.ctx.createBufferSource();
    node.buffer = a.buffers[buffer];
    node.loop = !!loop;
    const gain = a.ctx.createGain();
    gain.gain.value = volume;
    node.connect(gain).connect(a.ctx.destination);
    const id = a.next++;
    const voice = { node: node, gain: gain, ended: false };
    node.onended = function () { voice.ended = true; a.voices.delete(id); };
    a.voices.set(id, voice);
    node.start();
    return id;
});
EM_JS(void, fr_audio_stop, (int id), {
    const a = Module.frAudio;
    const v = a && a.voices.get(id);
    if (!v) return;
    try { v.node.stop(); } catch (e) {}
    a.voices.delete(id);
});
EM_JS(void, fr_audio_volume, (int id, double volume), {
    const a = Module.frAudio;
    const v = a && a.voices.get(id);
    if (v) v.gain.gain.value = volume;
});
// clang-format on

void WebAudio::Open(const std::string& soundsFile) {
    LoadClips(soundsFile);
    available_ = fr_audio_open() != 0;
    if (!available_) Log::Info("Sound : this browser offers no Web Audio; playing silently");
}

void WebAudio::FrameShown() {
    if (shown_) return;
    shown_ = true;
    std::vector<Ref<AudioSource>> waiting;
    waiting.swap(waiting_);
    for (const Ref<AudioSource>& ref : waiting)
        if (AudioSource* s = ref.get(); s && s->isPlaying()) Play(*s);
}

void WebAudio::Unlock() {
    if (available_) fr_audio_unlock();
}

void WebAudio::SetPaused(bool paused) {
    if (available_) fr_audio_pause(paused);
}

int WebAudio::Buffer(const std::string& name) {
    auto it = buffers_.find(name);
    if (it != buffers_.end()) return it->second;
    const SoundClip* clip = FindClip(name);
    if (!clip) return 0;
    const std::vector<short> pcm = Synthesize(*clip, kRate);
    const int id = fr_audio_buffer(pcm.data(), static_cast<int>(pcm.size()), kRate);
    buffers_[name] = id;
    return id;
}

void WebAudio::Play(AudioSource& source) {
    if (!available_) return;
    if (!FindClip(source.clip)) {
        if (!clips().empty()) WarnUnknownClip(source.clip, source.gameObject()->Path());
        return;
    }
    // Before the first tap the context cannot sound: an effect then is skipped, a tune waits
    // in the suspended context and starts with it.
    if (!source.loop && !fr_audio_running()) return;
    if (!shown_ && !buffers_.count(source.clip)) {
        // Making a tune takes long on the page's only thread: not before the first frame.
        if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.emplace_back(&source);
        return;
    }
    const int buffer = Buffer(source.clip);
    if (!buffer) return;
    // A looping source plays once at a time; effects may overlap (quick taps).
    if (source.loop) Stop(source);
    const int id = fr_audio_play(buffer, source.loop, std::clamp(source.volume(), 0.0f, 1.0f));
    // Ended effects are forgotten by the page; here the effects are dropped now and then
    // (they ring out on their own), never a tune that must be stopped later.
    if (voiceCount() > 64) ForgetVoicesIf([](const Voice& v) { return !v.loop; });
    AddVoice(source, id, source.loop);
}

void WebAudio::Stop(AudioSource& source) {
    RemoveVoices(source, [](const Voice& v) { fr_audio_stop(v.handle); });
}

void WebAudio::VolumeChanged(AudioSource& source) {
    const double volume = std::clamp(source.volume(), 0.0f, 1.0f);
    ForEachVoice(source, [volume](const Voice& v) { fr_audio_volume(v.handle, volume); });
}

void WebAudio::SourceDestroyed(AudioSource& source) {
    // A tune ends with its scene; a click or a jingle may ring out.
    RemoveVoices(source, [](const Voice& v) {
        if (v.loop) fr_audio_stop(v.handle);
    });
}
