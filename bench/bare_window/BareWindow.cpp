// The yardstick for the game's window: a bare SDL2 window of the game's size and with its kind of
// renderer.
//
//   gloamvat_bare_window            presents one cleared frame and quits (the start's floor)
//   gloamvat_bare_window --redraw   redraws a full-window picture 60 times a second, paced as the
//                                   game paces its frames, until it is closed (the floor of a
//                                   screen that moves)
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// A picture as large as the window, painted once, so that each frame copies a whole screen of
// pixels as the game's frames do.
SDL_Texture* FullWindowPicture(SDL_Renderer* renderer) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return nullptr;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y) * width + x] =
                (static_cast<uint32_t>(x * 255 / width) << 24) | (static_cast<uint32_t>(y * 255 / height) << 16) |
                (static_cast<uint32_t>((x ^ y) & 0xff) << 8) | 0xffu;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    return texture;
}

void Redraw(SDL_Renderer* renderer) {
    SDL_RenderSetVSync(renderer, 0);  // as the game, which asks for 60 frames a second
    SDL_Texture* picture = FullWindowPicture(renderer);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (bool running = true; running;) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const double wait = 1.0 / 60 - static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (wait > 0.0005) SDL_Delay(static_cast<Uint32>(wait * 1000));
    }
    if (picture) SDL_DestroyTexture(picture);
}
}  // namespace

int main(int argc, char** argv) {
    const bool redraw = argc > 1 && std::strcmp(argv[1], "--redraw") == 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    int result = 1;
    if (renderer) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        if (redraw) {
            Redraw(renderer);
        } else {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderPresent(renderer);
        }
        result = 0;
        SDL_DestroyRenderer(renderer);
    } else {
        std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    }
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return result;
}
