// The mipmap levels the renderer builds itself (a software driver's own would cost more).
#include <gtest/gtest.h>

#include <vector>

#include "platform/gl/GlTexture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Runs HalveImage over a table of tiny images and compares the bytes it returns with means worked
// out by hand. In the first case the left block is 0, 4, 8 and 4, so 16 / 4 = 4, and the right one
// is 10, 20, 30 and 40, so 100 / 4 = 25.
TEST(TextureLevels, EachTexelIsTheRoundedMeanOfItsBlock) {
    const struct {
        const char* name;
        int width, height, channels;
        // Rows from the top with no gaps, channels interleaved: the 3 by 3 case averages 1, 2, 4
        // and 5 to 3.
        Bytes pixels, expected;
    } cases[] = {
        {"one channel, even", 4, 2, 1, {0, 4, 10, 20, 8, 4, 30, 40}, {4, 25}},
        {"means round half up", 2, 2, 1, {0, 0, 1, 1}, {1}},
        {"and otherwise to nearest", 2, 2, 1, {0, 0, 0, 1}, {0}},
        {"an odd last column is left out: the level is half, rounded down", 3, 2, 1, {0, 0, 90, 0, 0, 90}, {0}},
        {"a single row halves along it", 4, 1, 1, {10, 20, 100, 200}, {15, 150}},
        {"a single column halves down it", 1, 4, 1, {10, 20, 100, 200}, {15, 150}},
        {"a texel stays a texel", 1, 1, 1, {77}, {77}},
        {"four channels apart",
         2,
         2,
         4,
         {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 255, 255, 255, 255},
         {128, 128, 128, 191}},
        {"rows of one-byte texels are not padded", 3, 3, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HalveImage(c.pixels.data(), c.width, c.height, c.channels), c.expected);
    }
}

}  // namespace
