#pragma once
// Where the renderer gets the pixels of the pictures under assets/pictures: the window build
// rasterises the SVG files itself, the browser has them decoded by the page.
#include <string>

#include "platform/gl/TextRaster.h"

class PictureSource {
public:
    virtual ~PictureSource() = default;
    // path relative to the pictures folder ("items/Axe.svg"): straight-alpha RGBA, texts
    // included. False with a one-line reason when the picture cannot be had.
    virtual bool Load(const std::string& path, RgbaImage& out, std::string& error) = 0;
};
