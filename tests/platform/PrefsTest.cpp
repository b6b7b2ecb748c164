// The preference store: typed values, durability across stores, and what happens to a file
// that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <regex>

#include "EngineTestSupport.h"
#include "platform/services/PreferenceStore.h"

using namespace enginetest;

namespace {

class Prefs : public QuietEngineTest {
protected:
    TempDir dir;
    std::string File() const { return dir / "prefs.json"; }
};

TEST_F(Prefs, TypedValuesDefaultsAndDelete) {
    PreferenceStore s;  // in memory
    EXPECT_EQ(s.GetInt("missing"), 0);
    EXPECT_EQ(s.GetInt("missing", 42), 42);
    EXPECT_FLOAT_EQ(s.GetFloat("missing", 0.5f), 0.5f);
    EXPECT_FALSE(s.HasKey("missing"));

    s.SetInt("level", 3);
    s.SetFloat("volume", 0.25f);
    EXPECT_TRUE(s.HasKey("level"));
    EXPECT_EQ(s.GetInt("level", -1), 3);
    EXPECT_FLOAT_EQ(s.GetFloat("volume", -1), 0.25f);
    // A key holds one type; asking for the other type gives the default.
    EXPECT_FLOAT_EQ(s.GetFloat("level", -1), -1.0f);
    EXPECT_EQ(s.GetInt("volume", -1), -1);

    s.SetInt("level", 4);  // writes are seen at once
    EXPECT_EQ(s.GetInt("level"), 4);
    s.SetFloat("level", 1.5f);  // a new type replaces the old
    EXPECT_FLOAT_EQ(s.GetFloat("level"), 1.5f);

    s.DeleteKey("level");
    EXPECT_FALSE(s.HasKey("level"));
    EXPECT_EQ(s.GetInt("level", 9), 9);
    s.DeleteKey("never-there");
    s.DeleteAll();
    EXPECT_EQ(s.size(), 0u);
    EXPECT_TRUE(s.Save());
}

TEST_F(Prefs, ASecondStoreOnThePathReadsWhatTheFirstSaved) {
    {
        PreferenceStore first(File());
        first.SetInt("cleared", 1);
        first.SetInt("negative", -7);
        first.SetInt("big", std::numeric_limits<int>::max());
        first.SetFloat("volume", 0.3f);
        first.SetFloat("tiny", 1e-7f);
        first.SetFloat("gone", 1.0f);
        first.DeleteKey("gone");
        ASSERT_TRUE(first.Save());
        first.SetInt("unsaved", 5);  // seen here, but never saved
    }
    PreferenceStore second(File());
    EXPECT_EQ(second.GetInt("cleared"), 1);
    EXPECT_EQ(second.GetInt("negative"), -7);
    EXPECT_EQ(second.GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(second.GetFloat("volume"), 0.3f);  // exact, not just close
    EXPECT_EQ(second.GetFloat("tiny"), 1e-7f);
    EXPECT_FALSE(second.HasKey("gone"));
    EXPECT_FALSE(second.HasKey("unsaved"));
    EXPECT_EQ(second.GetInt("volume", -1), -1);  // the type survives the file
    EXPECT_FALSE(second.movedAside().has_value());
    EXPECT_EQ(ErrorCount(), 0);
}

// Saves asked for inside a batch, nested or not, are one save when the outermost batch closes;
// until then the file on disk is the previous save, whole.
TEST_F(Prefs, ABatchMakesTheSavesInsideItOneSave) {
    const std::string path = File();
    PreferenceStore s(path);
    s.SetInt("a", 0);
    ASSERT_TRUE(s.Save());
    {
        PreferenceStore::Batch outer(s);
        s.SetInt("a", 1);
        EXPECT_TRUE(s.Save());
        {
            PreferenceStore::Batch inner(s);
            s.SetInt("b", 2);
            s.Save();
        }
        EXPECT_EQ(s.saveCount(), 1);
        EXPECT_EQ(PreferenceStore(path).GetInt("a", -1), 0) << "the previous save until the batch closes";
    }
    EXPECT_EQ(s.saveCount(), 2);
    PreferenceStore back(path);
    EXPECT_EQ(back.GetInt("a"), 1);
    EXPECT_EQ(back.GetInt("b"), 2);
    { PreferenceStore::Batch nothingAsked(s); }
    EXPECT_EQ(s.saveCount(), 2) << "a batch without a save asked makes none";
}

TEST_F(Prefs, AnotherProcessReadsWhatThisOneSaved) {
    // The writer is a separate process that ends right after Save returns.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore writer(File());
        writer.SetInt("cleared", 1);
        writer.SetFloat("volume", 0.7f);
        _exit(writer.Save() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    PreferenceStore reader(File());
    EXPECT_EQ(reader.GetInt("cleared"), 1);
    EXPECT_EQ(reader.GetFloat("volume"), 0.7f);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"prefs.json"});
}

TEST_F(Prefs, KeysWithAnyCharactersSurvive) {
    const std::vector<std::string> keys = {"", "with space", "quote\"s", "back\\slash", "日本語", "new\nline"};
    {
        PreferenceStore first(File());
        for (std::size_t i = 0; i < keys.size(); ++i) first.SetInt(keys[i], static_cast<int>(i) + 1);
        ASSERT_TRUE(first.Save());
    }
    PreferenceStore second(File());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(second.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
}

TEST_F(Prefs, SaveCreatesMissingFoldersAndLeavesNoTemporaryFile) {
    const std::string nested = dir / "not/yet/there/prefs.json";
    ::chmod(dir.path().c_str(), 0755);
    PreferenceStore s(nested);
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Save());
    s.SetInt("a", 2);
    ASSERT_TRUE(s.Save());  // over an existing file as well
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"not/yet/there/prefs.json"});
    EXPECT_EQ(PreferenceStore(nested).GetInt("a"), 2);
    // The folders it made are the player's alone; the one that was there keeps its mode.
    for (const char* made : {"not", "not/yet", "not/yet/there"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir / made).c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
    struct stat top {};
    ASSERT_EQ(::stat(dir.path().c_str(), &top), 0);
    EXPECT_EQ(top.st_mode & 0777, 0755u);
}

