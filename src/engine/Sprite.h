#pragma once
// A picture: either pixels made in code or an image file (PNG or SVG) the back end loads.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgba;  // row-major, top row first, 0xRRGGBBAA
};

// A colour as one pixel of an Image (0xRRGGBBAA), each channel clamped to 0..1 and rounded.
inline uint32_t RgbaPixel(Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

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
    // Pixels made in code the first time they are needed (Pixels): most painted pictures belong
    // to screens that are not on show yet, and without a display none is ever drawn. A sprite
    // with a painter has its width and height set.
    std::function<std::shared_ptr<const Image>()> painter;
    int width = 0;            // pixels
    int height = 0;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left
    uint64_t id = NextId();

    Vector2 sizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    // Pixels made in code (now or by the painter), rather than a file.
    bool HasPixels() const { return image || painter; }
    // The pixels made in code, painted on the first call; null for a file's picture.
    const Image* Pixels() const {
        if (image) return image.get();
        if (!painted_ && painter) painted_ = painter();
        return painted_.get();
    }

private:
    mutable std::shared_ptr<const Image> painted_;
    static uint64_t NextId() {
        static uint64_t next = 1;
        return next++;
    }
};

// A sprite of `width` x `height` pixels, cleared to transparent, that `paint` fills in the first
// time they are needed.
inline std::shared_ptr<Sprite> PaintedSprite(int width, int height, float pixelsPerUnit, std::function<void(Image&)> paint) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = width;
    sprite->height = height;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->painter = [width, height, paint = std::move(paint)] {
        auto image = std::make_shared<Image>();
        image->width = width;
        image->height = height;
        image->rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        paint(*image);
        return std::shared_ptr<const Image>(std::move(image));
    };
    return sprite;
}
