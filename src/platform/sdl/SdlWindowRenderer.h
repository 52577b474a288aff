#pragma once
// The renderer the window draws with. OpenGL where a graphics card draws it; SDL's software
// renderer where OpenGL would be drawn by the processor (a machine without a graphics card, a
// virtual or remote display): there OpenGL pays for a texture pass over the whole window every
// frame, while software drawing writes straight into the window's own picture, which keeps its
// pixels, so that a frame can send the display only what it changed.
#include <SDL.h>

// Null, with the reason in the log, when the window cannot be drawn in at all.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);
