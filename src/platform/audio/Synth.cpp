/*
 * Turns JSON descriptions of sounds into mono 16-bit samples. ParseSoundClips flattens single
 * notes and beat-based tracks into one list of notes timed in seconds, so Synthesize has just one
 * kind of note to render. Synthesize adds the notes into a float buffer and converts it once the
 * peak is known. ReadSoundDefinitions puts a cache, shared between threads under one lock, in
 * front of the parser; parsing and rendering keep no state between calls. A parse stops at the
 * first fault and leaves a message in error.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using Json = nlohmann::json;
constexpr double kTwoPi = 6.283185307179586;
// Far beyond any tune; a slip such as "duration": 1e10 would otherwise fill memory or keep the
// synthesiser busy for hours.
constexpr float kMaxClipSeconds = 600;

// A number a float can hold: converting 1e39 to float is undefined.
bool IsFloat(const Json& v) { return v.is_number() && std::fabs(v.get<double>()) <= FLT_MAX; }

// The match is exact and case-sensitive; without one, w keeps its value.
bool ParseWave(const std::string& s, Wave& w) {
    static const std::pair<const char*, Wave> names[] = {{"sine", Wave::Sine},
                                                         {"triangle", Wave::Triangle},
                                                         {"square", Wave::Square},
                                                         {"saw", Wave::Saw},
                                                         {"noise", Wave::Noise}};
    for (const auto& [n, v] : names)
        if (s == n) return w = v, true;
    return false;
}

// A field name outside `known` is a typo ("atack") that would otherwise go unnoticed.
bool OnlyKnownFields(const Json& j, std::initializer_list<const char*> known, const std::string& where,
                     std::string& error) {
    for (const auto& item : j.items()) {
        const std::string& key = item.key();  // a plain name: clang 14 cannot capture a binding
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return key == k; })) {
            std::string list;
            for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + k;
            error = where + "." + key + ": unknown field (expected one of " + list + ")";
            return false;
        }
    }
    return true;
}

// Bare literals, so that a list of known fields can take them in and add its own. A new voice
// field must be named here and read in ReadVoice, or it is refused or silently ignored.
#define FR_VOICE_FIELDS                                                                                          \
    "wave", "volume", "attack", "decay", "sustain", "release", "vibrato", "lowpass", "freq", "slideTo", "start", \
        "duration"

// Reads the envelope and tone fields shared by single notes and tracks.
bool ReadVoice(const Json& j, SynthNote& n, const std::string& where, std::string& error) {
    // A missing field leaves the value as the caller set it, which is how the defaults of
    // SynthNote and of a track survive.
    auto num = [&](const char* key, float& out) {
        if (!j.contains(key)) return true;
        if (!IsFloat(j[key])) {
            error = where + "." + key + ": expected a number";
            return false;
        }
        out = j[key].get<float>();
        return true;
    };
    if (j.contains("wave")) {
        if (!j["wave"].is_string() || !ParseWave(j["wave"].get<std::string>(), n.wave)) {
            error = where + ".wave: expected one of sine, triangle, square, saw, noise";
            return false;
        }
    }
    return num("volume", n.volume) && num("attack", n.attack) && num("decay", n.decay) && num("sustain", n.sustain) &&
           num("release", n.release) && num("vibrato", n.vibrato) && num("lowpass", n.lowpass) && num("freq", n.freq) &&
           num("slideTo", n.slideTo) && num("start", n.start) && num("duration", n.duration);
}

// Walks the notes text with a cursor counted in beats and appends to clip.notes, after what is
// already there. On failure the notes added so far stay in the clip, so the caller must drop it.
bool ParseTrack(const Json& t, float secondsPerBeat, SoundClip& clip, const std::string& where, std::string& error) {
    if (!t.is_object()) return error = where + ": expected an object", false;
    if (!OnlyKnownFields(t, {FR_VOICE_FIELDS, "gate", "startBeat", "notes"}, where, error)) return false;
    SynthNote voice;
    // Set before ReadVoice, so that the track's own fields override them.
    voice.volume = 0.25f;
    voice.release = 0.15f;
    if (!ReadVoice(t, voice, where, error)) return false;
    float gate = 0.85f;  // fraction of a note's beats it is held
    if (t.contains("gate")) {
        if (!IsFloat(t["gate"])) return error = where + ".gate: expected a number", false;
        gate = t["gate"].get<float>();
    }
    float beat = 0;
    if (t.contains("startBeat")) {
        if (!IsFloat(t["startBeat"])) return error = where + ".startBeat: expected a number", false;
        beat = t["startBeat"].get<float>();
    }
    if (!t.contains("notes") || !t["notes"].is_string())
        return error = where + ".notes: expected a text of notes", false;
    std::istringstream in(t["notes"].get<std::string>());
    std::string token;
    while (in >> token) {
        std::string name = token;
        float beats = 1;
        if (const auto colon = token.find(':'); colon != std::string::npos) {
            name = token.substr(0, colon);
            try {
                std::size_t used = 0;
                beats = std::stof(token.substr(colon + 1), &used);
                // Catches trailing characters: for "C4:1x" stof uses 1 of 2 characters. The throw
                // lands in the handler below, together with stof's own errors.
                if (used != token.size() - colon - 1 || beats <= 0) throw std::invalid_argument("beats");
            } catch (const std::exception&) {
                error = where + ".notes: bad length in '" + token + "'";
                return false;
            }
        }
        // A rest adds no note and only moves the cursor.
        if (name != "R" && name != "r") {
            std::size_t from = 0;
            // "C4+E4" gives C4 from 0 and E4 from 3, then from is 6 and the loop ends. The <= lets
            // "C4+" reach an empty last name, which NoteFrequency refuses.
            while (from <= name.size()) {
                const std::size_t plus = std::min(name.find('+', from), name.size());
                float hz = 0;
                if (!NoteFrequency(name.substr(from, plus - from), hz)) {
                    error = where + ".notes: unknown note '" + token + "'";
                    return false;
                }
                // Tone, envelope and volume come from the track; pitch and times are the note's
                // own. The notes of a chord share one start, as the cursor moves only after the
                // last of them.
                SynthNote n = voice;
                n.freq = hz;
                n.slideTo = 0;
                n.start = beat * secondsPerBeat;
                // At tempo 80 a beat is 0.75 s, so a one-beat note with gate 0.85 is held 0.6375
                // s, and its release fills the gap before the next.
                n.duration = std::max(0.01f, beats * gate * secondsPerBeat);
                clip.notes.push_back(n);
                from = plus + 1;
            }
        }
        beat += beats;
    }
    return true;
}

float Envelope(const SynthNote& n, float t) {
    if (t < 0) return 0;
    float level;
    if (t < n.attack) {
        level = t / std::max(n.attack, 1e-4f);
    } else {
        const float d = t - n.attack;
        // Exponential fall from 1 to the sustain level.
        level = n.sustain + (1 - n.sustain) * std::exp(-d / std::max(n.decay, 1e-4f) * 3.0f);
    }
    if (t > n.duration) {
        const float r = (t - n.duration) / std::max(n.release, 1e-4f);
        if (r >= 1) return 0;
        // Fades linearly from the level reached at note-off.
        return Envelope(n, n.duration) * (1 - r);
    }
    return level;
}

}  // namespace

// Reads a letter, an optional # or b, and an octave that may be negative; hz is set only on
// success. "Bb3" gives semi 10 and midi 58, about 233 Hz.
bool NoteFrequency(const std::string& name, float& hz) {
    if (name.size() < 2) return false;
    // Semitones above C, since octaves change at C and not at A. An accidental may cross that
    // border: Cb4 has semi -1 and lands on B3.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return false;
    int semi = semis[letter - 'A'];
    std::size_t i = 1;
    // Only a lower-case b is a flat, and only in second place, so "bb3" reads as B flat 3.
    if (name[i] == '#')
        ++semi, ++i;
    else if (name[i] == 'b')
        --semi, ++i;
    if (i >= name.size()) return false;
    int octave = 0;
    bool negative = false;
    if (name[i] == '-') negative = true, ++i;
    if (i >= name.size()) return false;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
        octave = octave * 10 + (name[i] - '0');
        if (octave > 99) return false;  // no pitch up there; a long run of digits would overflow
    }
    if (negative) octave = -octave;
    const int midi = 12 * (octave + 1) + semi;
    hz = 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
    return true;
}

// Clips are stored one by one, so after a failure out still holds those read before the faulty
// one.
bool ParseSoundClips(const std::string& text, std::map<std::string, SoundClip>& out, std::string& error) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return false;
    }
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_object()) {
        error = "expected an object with \"clips\"";
        return false;
    }
    if (!OnlyKnownFields(root, {"note", "clips"}, "sounds", error)) return false;
    for (const auto& item : root["clips"].items()) {
        // Plain names: the lambdas below capture them, which clang 14 cannot do with bindings.
        const std::string& name = item.key();
        const Json& j = item.value();
        const std::string where = "clips." + name;
        if (!j.is_object()) return error = where + ": expected an object", false;
        if (!OnlyKnownFields(j, {"volume", "length", "loop", "notes", "tempo", "beats", "tracks"}, where, error))
            return false;
        SoundClip clip;
        auto num = [&](const char* key, float& v) {
            if (!j.contains(key)) return true;
            if (!IsFloat(j[key])) return error = where + "." + key + ": expected a number", false;
            v = j[key].get<float>();
            return true;
        };
        if (!num("volume", clip.volume) || !num("length", clip.length)) return false;
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) return error = where + ".loop: expected true or false", false;
            clip.loop = j["loop"].get<bool>();
        }
        if (j.contains("notes")) {
            if (!j["notes"].is_array()) return error = where + ".notes: expected a list", false;
            for (std::size_t i = 0; i < j["notes"].size(); ++i) {
                SynthNote n;
                const std::string w = where + ".notes[" + std::to_string(i) + "]";
                if (!j["notes"][i].is_object()) return error = w + ": expected an object", false;
                if (!OnlyKnownFields(j["notes"][i], {FR_VOICE_FIELDS}, w, error)) return false;
                if (!ReadVoice(j["notes"][i], n, w, error)) return false;
                clip.notes.push_back(n);
            }
        }
        if (j.contains("tracks")) {
            float tempo = 90, beats = 0;
            if (!num("tempo", tempo) || !num("beats", beats)) return false;
            if (tempo <= 0) return error = where + ".tempo: expected beats per minute above 0", false;
            const float spb = 60.0f / tempo;
            // An explicit length wins over beats. 32 beats at tempo 80 make 24 s; in a looping
            // clip, whatever sounds beyond that wraps to the start.
            if (beats > 0 && clip.length <= 0) clip.length = beats * spb;
            if (!j["tracks"].is_array()) return error = where + ".tracks: expected a list", false;
            for (std::size_t i = 0; i < j["tracks"].size(); ++i)
                if (!ParseTrack(j["tracks"][i], spb, clip, where + ".tracks[" + std::to_string(i) + "]", error))
                    return false;
        }
        if (clip.notes.empty()) return error = where + ": no notes", false;
        // Negated so that NaN counts as too long: a tempo of 1e-38 makes a beat infinitely long,
        // and beat 0 times infinity is NaN.
        bool tooLong = !(clip.length <= kMaxClipSeconds);
        // Absolute values, so that a large negative start cannot cancel out a huge duration, which
        // alone sets how many samples are computed.
        for (const SynthNote& n : clip.notes)
            if (!(std::fabs(n.start) + std::fabs(n.duration) + std::fabs(n.release) <= kMaxClipSeconds)) tooLong = true;
        if (tooLong) return error = where + ": longer than 600 seconds", false;
        out[name] = std::move(clip);
    }
    return true;
}

#undef FR_VOICE_FIELDS

// Without a set length the clip ends with its last release: start 0, duration 0.04 and release
// 0.05 give 0.09 s.
float ClipLength(const SoundClip& clip) {
    if (clip.length > 0) return clip.length;
    float end = 0;
    for (const SynthNote& n : clip.notes) end = std::max(end, n.start + n.duration + n.release);
    return end;
}

std::vector<std::int16_t> Synthesize(const SoundClip& clip, int rate, const std::atomic<bool>* cancel) {
    const float length = ClipLength(clip);
    // At least one sample, so that the wrap below never divides by zero and an empty result can
    // only mean a cancelled run.
    const auto total = static_cast<std::size_t>(std::max(1.0f, std::ceil(length * static_cast<float>(rate))));
    std::vector<float> mix(total, 0.0f);
    std::uint32_t noise = 0x12345678u;  // fixed seed: the same clip every run
    for (const SynthNote& n : clip.notes) {
        if (cancel && cancel->load(std::memory_order_relaxed)) return {};
        const auto first = static_cast<long long>(std::lround(n.start * static_cast<float>(rate)));
        const auto count = static_cast<long long>(std::ceil((n.duration + n.release) * static_cast<float>(rate)));
        // Phase is accumulated rather than computed from t, so that a slide or vibrato bends the
        // wave without jumps.
        double phase = 0;
        float lp = 0;
        // Weight of a one-pole low-pass filter: 1000 Hz at rate 44100 gives about 0.13, and 1 lets
        // the wave through unchanged.
        const float alpha =
            n.lowpass > 0 ? 1.0f - std::exp(-static_cast<float>(kTwoPi) * n.lowpass / static_cast<float>(rate)) : 1.0f;
        for (long long i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rate);
            float f = n.freq;
            // Slides by equal ratios, as the ear hears pitch: from 1200 to 900 Hz the midpoint is
            // about 1039 Hz. The release stays at the final pitch.
            if (n.slideTo > 0)
                f = n.freq * std::pow(n.slideTo / n.freq, std::min(1.0f, t / std::max(n.duration, 1e-4f)));
            if (n.vibrato > 0) f *= std::pow(2.0f, n.vibrato / 12.0f * std::sin(static_cast<float>(kTwoPi) * 5.5f * t));
            phase += static_cast<double>(f) / rate;
            phase -= std::floor(phase);
            const auto p = static_cast<float>(phase);
            float s = 0;
            switch (n.wave) {
                case Wave::Sine:
                    s = std::sin(static_cast<float>(kTwoPi) * p);
                    break;
                case Wave::Triangle:
                    s = 4.0f * std::abs(p - 0.5f) - 1.0f;
                    break;
                case Wave::Square:
                    s = p < 0.5f ? 0.6f : -0.6f;
                    break;
                case Wave::Saw:
                    s = (2.0f * p - 1.0f) * 0.7f;
                    break;
                case Wave::Noise:
                    noise = noise * 1664525u + 1013904223u;
                    // The top 24 bits fit a float exactly and give a value from -1 up to, but not
                    // including, 1.
                    s = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
                    break;
            }
            // Filtered before the envelope, so that the filter's own tail cannot outlast the
            // release.
            lp += alpha * (s - lp);
            s = lp * Envelope(n, t) * n.volume;
            // Checked only after the phase and filter have moved on, so a note that began before
            // the clip enters it in mid-course.
            long long at = first + i;
            if (at < 0) continue;  // a note starting before the clip is heard from the clip's start
            if (at >= static_cast<long long>(total)) {
                if (!clip.loop) break;
                at %= static_cast<long long>(total);  // the tail sounds over the loop's start
            }
            mix[static_cast<std::size_t>(at)] += s;
        }
    }
    float peak = 0;
    for (float& s : mix) {
        s *= clip.volume;
        peak = std::max(peak, std::abs(s));
    }
    // Only ever lowers the level: a peak of 1.8 halves the whole clip, while a quiet clip keeps
    // its volume.
    const float gain = peak > 0.9f ? 0.9f / peak : 1.0f;
    std::vector<std::int16_t> out(total);
    // A few milliseconds of fade at the edges of one-shot clips avoid clicks.
    const std::size_t fade = clip.loop ? 0 : std::min<std::size_t>(total / 4, static_cast<std::size_t>(rate / 500));
    for (std::size_t i = 0; i < total; ++i) {
        float s = mix[i] * gain;
        // At rate 44100 the fade takes 88 samples, from 88/88 down to 1/88 on the last one; a fade
        // of 0 skips the division.
        if (fade && i + fade >= total) s *= static_cast<float>(total - i) / static_cast<float>(fade);
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

std::shared_ptr<const SoundDefinitions> ReadSoundDefinitions(const std::string& file) {
    struct Entry {
        std::filesystem::file_time_type stamp;
        std::uintmax_t size = 0;
        std::shared_ptr<const SoundDefinitions> definitions;
    };
    static std::mutex lock;
    static std::map<std::string, Entry> cache;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    // Taken before the file is read: if it changes in between, the older stamp is stored and the
    // next call reads again.
    const auto stamp = std::filesystem::last_write_time(file, ec);
    const auto size = std::filesystem::file_size(file, ec);
    // Held while reading and parsing too, so that threads asking together wait for one result
    // instead of each parsing the file.
    const std::lock_guard<std::mutex> hold(lock);
    Entry& entry = cache[file];
    if (entry.definitions && entry.stamp == stamp && entry.size == size) return entry.definitions;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    // A new object each time: those still holding the previous definitions keep them unchanged.
    auto read = std::make_shared<SoundDefinitions>();
    if (!ParseSoundClips(text.str(), read->clips, read->error)) {
        read->clips.clear();
        if (read->error.empty()) read->error = "the definitions cannot be read";
    }
    // A failed parse is stored as well, so a broken file is not parsed again until its stamp or
    // size changes.
    entry = {stamp, size, std::move(read)};
    return entry.definitions;
}
