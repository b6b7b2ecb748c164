/*
 * Feeds argument lists to ParseAppOptions and checks what comes back: a result whose fields hold
 * the typed or default values, or an empty result with a message in err. Where several fields are
 * read, the result is asserted first, because reading through an empty one would be undefined. The
 * refusing tests look at err instead. The last test calls only AppUsage and searches its text for
 * words.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, ReadsEveryOption) {
    std::string err;
    // --autoplay cannot join this list, because it is refused beside --script and beside
    // --headless. Values arrive as text: 720x1280 is split into a width of 720 and a height of
    // 1280.
    auto o =
        ParseAppOptions({"--headless", "--script",   "a.play",      "--scene",  "Game",        "--prefs", "/tmp/p.json",
                         "--reset",    "--fixed-dt", "0.02",        "--window", "720x1280",    "--font",  "f.ttc",
                         "--assets",   "dir",        "--scene-dir", "s1",       "--scene-dir", "s2"},
                        err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(*o->script, "a.play");
    EXPECT_EQ(o->scene, "Game");
    EXPECT_EQ(*o->prefs, "/tmp/p.json");
    EXPECT_TRUE(o->reset);
    EXPECT_FLOAT_EQ(o->fixedDt, 0.02f);
    EXPECT_EQ(o->windowW, 720);
    EXPECT_EQ(o->windowH, 1280);
    EXPECT_EQ(*o->font, "f.ttc");
    EXPECT_EQ(*o->assets, "dir");
    // --scene-dir may be repeated: each use adds a directory, and the order typed is kept.
    EXPECT_EQ(o->sceneDirs, (std::vector<std::string>{"s1", "s2"}));
}

// An empty argument list is valid. The default window of 540 by 960 has the ratio 9:16, taller
// than wide.
TEST(AppOptions, DefaultsAreSixtyFramesAndPortrait) {
    std::string err;
    auto o = ParseAppOptions({}, err);
    ASSERT_TRUE(o);
    EXPECT_FLOAT_EQ(o->fixedDt, 1.0f / 60.0f);
    EXPECT_EQ(o->windowW, 540);
    EXPECT_EQ(o->windowH, 960);
    EXPECT_FALSE(o->headless);
}

TEST(AppOptions, RejectsBadInputWithOneLine) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--script"},
        {"--fixed-dt", "0"},
        {"--fixed-dt", "-1"},
        {"--fixed-dt", "abc"},
        {"--fixed-dt", "nan"},
        {"--window", "100"},
        {"--window", "10x10"},
        {"--window", "100x100x3"},
        {"--scene", "../etc/passwd"},
        {"--scene", ""},
        {"--scene", "Game Over"},
        {"--scene", "G\xc3\xa4me"},  // letters outside ASCII
        {"--prefs", "--reset"},
        {"--autoplay", "--script", "x.play"},
        {"--autoplay", "--headless"},
        {"--window=64"},
        {"--headless=yes"},    // a switch takes no value
        {"stray.play"},        // no positional arguments
        {"--", "--headless"},  // after -- nothing is an option, and nothing else is taken
        {"-x"},
        {"--s", "Game"},  // ambiguous: --script, --scene, --scene-dir, --seed-prefs
        // What was typed is shown, its control characters escaped.
        {"--scene", "x\x1b[31mred"},
        {"--window", "1\n2"},
        {"--fixed-dt", "0.5\r"},
        {"--bogus\x1b]0;title\x07"},
    };
    // Every case starts with an empty err, so a message found there belongs to that case. A line
    // feed is 0x0a, below 0x20, so the control-character check also proves that the message is one
    // line. The characters are taken as unsigned because a byte such as 0xc3 would be negative in
    // a signed char and count as a control character.
    for (const auto& args : bad) {
        std::string err;
        EXPECT_FALSE(ParseAppOptions(args, err)) << args[0];
        EXPECT_FALSE(err.empty());
        EXPECT_TRUE(std::none_of(err.begin(), err.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) << err;
    }
    std::string err;
    // The single byte 0x1b must come out as the four characters \x1b, while the printable rest
    // stays as typed.
    ParseAppOptions({"--scene", "x\x1b[31mred"}, err);
    EXPECT_NE(err.find("got 'x\\x1b[31mred'"), std::string::npos) << err;
}

TEST(AppOptions, TakesGetoptForms) {
    // An empty prefs stands for an option not given, through value_or below. windowGiven tells a
    // typed size from the default, which the width alone could not do for a typed 540.
    const struct {
        std::vector<std::string> args;
        std::string scene, prefs;
        bool headless, windowGiven;
        int windowW;
    } cases[] = {
        {{"--scene=Game", "--prefs=/tmp/a=b.json"}, "Game", "/tmp/a=b.json", false, false, 540},
        {{"--scene", "Menu", "--headless", "--"}, "Menu", "", true, false, 540},
        {{"--window=720x1280"}, "", "", false, true, 720},
        {{"--head", "--win", "360x640"}, "", "", true, true, 360},  // unique abbreviations
        {{"--prefs=--reset"}, "", "--reset", false, false, 540},    // an attached value is taken as it is
        {{"-h"}, "", "", false, false, 540},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::string err;
        auto o = ParseAppOptions(c.args, err);
        ASSERT_TRUE(o) << err;
        EXPECT_EQ(o->scene, c.scene);
        EXPECT_EQ(o->prefs.value_or(""), c.prefs);
        EXPECT_EQ(o->headless, c.headless);
        EXPECT_EQ(o->windowGiven, c.windowGiven);
        EXPECT_EQ(o->windowW, c.windowW);
    }
    std::string err;
    // The parser keeps state between calls; a second parse starts afresh.
    ASSERT_TRUE(ParseAppOptions({"--help"}, err));
    EXPECT_TRUE(ParseAppOptions({"--help"}, err)->help);
}

// Only a fragment of the message is compared, so its wording may change as long as the argument is
// still named.
TEST(AppOptions, NamesTheOffendingArgument) {
    const struct {
        std::vector<std::string> args;
        std::string mentions;
    } cases[] = {
        {{"--bogus=1"}, "--bogus"},
        {{"--script"}, "--script needs a value"},
        {{"--prefs", "--reset"}, "--prefs needs a value"},
        {{"stray.play"}, "'stray.play'"},
        {{"-x"}, "'-x'"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(ParseAppOptions(c.args, err));
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

TEST(AppOptions, HelpNamesEveryOptionTheKeysAndTheFiles) {
    // Both paths are passed in, so finding them proves that the text shows the caller's own paths.
    const std::string help = AppUsage("/save/prefs.json", "/save/window.json");
    for (const char* word : {"--headless",        "--script",      "--autoplay", "--scene=",
                             "--prefs",           "--reset",       "--fixed-dt", "--window",
                             "--fullscreen",      "--font",        "--assets",   "--scene-dir",
                             "--seed-prefs",      "--version",     "--help",     "Escape",
                             "Backspace",         "Enter",         "F11",        "/save/prefs.json",
                             "/save/window.json", "XDG_DATA_HOME", "HOME",       "FIVEROOMS_QUIET_LOG"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
