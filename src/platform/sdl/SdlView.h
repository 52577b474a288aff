#pragma once
// How a frame's world units map to the output's pixels: the camera's position is the centre,
// the visible height is twice the orthographic size, world y goes up and pixel y goes down.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Math.h"
#include "engine/RenderList.h"

struct SdlView {
    float centreX = 0, centreY = 0;
    float pixelsPerUnit = 1;
    float width = 1, height = 1;  // output pixels

    static SdlView Of(const RenderList& list, int outputWidth, int outputHeight) {
        SdlView view;
        view.centreX = list.cameraPosition.x;
        view.centreY = list.cameraPosition.y;
        view.width = static_cast<float>(outputWidth > 0 ? outputWidth : 1);
        view.height = static_cast<float>(outputHeight > 0 ? outputHeight : 1);
        // A zero or negative size would divide by zero or turn the picture over.
        float size = list.orthographicSize > 1e-4f ? list.orthographicSize : 1e-4f;
        view.pixelsPerUnit = view.height / (2.0f * size);
        return view;
    }
    SDL_FPoint ToPixels(Vector3 world) const {
        return {width * 0.5f + (world.x - centreX) * pixelsPerUnit,
                height * 0.5f - (world.y - centreY) * pixelsPerUnit};
    }
    // Whether a circle of `radius` pixels around `p` touches the output.
    bool Touches(SDL_FPoint p, float radius) const {
        return p.x + radius >= 0 && p.y + radius >= 0 && p.x - radius <= width && p.y - radius <= height;
    }
};

// A colour channel in [0, 1] as a byte (out-of-range values are clamped).
inline Uint8 ToColorByte(float channel) {
    float scaled = channel * 255.0f + 0.5f;
    return static_cast<Uint8>(scaled < 0 ? 0 : (scaled > 255 ? 255 : scaled));
}

// The pixels a drawing spanning [minX, maxX] x [minY, maxY] can touch: two pixels more on every
// side, for the renderers' rounding to whole pixels and a filtered edge's last pixel.
inline SDL_Rect PixelsAround(float minX, float minY, float maxX, float maxY) {
    constexpr float kMargin = 2;
    if (!(std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY)) || maxX < minX ||
        maxY < minY)
        return {0, 0, 0, 0};
    // Far outside the output is as good as its edge, and keeps the numbers in range.
    auto bound = [](float v) { return std::clamp(v, -1e6f, 1e6f); };
    int left = static_cast<int>(std::floor(bound(minX) - kMargin)), top = static_cast<int>(std::floor(bound(minY) - kMargin));
    int right = static_cast<int>(std::ceil(bound(maxX) + kMargin)), bottom = static_cast<int>(std::ceil(bound(maxY) + kMargin));
    return {left, top, right - left, bottom - top};
}

// The pixels a picture stretched over `dst` and turned by `degrees` about `centre` (from dst's
// corner) can touch, whichever way the renderer turns.
inline SDL_Rect PixelsTouched(const SDL_FRect& dst, double degrees, SDL_FPoint centre) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::fabs(std::sin(radians)));
    const float cx = dst.x + centre.x, cy = dst.y + centre.y;
    float minX = cx, minY = cy, maxX = cx, maxY = cy;
    for (float dx : {-centre.x, dst.w - centre.x})
        for (float dy : {-centre.y, dst.h - centre.y})
            for (float sign : {-1.0f, 1.0f}) {
                float x = cx + dx * c - dy * s * sign, y = cy + dx * s * sign + dy * c;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    return PixelsAround(minX, minY, maxX, maxY);
}

inline SDL_Rect PixelsTouched(const SDL_Vertex* vertices, size_t count) {
    if (count == 0) return {0, 0, 0, 0};
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (size_t i = 1; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x), maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y), maxY = std::max(maxY, vertices[i].position.y);
    }
    return PixelsAround(minX, minY, maxX, maxY);
}

// Whether the software renderer draws a picture of `sourceWidth` x `sourceHeight` stretched over
// `dst`, turned by `degrees` and mirrored by `flip`, as a scaled copy; clipping such a copy changes
// the part of the picture it samples, where clipping anything else only leaves pixels out.
inline bool SoftwareScalesStraight(int sourceWidth, int sourceHeight, const SDL_FRect& dst, double degrees, int flip) {
    const bool straight = flip == SDL_FLIP_NONE && static_cast<int>(degrees / 360) == degrees / 360;
    return straight && (static_cast<int>(dst.w) != sourceWidth || static_cast<int>(dst.h) != sourceHeight);
}
