#include "tools/audio/DemoTune.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace audiogen {

Pcm MakeDemoTune(int rate, size_t frames, uint32_t seed) {
    Pcm pcm;
    pcm.channels = 1;
    pcm.rate = rate;
    pcm.samples.assign(frames, 0);
    if (rate <= 0) return pcm;

    // A figure of 16 steps: each step a scale degree or a rest, repeated for the whole track.
    static const int kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
    uint32_t x = seed * 2654435761u + 12345u;
    auto next = [&x] {
        x = x * 1103515245u + 12345u;
        return (x >> 16) & 0x7FFF;
    };
    int figure[16];
    for (int& step : figure) step = (next() % 3 == 0) ? -1 : kPentatonic[next() % 8];
    const double root = 220.0 * std::pow(2.0, static_cast<int>(seed % 7) / 12.0);
    const double stepSeconds = 0.1875 + 0.0625 * (seed % 3);
    const size_t stepFrames = static_cast<size_t>(stepSeconds * rate);
    const double kTwoPi = 6.283185307179586;

    // Each of the 16 steps sounds the same every bar: make them once and copy them in.
    std::vector<std::vector<int16_t>> steps(16);
    for (int i = 0; i < 16; ++i) {
        if (figure[i] < 0) continue;
        const double freq = root * std::pow(2.0, figure[i] / 12.0);
        // The bar's first note is louder, so the figure's start can be told.
        const double level = (i == 0) ? 0.45 : 0.3;
        steps[i].resize(stepFrames);
        for (size_t n = 0; n < stepFrames; ++n) {
            const double t = static_cast<double>(n) / rate;
            const double envelope = std::exp(-t * 9.0);
            const double v =
                level * envelope * (std::sin(kTwoPi * freq * t) + 0.3 * std::sin(kTwoPi * 2 * freq * t));
            steps[i][n] = static_cast<int16_t>(std::lround(v * 32767.0));
        }
    }
    for (size_t start = 0, i = 0; start < frames && stepFrames > 0; start += stepFrames, ++i) {
        const std::vector<int16_t>& step = steps[i % 16];
        if (step.empty()) continue;
        const size_t length = std::min(stepFrames, frames - start);
        std::copy(step.begin(), step.begin() + static_cast<long>(length),
                  pcm.samples.begin() + static_cast<long>(start));
    }
    return pcm;
}

}  // namespace audiogen
