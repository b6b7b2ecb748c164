#pragma once
// Pictures under assets/pictures as GL textures, rasterised once at first use and kept for the
// run (a few dozen small SVGs). SVG <text> is drawn with the game's font onto the raster.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sdl/SvgText.h"

struct SDL_Surface;
class FontLibrary;

struct GlTexture {
    unsigned id = 0;  // 0: none (draw the plain colour)
    int width = 0, height = 0;
    bool translucent = false;  // some texel is not fully opaque: draw blended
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

    // Starts rasterising the pictures on worker threads, so that the first frame finds them
    // ready (their texts and the upload still happen on the GL thread, at first use).
    void Preload(const std::vector<std::string>& paths);
    // Every picture file under the folder (relative paths), for Preload.
    static std::vector<std::string> ListPictures(const std::string& picturesDir);

    // A picture rasterised without its SVG texts: safe on any thread.
    struct Raster {
        SDL_Surface* surface = nullptr;  // RGBA32, straight alpha
        SvgDocument doc;                 // its texts and viewBox
        std::string error;
    };
    static Raster Rasterize(const std::string& file);
    // Draws the raster's SVG texts onto it with the game's font.
    static void DrawTexts(Raster& raster, FontLibrary& fonts);
    // An RGBA surface of a picture file, SVG texts included; null with a reason.
    static SDL_Surface* LoadSurface(const std::string& file, FontLibrary& fonts, std::string& error);
    // Uploads a surface as a texture (repeating, filtered); the surface stays the caller's.
    static GlTexture Upload(SDL_Surface* surface, bool repeat, bool mipmaps);

    std::size_t size() const { return cache_.size(); }

private:
    void Work();

    FontLibrary& fonts_;
    std::string dir_;
    std::unordered_map<std::string, GlTexture> cache_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queue_;                   // waiting for a worker
    std::unordered_map<std::string, bool> inFlight_;  // queued or being rasterised
    std::unordered_map<std::string, Raster> done_;    // rasterised, not yet uploaded
    bool stop_ = false;
    std::vector<std::thread> workers_;
};
