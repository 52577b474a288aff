#include "platform/sdl/PictureDecoder.h"

#include <SDL_image.h>

void PictureDecoder::Decode(Job& job) {
    job.surface = IMG_Load(job.file->c_str());
    if (!job.surface) job.error = SDL_GetError();  // SDL keeps the error per thread
}

int PictureDecoder::DecodeOnThread(void* data) {
    Decode(*static_cast<Job*>(data));
    return 0;
}

PictureDecoder::PictureDecoder(std::vector<std::string> files)
    : files_(std::move(files)), jobs_(std::make_unique<Job[]>(files_.size())) {
    if (files_.empty()) return;
    // The loaders are set up here, once, before any thread uses them.
    IMG_Init(IMG_INIT_PNG);
    // SDL's own threads, which free what SDL keeps per thread (its error text) when they end.
    for (size_t i = 0; i < files_.size(); ++i) {
        jobs_[i].file = &files_[i];
        jobs_[i].thread = SDL_CreateThread(DecodeOnThread, "picture", &jobs_[i]);
    }
}

void PictureDecoder::Wait() {
    for (size_t i = 0; i < files_.size(); ++i) {
        Job& job = jobs_[i];
        if (job.thread) SDL_WaitThread(job.thread, nullptr);
        else if (!finished_) Decode(job);  // no thread to be had: decoded here
        job.thread = nullptr;
    }
    finished_ = true;
}

std::vector<SDL_Surface*> PictureDecoder::Finish(std::vector<std::string>& errors) {
    Wait();
    std::vector<SDL_Surface*> surfaces;
    errors.clear();
    for (size_t i = 0; i < files_.size(); ++i) {
        surfaces.push_back(jobs_[i].surface);
        errors.push_back(jobs_[i].error);
        jobs_[i].surface = nullptr;
    }
    return surfaces;
}

PictureDecoder::~PictureDecoder() {
    if (!finished_) {
        // Not finished: nothing is decoded here for nobody, the threads are only waited for.
        for (size_t i = 0; i < files_.size(); ++i)
            if (jobs_[i].thread) SDL_WaitThread(jobs_[i].thread, nullptr);
    }
    for (size_t i = 0; i < files_.size(); ++i)
        if (jobs_[i].surface) SDL_FreeSurface(jobs_[i].surface);
}