TEST_F(Prefs, TheFirstFailedSaveIsReportedOnceWithItsReason) {
    dir.Write("blocker", "a file where a folder should be");
    PreferenceStore s(dir / "blocker/sub/prefs.json");
    std::vector<std::string> reports;
    s.OnFirstSaveFailure([&](const std::string& reason) { reports.push_back(reason); });
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Not a directory"), std::string::npos) << reports[0];
    EXPECT_EQ(s.saveError(), reports[0]);
    if (::geteuid() != 0) {
        // A folder without write permission (root writes anyway, so only checked as a user).
        const std::string ro = dir / "readonly";
        ASSERT_EQ(::mkdir(ro.c_str(), 0500), 0);
        PreferenceStore r(ro + "/prefs.json");
        std::string reason;
        r.OnFirstSaveFailure([&](const std::string& why) { reason = why; });
        EXPECT_FALSE(r.Save());
        EXPECT_NE(reason.find("Permission denied"), std::string::npos) << reason;
        ::chmod(ro.c_str(), 0700);
    }
}

TEST_F(Prefs, ASaveThatWorksAgainClearsTheError) {
    PreferenceStore s(File());
    s.SetInt("a", 1);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(s.saveError(), "");
}

TEST_F(Prefs, SaveIntoAnUnwritablePlaceFailsLoudly) {
    dir.Write("blocker", "a file where a folder should be");
    PreferenceStore s(dir / "blocker/prefs.json");
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_GE(ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("PreferenceStore : "));
    EXPECT_EQ(s.GetInt("a"), 1);  // the value is still held
}

TEST_F(Prefs, NonFiniteFloatNeverMakesTheSavedFileUnreadable) {
    {
        PreferenceStore first(File());
        first.SetInt("keep", 7);
        first.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        first.SetFloat("inf", std::numeric_limits<float>::infinity());
        first.Save();
    }
    Log::Clear();
    PreferenceStore second(File());
    EXPECT_FALSE(second.movedAside().has_value()) << "the whole file was thrown away";
    EXPECT_EQ(second.GetInt("keep"), 7);
}

// --- unreadable files ------------------------------------------------------------------------

