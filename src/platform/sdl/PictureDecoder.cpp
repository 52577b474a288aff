#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

namespace {
struct Job {
    const std::string* file = nullptr;
    SDL_Surface* surface = nullptr;
    std::string error;
};

void Decode(Job& job) {
    job.surface = IMG_Load(job.file->c_str());
    if (!job.surface) job.error = SDL_GetError();  // SDL keeps the error per thread
}

int DecodeOnThread(void* data) {
    Decode(*static_cast<Job*>(data));
    return 0;
}
}  // namespace

std::vector<SDL_Surface*> PictureDecoder::DecodeTogether(const std::vector<std::string>& files,
                                                         std::vector<std::string>& errors) {
    std::vector<Job> jobs(files.size());
    for (size_t i = 0; i < files.size(); ++i) jobs[i].file = &files[i];
    if (!jobs.empty()) {
        // The loaders are set up here, once, before any thread uses them.
        IMG_Init(IMG_INIT_PNG);
        // SDL's own threads, which free what SDL keeps per thread (its error text) when they end.
        std::vector<SDL_Thread*> threads(jobs.size(), nullptr);
        for (size_t i = 1; i < jobs.size(); ++i) threads[i] = SDL_CreateThread(DecodeOnThread, "picture", &jobs[i]);
        Decode(jobs[0]);
        for (size_t i = 1; i < jobs.size(); ++i) {
            if (threads[i]) SDL_WaitThread(threads[i], nullptr);
            else Decode(jobs[i]);  // no thread to be had (or none on this platform): decoded here
        }
    }
    std::vector<SDL_Surface*> surfaces;
    errors.clear();
    for (Job& job : jobs) {
        surfaces.push_back(job.surface);
        errors.push_back(job.error);
    }
    return surfaces;
}
