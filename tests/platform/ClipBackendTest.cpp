// What the sounding backends keep alike: reading the clip definitions, reporting each unknown
// clip once, and which voices sound for which source.
#include <vector>

#include "EngineTestSupport.h"
#include "platform/audio/ClipBackend.h"
#include "platform/objects/AudioSource.h"

namespace {

using enginetest::QuietEngineTest;
using enginetest::TempDir;

// The bookkeeping on its own, open to the test; it sounds nothing.
class Bookkeeper : public ClipBackend {
public:
    Bookkeeper() : ClipBackend("Bookkeeper") {}
    void Play(AudioSource&) override {}
    void Stop(AudioSource&) override {}
    void VolumeChanged(AudioSource&) override {}
    void SourceDestroyed(AudioSource&) override {}

    using ClipBackend::AddVoice;
    using ClipBackend::clips;
    using ClipBackend::FindClip;
    using ClipBackend::ForgetVoicesIf;
    using ClipBackend::LoadClips;
    using ClipBackend::RemoveVoices;
    using ClipBackend::voiceCount;
    using ClipBackend::WarnUnknownClip;

    std::vector<int> Handles(const AudioSource& s) const {
        std::vector<int> out;
        ForEachVoice(s, [&out](const Voice& v) { out.push_back(v.handle); });
        return out;
    }
};

struct LoadCase {
    const char* name;
    const char* text;  // the file's content; null: no file
    bool knowsButton, knowsOther;
    std::size_t clips;
    const char* error;  // the error line after the file name; "" for none
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

const LoadCase kLoadCases[] = {
    {"Good", R"({"clips": {"button": {"notes": [{"freq": 880}]}}})", true, false, 1, ""},
    {"Missing", nullptr, true, true, 0, "; every sound is silent"},
    {"NotJson", "{\"clips\": ", true, true, 0, ": not valid JSON"},
    // A good clip before the bad one is not kept either: a half-read file sounds nothing.
    {"BadField", R"({"clips": {"a": {"notes": [{"freq": 880}]}, "button": {"notes": [{"freq": "high"}]}}})", true, true,
     0, ": clips.button.notes[0]"},
};

class ClipBookkeeping : public QuietEngineTest {};

class ClipLoading : public QuietEngineTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ClipLoading, DefinitionsOrOneErrorLineAndAnyNameAccepted) {
    const LoadCase& c = GetParam();
    TempDir dir;
    if (c.text) dir.Write("sounds.json", c.text);
    Bookkeeper b;
    b.LoadClips(dir / "sounds.json");
    EXPECT_EQ(b.clips().size(), c.clips);
    EXPECT_EQ(b.KnowsClip("button"), c.knowsButton);
    EXPECT_EQ(b.KnowsClip("other"), c.knowsOther);
    EXPECT_EQ(b.FindClip("button") != nullptr, c.clips > 0);
    EXPECT_EQ(ErrorCount(), *c.error ? 1 : 0);
    if (*c.error) {
        ASSERT_FALSE(Log::Lines().empty());
        const std::string& line = Log::Lines().back().text;
        EXPECT_EQ(line.rfind("Bookkeeper : ", 0), 0u) << line;
        EXPECT_NE(line.find(dir / "sounds.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.error), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipLoading, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The scene loader and the sound backend ask for the same file at start-up: it is read once,
// and again only once it changes.
TEST_F(ClipBookkeeping, DefinitionsAreReadOnceForEveryReaderAndAgainWhenTheFileChanges) {
    TempDir dir;
    const std::string file = dir / "sounds.json";
    EXPECT_EQ(ReadSoundDefinitions(file), nullptr) << "no file, no definitions";
    dir.Write("sounds.json", R"({"clips": {"button": {"notes": [{"freq": 880}]}}})");
    const auto first = ReadSoundDefinitions(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->clips.size(), 1u);
    EXPECT_TRUE(first->error.empty());
    EXPECT_EQ(ReadSoundDefinitions(file), first) << "read again although unchanged";
    Bookkeeper b;
    b.LoadClips(file);
    EXPECT_EQ(ReadSoundDefinitions(file), first);
    EXPECT_NE(b.FindClip("button"), nullptr);
    // A changed file is read anew; whoever holds the old definitions keeps them.
    dir.Write("sounds.json",
              R"({"clips": {"button": {"notes": [{"freq": 880}]}, "door": {"notes": [{"freq": 220}]}}})");
    const auto second = ReadSoundDefinitions(file);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->clips.size(), 2u);
    EXPECT_EQ(first->clips.size(), 1u);
    dir.Write("sounds.json", "{\"clips\": ");
    const auto bad = ReadSoundDefinitions(file);
    ASSERT_NE(bad, nullptr);
    EXPECT_TRUE(bad->clips.empty());
    EXPECT_FALSE(bad->error.empty());
}

TEST_F(ClipBookkeeping, UnknownClipIsReportedOnceForEachName) {
    Bookkeeper b;
    b.WarnUnknownClip("bell", "/Hall/Door");
    b.WarnUnknownClip("bell", "/Kitchen/Door");
    b.WarnUnknownClip("gong", "/Hall/Door");
    ASSERT_EQ(Log::Lines().size(), 2u);
    EXPECT_EQ(Log::Lines()[0].text, "Bookkeeper : no sound named 'bell' in sounds.json (/Hall/Door)");
    EXPECT_EQ(Log::Lines()[1].text, "Bookkeeper : no sound named 'gong' in sounds.json (/Hall/Door)");
    EXPECT_EQ(ErrorCount(), 2);
}

TEST_F(ClipBookkeeping, VoicesBelongToTheirSourceUntilRemovedOrTheirHandleIsReused) {
    MakeEngine(Options());
    auto* a = engine->CreateObject("A")->AddComponent<AudioSource>();
    auto* b = engine->CreateObject("B")->AddComponent<AudioSource>();
    Bookkeeper k;
    k.AddVoice(*a, 1, false);
    k.AddVoice(*a, 2, true);
    k.AddVoice(*b, 3, false);
    EXPECT_EQ(k.Handles(*a), (std::vector<int>{1, 2}));
    EXPECT_EQ(k.Handles(*b), (std::vector<int>{3}));

    k.AddVoice(*b, 1, false);  // the mixer gave a's finished channel to b
    EXPECT_EQ(k.Handles(*a), (std::vector<int>{2}));
    EXPECT_EQ(k.Handles(*b), (std::vector<int>{3, 1}));

    std::vector<int> stopped;
    k.RemoveVoices(*b, [&stopped](const auto& v) { stopped.push_back(v.handle); });
    EXPECT_EQ(stopped, (std::vector<int>{3, 1}));
    EXPECT_TRUE(k.Handles(*b).empty());
    EXPECT_EQ(k.Handles(*a), (std::vector<int>{2}));

    k.AddVoice(*b, 4, false);
    k.ForgetVoicesIf([](const auto& v) { return !v.loop; });
    EXPECT_EQ(k.voiceCount(), 1u);
    EXPECT_EQ(k.Handles(*a), (std::vector<int>{2})) << "the looping voice stays";
}

}  // namespace
