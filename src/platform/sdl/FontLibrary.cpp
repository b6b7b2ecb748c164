#include "platform/sdl/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kOpenSize = 32;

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
        if (FcPatternGetLangSet(match, FC_LANG, 0, &langs) == FcResultMatch &&
            FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual &&
            FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
            if (FcPatternGetInteger(match, FC_INDEX, 0, &faceIndex) != FcResultMatch) faceIndex = 0;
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

// Byte length of the UTF-8 sequence starting with c.
std::size_t Utf8Length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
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

}  // namespace

FontLibrary::~FontLibrary() {
    if (font_) TTF_CloseFont(font_);
}

bool FontLibrary::Locate(std::string& file, int& index) { return FindJapaneseFont(file, index); }

bool FontLibrary::Open(const std::string& overridePath, std::string& error) {
    std::string file = overridePath;
    int index = 0;
    if (file.empty() && !Locate(file, index)) file.clear();
    return OpenFace(file, index, !overridePath.empty(), error);
}

bool FontLibrary::OpenFace(const std::string& file, int index, bool given, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    if (file.empty()) {
        error = "no Japanese font found (fontconfig :lang=ja): install the package fonts-noto-cjk, or pass --font PATH";
        return false;
    }
    font_ = TTF_OpenFontIndex(file.c_str(), kOpenSize, index);
    if (!font_) {
        error = "cannot open the font " + file + ": " + TTF_GetError() +
                (given ? "" : " (install the package fonts-noto-cjk)");
        return false;
    }
    // A font without kana would draw empty boxes for every screen; refuse it early.
    if (!TTF_GlyphIsProvided32(font_, 0x3042) || !TTF_GlyphIsProvided32(font_, 0x842C)) {
        error =
            "the font " + file + " has no Japanese characters: install the package fonts-noto-cjk, or pass --font PATH";
        TTF_CloseFont(font_);
        font_ = nullptr;
        return false;
    }
    path_ = file;
    index_ = index;
    size_ = kOpenSize;
    return true;
}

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
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

int FontLibrary::Ascent(int pixelSize, bool bold) {
    TTF_Font* f = Use(pixelSize, bold);
    return f ? TTF_FontAscent(f) : pixelSize;
}

std::vector<std::string> FontLibrary::BreakLines(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    std::vector<std::string> lines;
    TTF_Font* f = Use(pixelSize, bold);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string para = text.substr(start, end - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        bool wrapped = false;
        while (f && wrapWidth > 0 && !para.empty()) {
            int extent = 0, count = 0;
            if (TTF_MeasureUTF8(f, para.c_str(), wrapWidth, &extent, &count) != 0) break;
            // count is in characters; find the byte offset of the first one that does not fit.
            std::size_t cut = 0;
            for (int i = 0; i < count && cut < para.size(); ++i)
                cut += Utf8Length(static_cast<unsigned char>(para[cut]));
            if (cut >= para.size()) break;
            if (cut == 0) cut = Utf8Length(static_cast<unsigned char>(para[0]));  // one glyph wider than the box
            std::size_t brk = cut;
            const std::size_t space = para.rfind(' ', cut);
            if (space != std::string::npos && space > 0) {
                brk = space;
            } else {
                // Japanese: keep closing punctuation with the character before it.
                for (int guard = 0; guard < 3 && brk > 0; ++guard) {
                    const std::string next = para.substr(brk, Utf8Length(static_cast<unsigned char>(para[brk])));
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

SDL_Surface* FontLibrary::Render(const std::string& text, int pixelSize, bool bold, int wrapWidth, Align align,
                                 unsigned char r, unsigned char g, unsigned char b) {
    TTF_Font* f = Use(pixelSize, bold);
    if (!f || text.empty()) return nullptr;
    const std::vector<std::string> lines = BreakLines(text, pixelSize, bold, wrapWidth);
    f = Use(pixelSize, bold);
    const int skip = TTF_FontLineSkip(f);
    std::vector<SDL_Surface*> rendered;
    int width = 1;
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{r, g, b, 255});
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    const int height = std::max(1, skip * static_cast<int>(lines.size()));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
        return nullptr;
    }
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, r, g, b, 0));
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        SDL_Rect dst{0, static_cast<int>(i) * skip, s->w, s->h};
        if (align == Align::Center) dst.x = (width - s->w) / 2;
        if (align == Align::Right) dst.x = width - s->w;
        // Copy, not blend: the lines never overlap and the target is transparent.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(s, nullptr, out, &dst);
        SDL_FreeSurface(s);
    }
    return out;
}
