/*
 * Checks sound synthesis from JSON definitions down to 16-bit samples. ParseSoundClips turns text
 * into a map of named SoundClip values, ClipLength gives a clip's seconds and Synthesize renders a
 * clip at a chosen sample rate. Rendered sound is judged by the loudest sample in a slice of time,
 * not by comparing waveforms, so a change of timbre can pass while a wrong level or a misplaced
 * note fails. Several clips are built by hand from positional SynthNote values, so reordering that
 * struct's fields changes what is rendered here. The shipped sounds file goes through the same
 * parse and render path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/audio/Synth.h"

namespace {

constexpr int kRate = 22050;

// Loudest absolute sample in [from, to). The end is clamped to the size, so the default means up
// to the end, and an empty range gives 0. Samples are widened to int first, because the negation
// of -32768 does not fit in 16 bits.
int Peak(const std::vector<std::int16_t>& s, std::size_t from = 0, std::size_t to = ~std::size_t{0}) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    return peak;
}

// Pitches are counted in semitones from A4 = 440 Hz: C4 is nine below, 440 * 2^(-9/12) = 261.63.
// C#4 and Db4 are two spellings of one pitch. The tolerance of 0.02 Hz covers the table's rounding
// to two decimals.
TEST(SynthNotes, NamesMapToEqualTemperedPitches) {
    const struct {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440.0f},   {"A5", 880.0f},   {"A3", 220.0f},  {"C4", 261.63f}, {"C#4", 277.18f},
                 {"Db4", 277.18f}, {"Bb3", 233.08f}, {"B3", 246.94f}, {"E2", 82.41f},  {"G#5", 830.61f}};
    for (const auto& c : cases) {
        float hz = 0;
        ASSERT_TRUE(NoteFrequency(c.name, hz)) << c.name;
        EXPECT_NEAR(hz, c.hz, 0.02f) << c.name;
    }
    // Rejected names include a missing octave, a letter past G, wrong order, trailing characters
    // and an octave number too big for a 32-bit int.
    for (const char* bad : {"", "A", "H4", "C#", "4C", "Cx4", "C4.5", "C99999999999"}) {
        float hz = 0;
        EXPECT_FALSE(NoteFrequency(bad, hz)) << bad;
    }
}

TEST(SynthParse, BadDefinitionsNameTheClipAndField) {
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {"[1]", "\"clips\""},
        {R"({"clips": {"tick": {"notes": [{"wave": "buzz"}]}}})", "clips.tick.notes[0].wave"},
        {R"({"clips": {"tick": {"notes": [{"freq": "high"}]}}})", "clips.tick.notes[0].freq"},
        {R"({"clips": {"tick": {"notes": [{"freq": 1e39}]}}})", "clips.tick.notes[0].freq"},  // beyond a float
        {R"({"clips": {"tick": {"volume": -1e39, "notes": [{}]}}})", "clips.tick.volume"},
        {R"({"clips": {"tune": {"tracks": [{"gate": 1e300, "notes": "C4"}]}}})", "clips.tune.tracks[0].gate"},
        {R"({"clips": {"tick": {}}})", "clips.tick: no notes"},
        {R"({"clips": {"tune": {"tempo": 0, "tracks": [{"notes": "C4"}]}}})", "clips.tune.tempo"},
        {R"({"clips": {"tune": {"tracks": [{"notes": "C4 Q9"}]}}})", "unknown note 'Q9'"},
        {R"({"clips": {"tune": {"tracks": [{"notes": "C4:x"}]}}})", "bad length in 'C4:x'"},
        {R"({"clips": {"tune": {"loop": 1, "notes": [{}]}}})", "clips.tune.loop"},
        {"{", "not valid JSON"},
        // Lengths nobody means, which would exhaust memory or keep the synthesiser busy for hours.
        {R"({"clips": {"hum": {"notes": [{"duration": 1e10}]}}})", "clips.hum: longer than 600 seconds"},
        {R"({"clips": {"hum": {"loop": true, "length": 2, "notes": [{"release": 1e9}]}}})", "clips.hum: longer than"},
        {R"({"clips": {"hum": {"length": 1e7, "notes": [{}]}}})", "clips.hum: longer than"},
        {R"({"clips": {"tune": {"tracks": [{"startBeat": 1e9, "notes": "C4"}]}}})", "clips.tune: longer than"},
        {R"({"clips": {"tune": {"tracks": [{"notes": "C4:1e12"}]}}})", "clips.tune: longer than"},
        // Misspelt fields would quietly keep their defaults.
        {R"({"clips": {"tick": {"notes": [{"freq": 880, "atack": 0.01}]}}})",
         "clips.tick.notes[0].atack: unknown field"},
        {R"({"clips": {"tick": {"volme": 1, "notes": [{}]}}})", "clips.tick.volme: unknown field"},
        {R"({"clips": {"tune": {"tracks": [{"notes": "C4", "gat": 1}]}}})", "clips.tune.tracks[0].gat: unknown field"},
        {R"({"clip": {}, "clips": {}})", "sounds.clip: unknown field"},
    };
    // Map and error start fresh for each case, so a message left by an earlier case cannot satisfy
    // a later one.
    for (const auto& c : cases) {
        std::map<std::string, SoundClip> clips;
        std::string error;
        EXPECT_FALSE(ParseSoundClips(c.json, clips, error)) << c.json;
        // Only a fragment has to appear, so the wording around the field's path is free to change.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << " -> " << error;
    }
}

TEST(SynthParse, TracksPlaceNotesOnTheBeat) {
    std::map<std::string, SoundClip> clips;
    std::string error;
    ASSERT_TRUE(ParseSoundClips(R"({"clips": {"t": {"tempo": 120, "beats": 8, "tracks": [
        {"gate": 0.5, "notes": "C4:2 R:1 E4+G4:1"}]}}})",
                                clips, error))
        << error;
    const SoundClip& t = clips.at("t");
    // C4, E4 and G4: the rest takes up time but adds no note, and the chord adds two.
    ASSERT_EQ(t.notes.size(), 3u);
    EXPECT_FLOAT_EQ(t.notes[0].start, 0.0f);
    EXPECT_FLOAT_EQ(t.notes[0].duration, 0.5f);  // two beats at 120 bpm, held half
    EXPECT_FLOAT_EQ(t.notes[1].start, 1.5f);     // after the rest
    EXPECT_FLOAT_EQ(t.notes[2].start, 1.5f);     // a chord sounds together
    EXPECT_FLOAT_EQ(ClipLength(t), 4.0f);        // 8 beats
}

TEST(Synthesize, OneShotFadesOutAndLoopsHaveNoSeam) {
    SoundClip shot;
    shot.notes.push_back(SynthNote{Wave::Square, 440, 0, 0, 0.1f, 0.8f, 0.001f, 0.1f, 1.0f, 0.05f});
    const auto s = Synthesize(shot, kRate);
    // 0.1 s held plus 0.05 s of release is 0.15 s, or 3307.5 samples, rounded up to 3308.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(std::ceil(0.15f * kRate)));
    EXPECT_GT(Peak(s), 10000);
    EXPECT_LT(Peak(s), 32767 * 0.95);
    EXPECT_LT(Peak(s, s.size() - 20), 300);  // no click at the end

    // A loop whose last note rings past the end: the tail continues at the start.
    SoundClip loop;
    loop.loop = true;
    loop.length = 1.0f;
    // Starts at 0.8 s, is held to 0.95 s and releases until 1.25 s, so 0.25 s runs past the 1 s
    // loop and lands on its beginning. The silent stretch checked below starts just where that
    // tail ends.
    loop.notes.push_back(SynthNote{Wave::Sine, 440, 0, 0.8f, 0.15f, 0.5f, 0.001f, 0.1f, 1.0f, 0.3f});
    const auto l = Synthesize(loop, kRate);
    ASSERT_EQ(l.size(), static_cast<std::size_t>(kRate));
    EXPECT_GT(Peak(l, 0, kRate / 20), 1000);          // the wrapped tail
    EXPECT_EQ(Peak(l, kRate / 4, kRate * 3 / 4), 0);  // silence before the note
}

TEST(Synthesize, NoteStartingBeforeTheClipIsCutAtTheStart) {
    // A negative start (a track's startBeat below 0) once wrote in front of the sample buffer.
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "one-shot");
        SoundClip c;
        c.loop = loop;
        c.length = loop ? 0.5f : 0.0f;
        // Of the 0.2 s held, 0.05 s falls before the clip, which leaves 0.15 s sounding from
        // sample 0. That is longer than the 0.05 s slice measured below.
        c.notes.push_back(SynthNote{Wave::Square, 440, 0, -0.05f, 0.2f, 0.8f, 0.001f, 0.1f, 1.0f, 0.05f});
        const auto s = Synthesize(c, kRate);
        ASSERT_FALSE(s.empty());
        EXPECT_GT(Peak(s, 0, kRate / 20), 10000);  // the part after the clip's start still sounds
    }
}

TEST(Synthesize, LoudMixesAreLimitedNotClipped) {
    SoundClip c;
    for (int i = 0; i < 6; ++i)
        c.notes.push_back(SynthNote{Wave::Saw, 220.0f * static_cast<float>(i + 1), 0, 0, 0.2f, 1.0f});
    const auto s = Synthesize(c, kRate);
    EXPECT_LE(Peak(s), static_cast<int>(32767 * 0.9f) + 1);
    EXPECT_GT(Peak(s), static_cast<int>(32767 * 0.85f));
}

TEST(ShippedSounds, EveryClipTheGameNamesIsDefinedAndAudible) {
    std::ifstream in(std::string(FIVEROOMS_TEST_ASSETS) + "/sounds.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    std::map<std::string, SoundClip> clips;
    std::string error;
    ASSERT_TRUE(ParseSoundClips(text.str(), clips, error)) << error;
    const struct {
        const char* name;
        bool loop;
        float maxSeconds;
    } expected[] = {{"button", false, 0.3f},       {"pickup", false, 1.0f},        {"success", false, 3.0f},
                    {"union_decide", false, 1.0f}, {"union_success", false, 3.0f}, {"hint_reveal", false, 3.0f},
                    {"door", false, 2.0f},         {"dial", false, 0.2f},          {"bgm_title", true, 60.0f},
                    {"bgm_game", true, 60.0f},     {"bgm_result", true, 60.0f}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        // Checked before at(), which would throw on a missing name. A failure here ends the whole
        // test, so the clips after it in the table go unchecked.
        ASSERT_TRUE(clips.count(e.name));
        const SoundClip& c = clips.at(e.name);
        EXPECT_EQ(c.loop, e.loop);
        EXPECT_LE(ClipLength(c), e.maxSeconds);
        const auto s = Synthesize(c, 8000);  // a low rate keeps the test quick
        EXPECT_GT(Peak(s), 2000);
    }
}

}  // namespace

// Renders the same clip twice with the same flag object, so the empty result of the second call
// can only come from the flag being set. Synthesize takes the flag by pointer, and cancelling
// yields no samples at all instead of a partial clip.
TEST(Synthesize, StopsWhenCancelled) {
    std::map<std::string, SoundClip> clips;
    std::string error;
    ASSERT_TRUE(ParseSoundClips(
        R"({"clips": {"t": {"loop": true, "tempo": 120, "beats": 8,
                             "tracks": [{"wave": "sine", "notes": "C4:2 E4:2 G4:4"}]}}})",
        clips, error))
        << error;
    std::atomic<bool> cancel{false};
    EXPECT_FALSE(Synthesize(clips.at("t"), 8000, &cancel).empty());
    cancel = true;
    EXPECT_TRUE(Synthesize(clips.at("t"), 8000, &cancel).empty());
}
