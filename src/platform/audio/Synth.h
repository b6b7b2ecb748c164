#pragma once
// Sound clips described in data (assets/sounds.json) and synthesised at load: tones, chords,
// slides and noise bursts with simple envelopes, and looping tunes written as note lists.
// Pure computation: a description in, 16-bit mono samples out.
//
// {"clips": {
//    "button": {"volume": 0.5, "notes": [{"wave": "sine", "freq": 1200, "slideTo": 900,
//               "start": 0, "duration": 0.04, "attack": 0.002, "release": 0.05}]},
//    "bgm_title": {"loop": true, "tempo": 80, "beats": 32,
//                  "tracks": [{"wave": "triangle", "volume": 0.2, "notes": "C5:1 E5:1 G5:2 R:1 C4+E4+G4:4"}]}
// }}
// Waves: sine, triangle, square, saw, noise. A track's notes are NAME[:beats] separated by
// spaces; NAME is a pitch (C4, F#5, Bb3), a chord of pitches joined by "+", or R for a rest.
// Looping clips wrap the tails of their last notes onto the start, so the loop has no seam.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct SynthNote {
    Wave wave = Wave::Sine;
    float freq = 440;       // Hz at the start
    float slideTo = 0;      // Hz at the end of the note; 0 keeps the pitch
    float start = 0;        // seconds from the clip's start
    float duration = 0.1f;  // seconds held before the release
    float volume = 0.5f;    // peak amplitude 0..1
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;  // seconds, level 0..1
    float vibrato = 0;                                                    // depth in semitones, at 5.5 Hz
    float lowpass = 0;  // cut-off in Hz for noise and bright waves; 0 = none
};

struct SoundClip {
    std::vector<SynthNote> notes;
    float volume = 1;
    bool loop = false;
    float length = 0;  // seconds; 0 = until the last note has faded
};

// Parses the sound definitions; false with the clip and field at fault.
bool ParseSoundClips(const std::string& jsonText, std::map<std::string, SoundClip>& out, std::string& error);
// The definitions of a sounds file, read and parsed once for all who ask (the scene loader
// checks clip names against them, the sound backends play them) and again only when the file
// changes; any thread. Null when the file cannot be read; with an error (and no clips) when
// it cannot be parsed.
struct SoundDefinitions {
    std::map<std::string, SoundClip> clips;
    std::string error;
};
std::shared_ptr<const SoundDefinitions> ReadSoundDefinitions(const std::string& file);
// MIDI-style pitch of a note name ("A4" = 440 Hz); false for a malformed name.
bool NoteFrequency(const std::string& name, float& hz);
// The clip's samples at the given rate, mono, peak-limited below full scale. When cancel is
// given and becomes true, gives up between notes and returns no samples (a worker that is told
// to stop need not finish a long tune first).
std::vector<std::int16_t> Synthesize(const SoundClip& clip, int sampleRate, const std::atomic<bool>* cancel = nullptr);
// Length in seconds of what Synthesize returns.
float ClipLength(const SoundClip& clip);
