#pragma once
// The window build's picture source: the files under assets/pictures rasterised with SDL_image
// (worker threads can start on them early), SVG <text> drawn with the game's font onto the
// raster. The renderer turns them into textures once and keeps them while its scene draws them.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/gl/PictureSource.h"
#include "platform/sdl/SvgText.h"

struct SDL_Surface;
struct SDL_PixelFormat;
class FontLibrary;
class GameObject;
class Scene;

// A picture to make ahead: at its own size (0 x 0: a world picture) or at the size it is drawn.
struct PictureRequest {
    std::string path;
    int width = 0, height = 0;
    bool operator==(const PictureRequest&) const = default;
};

class PictureCache : public PictureSource {
public:
    PictureCache(FontLibrary& fonts, std::string picturesDir);
    ~PictureCache() override;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // path relative to the pictures folder ("items/Axe.svg"), taken from a worker when one
    // has it (or is on it), else rasterised here.
    // An SVG asked for at a drawn size is rasterised at that size (see SvgRasterSize).
    bool Load(const std::string& path, RgbaImage& out, std::string& error, int drawnWidth = 0,
              int drawnHeight = 0) override;
    // Whether a picture made ahead at its own size has see-through texels; nothing while it is
    // being made or when none made it (or it has SVG texts, drawn only when it is taken). It
    // stays to be taken.
    std::optional<bool> Translucent(const std::string& path);
    // Such a picture is made ahead again when next preloaded.
    void Released(const std::string& path) override;

    // Starts rasterising the pictures on worker threads, so that the first frame finds them
    // ready (their texts and the upload still happen on the GL thread, at first use). A picture
    // already taken at its own size is not made again: the renderer keeps its texture.
    // Any thread may hand pictures over.
    void Preload(const std::vector<std::string>& paths);
    void Preload(const std::vector<PictureRequest>& requests);
    // Returns once the workers have nothing queued or in hand (tests).
    void WaitForWorkers();
    // Drops what is queued and ends the workers (each finishes the picture in hand).
    void StopWorkers();
    // Lets go of the pictures made at a drawn size that nobody took (a scene's first frame that
    // drew them at another size, or not at all), but those in keep (the next frame's).
    void DropUntakenDrawnSizes(const std::vector<PictureRequest>& keep = {});
    // Rasters made and not yet taken (tests).
    int heldRasters() const;
    // Pictures rasterised by the workers so far, and every picture queued for them, in order
    // (tests).
    int workerRasters() const;
    // Pictures Load had to rasterise itself, on the caller's thread (tests).
    int callerRasters() const;
    std::vector<std::string> preloaded() const;
    // Every picture file under the folder (relative paths).
    static std::vector<std::string> ListPictures(const std::string& picturesDir);
    // The pictures a scene draws in its world (box textures, quad sprites), once each: they
    // are made at their own size, so workers can make them before the first frame.
    // UI pictures are left out: they are made at the size they are drawn, known only then.
    static std::vector<std::string> WorldPictures(const Scene& scene);
    // What the first frame of a scene draws, from its objects as its file builds them (before
    // they wake, see Engine::PrepareScene): the world pictures at their own size, then the UI
    // pictures at the size a screenWidth x screenHeight window draws them, in draw order (none
    // for a size of 0).
    static std::vector<PictureRequest> FirstFramePictures(const std::vector<std::unique_ptr<GameObject>>& roots,
                                                          int screenWidth, int screenHeight);

    // A picture rasterised without its SVG texts: safe on any thread.
    struct Raster {
        SDL_Surface* surface = nullptr;  // RGBA32, straight alpha
        // Or, made by a worker for a picture without texts, ready to upload: packed,
        // premultiplied, its alpha looked at.
        RgbaImage image;
        SvgDocument doc;  // its texts and viewBox
        std::string error;
        int width() const;
        int height() const;
    };
    // drawnWidth x drawnHeight as for Load (0 x 0: the file's own size).
    static Raster Rasterize(const std::string& file, int drawnWidth = 0, int drawnHeight = 0);
    // The raster size of an SVG of viewBox viewWidth x viewHeight drawn in a box: the same
    // proportions, covering the box, no side above kMaxRasterSide; {0, 0} for its own size.
    static constexpr int kMaxRasterSide = 2048;
    struct Size {
        int width = 0, height = 0;
    };
    static Size SvgRasterSize(float viewWidth, float viewHeight, int drawnWidth, int drawnHeight);
    // Draws the raster's SVG texts onto it with the game's font.
    static void DrawTexts(Raster& raster, FontLibrary& fonts);
    // An RGBA surface of a picture file, SVG texts included; null with a reason.
    static SDL_Surface* LoadSurface(const std::string& file, FontLibrary& fonts, std::string& error);

private:
    void Work();

    FontLibrary& fonts_;
    std::string dir_;
    // SDL frees a pixel format with the last surface that has it and makes it anew for the
    // next; held here, the workers' rasters (all RGBA) neither make nor free it. SDL guards its
    // formats with a lock of its own, which the thread checker cannot see.
    SDL_PixelFormat* rgba_ = nullptr;

    // Rasters are kept by path, and by path and size for one made at a drawn size.
    static std::string Key(const std::string& path, int width, int height);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PictureRequest> queue_;              // waiting for a worker
    std::unordered_set<std::string> inFlight_;      // queued or being rasterised (keys)
    std::unordered_map<std::string, Raster> done_;  // rasterised, not yet uploaded (keys)
    std::unordered_set<std::string> given_;         // taken (keys)
    int workerRasters_ = 0;
    int callerRasters_ = 0;
    std::vector<std::string> preloaded_;
    bool stop_ = false;
    std::vector<std::thread> workers_;
};
