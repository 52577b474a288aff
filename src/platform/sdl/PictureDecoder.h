#pragma once
// Reads several picture files at once, each on a thread of its own: the first frame of a screen
// asks for a few large atlas pages together, and decoding them one after another was most of
// the time the game took to show its first frame.
#include <SDL.h>

#include <string>
#include <vector>

class PictureDecoder {
public:
    // The decoded surface of each file (null where it could not be read, with SDL's error given
    // in `errors`), in the order asked; the caller frees them.
    static std::vector<SDL_Surface*> DecodeTogether(const std::vector<std::string>& files, std::vector<std::string>& errors);
};
