#pragma once
// How often a sound clip started in the headless audio's record, counted from an earlier length
// of that record, so a test can ask what one move played.
#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/headless/HeadlessBackend.h"

inline int TimesPlayed(const HeadlessAudio& audio, const std::string& clip, size_t from = 0) {
    const auto& played = audio.played;
    return static_cast<int>(std::count_if(played.begin() + static_cast<std::ptrdiff_t>(std::min(from, played.size())), played.end(),
                                          [&](const HeadlessAudio::Played& entry) { return entry.clip == clip; }));
}
