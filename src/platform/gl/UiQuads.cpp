#include "platform/gl/UiQuads.h"

#include <algorithm>
#include <cstddef>

TexelBox VisibleTexels(const unsigned char* alpha, int width, int height, int step) {
    TexelBox box{width, height, 0, 0};
    if (!alpha || width <= 0 || height <= 0) return {};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = alpha + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * step;
        int first = -1, last = -1;
        for (int x = 0; x < width; ++x)
            if (row[static_cast<std::size_t>(x) * step]) {
                if (first < 0) first = x;
                last = x;
            }
        if (first < 0) continue;
        box.x0 = std::min(box.x0, first), box.x1 = std::max(box.x1, last + 1);
        box.y0 = std::min(box.y0, y), box.y1 = y + 1;
    }
    return box.empty() ? TexelBox{} : box;
}

namespace {

// One axis of TrimToVisible: the quad's start and length on screen, its texture coordinates,
// the texture's size and the visible texels [first, end).
bool TrimAxis(float& pos, float& len, float& c0, float& c1, int size, int first, int end, bool repeat) {
    if (c1 <= c0 || size <= 0) return true;
    if (c0 < 0 || c1 > 1) return true;  // more than one repeat: left whole
    // A pixel whose texel coordinate s lies within half a texel of a visible texel samples it;
    // one whole texel of margin keeps rounding on the safe side.
    int lo = first - 1, hi = end + 1;
    if (repeat && end >= size) lo = 0;  // the last column reaches round to the first
    if (repeat && first <= 0) hi = size;
    const float from = std::max(c0, static_cast<float>(std::max(lo, 0)) / static_cast<float>(size));
    const float to = std::min(c1, static_cast<float>(std::min(hi, size)) / static_cast<float>(size));
    if (to <= from) return false;
    // Unchanged ends keep their exact values.
    const float scale = len / (c1 - c0);
    const float start = from > c0 ? pos + (from - c0) * scale : pos;
    const float stop = to < c1 ? pos + (to - c0) * scale : pos + len;
    if (from > c0 || to < c1) pos = start, len = stop - start, c0 = from, c1 = to;
    return len > 0;
}

}  // namespace

bool TrimToVisible(UiQuad& q, int width, int height, const TexelBox& visible, bool repeat) {
    if (visible.empty()) return false;
    UiQuad t = q;
    if (!TrimAxis(t.x, t.w, t.u0, t.u1, width, visible.x0, visible.x1, repeat) ||
        !TrimAxis(t.y, t.h, t.v0, t.v1, height, visible.y0, visible.y1, repeat))
        return false;
    q = t;
    return true;
}
