/*
 * Asks the window's X server for the DRI3 and DRI2 extensions and answers true only when both are
 * absent.
 */
#include "platform/sdl/SdlDisplayKind.h"

#include <SDL_syswm.h>

bool OpenGlCanOnlyBeSoftware(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in before the call.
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
