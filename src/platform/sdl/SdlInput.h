#pragma once
// Turns SDL's mouse, touch and key events into the engine's input queue. The left mouse button
// and the first finger on the screen both drive the one pointer; while one of them holds it the
// other is ignored. Positions are drawable pixels from the bottom-left, as Input and Camera count.
#include <SDL.h>

#include "engine/Math.h"

class SdlInput {
public:
    struct Sizes {
        int windowWidth = 1, windowHeight = 1;      // SDL's window coordinates (mouse events)
        int drawableWidth = 1, drawableHeight = 1;  // pixels (the screen the game sees)
    };
    // The window's sizes now; the drawable ones fall back to the window's where the renderer
    // cannot tell.
    static Sizes SizesOf(SDL_Window* window, SDL_Renderer* renderer);

    // Queues what the event means for the game; returns true if it was an input event it used.
    bool Handle(const SDL_Event& event, const Sizes& sizes);

private:
    enum class Holder { None, Mouse, Finger };
    Holder holder_ = Holder::None;
    SDL_TouchID touch_ = 0;
    SDL_FingerID finger_ = 0;
    Vector2 last_;  // where the held pointer was last seen
};
