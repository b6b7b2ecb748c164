// The SVG text pass: characters the rasteriser would drop are lifted out with their placement.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/sdl/SvgText.h"

namespace {

// Feeds SVG source to SplitSvgText and checks both halves of its result: the markup left for the
// rasteriser, without its text elements, and the list of runs with position, size, anchor, weight,
// fill and characters. The sample's viewBox differs from its width and height, which shows that
// the viewBox decides the view size. The later tests cover a document without a viewBox and real
// asset files.
TEST(SvgText, LiftsTextElementsWithTheirPlacement) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 256 256">
  <rect x="10" y="10" width="20" height="20" fill="#fff"/>
  <text x="128" y="172" font-size="86" fill="#c2211c" text-anchor="middle">萬</text>
  <text dx="5" x="12.5" y="40" style="font-size: 20px; fill: #00f" font-weight="bold">A &amp; B</text>
  <text x="200" y="250" font-size="10" text-anchor="end" fill="#123">  two
     words </text>
</svg>)";
    const SvgDocument doc = SplitSvgText(svg);
    EXPECT_EQ(doc.markup.find("<text"), std::string::npos);
    EXPECT_NE(doc.markup.find("<rect"), std::string::npos);
    EXPECT_FLOAT_EQ(doc.viewWidth, 256);
    EXPECT_FLOAT_EQ(doc.viewHeight, 256);
    // The loop below indexes three runs, so a shorter list must end the test here.
    ASSERT_EQ(doc.texts.size(), 3u);

    // One row per run, in document order. The short colour #123 doubles its digits to 11, 22, 33;
    // the entity becomes a plain ampersand; the line break and indentation inside the last text
    // shrink to one space, and its ends are trimmed.
    const struct {
        float x, y, size;
        SvgTextRun::Anchor anchor;
        bool bold;
        const char* text;
        Color fill;
    } expected[] = {
        {128, 172, 86, SvgTextRun::Anchor::Middle, false, "萬", {0xc2 / 255.0f, 0x21 / 255.0f, 0x1c / 255.0f, 1}},
        {12.5f, 40, 20, SvgTextRun::Anchor::Start, true, "A & B", {0, 0, 1, 1}},  // style wins; dx is not x
        {200, 250, 10, SvgTextRun::Anchor::End, false, "two words", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1}},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SvgTextRun& r = doc.texts[i];
        EXPECT_FLOAT_EQ(r.x, expected[i].x);
        EXPECT_FLOAT_EQ(r.y, expected[i].y);
        EXPECT_FLOAT_EQ(r.fontSize, expected[i].size);
        EXPECT_EQ(r.anchor, expected[i].anchor);
        EXPECT_EQ(r.bold, expected[i].bold);
        EXPECT_EQ(r.text, expected[i].text);
        // The tolerance is below one 8-bit colour step (1/255, about 0.0039), so a channel off by
        // one still fails.
        EXPECT_NEAR(r.fill.r, expected[i].fill.r, 1e-3);
        EXPECT_NEAR(r.fill.g, expected[i].fill.g, 1e-3);
        EXPECT_NEAR(r.fill.b, expected[i].fill.b, 1e-3);
    }
}

TEST(SvgText, SizeFromWidthAndHeightWithoutViewBox) {
    // The inner rect has a width and height of its own, which must not be taken for the
    // document's.
    const SvgDocument doc = SplitSvgText(R"(<svg width="512" height="160"><rect width="1" height="1"/></svg>)");
    EXPECT_FLOAT_EQ(doc.viewWidth, 512);
    EXPECT_FLOAT_EQ(doc.viewHeight, 160);
    EXPECT_TRUE(doc.texts.empty());
}

TEST(SvgText, EveryShippedPictureKeepsItsCharacters) {
    // The mahjong and shogi pieces carry their characters as text; they must survive the pass.
    for (const char* name : {"items/Pai_1.svg", "items/Koma_Hisha.svg", "items/Koma_Kin.svg", "items/Koma_Kei.svg"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::string(FIVEROOMS_TEST_ASSETS) + "/pictures/" + name);
        ASSERT_TRUE(in);
        std::stringstream text;
        text << in.rdbuf();
        const SvgDocument doc = SplitSvgText(text.str());
        // Guards the texts[0] access that follows.
        ASSERT_FALSE(doc.texts.empty());
        EXPECT_GT(doc.texts[0].fontSize, 20);
        EXPECT_GT(doc.viewWidth, 0);
    }
}

}  // namespace
