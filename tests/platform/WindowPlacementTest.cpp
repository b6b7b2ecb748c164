// The window placement file beside the save file (written, read back, damaged) and the rule
// that fits the first window into a display's usable area in the game's 9:16 shape.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "EngineTestSupport.h"
#include "platform/services/WindowPlacement.h"

using namespace enginetest;

namespace {

TEST(WindowPlacementFile, LivesBesideTheSaveFile) {
    TempDir dir;
    EXPECT_EQ(WindowPlacement::PathBeside(dir / "fiverooms/prefs.json"), dir / "fiverooms/window.json");
    EXPECT_EQ(WindowPlacement::PathBeside("prefs.json"), "window.json");
}

TEST(WindowPlacementFile, WhatIsSavedIsReadBack) {
    TempDir dir;
    const std::string path = dir / "new/folder/window.json";
    WindowPlacement saved;
    saved.width = 700, saved.height = 1244, saved.x = -300, saved.y = 45, saved.fullscreen = true;
    saved.softwareGl = true;
    std::string error;
    ASSERT_TRUE(saved.Save(path, error)) << error;
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"new/folder/window.json"});  // no temporary file left
    struct stat st {};
    ASSERT_EQ(::stat((dir / "new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    auto back = WindowPlacement::Load(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, saved);

    WindowPlacement centred;  // no position: the next run centres the window
    ASSERT_TRUE(centred.Save(path, error));
    back = WindowPlacement::Load(path, error);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->x);
    EXPECT_EQ(*back, centred);
}

// The same placement again leaves the file as it is (a rename would give it a new inode); any
// change, or a damaged file, is written.
TEST(WindowPlacementFile, AnUnchangedPlacementIsNotWrittenAgain) {
    TempDir dir;
    const std::string path = dir / "window.json";
    auto inode = [&] {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    };
    WindowPlacement p;
    p.width = 600, p.height = 1066;
    std::string error;
    ASSERT_TRUE(p.SaveIfChanged(path, error)) << error;
    const auto first = inode();
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(p.SaveIfChanged(path, error)) << error;
    EXPECT_EQ(inode(), first) << "written again unchanged";
    p.fullscreen = true;
    ASSERT_TRUE(p.SaveIfChanged(path, error)) << error;
    EXPECT_NE(inode(), first) << "a change was not written";
    auto back = WindowPlacement::Load(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
    dir.Write("window.json", "{ damaged");
    ASSERT_TRUE(p.SaveIfChanged(path, error)) << error;
    back = WindowPlacement::Load(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, p);
}

TEST(WindowPlacementFile, AbsentIsNoErrorAndDamageIsReported) {
    TempDir dir;
    std::string error;
    EXPECT_FALSE(WindowPlacement::Load(dir / "window.json", error));
    EXPECT_EQ(error, "");
    const char* damaged[] = {
        "",
        "{\"width\": 540",                         // cut short
        "[540, 960]",                              // not an object
        "{\"height\": 960}",                       // no width
        "{\"width\": 10, \"height\": 960}",        // too small to use
        "{\"width\": 540, \"height\": 99999999}",  // absurdly large
        "{\"width\": 540.5, \"height\": 960}",     // not whole pixels
        "{\"width\": \"540\", \"height\": 960}",   // a text
        "{\"width\": 540, \"height\": 960, \"fullscreen\": 1}",
        "{\"width\": 540, \"height\": 960, \"softwareGl\": \"yes\"}",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        dir.Write("window.json", text);
        error.clear();
        EXPECT_FALSE(WindowPlacement::Load(dir / "window.json", error));
        EXPECT_NE(error.find("window.json"), std::string::npos) << error;
    }
    // A position that makes no sense is dropped; the size is still used.
    dir.Write("window.json", "{\"width\": 540, \"height\": 960, \"x\": \"left\", \"y\": 3}");
    auto w = WindowPlacement::Load(dir / "window.json", error);
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->x);
    EXPECT_EQ(w->width, 540);
}

TEST(WindowFit, ShrinksToTheUsableAreaInNineBySixteen) {
    const struct {
        int w, h;
        ScreenArea area;
        int wantW, wantH;
    } cases[] = {
        // 1366x768 laptop with a 32-pixel panel: 540x960 would reach above the screen.
        {540, 960, {0, 32, 1366, 736}, 387, 688},    {540, 960, {0, 0, 1920, 1040}, 540, 960},  // fits: unchanged
        {700, 900, {0, 0, 1920, 1040}, 700, 900},     // a size the player chose that fits stays
        {2000, 3556, {0, 0, 2560, 1400}, 756, 1344},  // too large both ways
        {540, 960, {1920, 0, 1080, 1880}, 540, 960},  // a second, portrait display
        {540, 960, {0, 0, 0, 0}, 540, 960},           // no usable area known
        {540, 960, {0, 0, 200, 100}, 27, 48},         // tiny: still the game's shape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.area.width) + "x" + std::to_string(c.area.height));
        int w = c.w, h = c.h;
        FitPortrait(w, h, c.area, 40, 6);
        EXPECT_EQ(w, c.wantW);
        EXPECT_EQ(h, c.wantH);
        if (c.area.height > 100 && c.wantH != c.h) {
            EXPECT_EQ(w * 16, h * 9);  // the game's shape exactly
            EXPECT_LE(h + 40 + 6, c.area.height);
        }
    }
}

TEST(WindowFit, TheTitleBarMustStayOnTheArea) {
    const ScreenArea area{0, 32, 1366, 736};
    const struct {
        int x, y;
        bool reachable;
    } cases[] = {
        {100, 80, true},   {100, 60, false},  // bar under the top panel
        {100, 800, false},                    // below the screen
        {-470, 80, true},                     // mostly off to the left, the bar's right end still there
        {-600, 80, false},                    // entirely off to the left
        {1330, 80, false},                    // off to the right
    };
    for (const auto& c : cases) EXPECT_EQ(TitleBarReachable(c.x, c.y, 540, area, 40), c.reachable) << c.x << "," << c.y;
}

}  // namespace
