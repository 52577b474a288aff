#pragma once
// What the window's display can tell about its drawing before any OpenGL is started.
#include <SDL.h>

// True where OpenGL could only be drawn by the processor: an X server without direct rendering
// (DRI2 or DRI3), such as a virtual frame buffer or a remote desktop's server. Starting OpenGL
// there only to find that out costs a start about a third of its time.
bool OpenGlCanOnlyBeSoftware(SDL_Window* window);
