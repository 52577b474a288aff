#include "platform/sdl/FontChoice.h"

#include <filesystem>

namespace {
const char* const kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kDejaVuMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

// WenQuanYi Micro Hei carries Latin, Cyrillic, Hangul, kana and the Chinese characters of both
// scripts, so today one main font serves every language.
std::vector<FontChoice::Face> FontChoice::CandidatesFor(int fontIndex, int /*languageID*/) {
    switch (fontIndex) {
        case 1: return {{kMicroHei, 1}, {kDejaVuMono, 0}, {kDejaVuSans, 0}};
        case 2: return {{kDejaVuBold, 0}, {kMicroHei, 0}, {kDejaVuSans, 0}};
        default: return {{kMicroHei, 0}, {kDejaVuSans, 0}};
    }
}

FontChoice::Face FontChoice::FaceFor(int fontIndex, int languageID) {
    for (const Face& candidate : CandidatesFor(fontIndex, languageID)) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate.file, error)) return candidate;
    }
    return {};
}
