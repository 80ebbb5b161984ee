/*
 * Fills an interleaved 16-bit buffer frame by frame. The sweep's frequency sets how far a running
 * phase advances. Each channel's sample is a sine at that phase, shifted 1.3 radians per channel,
 * plus a small noise term from one seeded linear congruential state that all channels share.
 */
#include "tools/audio/TestSignal.h"

#include <cmath>

namespace audiogen {

Pcm MakeSweep(int channels, int rate, size_t frames, uint32_t seed, double octaveSeconds) {
    Pcm pcm;
    pcm.channels = channels;
    pcm.rate = rate;
    pcm.samples.resize(frames * static_cast<size_t>(channels));
    const double kTwoPi = 6.283185307179586;
    const double nyquist = rate / 2.0;
    double phase = 0.0;
    uint32_t noise = seed;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Wrap the sweep before it nears the Nyquist frequency so long signals stay audible.
        double freq = 110.0 * std::pow(2.0, t / octaveSeconds);
        while (freq > nyquist * 0.6) freq /= 8.0;
        phase += kTwoPi * freq / rate;
        if (phase > kTwoPi) phase -= kTwoPi;
        for (int c = 0; c < channels; ++c) {
            noise = noise * 1664525u + 1013904223u;
            // The state's top 16 bits, recentred and scaled into [-1, 1).
            const double jitter = (static_cast<int32_t>(noise >> 16) - 32768) / 32768.0;
            const double v = 0.33 * std::sin(phase + c * 1.3) + 0.02 * jitter;
            // The peak is 0.33 + 0.02 = 0.35 of full scale, so the rounded value always fits
            // int16.
            pcm.samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<int16_t>(std::lround(v * 32767.0));
        }
    }
    return pcm;
}

}  // namespace audiogen
