// The window build's mixer: what the sound device hears for the channels playing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/audio/Mixer.h"

namespace {

using Samples = std::vector<std::int16_t>;

// Plays short hand-made clips through the mixer and compares the 16-bit output sample by sample.
// Play hands back a channel number, or -1 if it takes no clip, and the other calls address the
// channel by that number. Mixing a block moves the playing channels forward, so the order and size
// of the blocks are part of what is tested.
std::shared_ptr<const Pcm> ClipOf(Samples s) { return std::make_shared<const Pcm>(std::move(s)); }

// Not a mere look at the output: asking twice gives two successive blocks.
Samples Mixed(Mixer& m, int frames) {
    Samples out(static_cast<std::size_t>(frames), 12345);  // anything not written shows
    m.Mix(out.data(), frames);
    return out;
}

struct VoiceSpec {
    Samples pcm;
    bool loop;
    float volume;
};

// Every block needs its entry in expected, while playingAfter may be shorter than the channel
// count. At most four voices fit, as the mixer is built with four channels.
struct MixCase {
    const char* name;
    std::vector<VoiceSpec> voices;
    std::vector<int> blocks;         // frames asked for, block after block
    std::vector<Samples> expected;   // one per block
    std::vector<bool> playingAfter;  // each voice's channel after the last block
};

// Channel i plays voice i: the mixer fills the lowest free channel first.
TEST(Mixer, MixesTheChannelsPlaying) {
    // Some sums behind the table: 20000 + 20000 is 40000 and is held to 32767. A loop of three
    // samples asked for seven frames stops one sample into its third pass, so the next block
    // begins with 2. A clip whose last sample falls on the last frame of a block already counts as
    // finished, even at volume 0.
    const std::vector<MixCase> cases = {
        {"nothing playing is silence", {}, {3}, {{0, 0, 0}}, {}},
        {"two clips add up",
         {{{100, -200, 300}, false, 1}, {{1, 2, 3}, false, 1}},
         {3},
         {{101, -198, 303}},
         {false, false}},
        {"a sum past the int16 range is held to it",
         {{{30000, -30000, 20000}, false, 1}, {{30000, -30000, 20000}, false, 1}},
         {3},
         {{32767, -32768, 32767}},
         {false, false}},
        {"a channel sounds at its volume", {{{1000, -1000, 64}, false, 0.5f}}, {3}, {{500, -500, 32}}, {false}},
        {"silent at volume 0", {{{1000, 1000}, false, 0}}, {2}, {{0, 0}}, {false}},
        {"volume past 1 is full volume", {{{1000, 1000}, false, 3}}, {2}, {{1000, 1000}}, {false}},
        {"a clip that ends leaves silence and frees its channel",
         {{{7, 8, 9}, false, 1}},
         {5, 2},
         {{7, 8, 9, 0, 0}, {0, 0}},
         {false}},
        {"a clip longer than the block goes on in the next",
         {{{1, 2, 3, 4, 5}, false, 1}},
         {2, 2},
         {{1, 2}, {3, 4}},
         {true}},
        {"a looping clip starts again within the block",
         {{{1, 2, 3}, true, 1}},
         {7, 4},
         {{1, 2, 3, 1, 2, 3, 1}, {2, 3, 1, 2}},
         {true}},
        {"a loop wraps at a block's edge", {{{1, 2}, true, 1}}, {2, 3}, {{1, 2}, {1, 2, 1}}, {true}},
        {"a loop and an ending clip together",
         {{{10, 20}, true, 1}, {{1, 1, 1}, false, 1}},
         {5},
         {{11, 21, 11, 20, 10}},
         {true, false}},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer m(4);
        // Later checks use the voice index as the channel number, so a mismatch here ends the
        // test.
        for (std::size_t i = 0; i < c.voices.size(); ++i)
            ASSERT_EQ(m.Play(ClipOf(c.voices[i].pcm), c.voices[i].loop, c.voices[i].volume), static_cast<int>(i));
        // All blocks come from the same mixer, which carries the clip positions from one to the
        // next.
        for (std::size_t b = 0; b < c.blocks.size(); ++b)
            EXPECT_EQ(Mixed(m, c.blocks[b]), c.expected[b]) << "block " << b;
        for (std::size_t i = 0; i < c.playingAfter.size(); ++i)
            EXPECT_EQ(m.Playing(static_cast<int>(i)), c.playingAfter[i]) << "channel " << i;
    }
}

TEST(Mixer, ChannelsAreTakenHaltedAndTurnedAlone) {
    Mixer m(2);
    EXPECT_EQ(m.Play(ClipOf({}), false, 1), -1) << "an empty clip is not played";
    EXPECT_EQ(m.Play(nullptr, true, 1), -1);
    // Both clips loop, so neither can end by itself and free its channel during the checks below.
    const int a = m.Play(ClipOf({100, 100, 100, 100}), true, 1);
    const int b = m.Play(ClipOf({10, 10, 10, 10}), true, 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(m.Play(ClipOf({1}), false, 1), -1) << "every channel busy";
    EXPECT_EQ(m.PlayingCount(), 2);

    m.SetVolume(a, 0.25f);
    EXPECT_EQ(m.Volume(a), Mixer::kFullVolume / 4);
    EXPECT_EQ(m.Volume(b), Mixer::kFullVolume) << "only the channel asked for";
    // A quarter of 100 is 25, and the untouched channel adds 10.
    EXPECT_EQ(Mixed(m, 2), (Samples{35, 35}));

    m.Halt(a);
    EXPECT_FALSE(m.Playing(a));
    EXPECT_TRUE(m.Playing(b));
    EXPECT_EQ(Mixed(m, 2), (Samples{10, 10})) << "a halted channel is silent at once, the other plays on";
    // Channel b is still busy, so the new clip can only land on the one just halted.
    EXPECT_EQ(m.Play(ClipOf({5, 5}), false, 1), a) << "the halted channel is free again";
    // The quarter volume set earlier on this channel must not carry over to the new clip.
    EXPECT_EQ(m.Volume(a), Mixer::kFullVolume) << "a new clip brings its own volume";

    // Unknown channels are ignored, not written past the end.
    m.Halt(-1);
    m.Halt(2);
    m.SetVolume(7, 0.5f);
    EXPECT_EQ(m.Volume(7), -1);
    EXPECT_FALSE(m.Playing(2));

    // Both channels are busy here, b with its loop and a with the short clip, which has not been
    // mixed yet.
    m.HaltAll();
    EXPECT_EQ(m.PlayingCount(), 0);
    EXPECT_EQ(Mixed(m, 2), (Samples{0, 0}));
}

// Volume is held to 0..1 and rounded to the nearest of 128 steps: 0.004 * 128 is 0.512 and gives
// 1, while 0.003 * 128 is 0.384 and gives 0.
TEST(Mixer, VolumeStepsHoldTheRange) {
    const struct {
        float volume;
        int steps;
    } cases[] = {{0, 0}, {-1, 0}, {0.5f, 64}, {1, 128}, {2, 128}, {0.004f, 1}, {0.003f, 0}};
    for (const auto& c : cases) EXPECT_EQ(Mixer::VolumeSteps(c.volume), c.steps) << c.volume;
    // NaN compares false with everything, so it can slip through a plain range check, and
    // converting it to an integer is undefined.
    EXPECT_EQ(Mixer::VolumeSteps(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
