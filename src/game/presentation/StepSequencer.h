#pragma once
// A small step sequencer for the music loops: a tempo, a number of steps per beat, and channels
// that each play one instrument (a synthesiser layer) from a line of steps. A step is a note
// ("C4", "F#3", "Bb2"), "." to hold the note before it one more step, or "-" for a rest; a
// drum channel's notes set the drum's pitch the same way. Notes that ring past the loop's end
// sound at its start, so the loop repeats without a seam.
#include <cstdint>
#include <string>
#include <vector>

#include "game/presentation/SfxSynth.h"

struct SequencerChannel {
    SfxLayer instrument;  // its frequency and sustain are set per note
    std::string steps;    // tokens separated by spaces
};

class StepSequencer {
public:
    float beatsPerMinute = 100;
    int stepsPerBeat = 4;
    std::vector<SequencerChannel> channels;

    // Seconds in one step.
    float StepLength() const { return 60.0f / beatsPerMinute / static_cast<float>(stepsPerBeat); }
    // The loop's steps: the longest channel's.
    int StepCount() const;
    float LoopLength() const { return StepLength() * static_cast<float>(StepCount()); }
    // The whole loop, normalised to `peak`.
    std::vector<int16_t> Render(float peak, int sampleRate) const;

    // The frequency of a note such as "A4" (440 Hz), or 0 for anything that is not a note.
    static float FrequencyOf(const std::string& note);
    // The tokens of a line of steps.
    static std::vector<std::string> Tokens(const std::string& steps);
};
