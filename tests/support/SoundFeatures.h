#pragma once
// What a test can tell about a sound from its samples: its loudness over time and where its
// energy lies in pitch, reduced to one vector so that two sounds can be compared.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sound_features {

// Root mean square of the samples (full scale 1).
inline double Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float v : samples) sum += double(v) * v;
    return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

// Seconds from the first to the last sample louder than `threshold` of full scale.
inline double AudibleSpan(const std::vector<float>& samples, int sampleRate, float threshold = 0.01f) {
    size_t first = samples.size(), last = 0;
    for (size_t i = 0; i < samples.size(); ++i)
        if (std::fabs(samples[i]) > threshold) {
            first = std::min(first, i);
            last = i;
        }
    return first > last ? 0 : double(last - first + 1) / sampleRate;
}

inline std::vector<float> ToFloats(const std::vector<int16_t>& samples) {
    std::vector<float> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = samples[i] / 32768.0f;
    return out;
}

// Energy at one frequency (Goertzel), per sample.
inline double EnergyAt(const std::vector<float>& samples, int sampleRate, double frequency) {
    double w = 2 * 3.14159265358979 * frequency / sampleRate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    for (float v : samples) {
        double s = v + c * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return samples.empty() ? 0 : power / samples.size() / samples.size();
}

// The frequency below which half the energy lies (over 24 bands from 60 Hz to 12 kHz).
inline double MedianFrequency(const std::vector<float>& samples, int sampleRate) {
    std::vector<double> bands, energy;
    double total = 0;
    for (int b = 0; b < 24; ++b) {
        double f = 60 * std::pow(200.0, b / 23.0);
        if (f >= sampleRate / 2.0) break;
        // A few neighbouring probes per band so that a pure tone between probes still counts.
        double e = 0;
        for (double k : {0.94, 0.97, 1.0, 1.03, 1.06}) e += EnergyAt(samples, sampleRate, f * k);
        bands.push_back(f);
        energy.push_back(e);
        total += e;
    }
    double running = 0;
    for (size_t b = 0; b < bands.size(); ++b) {
        running += energy[b];
        if (running >= total / 2) return bands[b];
    }
    return bands.empty() ? 0 : bands.back();
}

// Loudness in 12 slices of the sound's length, then the share of energy in 12 pitch bands,
// each part scaled to sum to 1, then the length in seconds.
inline std::vector<double> Fingerprint(const std::vector<float>& samples, int sampleRate) {
    std::vector<double> print;
    const size_t slices = 12;
    double sum = 0;
    for (size_t s = 0; s < slices; ++s) {
        size_t from = samples.size() * s / slices, to = samples.size() * (s + 1) / slices;
        std::vector<float> part(samples.begin() + from, samples.begin() + to);
        print.push_back(Rms(part));
        sum += print.back();
    }
    for (size_t s = 0; s < slices; ++s) print[s] /= sum > 0 ? sum : 1;
    std::vector<double> bands;
    double total = 0;
    for (int b = 0; b < 12; ++b) {
        double f = 80 * std::pow(120.0, b / 11.0);
        double e = 0;
        for (double k : {0.9, 0.95, 1.0, 1.05, 1.1}) e += f < sampleRate / 2.0 ? EnergyAt(samples, sampleRate, f * k) : 0;
        bands.push_back(e);
        total += e;
    }
    for (double e : bands) print.push_back(total > 0 ? e / total : 0);
    print.push_back(double(samples.size()) / sampleRate);
    return print;
}

inline double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(sum);
}

}  // namespace sound_features
