#pragma once
// Pictures of frames: a RenderList drawn on a surface with SDL's software renderer (no display
// needed; tests compare its pixels), and what a window's renderer shows, saved as PNG files.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/RenderList.h"

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// The list drawn on a new RGBA32 surface (bytes R, G, B, A) of width x height; null, with a log
// line, if it cannot be made.
SdlSurfacePtr RenderToSurface(const RenderList& list, int width, int height);
bool SaveRenderListPng(const RenderList& list, int width, int height, const std::string& file);
// What the renderer has drawn so far this frame (call before presenting), as an opaque PNG.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& file);
