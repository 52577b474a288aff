#pragma once
// The part of the window that no notch, rounded corner, status bar or home indicator covers, in
// drawable pixels with y counted from the top (as Screen::safeArea() holds it). SDL 2 offers no
// direct answer: the window is cut by the display's usable bounds (which phones shrink by their
// bars), then by insets the caller knows of (the browser's, or --safe-area for trying a layout
// on a desktop), each side by whichever takes more.
#include <SDL.h>

#include "engine/Math.h"
#include "platform/sdl/SdlInput.h"

struct SdlSafeArea {
    // Insets from each edge, in window coordinates.
    struct Insets {
        float top = 0, right = 0, bottom = 0, left = 0;
    };

    // The safe rectangle for a window of `sizes` placed at `windowRect` (window coordinates) on a
    // display whose usable part is `usable`, with `extra` insets; never less than one pixel.
    static Rect Compute(const SdlInput::Sizes& sizes, SDL_Rect windowRect, const SDL_Rect* usable,
                        Insets extra);
    // The same for a real window.
    static Rect Of(SDL_Window* window, const SdlInput::Sizes& sizes, Insets extra);
};
