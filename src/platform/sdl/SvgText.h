#pragma once
// The SVG rasteriser ignores <text>. Our pictures keep their few characters (mahjong and shogi
// pieces) as plain <text x y font-size fill text-anchor> elements; these are lifted out here so
// the renderer can draw them with the game's font onto the raster. Pure string work, no SDL.
#include <string>
#include <vector>

#include "platform/objects/Math.h"

struct SvgTextRun {
    float x = 0, y = 0;  // user units; y is the baseline
    float fontSize = 16;
    Color fill{0, 0, 0, 1};
    enum class Anchor { Start, Middle, End } anchor = Anchor::Start;
    bool bold = false;
    std::string text;  // UTF-8, entities decoded
};

struct SvgDocument {
    std::string markup;  // the SVG without its <text> elements
    std::vector<SvgTextRun> texts;
    float viewX = 0, viewY = 0;           // viewBox origin
    float viewWidth = 0, viewHeight = 0;  // viewBox (or width/height) size; 0 when unknown
};

SvgDocument SplitSvgText(const std::string& svg);
// "#rgb", "#rrggbb", "black"/"white"/"none" and a few common names; black otherwise.
Color ParseSvgColor(const std::string& value);
