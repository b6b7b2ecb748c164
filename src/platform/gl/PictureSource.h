#pragma once
// Where the renderer gets the pixels of the pictures under assets/pictures: the window build
// rasterises the SVG files itself, the browser has them decoded by the page.
#include <string>

#include "platform/gl/TextRaster.h"

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // path relative to the pictures folder ("items/Axe.svg"): RGBA, texts included, straight
    // alpha or marked premultiplied. False with a one-line reason when the picture cannot be had. A scalable
    // picture may be made at the size it is drawn (drawnWidth x drawnHeight pixels, 0 x 0: its
    // own size), keeping its proportions and covering that box.
    virtual bool Load(const std::string& path, RgbaImage& out, std::string& error, int drawnWidth = 0,
                      int drawnHeight = 0) = 0;
    // The renderer let go of its texture of a picture taken at its own size: it may be asked
    // for again.
    virtual void Released(const std::string& /*path*/) {}
};
