#pragma once
// What the renderer needs from a backend to draw text: measuring and rasterising single lines
// with the game's Japanese font. Breaking text into lines and stacking them into one block is
// done here, once, so every backend wraps a message at exactly the same places.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gl/UiQuads.h"

// Tightly packed 8-bit RGBA rows, straight alpha unless marked premultiplied.
struct RgbaImage {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;
    bool premultiplied = false;  // each colour already times its alpha (c * a / 255)
    // Known when whoever made it looked already (a picture worker), so that the upload need
    // not: whether a texel is not opaque, and the box of those not wholly transparent.
    std::optional<bool> translucent;
    TexelBox visible;
    bool empty() const { return width <= 0 || height <= 0; }
};

enum class TextAlign { Left, Center, Right };

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual int MeasureWidth(const std::string& text, int pixelSize, bool bold) = 0;
    virtual int LineSkip(int pixelSize, bool bold) = 0;
    virtual int Ascent(int pixelSize, bool bold) = 0;
    // One line (no "\n") in the given colour on transparent ground; empty for empty text.
    virtual RgbaImage RenderLine(const std::string& line, int pixelSize, bool bold, unsigned char r, unsigned char g,
                                 unsigned char b) = 0;
};

// Width in pixels of a piece of one line.
using MeasureFn = std::function<int(const std::string&)>;

// Lines break at "\n" and, when wrapWidth > 0, where the width runs out: after a space in Latin
// text, between characters in Japanese (never before 、。 and closing marks). A character wider
// than the box gets a line of its own; no character is ever dropped.
std::vector<std::string> BreakLines(const std::string& text, int wrapWidth, const MeasureFn& measure);

// The lines of a text stacked one line skip apart, aligned within the widest; empty for empty
// text.
RgbaImage RenderTextBlock(TextRasterizer& raster, const std::string& text, int pixelSize, bool bold, int wrapWidth,
                          TextAlign align, unsigned char r = 255, unsigned char g = 255, unsigned char b = 255);