struct CorruptCase {
    const char* name;
    std::string content;
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

class PrefsCorrupt : public Prefs, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorrupt, IsMovedAsideWithATimestampReportedOnceAndTheStoreStartsEmpty) {
    dir.Write("prefs.json", GetParam().content);
    PreferenceStore s(File());
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.GetInt("a", -1), -1);
    ASSERT_TRUE(s.movedAside().has_value());
    const std::string aside = *s.movedAside();
    EXPECT_TRUE(std::regex_match(std::filesystem::path(aside).filename().string(),
                                 std::regex(R"(prefs\.json\.corrupt-\d{8}-\d{6}(-\d+)?)")))
        << aside;
    EXPECT_EQ(ReadFile(aside), GetParam().content) << "the unreadable file must be kept as it was";
    EXPECT_FALSE(std::filesystem::exists(File()));
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains("PreferenceStore : "));
    EXPECT_TRUE(Log::Contains(aside));

    // The fresh store saves normally and the set-aside file stays.
    s.SetInt("a", 2);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(PreferenceStore(File()).GetInt("a"), 2);
    EXPECT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Prefs, PrefsCorrupt,
    ::testing::Values(CorruptCase{"NotJson", "this is not json"}, CorruptCase{"Empty", ""},
                      CorruptCase{"Truncated", "{\"version\": 1, \"int\": {\"a\": 1"},
                      CorruptCase{"WrongShape", "[1, 2, 3]"}, CorruptCase{"MissingTables", "{\"version\": 1}"},
                      CorruptCase{"TableNotAnObject", "{\"int\": 3, \"float\": {}}"},
                      CorruptCase{"FloatInIntTable", "{\"int\": {\"a\": 1.5}, \"float\": {}}"},
                      CorruptCase{"TextInFloatTable", "{\"int\": {}, \"float\": {\"v\": \"loud\"}}"},
                      CorruptCase{"IntBeyond32Bits", "{\"int\": {\"a\": 4294967297}, \"float\": {}}"},
                      CorruptCase{"NegativeIntBeyond32Bits", "{\"int\": {\"a\": -2147483649}, \"float\": {}}"},
                      CorruptCase{"FloatBeyondFloat", "{\"int\": {}, \"float\": {\"v\": 1e300}}"},
                      CorruptCase{"NumberBeyondDouble", "{\"int\": {}, \"float\": {\"v\": 1e400}}"},
                      // Good JSON, but no save is a megabyte long.
                      CorruptCase{"LargerThanAnySave",
                                  "{\"int\": {}, \"float\": {}}" + std::string((1 << 20) + 1, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prefs, TwoCorruptFilesInTheSameSecondKeepBothCopies) {
    dir.Write("prefs.json", "first");
    PreferenceStore a(File());
    dir.Write("prefs.json", "second");
    PreferenceStore b(File());
    ASSERT_TRUE(a.movedAside() && b.movedAside());
    EXPECT_NE(*a.movedAside(), *b.movedAside());
    EXPECT_EQ(ReadFile(*a.movedAside()), "first");
    EXPECT_EQ(ReadFile(*b.movedAside()), "second");
}

TEST_F(Prefs, DefaultPathFollowsXdgDataHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(PreferenceStore::DefaultPath(), "/data/here/fiverooms/prefs.json");
    const char* home = std::getenv("HOME");
    // Unset, empty or relative: the XDG rule says to use the default under HOME.
    for (const char* ignored : {"", "relative/data", "./data", "~/data"}) {
        setenv("XDG_DATA_HOME", ignored, 1);
        if (home && *home) {
            EXPECT_EQ(PreferenceStore::DefaultPath(), std::string(home) + "/.local/share/fiverooms/prefs.json")
                << ignored;
        }
    }
    if (oldXdg)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// What sits at the save path may not be a file at all. A FIFO once hung the start-up and
// /dev/zero was read until memory ran out. Such a thing is reported as damaged and left alone:
// it is neither moved (it may be a device) nor saved over.
class PrefsNotAFile : public Prefs, public ::testing::WithParamInterface<const char*> {
protected:
    // Puts the kind of thing this case is about at `path`.
    void PutAt(const std::string& path) {
        const std::string kind = GetParam();
        if (kind == "fifo") {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == "device") {
            std::filesystem::create_symlink("/dev/zero", path);
        } else {
            std::filesystem::create_directory(path);
        }
    }
};

TEST_P(PrefsNotAFile, IsReportedAndLeftUntouched) {
    const std::string path = File();
    ASSERT_NO_FATAL_FAILURE(PutAt(path));
    const auto before = std::filesystem::symlink_status(path).type();
    PreferenceStore s(path);
    EXPECT_EQ(s.size(), 0u);
    EXPECT_FALSE(s.movedAside().has_value());
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains(path + " is damaged (not a regular file)"));
    std::vector<std::string> reports;
    s.OnFirstSaveFailure([&](const std::string& reason) { reports.push_back(reason); });
    s.SetInt("a", 1);
    // Not written, and told as a failed save is: once, with the path and why.
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(path), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("not a regular file"), std::string::npos) << reports[0];
    EXPECT_EQ(s.saveError(), reports[0]);
    EXPECT_EQ(s.GetInt("a"), 1);  // play goes on in memory
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{}) << "nothing written beside it either";
}

// The same when such a thing takes the save's place while the game runs: a rename would replace
// a FIFO with the save, or fail on a folder after writing beside it.
TEST_P(PrefsNotAFile, AppearingAfterTheStartIsNeitherReplacedNorWrittenBeside) {
    const std::string path = File();
    PreferenceStore s(path);
    s.SetInt("a", 1);
    ASSERT_TRUE(s.Save());
    std::filesystem::remove(path);
    ASSERT_NO_FATAL_FAILURE(PutAt(path));
    const auto before = std::filesystem::symlink_status(path).type();
    int reports = 0;
    s.OnFirstSaveFailure([&](const std::string&) { ++reports; });
    s.SetInt("a", 2);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(reports, 1);
    EXPECT_NE(s.saveError().find("not a regular file"), std::string::npos) << s.saveError();
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), before);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{}) << "nothing written beside it";
}

INSTANTIATE_TEST_SUITE_P(Prefs, PrefsNotAFile, ::testing::Values("fifo", "device", "folder"));

TEST_F(Prefs, AnUnfinishedSaveLeftByAKilledRunIsRemovedAtStart) {
    dir.Write("prefs.json", R"({"version": 1, "int": {"a": 3}, "float": {}})");
    dir.Write("prefs.json.tmp", R"({"version": 1, "int": {"a")");
    PreferenceStore s(File());
    EXPECT_EQ(s.GetInt("a"), 3);
    EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"prefs.json"});
}

}  // namespace
