// Line breaking of UI text with the game's Japanese font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/sdl/FontLibrary.h"

namespace {

class LineBreak : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        fonts_ = new FontLibrary();
        std::string error;
        ASSERT_TRUE(fonts_->Open("", error)) << error;
    }
    static void TearDownTestSuite() {
        delete fonts_;
        fonts_ = nullptr;
    }
    static inline FontLibrary* fonts_ = nullptr;
};

TEST_F(LineBreak, BreaksWhereTheWidthRunsOut) {
    ASSERT_NE(fonts_, nullptr);
    const int px = 40;
    const int glyph = fonts_->MeasureWidth("あ", px, false);
    ASSERT_GT(glyph, 20);
    const struct {
        const char* text;
        int widthInGlyphs;  // 0: no wrapping
        std::vector<std::string> lines;
    } cases[] = {
        {"あいうえおかきくけこ", 4, {"あいうえ", "おかきく", "けこ"}},
        {"一行目\n二行目", 0, {"一行目", "二行目"}},
        {"一行目\n\n三行目", 0, {"一行目", "", "三行目"}},
        // 。 and 」 never start a line: the character before them moves down with them.
        {"あいう。えお", 3, {"あい", "う。え", "お"}},
        {"「あい」えお", 3, {"「あ", "い」え", "お"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int width = c.widthInGlyphs ? c.widthInGlyphs * glyph + glyph / 2 : 0;
        EXPECT_EQ(fonts_->BreakLines(c.text, px, false, width), c.lines);
    }
}

TEST_F(LineBreak, LatinBreaksBetweenWordsAndNothingIsLost) {
    ASSERT_NE(fonts_, nullptr);
    const int px = 40;
    const int w = fonts_->MeasureWidth("Five Rooms", px, false) + 2;
    const auto lines = fonts_->BreakLines("Five Rooms escape game", px, false, w);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Five Rooms");
    std::string joined;
    for (const auto& l : lines) joined += (joined.empty() ? "" : " ") + l;
    EXPECT_EQ(joined, "Five Rooms escape game");
    for (const auto& l : lines) EXPECT_LE(fonts_->MeasureWidth(l, px, false), w);

    // A box narrower than one character still shows every character, one a line.
    EXPECT_EQ(fonts_->BreakLines("脱出", px, false, 5), (std::vector<std::string>{"脱", "出"}));
}

}  // namespace
