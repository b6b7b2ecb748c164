#pragma once
// The game's Japanese font (found through fontconfig for :lang=ja, or a given file), drawn with
// SDL_ttf: the window build's text rasteriser. Surfaces it returns are 32-bit RGBA; the caller
// frees them.
#include <string>
#include <vector>

#include "platform/gl/TextRaster.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// An RGBA32 surface's pixels in tightly packed rows; frees the surface (null: an empty image).
RgbaImage PackedRgba(SDL_Surface* rgba);

class FontLibrary : public TextRasterizer {
public:
    FontLibrary() = default;
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // overridePath empty: ask fontconfig. False with a one-line reason naming the package.
    bool Open(const std::string& overridePath, std::string& error);
    // The two halves of Open: asking fontconfig (any thread; slow on a cold cache) and opening
    // the face. given: the path came from the player (--font), not from fontconfig.
    static bool Locate(std::string& file, int& index);
    bool OpenFace(const std::string& file, int index, bool given, std::string& error);
    const std::string& path() const { return path_; }
    int faceIndex() const { return index_; }

    using Align = TextAlign;
    // A text block broken into lines as every backend breaks it (see BreakLines), drawn in the
    // given colour on transparent ground; null for empty text.
    SDL_Surface* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                        unsigned char r = 255, unsigned char g = 255, unsigned char b = 255);
    std::vector<std::string> BreakLines(const std::string& text, int pixelSize, bool bold, int wrapWidth);
    int MeasureWidth(const std::string& text, int pixelSize, bool bold) override;
    int LineSkip(int pixelSize, bool bold) override;
    int Ascent(int pixelSize, bool bold) override;
    RgbaImage RenderLine(const std::string& line, int pixelSize, bool bold, unsigned char r, unsigned char g,
                         unsigned char b) override;

private:
    TTF_Font* Use(int pixelSize, bool bold);
    TTF_Font* font_ = nullptr;
    int size_ = 0;
    int style_ = 0;
    std::string path_;
    int index_ = 0;
};
