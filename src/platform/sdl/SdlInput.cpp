/*
 * Folds mouse and touch into a single pointer by remembering who holds it: a press claims the
 * pointer if it is free, and only the same holder's release, or the window losing focus, frees it
 * again. Positions are converted to drawable pixels counted from the bottom before they are
 * queued. The last position is kept for a release that arrives without one. The caller supplies
 * the current window sizes with each event, so they must be refreshed when the window changes.
 */
#include "platform/sdl/SdlInput.h"

#include "engine/Input.h"

namespace {
// Scales window coordinates to pixels and turns the y axis over. In a 540 x 960 window with 1080 x
// 1920 pixels both scales are 2, so the top-left coordinate (0, 0) becomes (1, 1919). A window
// size of 0 is taken as 1 to avoid dividing by zero.
Vector2 FromWindow(int x, int y, const SdlInput::Sizes& sizes) {
    // High-DPI windows have more pixels than window coordinates.
    float sx = static_cast<float>(sizes.drawableWidth) /
               static_cast<float>(sizes.windowWidth > 0 ? sizes.windowWidth : 1);
    float sy = static_cast<float>(sizes.drawableHeight) /
               static_cast<float>(sizes.windowHeight > 0 ? sizes.windowHeight : 1);
    // The half aims at the middle of the window coordinate rather than its corner, which matters
    // once one coordinate covers several pixels.
    float px = (static_cast<float>(x) + 0.5f) * sx;
    float py = (static_cast<float>(y) + 0.5f) * sy;
    return {px, static_cast<float>(sizes.drawableHeight) - py};
}

// Finger positions are fractions of the window.
Vector2 FromFinger(float x, float y, const SdlInput::Sizes& sizes) {
    // Fractions need only the pixel size: (0.25, 0.25) on 1080 x 1920 gives (270, 1440).
    float w = static_cast<float>(sizes.drawableWidth), h = static_cast<float>(sizes.drawableHeight);
    return {x * w, h - y * h};
}
}  // namespace

// Returns true only where something was queued; an event that is ignored because the other device
// holds the pointer gives false.
bool SdlInput::Handle(const SDL_Event& event, const Sizes& sizes) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as made-up mouse events; the finger events carry them already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return false;
            Vector2 at = FromWindow(event.button.x, event.button.y, sizes);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // A press while the pointer is held is dropped, so the queue does not get two
                // downs without an up between them.
                if (holder_ != Holder::None) return false;
                holder_ = Holder::Mouse;
                last_ = at;
                Input::QueuePointerDown(at);
            } else {
                // Drops a release whose press was not accepted, or was already ended by the loss
                // of focus.
                if (holder_ != Holder::Mouse) return false;
                holder_ = Holder::None;
                Input::QueuePointerUp(at);
            }
            return true;
        }
        case SDL_MOUSEMOTION:
            // Moves with no button held are passed on too; mouse moves are refused only while a
            // finger has the pointer.
            if (event.motion.which == SDL_TOUCH_MOUSEID || holder_ == Holder::Finger) return false;
            last_ = FromWindow(event.motion.x, event.motion.y, sizes);
            Input::QueuePointerMove(last_);
            return true;
        case SDL_FINGERDOWN:
            // A second finger is ignored until it is lifted, even if the first one leaves earlier,
            // because its id was not stored here.
            if (holder_ != Holder::None) return false;
            holder_ = Holder::Finger;
            touch_ = event.tfinger.touchId;
            finger_ = event.tfinger.fingerId;
            last_ = FromFinger(event.tfinger.x, event.tfinger.y, sizes);
            Input::QueuePointerDown(last_);
            return true;
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Both ids are compared, since a finger id is only meaningful together with its touch
            // device.
            bool first = holder_ == Holder::Finger && event.tfinger.touchId == touch_ &&
                         event.tfinger.fingerId == finger_;
            if (!first) return false;
            Vector2 at = FromFinger(event.tfinger.x, event.tfinger.y, sizes);
            last_ = at;
            if (event.type == SDL_FINGERMOTION) {
                Input::QueuePointerMove(at);
            } else {
                holder_ = Holder::None;
                Input::QueuePointerUp(at);
            }
            return true;
        }
        case SDL_KEYDOWN:
            // Holding the key down counts as one press.
            if (event.key.repeat) return false;
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK ||
                event.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                Input::QueueBackKey();
                return true;
            }
            return false;
        case SDL_WINDOWEVENT:
            // A press whose release the window will never see (focus went elsewhere) ends here,
            // so the game does not think the pointer is still held.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || holder_ == Holder::None) return false;
            holder_ = Holder::None;
            // A focus event carries no position, so the release happens where the pointer was last
            // seen. If the real release still comes, it finds no holder and is dropped.
            Input::QueuePointerUp(last_);
            return true;
        default:
            return false;
    }
}

SdlInput::Sizes SdlInput::SizesOf(SDL_Window* window, SDL_Renderer* renderer) {
    Sizes sizes;
    SDL_GetWindowSize(window, &sizes.windowWidth, &sizes.windowHeight);
    // With the window's own sizes as fallback, FromWindow scales by exactly 1.
    if (SDL_GetRendererOutputSize(renderer, &sizes.drawableWidth, &sizes.drawableHeight) != 0) {
        sizes.drawableWidth = sizes.windowWidth;
        sizes.drawableHeight = sizes.windowHeight;
    }
    return sizes;
}
