#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

#include <system_error>
#include <thread>

namespace {
SDL_Surface* Decode(const std::string& file, std::string& error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) error = SDL_GetError();  // SDL keeps the error per thread
    return surface;
}
}  // namespace

std::vector<SDL_Surface*> PictureDecoder::DecodeTogether(const std::vector<std::string>& files,
                                                         std::vector<std::string>& errors) {
    std::vector<SDL_Surface*> surfaces(files.size(), nullptr);
    errors.assign(files.size(), std::string());
    if (files.empty()) return surfaces;
    // The loaders are set up here, once, before any thread uses them.
    IMG_Init(IMG_INIT_PNG);
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    for (size_t i = 0; i < files.size(); ++i) surfaces[i] = Decode(files[i], errors[i]);
#else
    std::vector<std::thread> threads;
    threads.reserve(files.size());
    for (size_t i = 1; i < files.size(); ++i) {
        try {
            threads.emplace_back([&, i] { surfaces[i] = Decode(files[i], errors[i]); });
        } catch (const std::system_error&) {
            // No thread to be had: this one decodes it after its own.
            threads.emplace_back();
        }
    }
    surfaces[0] = Decode(files[0], errors[0]);
    for (size_t i = 1; i < files.size(); ++i) {
        std::thread& thread = threads[i - 1];
        if (thread.joinable()) thread.join();
        else surfaces[i] = Decode(files[i], errors[i]);
    }
#endif
    return surfaces;
}
