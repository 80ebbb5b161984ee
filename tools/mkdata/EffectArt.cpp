#include "tools/mkdata/EffectArt.h"

#include <algorithm>
#include <cmath>

namespace mkdata {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr const char* kEffects = "img/addeffect.png";
constexpr const char* kParticles = "img/particle.png";

double Sq(double v) { return v * v; }
double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double Smooth(double e0, double e1, double v) {
    const double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

// A colour of light, each channel 0-1.
struct Light {
    double r, g, b;
};
constexpr Light kWhite{1.0, 1.0, 1.0};
constexpr Light kGold{1.0, 0.85, 0.45};
constexpr Light kPaleGold{1.0, 0.95, 0.75};
constexpr Light kPaleBlue{0.72, 0.86, 1.0};
constexpr Light kCyan{0.5, 0.95, 1.0};
constexpr Light kAqua{0.45, 0.85, 1.0};
constexpr Light kViolet{0.82, 0.55, 1.0};
constexpr Light kOrange{1.0, 0.55, 0.18};
constexpr Light kYellow{1.0, 0.9, 0.35};
constexpr Light kDust{0.88, 0.82, 0.72};
constexpr Light kSmoke{0.75, 0.75, 0.78};

Light Mix(const Light& a, const Light& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Value noise in 0-1 from a lattice of hashed corners: the same picture on every run.
double Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFu) / 65535.0;
}
double Noise(double x, double y, int seed) {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = Smooth(0.0, 1.0, x - ix), fy = Smooth(0.0, 1.0, y - iy);
    const double top = Hash(ix, iy, seed) + (Hash(ix + 1, iy, seed) - Hash(ix, iy, seed)) * fx;
    const double bottom = Hash(ix, iy + 1, seed) + (Hash(ix + 1, iy + 1, seed) - Hash(ix, iy + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

// One cell of a sheet, drawn in cell coordinates and cut to the cell; `flip` mirrors it left to
// right (the left-facing strips are drawn as the right-facing ones).
struct Canvas {
    Picture& p;
    int x0, y0, w, h;
    bool flip;

    uint32_t* Pixel(int i, int j) const {
        if (i < 0 || j < 0 || i >= w || j >= h) return nullptr;
        return &p.At(static_cast<uint32_t>(x0 + (flip ? w - 1 - i : i)), static_cast<uint32_t>(y0 + j));
    }
    // Adds light of colour `c` and strength `a` (0-1): the colours the additive blend will add
    // (colour times alpha) sum up, the alpha grows toward opaque.
    void Add(int i, int j, const Light& c, double a) const {
        uint32_t* d = Pixel(i, j);
        if (d == nullptr || a <= 0.002) return;
        a = std::min(a, 1.0);
        const double da = (*d >> 24) / 255.0;
        const double na = 1.0 - (1.0 - da) * (1.0 - a);
        auto channel = [&](int shift, double v) {
            const double old = ((*d >> shift) & 255) / 255.0;
            return static_cast<int>(std::lround(255.0 * Clamp01((old * da + v * a) / na)));
        };
        *d = Rgb(channel(16, c.r), channel(8, c.g), channel(0, c.b),
                 static_cast<int>(std::lround(255.0 * na)));
    }
    // Source-over painting, for the sheet drawn with plain alpha blending.
    void Paint(int i, int j, uint32_t c) const {
        uint32_t* d = Pixel(i, j);
        if (d == nullptr) return;
        const uint32_t sa = c >> 24;
        if (sa == 255 || (*d >> 24) == 0) {
            *d = c;
            return;
        }
        const double a = sa / 255.0;
        auto ch = [&](int shift) {
            return static_cast<int>(((c >> shift) & 255) * a + ((*d >> shift) & 255) * (1.0 - a));
        };
        *d = Rgb(ch(16), ch(8), ch(0), std::max<int>(static_cast<int>(sa), static_cast<int>(*d >> 24)));
    }
    // Calls f(u, v) at the centre of every pixel within [l, r] x [t, b] and adds the light it gives.
    template <typename F>
    void Each(double l, double t, double r, double b, const Light& c, F&& f) const {
        const int i0 = std::max(0, static_cast<int>(std::floor(l))),
                  i1 = std::min(w - 1, static_cast<int>(std::ceil(r)));
        const int j0 = std::max(0, static_cast<int>(std::floor(t))),
                  j1 = std::min(h - 1, static_cast<int>(std::ceil(b)));
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i) Add(i, j, c, f(i + 0.5, j + 0.5));
    }
    double Cx() const { return w / 2.0; }
    double Cy() const { return h / 2.0; }
    double Radius() const { return std::min(w, h) / 2.0; }
};

// ---------------------------------------------------------------------------------------------
// Shapes of light.

// A soft disc: `peak` at the centre, falling to nothing at the rim; a higher `power` keeps the light
// closer to the core.
void Glow(const Canvas& cv, double cx, double cy, double rx, double ry, const Light& c, double peak,
          double power = 2.0) {
    cv.Each(cx - rx, cy - ry, cx + rx, cy + ry, c, [&](double u, double v) {
        const double d = std::sqrt(Sq((u - cx) / rx) + Sq((v - cy) / ry));
        return d >= 1.0 ? 0.0 : peak * std::pow(1.0 - d, power);
    });
}

// A ring of light `width` pixels soft on each side of the ellipse (rx, ry).
void Ring(const Canvas& cv, double cx, double cy, double rx, double ry, double width, const Light& c,
          double peak) {
    const double rm = std::min(rx, ry);
    cv.Each(cx - rx - 3 * width, cy - ry - 3 * width, cx + rx + 3 * width, cy + ry + 3 * width, c,
            [&](double u, double v) {
                const double q = std::sqrt(Sq((u - cx) / rx) + Sq((v - cy) / ry));
                return peak * std::exp(-Sq((q - 1.0) * rm / width));
            });
}

// A line of light from (x0, y0) to (x1, y1), `hw` pixels soft at its middle; its width runs from
// `w0` times that at the start to `w1` times at the end.
void Streak(const Canvas& cv, double x0, double y0, double x1, double y1, double hw, const Light& c,
            double peak, double w0 = 1.0, double w1 = 1.0) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = std::max(dx * dx + dy * dy, 1e-9);
    const double m = 3.0 * hw * std::max({w0, w1, 1.0});
    cv.Each(std::min(x0, x1) - m, std::min(y0, y1) - m, std::max(x0, x1) + m, std::max(y0, y1) + m, c,
            [&](double u, double v) {
                const double t = Clamp01(((u - x0) * dx + (v - y0) * dy) / len2);
                const double d = std::hypot(u - (x0 + dx * t), v - (y0 + dy * t));
                const double wt = hw * std::max(0.05, w0 + (w1 - w0) * t);
                return peak * std::exp(-Sq(d / wt));
            });
}

// A sparkle: `n` rays of length `len` from the centre, tapering to points, over a small glow.
void Sparkle(const Canvas& cv, double cx, double cy, double len, double hw, const Light& c, double peak,
             int n = 4, double turn = 0.0) {
    for (int k = 0; k < n; ++k) {
        const double a = turn + 2.0 * kPi * k / n;
        Streak(cv, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, hw, c, peak, 1.0, 0.1);
    }
    Glow(cv, cx, cy, len * 0.4, len * 0.4, c, peak * 0.8, 1.5);
}

// A five-pointed star, filled, its edge softened over a pixel.
void Star5(const Canvas& cv, double cx, double cy, double ro, double ri, const Light& c, double peak) {
    const double per = 2.0 * kPi / 5.0;
    cv.Each(cx - ro - 1, cy - ro - 1, cx + ro + 1, cy + ro + 1, c, [&](double u, double v) {
        const double r = std::hypot(u - cx, v - cy);
        double th = std::atan2(v - cy, u - cx) + kPi / 2.0;  // a point straight up
        th = std::fmod(th + 4.0 * kPi, per) / per;           // 0 and 1 at a point, 0.5 between two
        const double bound = ri + (ro - ri) * std::fabs(1.0 - 2.0 * th);
        return peak * Clamp01(bound - r + 0.5);
    });
}

// A puff of smoke or dust: a soft disc with a ragged, cloudy inside.
void Puff(const Canvas& cv, double cx, double cy, double r, const Light& c, double peak, int seed) {
    cv.Each(cx - r, cy - r, cx + r, cy + r, c, [&](double u, double v) {
        const double d = std::hypot(u - cx, v - cy) / r;
        if (d >= 1.0) return 0.0;
        const double cloud = 0.55 + 0.45 * Noise(u / 4.0, v / 4.0, seed);
        return peak * std::pow(1.0 - d, 1.1) * cloud;
    });
}

// A crescent: inside the circle (ox, oy, r) and outside the same circle moved by `shift` to the
// left; bright at its outer edge. Only the part whose height above the middle row lies within
// [top, bottom] (cell rows) is drawn, faded out toward both tips.
void Crescent(const Canvas& cv, double ox, double oy, double r, double shift, double top, double bottom,
              const Light& edge, const Light& body, double peak) {
    cv.Each(0, top, cv.w, bottom, body, [&](double u, double v) {
        const double outer = r - std::hypot(u - ox, v - oy);
        const double inner = std::hypot(u - ox + shift, v - oy) - r;
        if (outer <= -1.0 || inner <= -1.0) return 0.0;
        const double along = Clamp01(std::min(v - top, bottom - v) / std::max(1.0, (bottom - top) * 0.3));
        const double across = Clamp01(inner / shift);  // 0 at the inner edge, 1 at the outer
        return peak * Clamp01(outer + 1.0) * Clamp01(inner + 1.0) * (0.35 + 0.65 * across) * along;
    });
    cv.Each(0, top, cv.w, bottom, edge, [&](double u, double v) {
        const double outer = r - std::hypot(u - ox, v - oy);
        const double inner = std::hypot(u - ox + shift, v - oy) - r;
        const double along = Clamp01(std::min(v - top, bottom - v) / std::max(1.0, (bottom - top) * 0.3));
        return peak * std::exp(-Sq((outer - 1.5) / 1.6)) * Clamp01(inner + 1.0) * along;
    });
}

// ---------------------------------------------------------------------------------------------
// The effects' pictures. `k` is the frame of a strip of `n`.

using Painter = void (*)(const Canvas&, int k, int n);

// The ice mist's last glimmer: a pale orb (kind 20's last frame, past the shots' orbs).
void FadingOrb(const Canvas& cv, int, int) {
    Glow(cv, cv.Cx(), cv.Cy(), 17.0, 17.0, kPaleBlue, 0.6, 1.3);
    Glow(cv, cv.Cx(), cv.Cy(), 6.0, 6.0, kWhite, 0.7);
}

// The stage-clear flash (kinds 1 and 5): a wide soft light with a bright ring.
void Flash(const Canvas& cv, int, int) {
    const double r = cv.Radius();
    Glow(cv, cv.Cx(), cv.Cy(), r, r, kPaleGold, 0.75, 1.4);
    Ring(cv, cv.Cx(), cv.Cy(), r * 0.74, r * 0.74, 5.0, kWhite, 0.55);
    Glow(cv, cv.Cx(), cv.Cy(), r * 0.3, r * 0.3, kWhite, 0.9);
}

// A bubble rising and wobbling (kind 2).
void Bubble(const Canvas& cv, int k, int) {
    const double s = std::sin(k * kPi / 2.0);
    Ring(cv, 7.5, 12.0, 5.2 + 0.6 * s, 5.2 - 0.6 * s, 1.0, kCyan, 0.9);
    Glow(cv, 5.6, 10.0, 2.0, 2.0, kWhite, 0.9);
    Ring(cv, 7.5 + (k % 2 == 0 ? 1.5 : -1.5), 24.0, 2.0, 2.0, 0.7, kCyan, 0.7);
}

// An ember rising and flickering (kind 3).
void Ember(const Canvas& cv, int k, int) {
    const double sway = (k % 2 == 0 ? 1.0 : -1.0) * (k < 2 ? 0.8 : 1.4);
    Glow(cv, 7.5, 19.0, 6.5, 10.0, kOrange, 0.75, 1.2);
    Glow(cv, 7.5 + sway, 12.0 - k * 0.5, 3.5, 8.0, kYellow, 0.85, 1.2);
    Glow(cv, 7.5, 20.0, 3.0, 3.5, kWhite, 1.0);
}

// An explosion through seven frames: a flash, a fireball, a ring of fire thinning to smoke (kind 6).
void Explosion(const Canvas& cv, int k, int n) {
    const double t = static_cast<double>(k) / (n - 1), r = cv.Radius();
    const double cx = cv.Cx(), cy = cv.Cy();
    if (k == 0) {
        Glow(cv, cx, cy, r * 0.45, r * 0.45, kOrange, 0.9, 1.3);
        Glow(cv, cx, cy, r * 0.3, r * 0.3, kWhite, 1.0, 1.0);
        Sparkle(cv, cx, cy, r * 0.8, 2.5, kYellow, 0.8, 8, 0.2);
        return;
    }
    const double fade = 1.0 - 0.6 * t;
    for (int s = 0; s < 7; ++s) {
        const double a = 0.9 * s + 0.4 * k;
        const double d = r * (0.25 + 0.45 * t);
        Puff(cv, cx + std::cos(a) * d, cy + std::sin(a) * d, r * (0.22 + 0.15 * t), Mix(kOrange, kSmoke, t),
             0.8 * fade, 11 + s);
    }
    Ring(cv, cx, cy, r * (0.3 + 0.55 * t), r * (0.3 + 0.55 * t), 3.0 + 5.0 * t, kOrange, 0.7 * fade);
    Glow(cv, cx, cy, r * (0.5 - 0.3 * t), r * (0.5 - 0.3 * t), Mix(kYellow, kOrange, t), 0.9 * fade, 1.3);
    if (k < 3) Glow(cv, cx, cy, r * 0.2, r * 0.2, kWhite, 0.9);
}

// Landing dust: two little clouds rolling out along the ground and thinning (kind 7).
void LandingDust(const Canvas& cv, int k, int) {
    for (int side = -1; side <= 1; side += 2) {
        Puff(cv, cv.Cx() + side * (6.0 + 4.0 * k), 38.0 - 1.5 * k, 7.0 + 2.5 * k, kDust, 0.85 - 0.12 * k,
             3 + k + (side > 0 ? 7 : 0));
    }
    if (k < 2) Puff(cv, cv.Cx(), 40.0, 6.0, kDust, 0.6, 21 + k);
}

// The rising spark (kind 59) and the HUD gains' burst (kind 61, its first frames): a four-pointed
// twinkle in a ring that opens and fades, small stars around it.
void RisingSpark(const Canvas& cv, int k, int n) {
    const double t = static_cast<double>(k) / (n - 1);
    const double cx = cv.Cx(), cy = cv.Cy();
    Sparkle(cv, cx, cy, 34.0 * (1.0 - 0.45 * t), 2.4, kWhite, 0.95, 4, (k % 2) * kPi / 4.0);
    Sparkle(cv, cx, cy, 16.0 * (1.0 - 0.4 * t), 1.6, kPaleGold, 0.6, 4, kPi / 4.0 + (k % 2) * kPi / 4.0);
    Ring(cv, cx, cy, 12.0 + 22.0 * t, 12.0 + 22.0 * t, 1.8, kPaleGold, 0.65 * (1.0 - 0.7 * t));
    for (int s = 0; s < 4; ++s) {
        const double a = 0.5 + s * kPi / 2.0 + 0.35 * k;
        Sparkle(cv, cx + std::cos(a) * (18.0 + 12.0 * t), cy + std::sin(a) * (18.0 + 12.0 * t), 4.5, 1.0,
                kWhite, 0.8 * (1.0 - 0.5 * t));
    }
}

// The bosses' magic circle (slot 36): two rims, a six-pointed figure, small rings at its points and
// ticks between the rims.
void MagicCircle(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    Glow(cv, cx, cy, 108, 108, kViolet, 0.14, 1.0);
    Ring(cv, cx, cy, 103, 103, 1.5, kViolet, 1.0);
    Ring(cv, cx, cy, 94, 94, 1.2, kViolet, 0.85);
    Ring(cv, cx, cy, 60, 60, 1.3, kViolet, 0.8);
    Ring(cv, cx, cy, 18, 18, 1.2, kPaleBlue, 0.8);
    for (int tri = 0; tri < 2; ++tri) {
        for (int s = 0; s < 3; ++s) {
            const double a0 = -kPi / 2 + tri * kPi / 3 + s * 2 * kPi / 3, a1 = a0 + 2 * kPi / 3;
            Streak(cv, cx + 94 * std::cos(a0), cy + 94 * std::sin(a0), cx + 94 * std::cos(a1),
                   cy + 94 * std::sin(a1), 1.2, kViolet, 0.85);
        }
    }
    for (int s = 0; s < 6; ++s) {
        const double a = -kPi / 2 + s * kPi / 3;
        Ring(cv, cx + 94 * std::cos(a), cy + 94 * std::sin(a), 7, 7, 1.0, kPaleBlue, 0.9);
        Glow(cv, cx + 94 * std::cos(a), cy + 94 * std::sin(a), 4, 4, kWhite, 0.9);
    }
    for (int s = 0; s < 36; ++s) {
        const double a = s * kPi / 18 + kPi / 36;
        const double r0 = s % 3 == 0 ? 95.5 : 97.5;
        Streak(cv, cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + 101.5 * std::cos(a),
               cy + 101.5 * std::sin(a), 0.8, kPaleBlue, 0.8);
    }
}

// Time stopped and slowed (kinds 27 and 34, stretched over the screen): a light around the edges,
// none in the middle, and a faint rim where it starts.
void EdgeLight(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    cv.Each(0, 0, cv.w, cv.h, kPaleBlue, [&](double u, double v) {
        const double q = std::sqrt(Sq((u - cx) / cx) + Sq((v - cy) / cy));
        return 0.4 * std::pow(Clamp01((q - 0.6) / 0.8), 1.5) + 0.12 * std::exp(-Sq((q - 0.78) / 0.02));
    });
}

// The sword's first cut: a crescent swept in front of the heroine (kind 21, both ways).
void Cut(const Canvas& cv, int k, int) {
    const double h = cv.h;
    const double top = k == 0 ? h * 0.45 : 0.0, bottom = k == 0 ? h : h;
    const double fade = k < 3 ? 1.0 : (k == 3 ? 0.7 : 0.35);
    const double shift = k < 3 ? 18.0 : (k == 3 ? 11.0 : 6.0);
    Crescent(cv, 58.0, h / 2.0, 44.0, shift, top, bottom, kWhite, kPaleBlue, fade);
}

// The sword's second cut: a tall crescent swung upward at her side (kind 23, both ways).
void RisingCut(const Canvas& cv, int k, int) {
    const double h = cv.h;
    const double top = k == 0 ? h * 0.6 : (k == 1 ? h * 0.25 : 0.0);
    const double fade = k < 3 ? 1.0 : (k == 3 ? 0.7 : 0.35);
    const double shift = k < 3 ? 20.0 : (k == 3 ? 12.0 : 7.0);
    Crescent(cv, -60.0, h / 2.0, 130.0, shift, top, h, kWhite, kPaleBlue, fade);
}

// The sword's third cut: a column of light with sparkles in it (kind 24, read from the top down).
void Column(const Canvas& cv, int, int) {
    const double cx = cv.Cx();
    cv.Each(0, 0, cv.w, cv.h, kPaleBlue, [&](double u, double v) {
        return 0.55 * std::exp(-Sq((u - cx) / 20.0)) * (1.0 - 0.4 * v / cv.h);
    });
    cv.Each(0, 0, cv.w, cv.h, kWhite, [&](double u, double v) {
        return 0.95 * std::exp(-Sq((u - cx) / 7.0)) * (1.0 - 0.3 * v / cv.h);
    });
    for (int s = 0; s < 6; ++s) {
        Sparkle(cv, cx + (s % 2 == 0 ? -12.0 : 13.0), 14.0 + 26.0 * s, 6.0, 1.1, kWhite, 0.9);
    }
}

// A small flame leaping up and turning to smoke (kind 33: fire hitting a wall, burning things).
void Flame(const Canvas& cv, int k, int) {
    const double s = 1.0 - 0.18 * k, sway = k % 2 == 0 ? 1.2 : -1.2;
    const Light outer = Mix(kOrange, kSmoke, k / 3.0), inner = Mix(kYellow, kSmoke, k / 3.0);
    Glow(cv, 12.0, 27.0, 9.0 * s, 11.0 * s, outer, 0.9 - 0.1 * k, 1.1);
    Glow(cv, 12.0 + sway, 27.0 - 11.0 * s, 4.5 * s, 10.0 * s, inner, 0.9 - 0.1 * k, 1.1);
    if (k < 3) Glow(cv, 12.0, 29.0, 3.5 * s, 4.0 * s, kWhite, 0.95 - 0.25 * k);
}

// A tiny twinkle through five frames (kind 36: the arrow's trail).
void Twinkle(const Canvas& cv, int k, int) {
    static constexpr double kSize[] = {3.0, 6.0, 7.5, 5.0, 3.0};
    Sparkle(cv, cv.Cx(), cv.Cy(), kSize[k], 0.9, kWhite, 1.0);
}

// A wisp of smoke (kind 45: the fire shot's trail).
void SmokeWisp(const Canvas& cv, int, int) {
    for (int s = 0; s < 3; ++s) {
        const double a = s * 2.0 * kPi / 3.0;
        Puff(cv, 11.0 + 3.5 * std::cos(a), 11.0 + 3.5 * std::sin(a), 6.5, kSmoke, 0.75, 31 + s);
    }
    Glow(cv, 11.0, 11.0, 5.0, 5.0, kWhite, 0.5);
}

// The puff of a defeated enemy: a round burst of six little lights (kind 40).
void Poof(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    for (int s = 0; s < 6; ++s) {
        const double a = s * kPi / 3.0;
        Glow(cv, cx + 10.5 * std::cos(a), cy + 10.5 * std::sin(a), 5.0, 5.0, kWhite, 0.9, 1.3);
    }
    Glow(cv, cx, cy, 9.0, 9.0, kWhite, 0.8, 1.2);
}

// A comet's streak growing to the right (kind 41: the heroine thrown back).
void Comet(const Canvas& cv, int, int) {
    const double cy = cv.Cy();
    Streak(cv, 3.0, cy, cv.w - 12.0, cy, 6.0, kPaleBlue, 0.7, 0.1, 1.0);
    Streak(cv, 10.0, cy, cv.w - 10.0, cy, 2.0, kWhite, 0.95, 0.1, 1.0);
    Glow(cv, cv.w - 12.0, cy, 11.0, 11.0, kWhite, 0.9, 1.4);
}

// A flat ring, a circle seen edge-on (kind 39 at the heroine's feet; three of them turned around the
// girl at the last boss).
void FlatRing(const Canvas& cv, int, int) {
    Ring(cv, cv.Cx(), cv.Cy(), cv.w / 2.0 - 3.0, cv.h / 2.0 - 1.8, 0.9, kPaleGold, 1.0);
    Glow(cv, cv.Cx(), cv.Cy(), cv.w / 2.0 - 3.0, cv.h / 2.0 - 1.5, kPaleGold, 0.25, 0.6);
}

// The ball of light around the heroine while she rolls: a glassy sphere with swirls that show its
// turn.
void RollBall(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy(), r = cv.Radius() - 3.0;
    Glow(cv, cx, cy, r, r, kPaleBlue, 0.3, 0.6);
    Ring(cv, cx, cy, r, r, 2.2, kCyan, 0.85);
    for (int s = 0; s < 3; ++s) {
        const double a0 = s * 2.0 * kPi / 3.0;
        for (int q = 0; q < 6; ++q) {
            const double a = a0 + q * 0.12, b = a0 + (q + 1) * 0.12;
            Streak(cv, cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, cx + std::cos(b) * r * 0.72,
                   cy + std::sin(b) * r * 0.72, 1.3, kWhite, 0.75 * (1.0 - q / 7.0));
        }
    }
    Glow(cv, cx - r * 0.4, cy - r * 0.42, r * 0.28, r * 0.2, kWhite, 0.8);
}

// A shock ring with bright specks on it, uneven so its turn shows (kinds 9, 38 and 65).
void ShockRing(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    Ring(cv, cx, cy, 56.0, 56.0, 4.0, kPaleBlue, 0.9);
    Ring(cv, cx, cy, 47.0, 47.0, 2.0, kWhite, 0.45);
    static constexpr double kAt[] = {0.2, 1.1, 1.7, 2.9, 3.6, 4.4, 5.0, 5.9};
    for (size_t s = 0; s < std::size(kAt); ++s) {
        Sparkle(cv, cx + 56.0 * std::cos(kAt[s]), cy + 56.0 * std::sin(kAt[s]), s % 2 == 0 ? 8.0 : 5.0, 1.2,
                kWhite, 0.95);
    }
}

// A gold star (kinds 8, 29, 57 and 60).
void GoldStar(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy() + 1.0;
    Glow(cv, cx, cy, 21.0, 21.0, kGold, 0.3, 1.0);
    Star5(cv, cx, cy, 19.5, 8.5, kGold, 0.95);
    Glow(cv, cx, cy, 9.0, 9.0, kWhite, 0.85);
}

// A round dot of light (kinds 12, 22 and 25).
void Dot(const Canvas& cv, int, int) {
    Glow(cv, cv.Cx(), cv.Cy(), 11.5, 11.5, kWhite, 0.85, 1.6);
    Glow(cv, cv.Cx(), cv.Cy(), 4.0, 4.0, kWhite, 0.9);
}

// A small gold twinkle (kinds 4 and 13: coins, hearts, hits and the charge).
void SmallSparkle(const Canvas& cv, int, int) {
    Sparkle(cv, cv.Cx(), cv.Cy(), 11.5, 1.5, kPaleGold, 1.0);
    Sparkle(cv, cv.Cx(), cv.Cy(), 5.5, 1.0, kWhite, 0.7, 4, kPi / 4.0);
}

// An electric spark: crooked rays (kind 15).
void ElectricSpark(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    for (int s = 0; s < 5; ++s) {
        const double a = 0.3 + s * 2.0 * kPi / 5.0;
        const double kx = cx + std::cos(a + 0.45) * 6.0, ky = cy + std::sin(a + 0.45) * 6.0;
        Streak(cv, cx, cy, kx, ky, 1.0, kCyan, 1.0);
        Streak(cv, kx, ky, cx + std::cos(a) * 11.5, cy + std::sin(a) * 11.5, 1.0, kCyan, 1.0, 1.0, 0.3);
    }
    Glow(cv, cx, cy, 5.0, 5.0, kWhite, 1.0);
}

// The charged shot's trail: a twinkle fading to a dot over three frames (kind 17).
void FadingSparkle(const Canvas& cv, int k, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    if (k == 0) {
        Sparkle(cv, cx, cy, 15.0, 1.8, kWhite, 1.0);
    } else if (k == 1) {
        Sparkle(cv, cx, cy, 10.0, 1.4, kWhite, 0.8, 4, kPi / 4.0);
        Ring(cv, cx, cy, 8.0, 8.0, 1.0, kPaleBlue, 0.5);
    } else {
        Glow(cv, cx, cy, 8.0, 8.0, kPaleBlue, 0.9, 1.5);
    }
}

// A floating light: a snowflake's or a sparkle's soft round glow (kinds 28 and 53).
void FloatLight(const Canvas& cv, int, int) {
    Glow(cv, cv.Cx(), cv.Cy(), 15.5, 15.5, kWhite, 0.8, 2.0);
    Glow(cv, cv.Cx(), cv.Cy(), 5.0, 5.0, kWhite, 1.0, 1.0);
}

// A long speed line (kind 11).
void SpeedLine(const Canvas& cv, int, int) {
    const double cy = cv.Cy();
    Streak(cv, 4.0, cy, cv.w - 4.0, cy, 4.0, kPaleBlue, 0.6, 0.15, 0.4);
    Streak(cv, 6.0, cy, cv.w - 6.0, cy, 1.3, kWhite, 0.95, 0.2, 0.6);
}

// A short run of lightning (kind 14: the thunder magic's trail).
void Lightning(const Canvas& cv, int, int) {
    static constexpr double kX[] = {0, 11, 21, 32, 44, 52, 60};
    static constexpr double kY[] = {11, 4, 16, 6, 17, 8, 12};
    for (int s = 0; s + 1 < 7; ++s) {
        Streak(cv, kX[s], kY[s], kX[s + 1], kY[s + 1], 3.5, kViolet, 0.45);
        Streak(cv, kX[s], kY[s], kX[s + 1], kY[s + 1], 1.1, kWhite, 1.0);
    }
}

// Dust puffs kicked up, two halves of one cloud (kinds 32 and 66): row 0 one half, row 1 the other.
void DustPuffs(const Canvas& cv, int k, int row) {
    const double grow = 1.0 + 0.3 * k, fade = 0.85 - 0.12 * k;
    static constexpr double kX[] = {14, 31, 48};
    for (int s = 0; s < 3; ++s) {
        const double x = row == 0 ? kX[s] : 64.0 - kX[s];
        const double y = 20.0 - (s == 1 ? 3.0 : 0.0) - k * 1.2;
        Puff(cv, x + (s - 1) * k * 1.5, y, (s == 1 ? 9.0 : 7.0) * grow, kDust, fade, 41 + 3 * s + row);
    }
}

// A burst of eight rays, long and short by turns (kind 47: a mid-boss going down).
void Burst(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    for (int s = 0; s < 8; ++s) {
        const double a = s * kPi / 4.0, len = s % 2 == 0 ? 29.0 : 17.0;
        Streak(cv, cx, cy, cx + std::cos(a) * len, cy + std::sin(a) * len, 2.0, kWhite, 0.95, 1.0, 0.1);
    }
    Glow(cv, cx, cy, 12.0, 12.0, kWhite, 0.95, 1.3);
}

// A ring broken in three, each piece with a bright head, so it is seen turning (kind 48).
void BrokenRing(const Canvas& cv, int, int) {
    // Kept below the ray that shares the cell's top rows.
    const double cx = cv.Cx(), cy = cv.Cy() + 3.0, r = 21.0;
    for (int s = 0; s < 3; ++s) {
        const double a0 = s * 2.0 * kPi / 3.0;
        for (int q = 0; q < 8; ++q) {
            const double a = a0 + q * 0.18, b = a0 + (q + 1) * 0.18;
            Streak(cv, cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(b) * r, cy + std::sin(b) * r,
                   2.0, kWhite, 0.35 + 0.6 * q / 8.0);
        }
        Glow(cv, cx + std::cos(a0 + 1.5) * r, cy + std::sin(a0 + 1.5) * r, 5.0, 5.0, kWhite, 0.9);
    }
}

// A thin ray (kind 49). Its right part is under the electric ball's sparks, painted later: the ray
// is whole in its left 72 pixels.
void Ray(const Canvas& cv, int, int) {
    Streak(cv, 2.0, cv.Cy(), 70.0, cv.Cy(), 2.5, kWhite, 0.95, 0.2, 0.3);
    Streak(cv, 70.0, cv.Cy(), cv.w - 2.0, cv.Cy(), 1.5, kWhite, 0.6, 0.5, 0.1);
}

// A round light of magic (kinds 51, 52 and 63: the staff's arcs).
void MagicOrb(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    Glow(cv, cx, cy, 17.5, 17.5, kViolet, 0.8, 1.3);
    Glow(cv, cx, cy, 7.0, 7.0, kWhite, 1.0);
    Sparkle(cv, cx, cy, 16.0, 1.0, kWhite, 0.6, 4, kPi / 4.0);
}

// A large four-pointed sparkle with shorter rays between (kind 62).
void BigSparkle(const Canvas& cv, int, int) {
    Sparkle(cv, cv.Cx(), cv.Cy(), 24.0, 2.3, kWhite, 1.0);
    Sparkle(cv, cv.Cx(), cv.Cy(), 12.0, 1.4, kPaleBlue, 0.8, 4, kPi / 4.0);
}

// A tongue of fire thrown backward from the lance (kind 64).
void LanceFlame(const Canvas& cv, int, int) {
    const double cy = cv.Cy();
    Streak(cv, 2.0, cy, cv.w - 6.0, cy, 5.0, kOrange, 0.8, 0.2, 1.0);
    Streak(cv, 6.0, cy, cv.w - 6.0, cy, 2.0, kYellow, 0.9, 0.2, 1.0);
    Glow(cv, cv.w - 7.0, cy, 5.0, 5.0, kWhite, 0.95);
}

// A halo with a ring of specks (kind 68: the sheep's arrival).
void Halo(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    Glow(cv, cx, cy, 52.0, 52.0, kPaleGold, 0.3, 1.0);
    Ring(cv, cx, cy, 46.0, 46.0, 4.0, kPaleGold, 0.85);
    for (int s = 0; s < 12; ++s) {
        const double a = s * kPi / 6.0;
        Glow(cv, cx + 34.0 * std::cos(a), cy + 34.0 * std::sin(a), 3.0, 3.0, kWhite, 0.9);
    }
}

// A boss's aura at her feet: a glowing pool with tongues of light licking up (three frames).
void Aura(const Canvas& cv, int k, int) {
    const double cx = cv.Cx();
    Glow(cv, cx, 27.0, 52.0, 12.0, kViolet, 0.6, 1.2);
    static constexpr double kX[] = {18, 35, 55, 74, 92};
    for (int s = 0; s < 5; ++s) {
        const double lift = 8.0 + 6.0 * std::fabs(std::sin(1.7 * s + 2.1 * k));
        Glow(cv, kX[s], 26.0 - lift / 2.0, 6.0, lift, kViolet, 0.6, 1.2);
    }
    Glow(cv, cx, 28.0, 30.0, 5.0, kWhite, 0.5);
}

// The shine over the HUD's magic icon: rays turning slowly around it (slot 34), clear in the middle
// so the icon's symbol stays readable. Its long rays also cover three of the bubble's cells, which
// no code starts.
void Shine(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    for (int s = 0; s < 12; ++s) {
        const double a = s * kPi / 6.0, len = s % 2 == 1 ? 62.0 : 46.0;
        Streak(cv, cx + std::cos(a) * 16.0, cy + std::sin(a) * 16.0, cx + std::cos(a) * len,
               cy + std::sin(a) * len, 3.0, kPaleGold, 0.45, 0.4, 0.1);
    }
    Ring(cv, cx, cy, 44.0, 44.0, 3.0, kPaleGold, 0.3);
}

// The stage clear's band, stretched across the screen: a bright line, a soft body, thin rims.
void Band(const Canvas& cv, int, int) {
    const double cy = cv.Cy();
    cv.Each(0, 0, cv.w, cv.h, kPaleGold, [&](double, double v) {
        return 0.7 * std::exp(-Sq((v - cy) / 28.0)) + 0.6 * std::exp(-Sq((v - cy) / 3.0)) +
               0.45 * std::exp(-Sq((std::fabs(v - cy) - 50.0) / 1.5));
    });
}

// The wave magic: a crescent of water light rolling forward, two frames (right-facing strips; the
// left-facing ones are drawn mirrored).
void Wave(const Canvas& cv, int k, int) {
    Crescent(cv, 34.0 - 4.0 * k, cv.h / 2.0, 60.0, 16.0 + 4.0 * k, 0.0, cv.h, kWhite, kAqua, 0.95);
    for (int s = 0; s < 3; ++s)
        Sparkle(cv, 70.0 + 6.0 * k - 10.0 * s, 14.0 + 16.0 * s, 4.0, 0.9, kWhite, 0.8);
}

// The soft gold halo behind the moon shard (slot 36): kept close to the star, with a cross of light.
void StarHalo(const Canvas& cv, int, int) {
    const double cx = cv.Cx(), cy = cv.Cy();
    cv.Each(0, 0, cv.w, cv.h, kGold,
            [&](double u, double v) { return 0.95 * std::exp(-Sq(std::hypot(u - cx, v - cy) / 19.0)); });
    Streak(cv, cx - 50.0, cy, cx + 50.0, cy, 1.6, kPaleGold, 0.7, 0.1, 0.1);
    Streak(cv, cx, cy - 50.0, cx, cy + 50.0, 1.6, kPaleGold, 0.7, 0.1, 0.1);
}

// ---------------------------------------------------------------------------------------------
// The small-shot sheet's pictures, painted opaque with a dark rim.

const uint32_t kInk = Rgb(30, 20, 25);

// A filled shape given by its radius at each angle, with a one-pixel rim.
template <typename R>
void Blob(const Canvas& cv, double cx, double cy, R&& radius, uint32_t fill, uint32_t shade) {
    for (int j = 0; j < cv.h; ++j) {
        for (int i = 0; i < cv.w; ++i) {
            const double u = i + 0.5 - cx, v = j + 0.5 - cy;
            const double r = std::hypot(u, v), bound = radius(std::atan2(v, u));
            if (r > bound) continue;
            const bool lit = u + v < 0.0;
            cv.Paint(i, j, r > bound - 1.2 ? kInk : (lit ? fill : shade));
        }
    }
}

// A chip of brick (kind 37).
void BrickChip(const Canvas& cv, int, int) {
    Blob(
        cv, 10.0, 10.0,
        [](double a) { return 7.0 + 2.2 * std::cos(3.0 * a + 0.7) + 0.8 * std::sin(5.0 * a); },
        Rgb(200, 110, 70), Rgb(150, 75, 50));
}

// A chip of stone (kind 55).
void StoneChip(const Canvas& cv, int, int) {
    Blob(
        cv, 10.0, 11.5,
        [](double a) { return 7.5 + 2.5 * std::cos(2.0 * a - 0.4) + 1.0 * std::sin(4.0 * a + 1.0); },
        Rgb(170, 180, 195), Rgb(115, 125, 145));
}

// The bomb: a round black body, a cap and a fuse burning down, the body glowing red toward the end
// (the two last hot frames also serve its flicker before it blows).
void Bomb(const Canvas& cv, int k, int n) {
    const double heat = Clamp01((k - 5.0) / (n - 6.0));
    const double cx = 13.5, cy = 36.5, r = 12.0;
    for (int j = 0; j < cv.h; ++j) {
        for (int i = 0; i < cv.w; ++i) {
            const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
            if (d > r) continue;
            const int base = static_cast<int>(50 + 150 * heat);
            cv.Paint(i, j,
                     d > r - 1.2
                         ? kInk
                         : Rgb(base, 45 - static_cast<int>(20 * heat), 60 - static_cast<int>(40 * heat)));
        }
    }
    for (int j = 31; j < 36; ++j)
        for (int i = 8; i < 12; ++i) cv.Paint(i, j, Rgb(255, 255, 255, 150));  // the shine
    for (int j = 21; j < 25; ++j)
        for (int i = 10; i < 17; ++i)
            cv.Paint(i, j, i == 10 || i == 16 || j == 21 ? kInk : Rgb(150, 150, 160));
    // The fuse: from the cap upward and bending right, shorter each frame.
    const double top = 3.0 + 1.7 * k;
    double ex = 13.5, ey = 21.0;
    for (double y = 21.0; y >= top; y -= 0.25) {
        ex = 13.5 + 3.0 * std::sin((21.0 - y) / 5.0);
        ey = y;
        for (int dx = -1; dx <= 0; ++dx)
            cv.Paint(static_cast<int>(ex) + dx, static_cast<int>(ey), Rgb(120, 95, 60));
    }
    // The spark at its end.
    for (int s = 0; s < 4; ++s) {
        const double a = s * kPi / 2.0 + k * 0.6;
        for (double t = 0.0; t <= 3.5; t += 0.5)
            cv.Paint(static_cast<int>(ex + std::cos(a) * t), static_cast<int>(ey + std::sin(a) * t),
                     Rgb(255, 200, 60));
    }
    cv.Paint(static_cast<int>(ex), static_cast<int>(ey), Rgb(255, 255, 230));
}

// ---------------------------------------------------------------------------------------------
// The table: strips of `count` cells `dx` apart, with their painter. Painted in this order, so where
// cells lie across each other the later one wins: the effects no code starts come first, the
// pictures seen longest (the HUD's shine, the bosses' circle, the time-stop light) after what they
// cover.

struct Strip {
    const char* file;
    int32_t x, y, w, h;
    int32_t count, dx;
    const char* what;
    Painter paint;  // null: drawn by another strip or another family
    bool flip;
};

void DustRow0(const Canvas& cv, int k, int) { DustPuffs(cv, k, 0); }
void DustRow1(const Canvas& cv, int k, int) { DustPuffs(cv, k, 1); }

const Strip kStrips[] = {
    // Effects no code starts: painted first.
    {kEffects, 257, 288, 128, 128, 7, 128, "explosion (kind 6)", &Explosion, false},
    {kEffects, 548, 128, 15, 30, 4, 15, "bubble (kind 2)", &Bubble, false},
    {kEffects, 593, 128, 15, 30, 4, 15, "ember (kind 3)", &Ember, false},
    {kEffects, 376, 20, 36, 36, 1, 0, "ice mist's last frame (kind 20)", &FadingOrb, false},
    {kEffects, 96, 735, 80, 80, 11, 80, "rising spark, HUD gains (kinds 59, 61)", &RisingSpark, false},
    {kEffects, 864, 128, 160, 160, 1, 0, "stage-clear flash (kinds 1, 5)", &Flash, false},
    {kEffects, 726, 158, 216, 216, 1, 0, "magic circle (slot 36)", &MagicCircle, false},
    {kEffects, 590, 392, 400, 300, 1, 0, "time stopped, slowed (kinds 27, 34)", &EdgeLight, false},
    {kEffects, 0, 512, 50, 50, 5, 50, "landing dust (kind 7)", &LandingDust, false},
    {kEffects, 0, 262, 110, 65, 5, 110, "first cut right (kind 21)", &Cut, false},
    {kEffects, 0, 327, 110, 65, 5, 110, "first cut left (kind 21)", &Cut, true},
    {kEffects, 200, 392, 78, 171, 5, 78, "second cut right (kind 23)", &RisingCut, false},
    {kEffects, 200, 563, 78, 171, 5, 78, "second cut left (kind 23)", &RisingCut, true},
    {kEffects, 0, 562, 61, 165, 1, 0, "third cut's column (kind 24)", &Column, false},
    {kEffects, 0, 727, 24, 39, 4, 24, "flame (kind 33)", &Flame, false},
    {kEffects, 0, 238, 16, 15, 5, 16, "twinkle (kind 36)", &Twinkle, false},
    {kEffects, 80, 238, 22, 22, 1, 0, "smoke wisp (kind 45)", &SmokeWisp, false},
    {kEffects, 0, 471, 33, 33, 1, 0, "defeat puff (kind 40)", &Poof, false},
    {kEffects, 79, 405, 121, 28, 1, 0, "comet streak (kind 41)", &Comet, false},
    {kEffects, 79, 392, 97, 13, 1, 0, "flat ring (kind 39, the last boss's ring)", &FlatRing, false},
    {kEffects, 0, 392, 79, 79, 1, 0, "rolling ball", &RollBall, false},
    {kEffects, 0, 110, 128, 128, 1, 0, "shock ring (kinds 9, 38, 65)", &ShockRing, false},
    {kEffects, 110, 0, 43, 43, 1, 0, "star (kinds 8, 29, 57, 60)", &GoldStar, false},
    {kEffects, 110, 43, 24, 24, 1, 0, "dot (kinds 12, 22, 25)", &Dot, false},
    {kEffects, 134, 43, 24, 24, 1, 0, "small sparkle (kinds 4, 13)", &SmallSparkle, false},
    {kEffects, 158, 43, 24, 24, 1, 0, "electric spark (kind 15)", &ElectricSpark, false},
    {kEffects, 128, 98, 32, 32, 3, 32, "fading sparkle (kind 17)", &FadingSparkle, false},
    {kEffects, 224, 98, 32, 32, 1, 0, "floating light (kinds 28, 53)", &FloatLight, false},
    {kEffects, 196, 0, 188, 20, 1, 0, "speed line (kind 11)", &SpeedLine, false},
    {kEffects, 384, 0, 60, 23, 1, 0, "lightning (kind 14)", &Lightning, false},
    {kEffects, 260, 186, 64, 32, 4, 64, "dust puff, first half (kinds 32, 66)", &DustRow0, false},
    {kEffects, 260, 218, 64, 32, 4, 64, "dust puff, second half (kind 66)", &DustRow1, false},
    {kEffects, 728, 60, 62, 62, 1, 0, "burst (kind 47)", &Burst, false},
    {kEffects, 789, 60, 72, 72, 1, 0, "broken ring (kind 48)", &BrokenRing, false},
    {kEffects, 789, 60, 121, 13, 1, 0, "ray (kind 49)", &Ray, false},
    {kEffects, 491, 23, 37, 37, 1, 0, "magic light (kinds 51, 52, 63)", &MagicOrb, false},
    {kEffects, 550, 317, 50, 50, 1, 0, "big sparkle (kind 62)", &BigSparkle, false},
    {kEffects, 516, 175, 36, 16, 1, 0, "lance flame (kind 64)", &LanceFlame, false},
    {kEffects, 394, 815, 106, 106, 1, 0, "halo (kind 68)", &Halo, false},
    {kEffects, 64, 815, 110, 40, 3, 110, "bosses' aura", &Aura, false},
    {kEffects, 482, 60, 115, 115, 1, 0, "HUD shine (slot 34)", &Shine, false},
    {kEffects, 0, 832, 64, 129, 1, 0, "stage-clear band", &Band, false},
    {kEffects, 528, 0, 100, 60, 2, 100, "wave magic right", &Wave, false},
    {kEffects, 728, 0, 100, 60, 2, 100, "wave magic left", &Wave, true},
    {kEffects, 0, 0, 110, 110, 1, 0, "moon shard's halo (slot 36)", &StarHalo, false},
    {kEffects, 0, 0, 40, 40, 1, 0, "map move's fade (slot 34), in the halo", nullptr, false},
    // Cells the effects and the magic share with the enemy shots and the flying dog.
    {kEffects, 128, 130, 132, 132, 1, 0, "slow field (kinds 18, 35)", nullptr, false},
    {kEffects, 196, 20, 36, 36, 5, 36, "ice orb (kind 20, ice magic)", nullptr, false},
    {kEffects, 260, 56, 130, 130, 1, 0, "crawler spark (kinds 26, 56, spark magic)", nullptr, false},
    {kEffects, 390, 93, 92, 92, 1, 0, "ball (kind 42)", nullptr, false},
    {kEffects, 597, 61, 130, 130, 1, 0, "burst ring (kinds 43, explosion magic)", nullptr, false},
    {kEffects, 597, 61, 130, 65, 1, 0, "burst ring's top half (kind 44)", nullptr, false},
    {kEffects, 550, 191, 100, 100, 1, 0, "glow (kind 54)", nullptr, false},
    {kEffects, 444, 0, 84, 23, 1, 0, "arrow magic", nullptr, false},
    {kEffects, 110, 67, 48, 31, 3, 48, "charged shot", nullptr, false},
    {kEffects, 390, 23, 70, 70, 1, 0, "meteor magic", nullptr, false},
    // The small-shot sheet.
    {kParticles, 80, 47, 20, 20, 1, 0, "brick chip (kind 37)", &BrickChip, false},
    {kParticles, 123, 72, 20, 23, 1, 0, "stone chip (kind 55)", &StoneChip, false},
    {kParticles, 209, 0, 27, 51, 10, 27, "bomb magic", &Bomb, false},
    {kParticles, 0, 0, 52, 47, 1, 0, "fire magic", nullptr, false},
    {kParticles, 48, 0, 48, 47, 1, 0, "rock magic", nullptr, false},
    {kParticles, 100, 0, 70, 70, 1, 0, "sniper cursor, cursor light (kind 67)", nullptr, false},
};

std::vector<EffectCell> MakeCells() {
    std::vector<EffectCell> cells;
    for (const Strip& s : kStrips) {
        for (int32_t k = 0; k < s.count; ++k)
            cells.push_back({s.file, s.x + s.dx * k, s.y, s.w, s.h, s.what, s.paint != nullptr});
    }
    return cells;
}

}  // namespace

const std::vector<EffectCell>& EffectCells() {
    static const std::vector<EffectCell> cells = MakeCells();
    return cells;
}

void PaintEffectCells(Picture& sheet, std::string_view file) {
    // Each cell is cleared just before it is painted: where cells lie across each other, the later
    // one is whole, and nothing of an earlier one shows through it.
    for (const Strip& s : kStrips) {
        if (s.paint == nullptr || file != s.file) continue;
        for (int32_t k = 0; k < s.count; ++k) {
            sheet.Fill(s.x + s.dx * k, s.y, s.w, s.h, 0);
            const Canvas cv{sheet, s.x + s.dx * k, s.y, s.w, s.h, s.flip};
            s.paint(cv, k, s.count);
        }
    }
}

}  // namespace mkdata
