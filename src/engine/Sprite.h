#pragma once
// A picture: either pixels made in code or an image file (PNG or SVG) the back end loads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba;  // row-major, top row first, 0xRRGGBBAA
};

// A rectangle of an image in pixels, from its top-left corner; empty means the whole image.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

struct Sprite {
    std::string name;         // the asset path it was loaded by
    std::string file;         // image file to load, or empty when `image` holds the pixels
    PixelRect region;         // the part of the file that is this picture (a texture atlas's cell)
    std::shared_ptr<const Image> image;
    int width = 0;            // pixels
    int height = 0;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left
    uint64_t id = NextId();

    Vector2 sizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }

private:
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};
