#pragma once
// The game's Japanese font (found through fontconfig for :lang=ja, or a given file) and the
// line breaking of UI text. Surfaces it returns are 32-bit ARGB; the caller frees them.
#include <string>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

class FontLibrary {
public:
    FontLibrary() = default;
    ~FontLibrary();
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

    enum class Align { Left, Center, Right };
    // Lines break at "\n" and, when wrapWidth > 0, where the width (pixels) runs out: after a
    // space in Latin text, between characters in Japanese (never before 、。 and closing marks).
    // Drawn in the given colour (8-bit RGBA) on transparent ground; null for empty text.
    SDL_Surface* Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                        unsigned char r = 255, unsigned char g = 255, unsigned char b = 255);
    std::vector<std::string> BreakLines(const std::string& text, int pixelSize, bool bold, int wrapWidth);
    int MeasureWidth(const std::string& text, int pixelSize, bool bold);
    int LineSkip(int pixelSize, bool bold);
    int Ascent(int pixelSize, bool bold);

private:
    TTF_Font* Use(int pixelSize, bool bold);
    TTF_Font* font_ = nullptr;
    int size_ = 0;
    int style_ = 0;
    std::string path_;
    int index_ = 0;
};
