/*
 * Synthesizes every sound file the game names as 16-bit mono PCM WAV bytes and adds each one to
 * the data tree. BuildSounds takes the sorted, de-duplicated name list from SoundFiles and passes
 * each name to MakeSound. MakeSound seeds a Random from the name, so the same name always yields
 * the same bytes. It picks Voice for names under "voice/" and Effect for all others, scales the
 * result to a common peak and encodes it with Wav.
 */
#include "tools/mkdata/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "game/core/GameResourceFiles.h"
#include "tools/mkdata/Families.h"

namespace mkdata {
namespace {

// Ties the family name "sounds" to BuildSounds.
const FamilyRegistration kSoundsFamily{"sounds", &BuildSounds};

// The voices the bosses load into the entries start-up leaves empty (21 and 87-115).
constexpr const char* kBossVoices[] = {
    "voice/nr_serihu01.wav", "voice/f_action01.wav",  "voice/f_action02.wav",  "voice/f_ed01.wav",
    "voice/h2_damage01.wav", "voice/h2_damage02.wav", "voice/h2_damage03.wav", "voice/h2_eishou01.wav",
    "voice/h2_eishou02.wav", "voice/h2_eishou03.wav", "voice/h2_eishou04.wav", "voice/h2_magic01.wav",
    "voice/h2_magic02.wav",  "voice/h2_magic03.wav",  "voice/h2_magic04.wav",  "voice/h2_serihu01.wav",
    "voice/l_eishou01b.wav", "voice/l_eishou02.wav",  "voice/l_eishou03.wav",  "voice/l_eishou04b.wav",
    "voice/l_magic01.wav",   "voice/l_magic02b.wav",  "voice/l_magic03.wav",   "voice/l_magic04b.wav",
    "voice/l_magic05.wav",   "voice/l_stan01.wav",    "voice/l_damage01.wav",  "voice/l_damage01b.wav",
    "voice/l_damage02.wav",  "voice/l_damage03.wav",
};

constexpr double kPi = std::numbers::pi;

// A small deterministic generator per file, seeded from its name.
class Random {
  public:
    // FNV-1a hash of the name. A zero state is replaced by 1 because the xorshift in Next would
    // stay at zero forever.
    explicit Random(const std::string& name) {
        state_ = 2166136261u;
        for (unsigned char c : name) state_ = (state_ ^ c) * 16777619u;
        if (state_ == 0) state_ = 1;
    }
    // Xorshift32 with shifts 13, 17 and 5.
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Next() % 100000 puts results in [lo, hi) on a grid of 100000 steps. For example, Uniform(-1,
    // 1) with a remainder of 75000 gives 0.5.
    double Uniform(double lo, double hi) { return lo + (hi - lo) * (Next() % 100000) / 100000.0; }
    double Noise() { return Uniform(-1.0, 1.0); }

  private:
    uint32_t state_;
};

// Attack, then an exponential-ish decay to silence at the end.
double Envelope(size_t i, size_t n, double attack) {
    // i < n keeps t below 1. With attack 0.04 and t = 0.02, the gain is 0.5 × 0.98^1.6, which is
    // about 0.48.
    const double t = static_cast<double>(i) / static_cast<double>(n);
    const double a = std::min(1.0, t / attack);
    return a * std::pow(1.0 - t, 1.6);
}

std::vector<double> Effect(Random& r) {
    // Lasts 0.09 to 0.35 s. The order of the draws from r fixes every output, so reordering them
    // changes every generated file.
    const size_t n = static_cast<size_t>(r.Uniform(0.09, 0.35) * kSoundRate);
    std::vector<double> s(n);
    const int kind = static_cast<int>(r.Next() % 4);
    const double f0 = r.Uniform(180.0, 1400.0);
    // The end frequency lies between 0.35 and 2.8 times f0, so the sweep may fall or rise.
    const double f1 = f0 * r.Uniform(0.35, 2.8);
    double phase = 0.0, low = 0.0;
    // One-pole low-pass coefficient for the noise case. A smaller value gives a duller burst.
    const double cut = r.Uniform(0.05, 0.6);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        double v = 0.0;
        switch (kind) {
            case 0:  // square sweep
                // Phase counts cycles. The frequency moves linearly from f0 to f1 over the sound.
                phase += (f0 + (f1 - f0) * t) / kSoundRate;
                v = std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6;
                break;
            case 1:  // two-note chime
                // The first 40% plays at f0 and the rest at 1.5 × f0.
                phase += (t < 0.4 ? f0 : f0 * 1.5) / kSoundRate;
                v = std::sin(2.0 * kPi * phase) + 0.3 * std::sin(6.0 * kPi * phase);
                break;
            case 2:  // filtered noise burst
                low += cut * (r.Noise() - low);
                v = 1.6 * low;
                break;
            default:  // frequency-modulated blip
                phase += (f0 + (f1 - f0) * t) / kSoundRate;
                v = std::sin(2.0 * kPi * phase + 2.5 * std::sin(2.0 * kPi * phase * 3.0));
                break;
        }
        s[i] = 0.55 * v * Envelope(i, n, 0.04);
    }
    return s;
}

// Formant frequencies (Hz) of the five vowels a, i, u, e, o.
constexpr double kFormants[5][3] = {
    {800, 1200, 2500}, {300, 2300, 3000}, {350, 1300, 2400}, {500, 1900, 2600}, {500, 900, 2400},
};

// A two-pole resonator at `f` with bandwidth `bw`, normalised to unit gain at its peak.
struct Resonator {
    double a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;
    void Tune(double f, double bw) {
        // rr is the pole radius set by the bandwidth, and a1/a2 put the poles at angle 2πf/rate.
        // Tune leaves y1/y2 as they are, so ringing carries into the next syllable.
        const double rr = std::exp(-kPi * bw / kSoundRate);
        a1 = 2.0 * rr * std::cos(2.0 * kPi * f / kSoundRate);
        a2 = -rr * rr;
        gain = 1.0 - rr;
    }
    double Step(double x) {
        const double y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

std::vector<double> Voice(Random& r) {
    // Two to four syllables.
    const int syllables = 2 + static_cast<int>(r.Next() % 3);
    const double base = r.Uniform(190.0, 330.0);
    // The pitch glides by up to ±30% across the whole clip, because t in the loop runs from 0 to 1
    // over all syllables.
    const double rise = r.Uniform(-0.3, 0.3);
    std::vector<double> s;
    double phase = 0.0;
    Resonator res[3];
    for (int k = 0; k < syllables; ++k) {
        // Each syllable lasts 70 to 130 ms and gets a random vowel.
        const size_t n = static_cast<size_t>(r.Uniform(0.07, 0.13) * kSoundRate);
        const double* formant = kFormants[r.Next() % 5];
        // The formant bandwidths are 80, 120 and 160 Hz.
        for (int j = 0; j < 3; ++j) res[j].Tune(formant[j], 80.0 + 40.0 * j);
        for (size_t i = 0; i < n; ++i) {
            // Position in the whole clip. For example, halfway through syllable 1 of 2 gives (1 +
            // 0.5) / 2 = 0.75.
            const double t = (static_cast<double>(k) + static_cast<double>(i) / n) / syllables;
            phase += base * (1.0 + rise * t) / kSoundRate;
            // A sawtooth stands for the glottal pulses; a little breath keeps it from buzzing.
            const double source = 2.0 * std::fmod(phase, 1.0) - 1.0 + 0.15 * r.Noise();
            const double v = res[0].Step(source) + 0.6 * res[1].Step(source) + 0.3 * res[2].Step(source);
            const double ti = static_cast<double>(i) / n;
            // 15% fade-in and 25% fade-out per syllable. At ti = 0.9 the gain is 0.1 / 0.25 = 0.4.
            const double env = std::min(1.0, ti / 0.15) * std::min(1.0, (1.0 - ti) / 0.25);
            s.push_back(v * env);
        }
    }
    return s;
}

// Little-endian, as WAV requires.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> Wav(const std::vector<double>& samples) {
    // Two bytes per mono 16-bit sample.
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size excludes its first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
    // data header give 36 plus the data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, kSoundRate);
    // Byte rate is the sample rate times 2 bytes per frame, followed by block align 2 and 16 bits
    // per sample.
    PutU32(out, kSoundRate * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (double v : samples) {
        // Clamping, then scaling by 32000, keeps every value inside the int16 range.
        const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32000.0));
        PutU16(out, static_cast<uint16_t>(s));
    }
    return out;
}

}  // namespace

std::vector<std::string> SoundFiles() {
    // The set merges the lists and drops duplicates, so the result comes back sorted.
    std::set<std::string> names;
    for (const char* f : kSeFiles) names.insert(f);
    for (const char* f : kVoiceFiles) {
        // Null entries in kVoiceFiles are skipped.
        if (f) names.insert(f);
    }
    for (const char* f : kBossVoices) names.insert(f);
    return {names.begin(), names.end()};
}

std::vector<uint8_t> MakeSound(const std::string& name) {
    Random r(name);
    // rfind with position 0 tests only for a "voice/" prefix.
    std::vector<double> samples = name.rfind("voice/", 0) == 0 ? Voice(r) : Effect(r);
    // Every file peaks at the same level, so none drowns the others out.
    double peak = 0.0;
    for (double v : samples) peak = std::max(peak, std::abs(v));
    if (peak > 0.0) {
        // Scales the clip so its peak is 0.6. An all-zero clip is left as it is, which avoids
        // dividing by zero.
        for (double& v : samples) v *= 0.6 / peak;
    }
    return Wav(samples);
}

bool BuildSounds(DataTree& tree, std::string* error) {
    for (const std::string& name : SoundFiles()) {
        // Stops at the first file Add refuses and returns false.
        if (!tree.Add(name, MakeSound(name), error)) return false;
    }
    return true;
}

}  // namespace mkdata
