/*
 * Draws a RenderList into memory, or reads back what a live renderer holds, and writes either as
 * PNG. The first path builds a surface, a software renderer over it and a short-lived SdlRenderer.
 * The second copies pixels out of the given renderer, so it must run before presenting. Both end
 * in the same PNG writer, and failures are logged where they happen and returned as null or false.
 */
#include "platform/sdl/SdlScreenshot.h"

#include <SDL_image.h>

#include "engine/Log.h"
#include "platform/sdl/SdlRenderer.h"

namespace {
bool SavePng(SDL_Surface* surface, const std::string& file) {
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        Log::Write("ERROR! could not save the picture '" + file + "': " + IMG_GetError());
        return false;
    }
    return true;
}
}  // namespace

SdlSurfacePtr RenderToSurface(const RenderList& list, int width, int height) {
    constexpr int kMaxSide = 16384;
    // At the limit, 16384 x 16384 x 4 bytes is 1 GiB, which still fits a signed 32-bit int.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        Log::Write("ERROR! cannot draw a picture of " + std::to_string(width) + " x " +
                   std::to_string(height));
        return nullptr;
    }
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        Log::Write(std::string("ERROR! could not make a picture surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface.get());
    if (!software) {
        Log::Write(std::string("ERROR! could not start the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    {
        // The drawer's textures belong to this renderer and go before it.
        SdlRenderer drawer(software, surface->format->format);
        drawer.Render(list);
        // SDL may queue draw calls; flushing puts their pixels in the surface while the drawer's
        // textures still exist.
        SDL_RenderFlush(software);
    }
    // The renderer only borrows the surface, so it goes first and the surface outlives it.
    SDL_DestroyRenderer(software);
    return surface;
}

bool SaveRenderListPng(const RenderList& list, int width, int height, const std::string& file) {
    SdlSurfacePtr surface = RenderToSurface(list, width, height);
    // A null surface was already logged, so this just returns false.
    return surface && SavePng(surface.get(), file);
}

bool SaveRendererPng(SDL_Renderer* renderer, const std::string& file) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        Log::Write(std::string("ERROR! the window has no size to save: ") + SDL_GetError());
        return false;
    }
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        Log::Write(std::string("ERROR! could not read the window's pixels: ") + SDL_GetError());
        return false;
    }
    // A window is opaque, whatever its back buffer says about alpha.
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    // Rows step by pitch, not width * 4. With width 3 and pitch 12, pixel (2, 1) has its alpha at
    // 12 + 8 + 3 = 23.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bytes[y * surface->pitch + x * 4 + 3] = 255;
    return SavePng(surface.get(), file);
}
