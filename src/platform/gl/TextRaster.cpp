#include "platform/gl/TextRaster.h"

#include <algorithm>
#include <cstring>

namespace {

// Byte length of the UTF-8 sequence starting with c.
std::size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

std::size_t NextChar(const std::string& s, std::size_t at) {
    return std::min(s.size(), at + Utf8Length(static_cast<unsigned char>(s[at])));
}

// Characters a line must not start with (closing marks and small punctuation).
bool NoLineStart(const std::string& ch) {
    static const char* const marks[] = {"、", "。", "，", "．", "」", "』", "）", ")",  "！", "？", "!",
                                        "?",  "ー", "ッ", "っ", "ゃ", "ゅ", "ょ", "ぁ", "ぃ", "ぅ", "ぇ",
                                        "ぉ", "・", "…",  ",",  ".",  ":",  ";",  "〜", "】", "］"};
    for (const char* m : marks)
        if (ch == m) return true;
    return false;
}

// Byte offset just past the longest run of whole characters from the start that fits.
std::size_t FittingPrefix(const std::string& para, int width, const MeasureFn& measure) {
    std::vector<std::size_t> ends;  // byte offset after each character
    for (std::size_t at = 0; at < para.size(); at = NextChar(para, at)) ends.push_back(NextChar(para, at));
    // Widths grow with the prefix: search for the last one that fits.
    std::size_t lo = 0, hi = ends.size();  // answer in [lo, hi] characters
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (measure(para.substr(0, ends[mid - 1])) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo == 0 ? 0 : ends[lo - 1];
}

}  // namespace

std::vector<std::string> BreakLines(const std::string& text, int wrapWidth, const MeasureFn& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        bool wrapped = false;
        while (wrapWidth > 0 && !para.empty()) {
            std::size_t cut = FittingPrefix(para, wrapWidth, measure);
            if (cut >= para.size()) break;
            if (cut == 0) cut = NextChar(para, 0);  // one glyph wider than the box
            std::size_t brk = cut;
            const std::size_t space = para.rfind(' ', cut);
            if (space != std::string::npos && space > 0) {
                brk = space;
            } else {
                // Japanese: keep closing punctuation with the character before it.
                for (int guard = 0; guard < 3 && brk > 0; ++guard) {
                    const std::string next = para.substr(brk, NextChar(para, brk) - brk);
                    if (!NoLineStart(next)) break;
                    std::size_t prev = brk - 1;
                    while (prev > 0 && (static_cast<unsigned char>(para[prev]) & 0xC0) == 0x80) --prev;
                    if (prev == 0) break;
                    brk = prev;
                }
            }
            lines.push_back(para.substr(0, brk));
            wrapped = true;
            std::size_t next = brk;
            while (next < para.size() && para[next] == ' ') ++next;
            para = para.substr(next);
        }
        // An empty paragraph is a blank line; the empty rest of a wrapped one is not.
        if (!para.empty() || !wrapped) lines.push_back(para);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

RgbaImage RenderTextBlock(TextRasterizer& raster, const std::string& text, int pixelSize, bool bold, int wrapWidth,
                          TextAlign align, unsigned char r, unsigned char g, unsigned char b) {
    RgbaImage out;
    if (text.empty()) return out;
    const std::vector<std::string> lines =
        BreakLines(text, wrapWidth, [&](const std::string& s) { return raster.MeasureWidth(s, pixelSize, bold); });
    const int skip = std::max(1, raster.LineSkip(pixelSize, bold));
    std::vector<RgbaImage> rendered;
    int width = 1;
    for (const std::string& line : lines) {
        rendered.push_back(line.empty() ? RgbaImage{} : raster.RenderLine(line, pixelSize, bold, r, g, b));
        width = std::max(width, rendered.back().width);
    }
    out.width = width;
    out.height = std::max(1, skip * static_cast<int>(lines.size()));
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    for (std::size_t i = 0; i < out.pixels.size(); i += 4)
        out.pixels[i] = r, out.pixels[i + 1] = g, out.pixels[i + 2] = b;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const RgbaImage& s = rendered[i];
        if (s.empty()) continue;
        int x = 0;
        if (align == TextAlign::Center) x = (width - s.width) / 2;
        if (align == TextAlign::Right) x = width - s.width;
        const int y0 = static_cast<int>(i) * skip;
        // Copy, not blend: the lines never overlap and the target is transparent. A line
        // taller than the skip is cut at the block's bottom.
        for (int y = 0; y < s.height && y0 + y < out.height; ++y)
            std::memcpy(&out.pixels[(static_cast<std::size_t>(y0 + y) * out.width + x) * 4],
                        &s.pixels[static_cast<std::size_t>(y) * s.width * 4], static_cast<std::size_t>(s.width) * 4);
    }
    return out;
}
