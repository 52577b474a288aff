/*
 * Renders layered sound effects to 16-bit samples. Render sizes a float buffer by the latest layer
 * end, has AddLayer sum each layer into it, and lets ToSamples scale the result once at the end,
 * so layers may exceed full scale while they are being mixed. Within a layer, each sample passes
 * from pitch to oscillator, then low-pass, high-pass and envelope. Oscillator and filter state is
 * local to one AddLayer call, so layers do not influence each other before the final scaling.
 */
#include "game/presentation/SfxSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTwoPi = 6.2831853f;

// A small generator of its own, so the effects never depend on the game's random source.
struct Noise {
    // Must not be zero: the shifts and xors would then give zero forever.
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the low 24 bits to the range from -1 up to just below 1.
        return static_cast<float>(state & 0xffffff) / static_cast<float>(0x800000) - 1.0f;
    }
};

// Loudness at t seconds into the layer. A stage of zero length is skipped, because t is not below
// zero when its test is reached, and that also avoids dividing by zero. With a punch of 0.5 the
// sustain starts at 1.5 and falls to 1; halfway through the decay the value is 0.5 squared, 0.25.
float Envelope(const SfxLayer& layer, float t) {
    if (t < 0) return 0;
    if (t < layer.attack) return layer.attack > 0 ? t / layer.attack : 1;
    t -= layer.attack;
    if (t < layer.sustain) return 1 + layer.punch * (1 - t / layer.sustain);
    t -= layer.sustain;
    if (t < layer.decay) {
        float left = 1 - t / layer.decay;
        return left * left;
    }
    return 0;
}

// A metal bar's first four modes, which ring against each other as a bell or a blade does.
constexpr float kMetalRatios[4] = {1.0f, 2.756f, 5.404f, 8.933f};
// These add up to 2.15; the later factor of 0.45 brings the largest possible sum to about 0.97.
constexpr float kMetalLevels[4] = {1.0f, 0.6f, 0.35f, 0.2f};
}  // namespace

// Each end includes the layer's delay, so this is the latest end and not a sum. An empty list
// gives 0.
float SfxSynth::LengthOf(const std::vector<SfxLayer>& layers) {
    float length = 0;
    for (const auto& layer : layers) length = std::max(length, layer.end());
    return length;
}

