#pragma once
// Pictures under assets/pictures as GL textures, rasterised once at first use and kept for the
// run (a few dozen small SVGs). SVG <text> is drawn with the game's font onto the raster.
#include <string>
#include <unordered_map>

struct SDL_Surface;
class FontLibrary;

struct GlTexture {
    unsigned id = 0;  // 0: none (draw the plain colour)
    int width = 0, height = 0;
};

class PictureCache {
public:
    PictureCache(FontLibrary& fonts, std::string picturesDir) : fonts_(fonts), dir_(std::move(picturesDir)) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // path relative to the pictures folder ("items/Axe.svg"). A picture that cannot be read
    // is reported once and drawn as its plain colour.
    const GlTexture& Get(const std::string& path);

    // An RGBA surface of a picture file, SVG texts included; null with a reason.
    static SDL_Surface* LoadSurface(const std::string& file, FontLibrary& fonts, std::string& error);
    // Uploads a surface as a texture (repeating, filtered); the surface stays the caller's.
    static GlTexture Upload(SDL_Surface* surface, bool repeat, bool mipmaps);

    std::size_t size() const { return cache_.size(); }

private:
    FontLibrary& fonts_;
    std::string dir_;
    std::unordered_map<std::string, GlTexture> cache_;
};
