// Line breaking and text blocks shared by the window and the browser, with a fake font whose
// widths are known: every backend must wrap a message at the same places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gl/TextRaster.h"

namespace {

// Japanese characters are 10 px wide, ASCII 5 px.
int FakeWidth(const std::string& s) {
    int w = 0;
    for (unsigned char c : s) {
        if (c < 0x80)
            w += 5;
        else if ((c & 0xC0) != 0x80)
            w += 10;
    }
    return w;
}

TEST(TextLayout, BreaksLinesWhereTheWidthRunsOut) {
    const struct {
        const char* text;
        int width;  // 0: no wrapping
        std::vector<std::string> lines;
    } cases[] = {
        {"あいうえおかきくけこ", 45, {"あいうえ", "おかきく", "けこ"}},
        {"あいうえ", 40, {"あいうえ"}},  // exactly fits
        {"一行目\n二行目", 0, {"一行目", "二行目"}},
        {"一行目\n\n三行目", 0, {"一行目", "", "三行目"}},
        {"一行目\r\n二行目", 0, {"一行目", "二行目"}},
        {"", 0, {""}},
        // 。 and 」 never start a line: the character before them moves down with them.
        {"あいう。えお", 35, {"あい", "う。え", "お"}},
        {"「あい」えお", 35, {"「あ", "い」え", "お"}},
        // Latin text breaks at the last space that fits; the spaces go.
        {"Five Rooms escape game", 52, {"Five Rooms", "escape", "game"}},
        // A box narrower than one character still shows every character, one a line.
        {"脱出", 5, {"脱", "出"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BreakLines(c.text, c.width, FakeWidth), c.lines);
    }
}

// Lines are solid blocks as wide as the fake width and one skip high, alpha = line number.
class FakeRaster : public TextRasterizer {
public:
    int MeasureWidth(const std::string& text, int, bool) override { return FakeWidth(text); }
    int LineSkip(int, bool) override { return 4; }
    int Ascent(int, bool) override { return 3; }
    RgbaImage RenderLine(const std::string& line, int, bool, unsigned char r, unsigned char g,
                         unsigned char b) override {
        RgbaImage img;
        img.width = FakeWidth(line);
        img.height = 4;
        ++lines;
        for (int i = 0; i < img.width * img.height; ++i)
            img.pixels.insert(img.pixels.end(), {r, g, b, static_cast<unsigned char>(lines)});
        return img;
    }
    int lines = 0;
};

TEST(TextLayout, BlocksStackLinesAndAlignThem) {
    const struct {
        TextAlign align;
        int secondLineX;  // where the narrower second line starts
    } cases[] = {{TextAlign::Left, 0}, {TextAlign::Center, 10}, {TextAlign::Right, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        FakeRaster raster;
        const RgbaImage img = RenderTextBlock(raster, "あいうえ\nあい", 10, false, 0, c.align, 1, 2, 3);
        ASSERT_EQ(img.width, 40);
        ASSERT_EQ(img.height, 8);
        auto alpha = [&](int x, int y) { return img.pixels[static_cast<std::size_t>((y * img.width + x) * 4 + 3)]; };
        EXPECT_EQ(alpha(0, 0), 1);
        EXPECT_EQ(alpha(39, 3), 1);
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= c.secondLineX && x < c.secondLineX + 20;
            EXPECT_EQ(alpha(x, 5), inside ? 2 : 0) << x;
        }
        EXPECT_EQ(img.pixels[0], 1);  // the colour is kept
    }
    FakeRaster raster;
    EXPECT_TRUE(RenderTextBlock(raster, "", 10, false, 0, TextAlign::Left).empty());
    // Wrapping uses the same breaks as BreakLines.
    EXPECT_EQ(RenderTextBlock(raster, "あいうえおかきくけこ", 10, false, 45, TextAlign::Left).height, 12);
}

}  // namespace