void SfxSynth::AddLayer(const SfxLayer& layer, std::vector<float>& mix, int64_t offset, int sampleRate, bool wrap) {
    if (mix.empty() || sampleRate <= 0) return;
    const float dt = 1.0f / static_cast<float>(sampleRate);
    // Leaves out the delay, which the caller has to put into the offset.
    const int64_t count = static_cast<int64_t>(std::ceil((layer.attack + layer.sustain + layer.decay) * sampleRate));
    const int64_t size = static_cast<int64_t>(mix.size());
    // A seed of 0 becomes 1, since the generator cannot leave a zero state.
    Noise noise{layer.seed ? layer.seed : 1u};
    float phase = 0, metal[4] = {0, 0, 0, 0};
    float noiseValue = noise.Next();
    // The filters: a state-variable low-pass and a one-pole high-pass.
    float low = 0, band = 0, highState = 0, lastInput = 0;
    const float filterTop = static_cast<float>(sampleRate) / 4.5f;
    float highAlpha = 1;
    if (layer.highPass > 0) {
        float rc = 1.0f / (kTwoPi * layer.highPass);
        highAlpha = rc / (rc + dt);
    }
    for (int64_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) * dt;
        // Only pitch follows the repeated time. Vibrato, duty sweep, filter sweep and envelope go
        // on using t, so a repeat does not restart the loudness.
        float local = layer.repeat > 0 ? std::fmod(t, layer.repeat) : t;
        // The slide speed itself changes over time, hence the half-square term. A slide of -2 with
        // no change gives -1 octave after 0.5 s, so 440 Hz has become 220 Hz.
        float octaves = layer.slide * local + 0.5f * layer.slideChange * local * local;
        float frequency = layer.frequency * std::exp2(octaves);
        if (layer.arpeggioTime > 0 && local >= layer.arpeggioTime) frequency *= layer.arpeggio;
        if (layer.vibratoDepth > 0) frequency *= 1 + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoSpeed * t);
        // Keeps the pitch below half the sample rate; at 44100 the ceiling is 19845 Hz.
        frequency = std::clamp(frequency, 10.0f, static_cast<float>(sampleRate) * 0.45f);
        float step = frequency * dt;
        float previousPhase = phase;
        // Phase is accumulated rather than computed from t, so a change of pitch bends the wave
        // without a jump in its phase.
        phase += step;
        if (phase >= 1) phase -= std::floor(phase);
        float duty = std::clamp(layer.duty + layer.dutySweep * t, 0.05f, 0.95f);
        float value = 0;
        switch (layer.wave) {
            case SfxWave::Square: value = phase < duty ? 0.6f : -0.6f; break;
            case SfxWave::Saw: value = 1 - 2 * phase; break;
            case SfxWave::Sine: value = std::sin(kTwoPi * phase); break;
            case SfxWave::Triangle: value = phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase; break;
            case SfxWave::Noise:
                // A new random value every half period: the pitch colours the noise.
                if (std::floor(phase * 2) != std::floor(previousPhase * 2) || phase < previousPhase) noiseValue = noise.Next();
                value = noiseValue;
                break;
            case SfxWave::Metal:
                for (int m = 0; m < 4; ++m) {
                    // Each partial keeps its own phase, because the ratios are not whole numbers
                    // and wrapping the shared phase would break them.
                    metal[m] += step * kMetalRatios[m];
                    if (metal[m] >= 1) metal[m] -= std::floor(metal[m]);
                    value += kMetalLevels[m] * std::sin(kTwoPi * metal[m]);
                }
                value *= 0.45f;
                break;
        }
        if (layer.lowPass > 0) {
            // Run twice per sample, which keeps the filter stable up to a quarter of the rate.
            float cut = std::clamp(layer.lowPass * std::exp2(layer.lowPassSweep * t), 20.0f, filterTop);
            float f = 2 * std::sin(3.14159265f * cut * dt * 0.5f);
            float damping = 1.3f * (1 - std::clamp(layer.resonance, 0.0f, 0.9f)) + 0.1f;
            for (int pass = 0; pass < 2; ++pass) {
                // The order matters: low moves by the old band, high is taken from the new low,
                // and band then moves by that high. All of this state carries over to the next
                // sample.
                low += f * band;
                float high = value - low - damping * band;
                band += f * high;
            }
            value = low;
        }
        if (layer.highPass > 0) {
            // Passes on changes in the input and lets a constant level die away towards zero.
            highState = highAlpha * (highState + value - lastInput);
            lastInput = value;
            value = highState;
        }
        int64_t at = offset + i;
        if (at >= size) {
            // Positions only grow, so without wrapping nothing after this one can land in the
            // buffer.
            if (!wrap) break;
            at %= size;
        }
        // Adds to what is already there, which is how layers mix. Samples at negative positions
        // are dropped, though the oscillator and filters have still advanced through them.
        if (at >= 0) mix[static_cast<size_t>(at)] += value * Envelope(layer, t) * layer.volume;
    }
}

std::vector<int16_t> SfxSynth::ToSamples(const std::vector<float>& mix, float peak) {
    float loudest = 0;
    for (float v : mix) loudest = std::max(loudest, std::fabs(v));
    // Quiet mixes are raised as well as loud ones lowered. A loudest value of 0.5 with a peak of
    // 0.8 gives a scale of 52427.2, so that sample becomes 26214. Clamping the peak to 1 keeps
    // results within 16 bits, and a silent mix gets scale 0 instead of a division by zero.
    float scale = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) * 32767.0f / loudest : 0;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
    return samples;
}

std::vector<int16_t> SfxSynth::Render(const std::vector<SfxLayer>& layers, float peak, int sampleRate) {
    size_t length = static_cast<size_t>(std::ceil(LengthOf(layers) * static_cast<float>(sampleRate)));
    std::vector<float> mix(length, 0.0f);
    // Delays are rounded to whole samples, so a layer's last sample can fall just past the end;
    // with wrapping off it is dropped.
    for (const auto& layer : layers)
        AddLayer(layer, mix, static_cast<int64_t>(std::lround(layer.delay * static_cast<float>(sampleRate))), sampleRate, false);
    return ToSamples(mix, peak);
}
