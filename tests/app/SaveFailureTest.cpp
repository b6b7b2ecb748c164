// A save location that cannot be written: the player is told once, in Japanese, where; stderr
// says so once; the game goes on with what it holds in memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/App.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/services/Notice.h"
#include "platform/services/PreferenceStore.h"

namespace fs = std::filesystem;

namespace {

// The title scene over a save at `path`, its failures watched as the game watches them.
struct TitleOverSave {
    explicit TitleOverSave(const std::string& path) : engine(Options()), prefs(path) {
        RegisterGameComponents(engine.registry());
        engine.SetPrefs(&prefs);
        WatchSaveFailures(prefs);
    }
    static EngineOptions Options() {
        EngineOptions o;
        o.assetsDir = FIVEROOMS_TEST_ASSETS;
        return o;
    }
    Engine engine;
    PreferenceStore prefs;
};

TEST(SaveFailure, ThePlayerIsToldOnceAndPlayGoesOn) {
    Log::SetEcho(false);
    const fs::path dir = fs::temp_directory_path() / ("fr-savefail-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "blocker") << "a file where the save folder should be";
    TitleOverSave title((dir / "blocker" / "fiverooms" / "prefs.json").string());
    Engine& engine = title.engine;
    PreferenceStore& prefs = title.prefs;
    ASSERT_TRUE(engine.LoadSceneNow("Menu"));
    engine.Frame(1.0f / 60);
    EXPECT_EQ(Notice::Current(), "");

    testing::internal::CaptureStderr();
    prefs.SetInt("NumOfClear", 3);
    EXPECT_FALSE(prefs.Save());
    engine.Frame(1.0f / 60);
    const std::string notice = Notice::Current();
    EXPECT_NE(notice.find("保存できません"), std::string::npos) << notice;
    EXPECT_NE(notice.find((dir / "blocker" / "fiverooms").string()), std::string::npos) << notice;
    Notice::Show("something else");
    EXPECT_FALSE(prefs.Save());  // later failures are not announced again
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Notice::Current(), "something else");
    std::size_t lines = 0;
    for (std::size_t at = err.find("progress cannot be saved"); at != std::string::npos;
         at = err.find("progress cannot be saved", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
    EXPECT_NE(err.find("Not a directory"), std::string::npos) << err;
    EXPECT_EQ(prefs.GetInt("NumOfClear"), 3);  // kept in memory
    fs::remove_all(dir);
}

// A save path that is not a file (a FIFO, a folder) is a save that cannot be written, told the
// same way.
TEST(SaveFailure, ASavePathThatIsNoFileIsToldOnceAsWell) {
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        Log::SetEcho(false);
        const fs::path dir =
            fs::temp_directory_path() / ("fr-savefail-" + std::string(kind) + "-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string path = (dir / "prefs.json").string();
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_directory(path);
        TitleOverSave title(path);
        Engine& engine = title.engine;
        PreferenceStore& prefs = title.prefs;
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        engine.Frame(1.0f / 60);
        ASSERT_EQ(Notice::Current(), "");
        testing::internal::CaptureStderr();
        prefs.SetInt("NumOfClear", 1);
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.Save());
        engine.Frame(1.0f / 60);
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string notice = Notice::Current();
        EXPECT_NE(notice.find("保存できません"), std::string::npos) << notice;
        EXPECT_NE(notice.find(dir.string()), std::string::npos) << notice;
        const std::size_t first = err.find("progress cannot be saved");
        ASSERT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find("progress cannot be saved", first + 1), std::string::npos) << err;
        EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
        EXPECT_EQ(fs::is_fifo(path) || fs::is_directory(path), true);
        fs::remove_all(dir);
    }
}

}  // namespace
