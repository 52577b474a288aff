#pragma once
// The game's sound-effect synthesiser, in the manner of the old "sfxr" tools: each layer is one
// oscillator (square, saw, sine, triangle, noise or a metal bar's inharmonic partials) with a
// pitch slide, vibrato, an arpeggio jump, an attack-sustain-decay envelope and two filters. An
// effect is a few layers laid over each other at their own delays. Rendering is deterministic:
// the same layers give the same samples on every machine and every run.
#include <cstdint>
#include <vector>

enum class SfxWave { Square, Saw, Sine, Triangle, Noise, Metal };

struct SfxLayer {
    SfxWave wave = SfxWave::Square;
    float delay = 0;         // seconds before the layer starts
    float attack = 0.005f;   // seconds from silence to full
    float sustain = 0.05f;   // seconds at full (plus the punch, which fades over the sustain)
    float punch = 0;         // extra loudness at the start of the sustain, 0..1
    float decay = 0.2f;      // seconds from full to silence (a curved fall)
    float frequency = 440;   // Hz at the start
    float slide = 0;         // octaves per second
    float slideChange = 0;   // octaves per second, per second
    float vibratoDepth = 0;  // fraction of the pitch
    float vibratoSpeed = 0;  // Hz
    float arpeggio = 1;      // the pitch is multiplied by this once `arpeggioTime` has passed
    float arpeggioTime = 0;  // seconds; 0 for none
    float duty = 0.5f;       // square waves: the high part of a period
    float dutySweep = 0;     // per second
    float lowPass = 0;       // cut-off in Hz; 0 leaves the sound open
    float lowPassSweep = 0;  // octaves per second
    float resonance = 0;     // 0..0.9, a peak at the low-pass cut-off
    float highPass = 0;      // cut-off in Hz; 0 for none
    float repeat = 0;        // seconds: pitch, slide and arpeggio start over this often
    float volume = 0.5f;
    uint32_t seed = 1;       // the noise's own sequence

    // Seconds from the effect's start to this layer's last sample.
    float end() const { return delay + attack + sustain + decay; }
};

class SfxSynth {
public:
    static constexpr int kSampleRate = 44100;

    // Mono samples of all the layers mixed, normalised so the loudest sample is `peak` of full
    // scale. The length is that of the longest layer; nothing is cut.
    static std::vector<int16_t> Render(const std::vector<SfxLayer>& layers, float peak, int sampleRate = kSampleRate);
    // The layers' length in seconds.
    static float LengthOf(const std::vector<SfxLayer>& layers);
    // Adds one layer into `mix` (floats, full scale 1) from sample `offset` on, wrapping past the
    // end when `wrap` is set (a loop's tail sounds at its start).
    static void AddLayer(const SfxLayer& layer, std::vector<float>& mix, int64_t offset, int sampleRate, bool wrap);
    // Scales floats to 16-bit samples with the loudest at `peak` of full scale.
    static std::vector<int16_t> ToSamples(const std::vector<float>& mix, float peak);
};
