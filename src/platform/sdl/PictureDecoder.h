#pragma once
// Reads picture files on threads of their own while the caller goes on: the first frame of a
// screen asks for a few large atlas pages together, and decoding them one after another, before
// anything else of the frame could be done, was most of the time the game took to show it.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

class PictureDecoder {
public:
    // Starts decoding every file; where no thread can be had (or on a platform without them) the
    // file is decoded in Finish instead.
    explicit PictureDecoder(std::vector<std::string> files);
    // Waits for what is still running and frees what was not taken.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    const std::vector<std::string>& files() const { return files_; }
    // Waits for every file. The decoded surface of each (null where it could not be read, with
    // SDL's error given in `errors`), in the order asked; the caller frees them. Once only.
    std::vector<SDL_Surface*> Finish(std::vector<std::string>& errors);

private:
    struct Job {
        const std::string* file = nullptr;
        SDL_Surface* surface = nullptr;
        std::string error;
        SDL_Thread* thread = nullptr;
    };
    static void Decode(Job& job);
    static int DecodeOnThread(void* data);
    void Wait();

    std::vector<std::string> files_;
    std::unique_ptr<Job[]> jobs_;  // fixed in place: the threads hold their addresses
    bool finished_ = false;
};
