// The window build's sound output on SDL's dummy audio driver (no sound hardware needed).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/objects/AudioSource.h"
#include "platform/sdl/SdlAudio.h"

namespace {

// SDL's dummy driver: a device that plays nothing, with an engine whose sources it sounds.
class WindowAudioDevice : public ::testing::Test {
protected:
    static EngineOptions TestAssets() {
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        return o;
    }
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetEcho(false);
        audio.Open(std::string(FIVEROOMS_TEST_ASSETS) + "/sounds.json");
        ASSERT_TRUE(audio.deviceOpen());
        engine.SetAudio(&audio);
    }
    void TearDown() override { engine.SetAudio(nullptr); }

    Engine engine{TestAssets()};
    SdlAudio audio;
};

// The dummy driver: sources start, loop, change volume and stop on the mixer.
TEST_F(WindowAudioDevice, SourcesDriveMixerChannels) {
    EXPECT_TRUE(audio.KnowsClip("button"));
    EXPECT_FALSE(audio.KnowsClip("no_such_clip"));
    // Until warmed up (the first frame comes first) nothing is made, not even a tune a scene
    // plays at once: no worker, no device.
    auto* bgm = engine.CreateObject("BGM")->AddComponent<AudioSource>();
    bgm->clip = "bgm_title";
    bgm->loop = true;
    bgm->Play();  // waits: it starts once ready
    EXPECT_FALSE(audio.ClipRequested("button"));
    EXPECT_FALSE(audio.workerStarted());
    EXPECT_FALSE(audio.mixerOpen());
    audio.WarmUp();
    EXPECT_TRUE(audio.workerStarted());
    EXPECT_TRUE(audio.ClipRequested("button"));
    EXPECT_FALSE(audio.ClipRequested("bgm_game")) << "a tune waits until it is played";
    // Generous: a loaded machine running sanitised code synthesises slowly.
    for (int i = 0; i < 6000 && !audio.AllClipsReady(); ++i) {
        SDL_Delay(10);
        audio.Pump();
    }
    ASSERT_TRUE(audio.AllClipsReady());
    audio.Pump();
    EXPECT_EQ(audio.ChannelsPlaying(*bgm), 1);
    EXPECT_TRUE(audio.mixerOpen()) << "the device opens when the first clip plays";
    // Effects are made once warmed up, a tune only once something plays it.
    EXPECT_TRUE(audio.ClipReady("button"));
    EXPECT_TRUE(audio.ClipReady("bgm_title"));
    EXPECT_FALSE(audio.ClipReady("bgm_game"));
    EXPECT_FALSE(audio.ClipReady("bgm_result"));
    GameObject* o = engine.CreateObject("SE");
    auto* click = o->AddComponent<AudioSource>();
    click->clip = "button";
    click->Play();
    click->Play();  // quick taps overlap
    EXPECT_EQ(audio.ChannelsPlaying(*click), 2);
    click->Stop();
    EXPECT_EQ(audio.ChannelsPlaying(*click), 0);

    bgm->Play();  // a tune never plays twice over itself
    EXPECT_EQ(audio.ChannelsPlaying(*bgm), 1);
    bgm->SetVolume(0.25f);
    EXPECT_EQ(audio.mixer().Volume(bgm->backendHandle), Mixer::kFullVolume / 4);
    // The tune ends with its scene.
    engine.Destroy(bgm->gameObject());
    engine.Frame(1.0f / 60);
    EXPECT_EQ(audio.mixer().PlayingCount(), 0);

    // An unknown clip is reported once, and stays silent.
    Log::Clear();
    click->clip = "no_such_clip";
    click->Play();
    click->Play();
    int lines = 0;
    for (const auto& l : Log::Lines()) lines += l.text.find("no_such_clip") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// A tune's samples, the largest clips by far, go with the last source playing it and are made
// again when it is next played; an effect stays made, whatever becomes of its sources.
TEST_F(WindowAudioDevice, TuneSamplesGoWithTheLastSourcePlayingThem) {
    audio.WarmUp();
    auto play = [&](const char* name, const char* clip) {
        auto* s = engine.CreateObject(name)->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = true;
        s->Play();
        return s;
    };
    auto waitFor = [&](const char* clip) {
        for (int i = 0; i < 6000 && !audio.ClipReady(clip); ++i) {
            SDL_Delay(10);
            audio.Pump();
        }
        return audio.ClipReady(clip);
    };
    ASSERT_TRUE(waitFor("button"));
    AudioSource* title = play("Title", "bgm_title");
    ASSERT_TRUE(waitFor("bgm_title"));
    AudioSource* echo = play("Echo", "bgm_title");     // ready: plays at once
    AudioSource* ticking = play("Ticking", "button");  // an effect its source loops
    ASSERT_EQ(audio.ChannelsPlaying(*title) + audio.ChannelsPlaying(*echo) + audio.ChannelsPlaying(*ticking), 3);

    const struct {
        const char* name;
        AudioSource* gone;
        bool tuneKept;
    } steps[] = {
        {"a second source of the tune goes: the first still plays it", echo, true},
        {"the looping effect's source goes", ticking, true},
        {"the last source of the tune goes", title, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        engine.Destroy(s.gone->gameObject());
        engine.Frame(1.0f / 60);
        EXPECT_EQ(audio.ClipReady("bgm_title"), s.tuneKept);
        EXPECT_EQ(audio.ClipRequested("bgm_title"), s.tuneKept);
        EXPECT_TRUE(audio.ClipReady("button"));
    }
    AudioSource* back = play("Back", "bgm_title");
    EXPECT_TRUE(audio.ClipRequested("bgm_title")) << "played again, it is made again";
    ASSERT_TRUE(waitFor("bgm_title"));
    audio.Pump();
    EXPECT_EQ(audio.ChannelsPlaying(*back), 1);
    // Every clip asked for is made in the end: none is left asked for and never made.
    for (int i = 0; i < 6000 && !audio.AllClipsReady(); ++i) {
        SDL_Delay(10);
        audio.Pump();
    }
    EXPECT_TRUE(audio.AllClipsReady());
}

// The device's thread mixes while the game thread starts, turns and halts voices (the
// ThreadSanitizer build runs this): effects played on the device run out and free their
// channels by themselves.
TEST_F(WindowAudioDevice, DeviceThreadPlaysEffectsOutWhileTheGameChangesThem) {
    audio.WarmUp();
    for (int i = 0; i < 6000 && !audio.ClipReady("button"); ++i) {
        SDL_Delay(10);
        audio.Pump();
    }
    ASSERT_TRUE(audio.ClipReady("button"));
    auto* click = engine.CreateObject("SE")->AddComponent<AudioSource>();
    click->clip = "button";
    for (int i = 0; i < 200; ++i) {
        click->Play();
        click->SetVolume(static_cast<float>(i % 5) / 4);
        if (i % 7 == 0) click->Stop();
    }
    ASSERT_TRUE(audio.mixerOpen());
    EXPECT_GT(audio.ChannelsPlaying(*click), 0);
    // Bounded, not timed: the dummy device takes a block every few milliseconds.
    for (int i = 0; i < 3000 && audio.mixer().PlayingCount() > 0; ++i) SDL_Delay(5);
    EXPECT_EQ(audio.mixer().PlayingCount(), 0) << "the device thread played every click out";
    EXPECT_EQ(audio.ChannelsPlaying(*click), 0);
}

// No sound hardware: one information line, every source accepted and silent.
TEST(WindowAudio, NoDeviceMeansSilenceNotFailure) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Log::SetEcho(false);
    Log::Clear();
    EngineOptions options;
    options.assetsDir = FIVEROOMS_TEST_ASSETS;
    Engine engine(options);
    SdlAudio audio;
    audio.Open(std::string(FIVEROOMS_TEST_ASSETS) + "/sounds.json");
    EXPECT_FALSE(audio.deviceOpen());
    engine.SetAudio(&audio);
    auto* s = engine.CreateObject("SE")->AddComponent<AudioSource>();
    s->clip = "button";
    s->Play();
    s->SetVolume(0.5f);
    s->Stop();
    int info = 0, errors = 0;
    for (const auto& l : Log::Lines()) (l.level == LogLevel::Info ? info : errors) += 1;
    EXPECT_EQ(info, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_TRUE(Log::Contains("no sound device"));
    engine.SetAudio(nullptr);
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

}  // namespace
