// Every sound of the game mixed by SDL2_mixer through SDL's `disk` audio driver, which writes
// the mixed output to a file: each effect and both music loops come out heard, at their length,
// and unlike each other.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <filesystem>
#include <unistd.h>

#include "game/presentation/SoundAndMusic.h"
#include "game/presentation/SoundLibrary.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "support/SoundFeatures.h"

using namespace sound_features;

namespace {
struct Segment {
    std::string name;
    uintmax_t from = 0, to = 0;  // bytes of the output file
};

uintmax_t FileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<uintmax_t>(info.st_size) : 0;
}
}  // namespace

TEST(SoundMix, EverySoundComesOutOfTheMixerHeardAtItsLengthAndDistinct) {
    const std::string output =
        (std::filesystem::temp_directory_path() / ("gloamvat-sound-mix-" + std::to_string(getpid()) + ".raw")).string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);  // milliseconds per buffer: many times faster than real time
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    const uintmax_t frameBytes = 2u * static_cast<uintmax_t>(channels);
    const uintmax_t bufferBytes = 1024 * frameBytes;

    std::vector<std::string> names;
    for (const auto& field : SoundAndMusic::AllSoundFields()) names.push_back(field.name);
    for (const auto& music : SoundLibrary::MusicNames()) names.push_back(music);

    std::vector<Segment> segments;
    {
        SdlAudioDevice device;
        auto waitForBytes = [&](uintmax_t bytes) {
            while (FileSize(output) < bytes) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        for (const auto& name : names) {
            auto clip = SoundLibrary::Clip(name);
            Segment segment{name, FileSize(output), 0};
            int voice = device.Play(*clip, 1, 1, false);
            ASSERT_GT(voice, 0) << name;
            while (device.IsPlaying(voice)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // What was mixed last has reached the file once a few more buffers have.
            segment.to = FileSize(output) + 4 * bufferBytes;
            waitForBytes(segment.to);
            segments.push_back(segment);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::ifstream in(output, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(output);
    ASSERT_GE(bytes.size(), segments.back().to);

    std::vector<std::vector<double>> prints;
    for (const auto& segment : segments) {
        // The left channel of the segment.
        std::vector<float> left;
        for (uintmax_t at = segment.from - segment.from % frameBytes; at + 1 < segment.to; at += frameBytes) {
            int16_t sample = 0;
            std::memcpy(&sample, bytes.data() + at, 2);
            left.push_back(sample / 32768.0f);
        }
        float intended = SoundLibrary::IntendedLength(segment.name);
        double span = AudibleSpan(left, frequency, 0.003f);
        EXPECT_GT(Rms(left), 0.01) << segment.name << " came out silent";
        EXPECT_GT(span, intended * 0.6) << segment.name;
        EXPECT_LT(span, intended + 0.03) << segment.name << " ran longer than its clip";
        // Compare the sounds as heard: from their first audible sample, for their length.
        size_t first = 0;
        while (first < left.size() && std::fabs(left[first]) <= 0.003f) ++first;
        size_t count = std::min(left.size() - first, static_cast<size_t>(intended * static_cast<float>(frequency)));
        prints.push_back(Fingerprint(std::vector<float>(left.begin() + static_cast<long>(first),
                                                        left.begin() + static_cast<long>(first + count)),
                                     frequency));
    }
    for (size_t a = 0; a < segments.size(); ++a)
        for (size_t b = a + 1; b < segments.size(); ++b)
            EXPECT_GT(Distance(prints[a], prints[b]), 0.05) << segments[a].name << " sounds like " << segments[b].name;
}
