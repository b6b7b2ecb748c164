/*
 * Finds a Japanese-capable font through fontconfig or takes a given path, opens it with SDL_ttf,
 * and measures and draws UTF-8 text with it. One TTF_Font serves every size and weight: measuring
 * and drawing go through Use, which switches that shared handle, so nothing works until Open or
 * OpenFace has succeeded. Drawn text leaves either as a tightly packed RGBA image for one line or
 * as a new SDL surface for a wrapped block.
 */
#include "platform/sdl/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kOpenSize = 32;

// Writes file and index only on success, so the caller's values survive a failed search.
bool FindJapaneseFont(std::string& file, int& index) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ja"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    bool ok = false;
    if (match) {
        // fontconfig always offers its best guess; only a face that covers Japanese will do.
        FcLangSet* langs = nullptr;
        FcChar8* path = nullptr;
        int faceIndex = 0;
        // The order matters: langs is filled by the first call before the second reads it. Only an
        // exact "ja" match passes, not a partial language match.
        if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch) faceIndex = 0;
            // The path belongs to the match pattern, so it is copied into the string before
            // FcPatternDestroy frees it.
            file = reinterpret_cast<const char*>(path);
            index = faceIndex;
            ok = true;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return ok;
}

}  // namespace

FontLibrary::~FontLibrary() {
    if (font_) TTF_CloseFont(font_);
}

bool FontLibrary::Locate(std::string& file, int& index) { return FindJapaneseFont(file, index); }

// A given path skips the search and uses face 0. A failed search passes on an empty name, which
// OpenFace turns into the error that tells the user what to install.
bool FontLibrary::Open(const std::string& overridePath, std::string& error) {
    std::string file = overridePath;
    int index = 0;
    if (file.empty() && !Locate(file, index)) file.clear();
    return OpenFace(file, index, !overridePath.empty(), error);
}

// On failure error is set and font_ is left null; path_, index_ and size_ change only once the
// face has passed every check. The given flag only decides whether the message adds the package
// hint.
bool FontLibrary::OpenFace(const std::string& file, int index, bool given, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    if (file.empty()) {
        error =
            "no Japanese font found (fontconfig :lang=ja): install the package fonts-noto-cjk or "
            "fonts-ipaexfont-gothic, or pass --font PATH";
        return false;
    }
    font_ = TTF_OpenFontIndex(file.c_str(), kOpenSize, index);
    if (!font_) {
        error = "cannot open the font " + file + ": " + TTF_GetError() +
                (given ? "" : " (install the package fonts-noto-cjk or fonts-ipaexfont-gothic)");
        return false;
    }
    // A font without kana would draw empty boxes for every screen; refuse it early.
    if (!TTF_GlyphIsProvided32(font_, 0x3042) || !TTF_GlyphIsProvided32(font_, 0x842C)) {
        error = "the font " + file +
                " has no Japanese characters: install the package fonts-noto-cjk or fonts-ipaexfont-gothic, or pass "
                "--font PATH";
        TTF_CloseFont(font_);
        font_ = nullptr;
        return false;
    }
    path_ = file;
    index_ = index;
    // Must match the size the face was opened at, or Use would skip a resize that is needed.
    size_ = kOpenSize;
    return true;
}

// The handle is shared, so a later call with another size or style also changes it for whoever
// still holds the pointer. Sizes are clamped first: 0 becomes 1 and 5000 becomes 1000.
TTF_Font* FontLibrary::Use(int pixelSize, bool bold) {
    if (!font_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const int style = bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (pixelSize != size_) {
        TTF_SetFontSize(font_, pixelSize);
        size_ = pixelSize;
    }
    if (style != style_) {
        TTF_SetFontStyle(font_, style);
        style_ = style;
    }
    return font_;
}

int FontLibrary::MeasureWidth(const std::string& text, int pixelSize, bool bold) {
    TTF_Font* f = Use(pixelSize, bold);
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

int FontLibrary::LineSkip(int pixelSize, bool bold) {
    TTF_Font* f = Use(pixelSize, bold);
    // Without a font the requested size stands in, unclamped, so layout still gets a line height.
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int FontLibrary::Ascent(int pixelSize, bool bold) {
    TTF_Font* f = Use(pixelSize, bold);
    return f ? TTF_FontAscent(f) : pixelSize;
}

std::vector<std::string> FontLibrary::BreakLines(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    if (!font_) wrapWidth = 0;  // nothing to measure with
    // The leading :: reaches the free function; the bare name would find this member instead.
    return ::BreakLines(text, wrapWidth, [&](const std::string& s) { return MeasureWidth(s, pixelSize, bold); });
}

// Takes ownership of s and frees it. Rows are copied one by one because a surface may pad them: at
// width 3 and pitch 16, row 1 is read from byte 16 but written at byte 12. Pixels must be 4 bytes
// each.
RgbaImage PackedRgba(SDL_Surface* s) {
    RgbaImage out;
    if (!s) return out;
    out.width = s->w;
    out.height = s->h;
    out.pixels.resize(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * s->w * 4],
                    static_cast<const unsigned char*>(s->pixels) + y * s->pitch, static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
}

RgbaImage FontLibrary::RenderLine(const std::string& line, int pixelSize, bool bold, unsigned char r, unsigned char g,
                                  unsigned char b) {
    TTF_Font* f = Use(pixelSize, bold);
    if (!f || line.empty()) return {};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{r, g, b, 255});
    if (!s) return {};
    // Fixes the byte order to R, G, B, A on any platform. If the conversion fails, PackedRgba gets
    // null and returns an empty image.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return PackedRgba(rgba);
}

// The caller owns the returned surface and must free it. Null means no font, empty text, an empty
// block or a failed allocation.
SDL_Surface* FontLibrary::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                                 unsigned char r, unsigned char g, unsigned char b) {
    if (!Use(pixelSize, bold) || text.empty()) return nullptr;
    const RgbaImage block = RenderTextBlock(*this, text, pixelSize, bold, wrapWidth, align, r, g, b);
    if (block.empty()) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    // The reverse of PackedRgba: the source rows are packed, while the destination steps by the
    // surface's own pitch.
    for (int y = 0; y < block.height; ++y)
        std::memcpy(static_cast<unsigned char*>(out->pixels) + y * out->pitch,
                    &block.pixels[static_cast<std::size_t>(y) * block.width * 4],
                    static_cast<std::size_t>(block.width) * 4);
    return out;
}
