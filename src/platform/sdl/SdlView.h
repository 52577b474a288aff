#pragma once
// How a frame's world units map to the output's pixels: the camera's position is the centre,
// the visible height is twice the orthographic size, world y goes up and pixel y goes down.
#include <SDL.h>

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
