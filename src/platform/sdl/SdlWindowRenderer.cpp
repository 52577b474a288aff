#include "platform/sdl/SdlWindowRenderer.h"

#include <SDL_syswm.h>

#include <string>

#include "engine/Log.h"

namespace {
// An X server without direct rendering (neither DRI3 nor DRI2: a virtual frame buffer, a remote
// desktop's server) can only have OpenGL drawn by the processor. Asked before any OpenGL is
// started: starting it only to find that out costs a start about a third of its time.
bool OpenGlCanOnlyBeSoftware(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display)
        return false;
    int opcode = 0, event = 0, error = 0;
    Display* display = info.info.x11.display;
    return !XQueryExtension(display, "DRI3", &opcode, &event, &error) &&
           !XQueryExtension(display, "DRI2", &opcode, &event, &error);
#else
    (void)window;
    return false;
#endif
}

// The name of the CPU rasteriser behind an OpenGL renderer (Mesa's llvmpipe, softpipe or swrast),
// or "" for anything else: a graphics card, another back end, no renderer.
std::string CpuRasteriserBehind(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string(info.name).rfind("opengl", 0) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;  // GL_RENDERER
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return "";
    const std::string text(reinterpret_cast<const char*>(name));
    for (const char* rasteriser : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (text.find(rasteriser) != std::string::npos) return text;
    return "";
}
}  // namespace

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    std::string rasteriser = OpenGlCanOnlyBeSoftware(window) ? "a display without direct rendering" : "";
    SDL_Renderer* renderer = nullptr;
    if (rasteriser.empty()) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        rasteriser = CpuRasteriserBehind(renderer);
        if (!rasteriser.empty()) {
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
        }
    }
    if (!rasteriser.empty()) {
        Log::Write("the window's OpenGL is drawn by the processor (" + rasteriser + "): drawing in software");
        // The window's own picture, not one SDL would keep in an OpenGL texture and draw again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Write(std::string("WARNING! no accelerated drawing (") + SDL_GetError() + "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) Log::Write(std::string("ERROR! could not draw in the window: ") + SDL_GetError());
    return renderer;
}
