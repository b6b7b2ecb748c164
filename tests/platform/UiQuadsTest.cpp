// How a UI quad is cut down to its picture's visible texels, and when it is drawn unblended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/gl/UiQuads.h"

namespace {

// A width x height alpha mask from rows of '.' (transparent) and '#' (not).
std::vector<unsigned char> Mask(const std::vector<std::string>& rows, int step = 1) {
    // Each texel becomes step bytes with its alpha last, so with a step of 4 the alphas sit at
    // offsets 3, 7, 11 and so on. Visible texels get 200 and not 255, so a test for full opacity
    // would not pass for a test for any alpha.
    std::vector<unsigned char> out;
    for (const std::string& r : rows)
        for (char c : r) {
            // With a step of 1 this inserts nothing. The 255 filler makes a read of the wrong byte
            // show up, since a transparent texel would then count as visible.
            out.insert(out.end(), static_cast<std::size_t>(step - 1), 255);  // colour bytes: not alpha
            out.push_back(c == '#' ? 200 : 0);
        }
    return out;
}

// Boxes are half open, as left, top, right, bottom: the single texel in column 2 of row 1 gives
// {2, 1, 3, 2}. The middle run joins columns 1..2 of one row with 2..4 of the next into {1, 1, 5,
// 3}.
TEST(UiQuads, VisibleTexelsIsTheBoxOfEveryTexelWithAlpha) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        TexelBox box;
    } cases[] = {
        {"all opaque", {"####", "####", "####"}, {0, 0, 4, 3}},
        {"all transparent", {"....", "....", "...."}, {}},
        {"one texel", {"....", "..#.", "...."}, {2, 1, 3, 2}},
        {"two far corners", {"#...", "....", "...#"}, {0, 0, 4, 3}},
        {"a middle run", {"......", ".##...", "..###.", "......"}, {1, 1, 5, 3}},
        {"last row and column", {"....", "....", "...#"}, {3, 2, 4, 3}},
    };
    for (const Case& c : cases) {
        const int w = static_cast<int>(c.rows[0].size()), h = static_cast<int>(c.rows.size());
        const std::vector<unsigned char> one = Mask(c.rows, 1), rgba = Mask(c.rows, 4);
        EXPECT_EQ(VisibleTexels(one.data(), w, h, 1), c.box) << c.name << ", one channel";
        // The pointer starts at the first alpha byte and the stride of 4 steps from one alpha to
        // the next.
        EXPECT_EQ(VisibleTexels(rgba.data() + 3, w, h, 4), c.box) << c.name << ", RGBA";
    }
    // A picture with no pixel data has an empty box, whatever size is given with it.
    EXPECT_TRUE(VisibleTexels(nullptr, 4, 4, 1).empty());
}

// What bilinear filtering reads at a pixel centre: the two texels each way around s - 0.5.
bool SamplesVisible(float s, float t, int w, int h, const std::vector<unsigned char>& alpha, bool repeat) {
    // The remainder of a negative number is negative in C++, hence the second step: with n = 10, i
    // = -1 gives -1, then 9, the far edge. Clamping gives 0 instead.
    auto texel = [&](int i, int n) { return repeat ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };
    // Texel centres lie at halves, so s = 3.2 reads columns 2 and 3. A neighbour counts even when
    // its weight is zero, which makes this check slightly stricter than the filter itself.
    const int i0 = static_cast<int>(std::floor(s - 0.5f)), j0 = static_cast<int>(std::floor(t - 0.5f));
    for (int j : {j0, j0 + 1})
        for (int i : {i0, i0 + 1})
            if (alpha[static_cast<std::size_t>(texel(j, h) * w + texel(i, w))]) return true;
    return false;
}

