/*
 * Turns a window's place on its display and the caller's insets into a rectangle in drawable
 * pixels. Of asks SDL for the positions and passes on the usable bounds only when the window
 * covers its whole display; Compute is plain arithmetic on what it is given.
 */
#include "platform/sdl/SdlSafeArea.h"

#include <algorithm>

Rect SdlSafeArea::Compute(const SdlInput::Sizes& sizes, SDL_Rect windowRect, const SDL_Rect* usable,
                          Insets extra) {
    Insets cut = extra;
    if (usable && usable->w > 0 && usable->h > 0) {
        // A usable edge beyond the window's gives a negative cut, which loses to the inset here or
        // to the clamp below.
        cut.left = std::max(cut.left, static_cast<float>(usable->x - windowRect.x));
        cut.top = std::max(cut.top, static_cast<float>(usable->y - windowRect.y));
        cut.right =
            std::max(cut.right, static_cast<float>((windowRect.x + windowRect.w) - (usable->x + usable->w)));
        cut.bottom =
            std::max(cut.bottom, static_cast<float>((windowRect.y + windowRect.h) - (usable->y + usable->h)));
    }
    // Cuts are in window coordinates: a 400-wide window with an 800-wide drawable has sx = 2, so a
    // cut of 40 becomes 80 pixels. The max keeps a zero-sized window from dividing by zero.
    float sx = static_cast<float>(sizes.drawableWidth) / static_cast<float>(std::max(1, sizes.windowWidth));
    float sy = static_cast<float>(sizes.drawableHeight) / static_cast<float>(std::max(1, sizes.windowHeight));
    float width = static_cast<float>(sizes.drawableWidth), height = static_cast<float>(sizes.drawableHeight);
    float left = std::clamp(cut.left * sx, 0.0f, width - 1);
    float top = std::clamp(cut.top * sy, 0.0f, height - 1);
    // Right gets what left has not taken, less one pixel: with width 100, left 70 and right 50,
    // right shrinks to 29 and 1 pixel remains.
    float right = std::clamp(cut.right * sx, 0.0f, width - 1 - left);
    float bottom = std::clamp(cut.bottom * sy, 0.0f, height - 1 - top);
    return {left, top, width - left - right, height - top - bottom};
}

Rect SdlSafeArea::Of(SDL_Window* window, const SdlInput::Sizes& sizes, Insets extra) {
    SDL_Rect windowRect{0, 0, sizes.windowWidth, sizes.windowHeight};
    SDL_GetWindowPosition(window, &windowRect.x, &windowRect.y);
    SDL_Rect usable{};
    int display = SDL_GetWindowDisplayIndex(window);
    bool known = display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0;
    // A desktop window may sit partly off its display or over a task bar; only a window that
    // covers its whole display (a phone's, a full-screen one) is cut by the bars.
    SDL_Rect bounds{};
    bool fills = known && SDL_GetDisplayBounds(display, &bounds) == 0 && windowRect.x <= bounds.x &&
                 windowRect.y <= bounds.y && windowRect.x + windowRect.w >= bounds.x + bounds.w &&
                 windowRect.y + windowRect.h >= bounds.y + bounds.h;
    return Compute(sizes, windowRect, fills ? &usable : nullptr, extra);
}
