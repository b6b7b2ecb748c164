#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace {

TEST(AppOptions, ReadsEveryOption) {
    std::string err;
    auto o = ParseAppOptions({"--headless", "--script", "a.play", "--scene", "Game", "--prefs", "/tmp/p.json",
                              "--reset", "--fixed-dt", "0.02", "--window", "720x1280", "--font", "f.ttc",
                              "--assets", "dir", "--scene-dir", "s1", "--scene-dir", "s2"},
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
    EXPECT_EQ(o->sceneDirs, (std::vector<std::string>{"s1", "s2"}));
}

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
        {"--prefs", "--reset"},
        {"--autoplay", "--script", "x.play"},
        {"--autoplay", "--headless"},
    };
    for (const auto& args : bad) {
        std::string err;
        EXPECT_FALSE(ParseAppOptions(args, err)) << args[0];
        EXPECT_FALSE(err.empty());
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
    }
}

}  // namespace