TEST(UiQuads, TrimmedQuadLosesNoPixelThePictureReaches) {
    // A 10 x 8 picture drawn over (100, 50) at several sizes, repeating or clamped: the trimmed
    // quad's exact box, and every pixel of the whole quad outside it samples transparent texels only.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool repeat;
        float w, h;
        bool drawn;
        UiQuad trimmed;  // when drawn
    } cases[] = {
        {"middle, clamped, twice the size",
         {"..........", "..........", "...####...", "...####...", "....##....", "..........", "..........",
          ".........."},
         false,
         20,
         16,
         true,
         {104, 52, 12, 10, 0.2f, 0.125f, 0.8f, 0.75f}},
        {"middle, repeating, two thirds the size",
         {"..........", "..........", "...####...", "...####...", "....##....", "..........", "..........",
          ".........."},
         true,
         6.6f,
         5.2f,
         true,
         {101.32f, 50.65f, 3.96f, 3.25f, 0.2f, 0.125f, 0.8f, 0.75f}},
        {"touching the left edge, clamped",
         {"..........", "###.......", "###.......", "..........", "..........", "..........", "..........",
          ".........."},
         false,
         10,
         8,
         true,
         {100, 50, 4, 4, 0, 0, 0.4f, 0.5f}},
        {"touching the left edge, repeating: the right edge reaches round to it",
         {"..........", "###.......", "###.......", "..........", "..........", "..........", "..........",
          ".........."},
         true,
         10,
         8,
         true,
         {100, 50, 10, 4, 0, 0, 1, 0.5f}},
        {"bottom right corner, repeating: the top and left stay",
         {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          ".........#"},
         true,
         10,
         8,
         true,
         {100, 50, 10, 8, 0, 0, 1, 1}},
        {"bottom right corner, clamped",
         {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
          ".........#"},
         false,
         10,
         8,
         true,
         {108, 56, 2, 2, 0.8f, 0.75f, 1, 1}},
        {"all visible", std::vector<std::string>(8, "##########"), true, 10, 8, true, {100, 50, 10, 8, 0, 0, 1, 1}},
        {"nothing visible", std::vector<std::string>(8, ".........."), false, 10, 8, false, {}},
    };
    for (const Case& c : cases) {
        const int tw = 10, th = 8;
        const std::vector<unsigned char> alpha = Mask(c.rows);
        const TexelBox visible = VisibleTexels(alpha.data(), tw, th, 1);
        const UiQuad whole{100, 50, c.w, c.h, 0, 0, 1, 1};
        UiQuad q = whole;
        // False means there is nothing to draw, and the quad's contents are then not looked at.
        ASSERT_EQ(TrimToVisible(q, tw, th, visible, c.repeat), c.drawn) << c.name;
        if (c.drawn) {
            EXPECT_NEAR(q.x, c.trimmed.x, 1e-3f) << c.name;
            EXPECT_NEAR(q.y, c.trimmed.y, 1e-3f) << c.name;
            EXPECT_NEAR(q.w, c.trimmed.w, 1e-3f) << c.name;
            EXPECT_NEAR(q.h, c.trimmed.h, 1e-3f) << c.name;
            EXPECT_NEAR(q.u0, c.trimmed.u0, 1e-6f) << c.name;
            EXPECT_NEAR(q.v0, c.trimmed.v0, 1e-6f) << c.name;
            EXPECT_NEAR(q.u1, c.trimmed.u1, 1e-6f) << c.name;
            EXPECT_NEAR(q.v1, c.trimmed.v1, 1e-6f) << c.name;
            // Its texture coordinates still run as they did over the whole quad.
            EXPECT_NEAR(q.u0, (q.x - whole.x) / whole.w, 1e-5f) << c.name;
            EXPECT_NEAR(q.v1, (q.y + q.h - whole.y) / whole.h, 1e-5f) << c.name;
        }
        // Pixel centres on a fine grid (sub-pixel positions stand for other placements).
        int outside = 0;
        for (float py = whole.y + 0.05f; py < whole.y + whole.h; py += 0.1f)
            for (float px = whole.x + 0.05f; px < whole.x + whole.w; px += 0.1f) {
                const bool in = c.drawn && px >= q.x && px < q.x + q.w && py >= q.y && py < q.y + q.h;
                if (in) continue;
                ++outside;
                // Maps the pixel to texel units over the whole quad. In the first case px = 103.95
                // gives s = 1.975, which reads columns 1 and 2, both transparent, so leaving that
                // pixel out loses nothing.
                const float s = (px - whole.x) / whole.w * tw, t = (py - whole.y) / whole.h * th;
                EXPECT_FALSE(SamplesVisible(s, t, tw, th, alpha, c.repeat))
                    << c.name << ": pixel at " << px << "," << py << " left out but reaches the picture";
            }
        // Guards the loop above against passing without testing a pixel: once something was
        // trimmed, some grid points must have fallen outside.
        if (!c.drawn || q.w < whole.w || q.h < whole.h) {
            EXPECT_GT(outside, 0) << c.name;
        }
    }
}

// Coordinates up to 2 show the picture twice along each axis, so the visible texel appears in four
// places and one box around a single copy would lose the others. The call still returns true, as
// there is something to draw.
TEST(UiQuads, QuadOverMoreThanOneRepeatIsKeptWhole) {
    const std::vector<unsigned char> alpha = Mask({"....", ".#..", "....", "...."});
    UiQuad q{0, 0, 40, 40, 0, 0, 2, 2};
    ASSERT_TRUE(TrimToVisible(q, 4, 4, VisibleTexels(alpha.data(), 4, 4, 1), true));
    EXPECT_EQ(q.w, 40);
    EXPECT_EQ(q.u1, 2);
}

// Both conditions are needed for a quad to hide what lies behind it. The 0.999 case shows that the
// colour's alpha is not rounded up to opaque.
TEST(UiQuads, OnlyAnOpaqueColourOverAnOpaqueTextureHides) {
    struct Case {
        const char* name;
        float alpha;
        bool translucent, hides;
    } cases[] = {
        {"opaque over opaque", 1.0f, false, true},      {"opaque colour, see-through texture", 1.0f, true, false},
        {"nearly opaque colour", 0.999f, false, false}, {"half see-through", 0.5f, false, false},
        {"both see-through", 0.5f, true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(UiQuadHides({1, 1, 1, c.alpha}, c.translucent), c.hides) << c.name;
}

}  // namespace
