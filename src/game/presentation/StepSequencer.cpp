/*
 * Turns the channels' step texts into one block of samples that can loop. Render splits each text
 * into tokens, makes a synthesiser layer from each note and adds it to a shared mix, which is
 * scaled once at the end. A token's position is its time, so even an unreadable token uses up a
 * step, as a rest.
 */
#include "game/presentation/StepSequencer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

std::vector<std::string> StepSequencer::Tokens(const std::string& steps) {
    std::vector<std::string> tokens;
    std::istringstream in(steps);
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

int StepSequencer::StepCount() const {
    size_t longest = 0;
    for (const auto& channel : channels) longest = std::max(longest, Tokens(channel.steps).size());
    return static_cast<int>(longest);
}

float StepSequencer::FrequencyOf(const std::string& note) {
    if (note.size() < 2) return 0;
    static const int semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    char letter = note[0];
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = semitones[letter - 'A'];
    size_t at = 1;
    if (note[at] == '#') {
        ++semitone;
        ++at;
    } else if (note[at] == 'b') {
        --semitone;
        ++at;
    }
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return 0;
    int octave = note[at] - '0';
    // Semitones from A4: Bb1 gives (1 - 4) * 12 + 10 - 9 = -35, about 58.3 Hz.
    int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

std::vector<int16_t> StepSequencer::Render(float peak, int sampleRate) const {
    const float step = StepLength();
    std::vector<float> mix(static_cast<size_t>(std::lround(LoopLength() * static_cast<float>(sampleRate))), 0.0f);
    if (mix.empty()) return {};
    for (const auto& channel : channels) {
        std::vector<std::string> tokens = Tokens(channel.steps);
        for (size_t i = 0; i < tokens.size(); ++i) {
            float frequency = FrequencyOf(tokens[i]);
            if (frequency <= 0) continue;
            // Counts the note's own step plus the holds after it. The loop later meets those "."
            // tokens itself and skips them, as their frequency is 0.
            size_t held = 1;
            while (i + held < tokens.size() && tokens[i + held] == ".") ++held;
            SfxLayer note = channel.instrument;
            note.frequency = frequency;
            // The note sounds for its steps; the instrument's own sustain is its shortest.
            note.sustain = std::max(note.sustain, step * static_cast<float>(held) - note.attack);
            note.seed = channel.instrument.seed + static_cast<uint32_t>(i);
            // Computed from the step number, not a running sum, so rounding errors cannot build
            // up.
            int64_t offset = std::lround(static_cast<float>(i) * step * static_cast<float>(sampleRate));
            SfxSynth::AddLayer(note, mix, offset, sampleRate, true);
        }
    }
    return SfxSynth::ToSamples(mix, peak);
}
