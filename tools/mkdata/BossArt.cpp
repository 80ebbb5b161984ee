#include "tools/mkdata/BossArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/mkdata/Brush.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace mkdata {
namespace {

const FamilyRegistration kBossArtFamily{"bossart", &BuildBossArt};

constexpr std::string_view kTubakiSheet = "img/tubaki.png";
constexpr std::string_view kHinaSheet = "img/hina.png";
constexpr std::string_view kDarkHinaSheet = "img/hina_d.png";
constexpr std::string_view kLushaSheet = "img/lusha.png";
constexpr std::string_view kFalilinaSheet = "img/falilina.png";


// A skirt or gown: a trapezoid between rows y0 and y1 centred on cx (the hem shifted by `sway`),
// with an ink rim.
void Skirt(Picture& p, double cx, double y0, double y1, double topHalf, double bottomHalf, double sway,
           uint32_t c) {
    for (int pass = 0; pass < 2; ++pass) {
        const double grow = pass == 0 ? 1.0 : 0.0;
        for (int y = static_cast<int>(std::floor(y0 - grow)); y <= static_cast<int>(std::ceil(y1 + grow));
             ++y) {
            const double t = std::clamp((y + 0.5 - y0) / std::max(1.0, y1 - y0), 0.0, 1.0);
            const double half = topHalf + (bottomHalf - topHalf) * t + grow;
            const double mid = cx + sway * t;
            for (int x = static_cast<int>(std::floor(mid - half));
                 x <= static_cast<int>(std::ceil(mid + half)); ++x) {
                if (x + 0.5 < mid - half || x + 0.5 > mid + half) continue;
                Blend(p, x, y, pass == 0 ? kInk : c);
            }
        }
    }
}

void Sparkle(Picture& p, double cx, double cy, double r, uint32_t c) {
    Line(p, cx - r, cy, cx + r, cy, 0.6, c);
    Line(p, cx, cy - r, cx, cy + r, 0.6, c);
    Ellipse(p, cx, cy, r / 3, r / 3, c);
}

uint32_t WithAlpha(uint32_t c, int alpha) { return (c & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24); }

// A soft rim of `c` around everything drawn: every clear pixel within two of a drawn one.
void Halo(Picture& p, uint32_t c) {
    const Picture src = p;
    for (uint32_t y = 0; y < p.height; ++y) {
        for (uint32_t x = 0; x < p.width; ++x) {
            if ((src.argb[size_t{y} * src.width + x] >> 24) != 0) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy) {
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    const int i = static_cast<int>(x) + dx, j = static_cast<int>(y) + dy;
                    if (i < 0 || j < 0 || i >= static_cast<int>(p.width) || j >= static_cast<int>(p.height))
                        continue;
                    near =
                        (src.argb[static_cast<size_t>(j) * src.width + static_cast<size_t>(i)] >> 24) >= 128;
                }
            }
            if (near) p.At(x, y) = c;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The girls: one figure drawn in many looks, each girl with her own build, hair, headwear, dress
// and the thing she holds.

enum class Hair { kLongStraight, kTwinTails, kFlowing, kBraids };
enum class Headwear { kCamellia, kBow, kTiara, kBeret };
enum class Held { kFan, kHeartWand, kMoonStaff, kLantern };

struct Style {
    double height;  // soles (or hem) to the top of the head
    double hem;     // the dress's hem above the soles, as a share of the height
    double flare;   // the hem's half width at a height of 60
    bool floating;  // a gown to the hem and no legs
    bool wings;
    bool wideSleeves;
    bool cape;
    Hair hair;
    Headwear headwear;
    Held held;
    uint32_t skin, hair1, hair2, dress, dress2, trim, legs, shoes, eye, accent, accent2, glow;
};

// clang-format off
const Style kTubaki = {.height = 60, .hem = 0.07, .flare = 12, .floating = false, .wings = false,
                       .wideSleeves = true, .cape = false, .hair = Hair::kLongStraight,
                       .headwear = Headwear::kCamellia, .held = Held::kFan, .skin = Rgb(252, 224, 204),
                       .hair1 = Rgb(34, 30, 44), .hair2 = Rgb(90, 90, 120), .dress = Rgb(40, 110, 80),
                       .dress2 = Rgb(24, 70, 52), .trim = Rgb(200, 40, 60), .legs = Rgb(240, 236, 226),
                       .shoes = Rgb(60, 30, 36), .eye = Rgb(150, 30, 50), .accent = Rgb(215, 30, 55),
                       .accent2 = Rgb(255, 210, 80), .glow = Rgb(255, 120, 80)};

const Style kHina = {.height = 54, .hem = 0.27, .flare = 12, .floating = false, .wings = true,
                     .wideSleeves = false, .cape = false, .hair = Hair::kTwinTails, .headwear = Headwear::kBow,
                     .held = Held::kHeartWand, .skin = Rgb(255, 230, 214), .hair1 = Rgb(240, 190, 90),
                     .hair2 = Rgb(255, 230, 150), .dress = Rgb(250, 246, 250), .dress2 = Rgb(245, 150, 190),
                     .trim = Rgb(245, 120, 170), .legs = Rgb(255, 255, 255), .shoes = Rgb(220, 90, 130),
                     .eye = Rgb(60, 120, 200), .accent = Rgb(255, 255, 255), .accent2 = Rgb(255, 90, 150),
                     .glow = Rgb(255, 170, 210)};

// Hina in the dark: the same girl, every colour sunk into purple, her eyes red.
const Style kDarkHina = {.height = 54, .hem = 0.27, .flare = 12, .floating = false, .wings = true,
                         .wideSleeves = false, .cape = false, .hair = Hair::kTwinTails, .headwear = Headwear::kBow,
                         .held = Held::kHeartWand, .skin = Rgb(214, 184, 206), .hair1 = Rgb(120, 84, 130),
                         .hair2 = Rgb(170, 130, 180), .dress = Rgb(70, 46, 96), .dress2 = Rgb(140, 40, 110),
                         .trim = Rgb(190, 60, 140), .legs = Rgb(50, 36, 70), .shoes = Rgb(90, 30, 80),
                         .eye = Rgb(230, 30, 60), .accent = Rgb(60, 40, 80), .accent2 = Rgb(200, 40, 120),
                         .glow = Rgb(200, 80, 230)};

const Style kLusha = {.height = 84, .hem = 0.0, .flare = 16, .floating = true, .wings = false,
                      .wideSleeves = false, .cape = true, .hair = Hair::kFlowing, .headwear = Headwear::kTiara,
                      .held = Held::kMoonStaff, .skin = Rgb(246, 232, 236), .hair1 = Rgb(210, 216, 236),
                      .hair2 = Rgb(250, 250, 255), .dress = Rgb(52, 44, 120), .dress2 = Rgb(30, 24, 80),
                      .trim = Rgb(170, 190, 255), .legs = Rgb(40, 36, 80), .shoes = Rgb(40, 36, 80),
                      .eye = Rgb(110, 60, 190), .accent = Rgb(255, 225, 120), .accent2 = Rgb(190, 230, 255),
                      .glow = Rgb(170, 210, 255)};

// Lusha standing on the ground after the last fight: smaller, her gown short enough to show her shoes.
const Style kLushaAfoot = {.height = 64, .hem = 0.05, .flare = 12, .floating = false, .wings = false,
                           .wideSleeves = false, .cape = false, .hair = Hair::kFlowing, .headwear = Headwear::kTiara,
                           .held = Held::kMoonStaff, .skin = kLusha.skin, .hair1 = kLusha.hair1,
                           .hair2 = kLusha.hair2, .dress = kLusha.dress, .dress2 = kLusha.dress2,
                           .trim = kLusha.trim, .legs = Rgb(230, 230, 245), .shoes = Rgb(40, 36, 80),
                           .eye = kLusha.eye, .accent = kLusha.accent, .accent2 = kLusha.accent2,
                           .glow = kLusha.glow};

const Style kFalilina = {.height = 60, .hem = 0.24, .flare = 11, .floating = false, .wings = false,
                         .wideSleeves = false, .cape = true, .hair = Hair::kBraids, .headwear = Headwear::kBeret,
                         .held = Held::kLantern, .skin = Rgb(255, 226, 200), .hair1 = Rgb(70, 160, 90),
                         .hair2 = Rgb(140, 210, 140), .dress = Rgb(250, 240, 210), .dress2 = Rgb(200, 180, 140),
                         .trim = Rgb(230, 120, 40), .legs = Rgb(110, 80, 60), .shoes = Rgb(120, 70, 40),
                         .eye = Rgb(60, 120, 60), .accent = Rgb(240, 130, 40), .accent2 = Rgb(60, 140, 70),
                         .glow = Rgb(255, 230, 120)};
// clang-format on

// The pose's shape, for a girl 60 pixels tall.
struct Shape {
    double lean = 0;       // the upper body's shift ahead
    double legSpread = 0;  // feet apart along her way
    double legLift = 0;    // the back foot off the ground
    double legTrail = 0;   // both feet swept back (flight)
    double hairLift = 0;   // the hair's ends lifted toward her back
    double flare = 0;      // extra width of the hem
    double arm = 0.35;     // the front arm from hanging (0) to straight up (pi)
    double backArm = 0.3;
    bool hurt = false;
    bool front = false;  // seen from the front
    double magic = -1;   // the glow at her hand: its size, none when negative
    double orb = -1;     // the orb over her head: its size, none when negative
    double bob = 0;      // the whole figure raised
};

Shape ShapeOf(BossLook look, int k, int frames) {
    Shape s;
    const double phase = frames > 0 ? 2 * std::numbers::pi * k / frames : 0;
    switch (look) {
        case BossLook::kStand:
            s.bob = (k % 4 == 1 || k % 4 == 2) ? 1 : 0;
            s.hairLift = std::sin(phase) * 1.5;
            break;
        case BossLook::kWalk:
            s.lean = 2;
            s.legSpread = std::sin(phase) * 8;
            s.legLift = std::abs(std::cos(phase)) * 3;
            s.hairLift = 4;
            s.arm = 0.9;
            s.backArm = -0.5 * std::sin(phase);
            break;
        case BossLook::kFly:
            s.legLift = 5;
            s.legTrail = 3;
            s.flare = 3 + std::sin(phase);
            s.hairLift = 3 + std::sin(phase) * 2;
            s.arm = 2.3;
            s.backArm = 1.0;
            s.bob = std::sin(phase) * 1.5;
            break;
        case BossLook::kGlide:
            s.lean = 6;
            s.legLift = 7;
            s.legTrail = 9;
            s.flare = 2;
            s.hairLift = 8;
            s.arm = 1.5;
            s.backArm = 0.9;
            s.bob = std::sin(phase) * 1.5;
            break;
        case BossLook::kCast:
            s.arm = 1.25 + 0.1 * k;
            s.backArm = 0.5;
            s.hairLift = 2 + k % 2;
            s.magic = 2.0 + 1.2 * k;
            break;
        case BossLook::kBurst:
            s.arm = 2.75;
            s.backArm = 2.6;
            s.hairLift = 5 + std::sin(phase) * 2;
            s.flare = 3;
            s.orb = 4.0 + 7.0 * (0.5 - 0.5 * std::cos(phase));
            break;
        case BossLook::kHurt:
            s.lean = -3;
            s.legSpread = 5;
            s.hairLift = 7;
            s.arm = 2.2;
            s.backArm = 2.0;
            s.hurt = true;
            break;
        case BossLook::kVanish:
        case BossLook::kAppear:
            s.front = true;
            s.arm = 0.5;
            s.backArm = 0.5;
            break;
    }
    return s;
}

// The thing in her hand, its hand at (hx, hy) pointing `angle` from straight down toward her front.
void DrawHeld(Picture& p, const Style& st, double hx, double hy, double angle, int d, double u,
              const Shape& s) {
    const double ux = d * std::sin(angle), uy = std::cos(angle);
    double tipX = hx, tipY = hy;
    switch (st.held) {
        case Held::kFan:
            if (s.magic >= 0) {
                // Opened: a half wheel of red and white leaves on dark ribs.
                const double r = 10 * u;
                const double base = std::atan2(uy, ux);
                for (int i = 0; i < 6; ++i) {
                    const double a0 = base - 1.1 + i * 0.37, a1 = a0 + 0.37;
                    Triangle(p, hx, hy, hx + std::cos(a0) * (r + 1), hy + std::sin(a0) * (r + 1),
                             hx + std::cos(a1) * (r + 1), hy + std::sin(a1) * (r + 1), kInk);
                    Triangle(p, hx, hy, hx + std::cos(a0) * r, hy + std::sin(a0) * r, hx + std::cos(a1) * r,
                             hy + std::sin(a1) * r, i % 2 ? st.accent : Rgb(250, 246, 240));
                }
                tipX = hx + ux * r;
                tipY = hy + uy * r;
            } else {
                InkedLine(p, hx, hy, hx + ux * 7 * u, hy + uy * 7 * u, 1.0 * u, st.accent);
                tipX = hx + ux * 7 * u;
                tipY = hy + uy * 7 * u;
            }
            break;
        case Held::kHeartWand: {
            const double len = 9 * u;
            tipX = hx + ux * len;
            tipY = hy + uy * len;
            Line(p, hx - ux * 2 * u, hy - uy * 2 * u, tipX, tipY, 0.7 * u, kInk);
            const double r = 1.9 * u;
            Ellipse(p, tipX - r * 0.8, tipY - r * 0.4, r + 1, r + 1, kInk);
            Ellipse(p, tipX + r * 0.8, tipY - r * 0.4, r + 1, r + 1, kInk);
            Triangle(p, tipX - r * 1.9 - 1, tipY, tipX + r * 1.9 + 1, tipY, tipX, tipY + r * 2.4 + 1, kInk);
            Ellipse(p, tipX - r * 0.8, tipY - r * 0.4, r, r, st.accent2);
            Ellipse(p, tipX + r * 0.8, tipY - r * 0.4, r, r, st.accent2);
            Triangle(p, tipX - r * 1.75, tipY, tipX + r * 1.75, tipY, tipX, tipY + r * 2.3, st.accent2);
            break;
        }
        case Held::kMoonStaff: {
            // A long staff through her hand, held upright but leaning with her arm.
            const double tilt = std::clamp(angle - 1.2, -0.6, 1.2);
            const double sx = d * std::sin(tilt), sy = -std::cos(tilt);
            const double top = 26 * u, low = 16 * u;
            InkedLine(p, hx - sx * low, hy - sy * low, hx + sx * top, hy + sy * top, 0.9 * u,
                      Rgb(200, 200, 220));
            tipX = hx + sx * (top + 3 * u);
            tipY = hy + sy * (top + 3 * u);
            // The crescent: a bright disc with a bite of the gown's dark out of it.
            InkedEllipse(p, tipX, tipY, 4.0 * u, 4.0 * u, st.accent);
            Ellipse(p, tipX + d * 1.8 * u, tipY - 1.2 * u, 3.2 * u, 3.2 * u, st.dress2);
            Ellipse(p, tipX - d * 0.5 * u, tipY + 3.5 * u, 1.6 * u, 1.6 * u, st.accent2);
            break;
        }
        case Held::kLantern: {
            const double bx = hx + d * 1 * u, by = hy + 3 * u;
            Line(p, hx, hy, bx, by, 0.5, kInk);
            InkedEllipse(p, bx, by + 4 * u, 3.2 * u, 4.0 * u, st.glow);
            Ellipse(p, bx, by + 4 * u, 1.5 * u, 2.2 * u, Rgb(255, 255, 220));
            p.Fill(static_cast<int>(bx - 3 * u), static_cast<int>(by), static_cast<int>(6 * u + 1), 1,
                   st.trim);
            p.Fill(static_cast<int>(bx - 3 * u), static_cast<int>(by + 8 * u), static_cast<int>(6 * u + 1), 1,
                   st.trim);
            tipX = bx;
            tipY = by + 4 * u;
            break;
        }
    }
    if (s.magic >= 0) {
        const double r = s.magic * u;
        Ellipse(p, tipX, tipY, r + 2, r + 2, WithAlpha(st.glow, 70));
        Ellipse(p, tipX, tipY, r, r, WithAlpha(st.glow, 120));
        Sparkle(p, tipX, tipY, r + 3, WithAlpha(Rgb(255, 255, 255), 220));
    }
}

// The hair behind the head and body.
void DrawBackHair(Picture& p, const Style& st, double bx, double hy, double waist, int d, double u,
                  const Shape& s) {
    const double lift = s.hairLift * u;
    switch (st.hair) {
        case Hair::kLongStraight: {
            // A dark curtain to her waist, its ends swinging back as she moves.
            const double endX = bx - d * (4 * u + lift), endY = waist + 2 * u - lift * 0.8;
            for (int pass = 0; pass < 2; ++pass) {
                const uint32_t c = pass == 0 ? kInk : st.hair1;
                const double grow = pass == 0 ? 1 : 0;
                for (int i = 0; i <= 20; ++i) {
                    const double t = i / 20.0;
                    const double x = bx - d * 2.5 * u + (endX - (bx - d * 2.5 * u)) * t;
                    const double y = hy + (endY - hy) * t;
                    Ellipse(p, x, y, 5.5 * u + grow, 3 * u + grow, c);
                }
            }
            Line(p, bx - d * 4 * u, hy + 2 * u, endX + d * 1 * u, endY - 3 * u, 0.5, st.hair2);
            break;
        }
        case Hair::kTwinTails:
            for (int tail = 0; tail < 2; ++tail) {
                const double rootX = bx - d * (tail == 0 ? 5.5 : 2.0) * u,
                             rootY = hy - (tail == 0 ? 3 : 6) * u;
                const double endX = rootX - d * (4 * u + lift), endY = hy + (tail == 0 ? 15 : 17) * u - lift;
                const double midX = rootX - d * (6 * u + lift * 0.5), midY = (rootY + endY) / 2;
                const uint32_t c = tail == 0 ? st.hair1 : st.hair2;
                InkedLine(p, rootX, rootY, midX, midY, 2.8 * u, c);
                InkedLine(p, midX, midY, endX, endY, 2.2 * u, c);
                Line(p, rootX, rootY, midX, midY, 2.6 * u, c);
                InkedEllipse(p, rootX, rootY, 1.6 * u, 1.6 * u, st.accent2);  // the ties
            }
            break;
        case Hair::kFlowing: {
            // Long silver hair spreading toward the hem in slow waves.
            const double endY = waist + (st.floating ? 8 : 2) * u;
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 0; i <= 30; ++i) {
                    const double t = i / 30.0;
                    const double wave = std::sin(t * 5.0 + s.hairLift) * 1.5 * u;
                    const double x = bx - d * (2 * u + t * (5 * u + lift)) + wave;
                    const double y = hy + (endY - hy) * t - lift * t;
                    const double w = (5 + 4 * t) * u;
                    Ellipse(p, x, y, w + (pass == 0 ? 1 : 0), 3 * u + (pass == 0 ? 1 : 0),
                            pass == 0 ? kInk : (i % 7 == 3 ? st.hair2 : st.hair1));
                }
            }
            break;
        }
        case Hair::kBraids: {
            const double x0 = bx - d * 4 * u, y0 = hy + 2 * u;
            for (int i = 0; i < 5; ++i)
                InkedEllipse(p, x0 - d * (0.6 * i * u + lift * 0.1 * i), y0 + 3.2 * i * u, 2.0 * u, 2.0 * u,
                             i % 2 ? st.hair2 : st.hair1);
            break;
        }
    }
}

// Draws her with her soles (or her gown's hem) on row `by` at `cx`, facing d (1 right, -1 left).
void DrawGirl(Picture& p, double cx, double by, const Style& st, BossLook look, int d, int k, int frames) {
    const Shape s = ShapeOf(look, k, frames);
    const double u = st.height / 60.0;
    by -= s.bob * u;
    const double bx = cx + d * s.lean * u;
    const double top = by - st.height;
    const double r = 7.5 * u;  // the head's radius
    const double hy = top + r + 1;
    const double shoulderY = hy + r + 2 * u;
    const double hemY = by - st.hem * st.height - (st.floating ? 0 : s.legLift * u * 0.5);
    const double waist = shoulderY + 9 * u;
    const double flare = (st.flare + s.flare) * u;
    const double sway = -d * s.legTrail * u * 0.6;
    const int fd = s.front ? 0 : d;  // the side the face looks to (none from the front)
    const int hd = s.front ? 1 : d;  // the side the hair and wings fall away from

    // Falilina's cape hangs behind her from the shoulders.
    if (st.cape)
        Skirt(p, bx - hd * 2 * u, shoulderY, hemY + 3 * u, 5 * u, flare + 2 * u, -hd * 3 * u, st.accent2);
    DrawBackHair(p, st, bx, hy, waist, hd, u, s);
    // Wings over the hair but behind her: three feathers from the shoulder blade, spread up and
    // back in flight, folded down at rest.
    if (st.wings) {
        const bool spread = look == BossLook::kFly || look == BossLook::kGlide || look == BossLook::kCast;
        const double wx = bx - hd * 3 * u, wy = shoulderY + 3 * u;
        for (int f = 2; f >= 0; --f) {
            const double a = spread ? (look == BossLook::kGlide ? 0.25 : 0.7) + 0.35 * f : -0.5 - 0.35 * f;
            const double len = (spread ? 15.0 : 10.0) - 2.0 * f;
            const double tx = wx - hd * std::cos(a) * len * u, ty = wy - std::sin(a) * len * u;
            InkedLine(p, wx, wy, tx, ty, 2.3 * u, f == 0 ? st.accent : WithAlpha(st.accent, 240));
            Line(p, wx, wy, tx, ty, 0.5, st.trim);
        }
    }

    // Legs and shoes under the hem.
    if (!st.floating) {
        const double feetY = by - 2 * u;
        for (int leg = 0; leg < 2; ++leg) {
            const double hipX = bx + (leg == 0 ? -2.5 : 2.5) * u;
            const double spread = (leg == 0 ? 1 : -1) * s.legSpread * 0.5 * u * d;
            const double lift = (leg == 0 ? s.legLift : s.legLift * (s.legTrail > 0 ? 0.6 : 0)) * u;
            const double footX = hipX + spread - d * s.legTrail * u;
            const double footY = feetY - lift;
            InkedLine(p, hipX, waist + 4 * u, footX, footY, 1.5 * u, st.legs);
            InkedEllipse(p, footX + fd * 1.2 * u, footY, 2.8 * u, 1.8 * u, st.shoes);
        }
    }

    // The back arm (behind the dress).
    const double shX = bx - hd * 2 * u, shY = shoulderY + 1.5 * u;
    const double bhx = shX - hd * std::sin(s.backArm) * 9 * u, bhy = shY + std::cos(s.backArm) * 9 * u;
    InkedLine(p, shX, shY, bhx, bhy, 1.3 * u, st.dress2);
    InkedEllipse(p, bhx, bhy, 1.6 * u, 1.6 * u, st.skin);

    // The dress: a bodice, then the skirt or gown; a band at the waist and the hem.
    Skirt(p, bx, shoulderY, hemY, 4.5 * u, flare, sway, st.dress);
    Skirt(p, bx, shoulderY, waist, 4.5 * u, 5.5 * u, 0, st.dress2);
    for (int j = 0; j < static_cast<int>(2 * u + 1); ++j) {
        const double y = waist + j;
        Line(p, bx - 5.5 * u, y, bx + 5.5 * u, y, 0.5, st.trim);
    }
    for (int j = 1; j <= static_cast<int>(2 * u + 1); ++j) {
        const double t = std::clamp((hemY - j + 0.5 - shoulderY) / std::max(1.0, hemY - shoulderY), 0.0, 1.0);
        const double half = 4.5 * u + (flare - 4.5 * u) * t - 0.5;
        const double mid = bx + sway * t;
        Line(p, mid - half, hemY - j, mid + half, hemY - j, 0.5, st.trim);
    }
    if (st.floating) {
        // The gown's hem trails into wisps.
        for (int i = -2; i <= 2; ++i)
            Ellipse(p, bx + sway + i * flare / 2.5, hemY + 1.5 * u, 2 * u, 1.5 * u, WithAlpha(st.dress, 170));
    }
    if (st.hair == Hair::kBraids) {
        // The front braid over her shoulder.
        for (int i = 0; i < 4; ++i)
            InkedEllipse(p, bx + d * 3 * u, hy + 6 * u + 3.2 * i * u, 1.9 * u, 1.9 * u,
                         i % 2 ? st.hair1 : st.hair2);
    }

    // The head: face, fringe, eye and mouth.
    InkedEllipse(p, bx, hy, r, r, st.skin);
    Ellipse(p, bx - fd * 2 * u, hy - 4 * u, r + 0.5, 4.5 * u, st.hair1);
    if (!s.front)
        Ellipse(p, bx - fd * 5 * u, hy + 0.5 * u, 3.2 * u, 6 * u, st.hair1);
    else {
        Ellipse(p, bx - 6 * u, hy + 1 * u, 2.2 * u, 6 * u, st.hair1);
        Ellipse(p, bx + 6 * u, hy + 1 * u, 2.2 * u, 6 * u, st.hair1);
    }
    Line(p, bx - 5 * u, hy - 6 * u, bx + 2 * u, hy - 6.5 * u, 0.6, st.hair2);
    const double ex = bx + fd * 3.5 * u;
    if (s.hurt) {
        Line(p, ex - 1.5 * u, hy - 0.5 * u, ex + 1.5 * u, hy + 2.5 * u, 0.6, kInk);
        Line(p, ex - 1.5 * u, hy + 2.5 * u, ex + 1.5 * u, hy - 0.5 * u, 0.6, kInk);
        Ellipse(p, ex + fd * 0.5 * u, hy + 5 * u, 1.2 * u, 1.2 * u, Rgb(150, 40, 50));
    } else if (s.front) {
        for (int e = -1; e <= 1; e += 2) {
            Ellipse(p, bx + e * 3 * u, hy + 1 * u, 1.1 * u, 1.9 * u, kInk);
            Ellipse(p, bx + e * 3 * u, hy + 1.5 * u, 0.8 * u, 1.0 * u, st.eye);
        }
        Line(p, bx - 1 * u, hy + 4.5 * u, bx + 1 * u, hy + 4.5 * u, 0.4, Rgb(170, 80, 90));
    } else {
        Ellipse(p, ex, hy + 1 * u, 1.2 * u, 2.1 * u, kInk);
        Ellipse(p, ex, hy + 1.6 * u, 0.8 * u, 1.1 * u, st.eye);
        Line(p, ex - fd * 0.5 * u, hy + 5 * u, ex + fd * 1.2 * u, hy + 4.6 * u, 0.4, Rgb(170, 70, 80));
        Ellipse(p, ex - fd * 2 * u, hy + 3.5 * u, 1.6 * u, 0.9 * u, Rgb(255, 160, 170, 160));
    }

    // What she wears on her head.
    switch (st.headwear) {
        case Headwear::kCamellia: {
            const double fx = bx - hd * 4 * u, fy = hy - 5 * u;
            for (int i = 0; i < 5; ++i) {
                const double a = i * 2 * std::numbers::pi / 5;
                InkedEllipse(p, fx + std::cos(a) * 2.2 * u, fy + std::sin(a) * 2.2 * u, 1.8 * u, 1.8 * u,
                             st.accent);
            }
            Ellipse(p, fx, fy, 1.3 * u, 1.3 * u, st.accent2);
            InkedLine(p, fx - hd * 3 * u, fy + 2 * u, fx - hd * 6 * u, fy + 5 * u, 0.4, Rgb(60, 130, 70));
            break;
        }
        case Headwear::kBow: {
            const double fx = bx - hd * 2 * u, fy = top + 1.5 * u;
            InkedEllipse(p, fx - 4 * u, fy, 3.8 * u, 2.6 * u, st.accent2);
            InkedEllipse(p, fx + 4 * u, fy, 3.8 * u, 2.6 * u, st.accent2);
            InkedEllipse(p, fx, fy + 0.3 * u, 1.5 * u, 1.5 * u, st.trim);
            break;
        }
        case Headwear::kTiara: {
            Line(p, bx - 6 * u, hy - 6 * u, bx + 6 * u, hy - 6 * u, 0.7 * u, st.accent);
            const double cx0 = bx + fd * 1 * u, cy0 = hy - 8.5 * u;
            InkedEllipse(p, cx0, cy0, 2.6 * u, 2.6 * u, st.accent);
            Ellipse(p, cx0 + 1.2 * u, cy0 - 0.8 * u, 2.0 * u, 2.0 * u, st.hair1);
            break;
        }
        case Headwear::kBeret: {
            const double tilt = -hd * 2 * u;
            InkedEllipse(p, bx + tilt, top + 2 * u, 11 * u, 4.0 * u, st.accent);
            Ellipse(p, bx + tilt - hd * 2 * u, top + 0.5 * u, 7 * u, 2.0 * u, Rgb(255, 170, 90));
            InkedLine(p, bx + tilt, top - 2 * u, bx + tilt + hd * 1 * u, top - 4 * u, 0.6 * u, st.accent2);
            InkedEllipse(p, bx + tilt + hd * 3 * u, top + 3.5 * u, 1.6 * u, 1.6 * u, Rgb(255, 240, 120));
            break;
        }
    }

    // The front arm with what she holds, or both arms up over the orb.
    const double fx = bx + hd * 2 * u, fy = shoulderY + 1.5 * u;
    const double armLen = 9 * u;
    const double hx = fx + fd * std::sin(s.arm) * armLen + (s.front ? 5 * u : 0),
                 hyHand = fy + std::cos(s.arm) * armLen;
    if (st.wideSleeves) {
        const double mx = (fx + hx) / 2, my = (fy + hyHand) / 2;
        InkedEllipse(p, mx, my + 2.5 * u, 3.2 * u, 4.5 * u, st.dress);
        Ellipse(p, mx, my + 6 * u, 2.6 * u, 1.0 * u, st.trim);
    }
    InkedLine(p, fx, fy, hx, hyHand, 1.3 * u, st.wideSleeves ? st.dress : st.dress2);
    InkedEllipse(p, hx, hyHand, 1.7 * u, 1.7 * u, st.skin);
    if (s.orb >= 0) {
        const double ox = bx + fd * 1 * u, oy = top - s.orb * u * 0.2 - 2 * u;
        Ellipse(p, ox, oy, (s.orb + 3) * u, (s.orb + 3) * u, WithAlpha(st.glow, 60));
        InkedEllipse(p, ox, oy, s.orb * u, s.orb * u, WithAlpha(st.glow, 200));
        Ellipse(p, ox - s.orb * u * 0.3, oy - s.orb * u * 0.3, s.orb * u * 0.35, s.orb * u * 0.35,
                Rgb(255, 255, 255, 220));
        Sparkle(p, ox, oy, (s.orb + 5) * u, Rgb(255, 255, 255, 200));
    }
    DrawHeld(p, st, hx, hyHand, s.arm, fd == 0 ? 1 : fd, u, s);
}

// ---------------------------------------------------------------------------------------------
// The cells.

std::vector<BossCell> MakeCells() {
    std::vector<BossCell> c;
    // A row of `n` cells of w x h from (x, y), stepping `step`.
    auto row = [&](std::string_view file, int x, int y, int step, int w, int h, int n, BossLook look,
                   int facing, int feet) {
        for (int i = 0; i < n; ++i) c.push_back({file, x + i * step, y, w, h, look, i, n, facing, feet});
    };
    using L = BossLook;
    // Tubaki: even poses face right, odd ones left; her hurt cells face the heroine.
    const std::string_view t = kTubakiSheet;
    row(t, 0, 0, 40, 40, 64, 4, L::kStand, 1, 62);
    row(t, 160, 0, 40, 40, 64, 4, L::kStand, -1, 62);
    row(t, 320, 0, 0, 40, 64, 1, L::kHurt, 1, 62);
    row(t, 360, 0, 0, 40, 64, 1, L::kHurt, -1, 62);
    row(t, 0, 64, 40, 40, 64, 6, L::kWalk, 1, 62);
    row(t, 240, 64, 40, 40, 64, 6, L::kWalk, -1, 62);
    row(t, 0, 128, 40, 40, 66, 4, L::kFly, 1, 63);
    row(t, 160, 128, 40, 40, 66, 4, L::kFly, -1, 63);
    row(t, 0, 194, 40, 40, 64, 4, L::kCast, 1, 62);
    row(t, 160, 194, 40, 40, 64, 4, L::kCast, -1, 62);
    // Hina, and her dark self in the same places.
    for (std::string_view h : {kHinaSheet, kDarkHinaSheet}) {
        row(h, 0, 0, 28, 30, 66, 4, L::kStand, 1, 63);
        row(h, 112, 0, 28, 30, 66, 4, L::kStand, -1, 63);
        row(h, 224, 0, 0, 32, 66, 1, L::kHurt, 1, 63);
        row(h, 256, 0, 0, 32, 66, 1, L::kHurt, -1, 63);
        row(h, 0, 66, 44, 44, 66, 6, L::kWalk, 1, 66);
        row(h, 0, 132, 44, 44, 66, 6, L::kWalk, -1, 66);
        row(h, 0, 198, 30, 30, 69, 4, L::kFly, 1, 65);
        row(h, 120, 198, 30, 30, 69, 4, L::kFly, -1, 65);
        row(h, 0, 267, 42, 42, 62, 4, L::kGlide, 1, 58);
        row(h, 168, 267, 42, 42, 62, 4, L::kGlide, -1, 58);
        row(h, 0, 329, 40, 40, 66, 4, L::kCast, 1, 63);
        row(h, 160, 329, 40, 40, 66, 4, L::kCast, -1, 63);
    }
    // Lusha: the floating rows (even poses right), the column of light, her hurt cells facing the
    // heroine, and her smaller self afoot.
    const std::string_view l = kLushaSheet;
    static constexpr int kFloatRows[6] = {100, 0, 300, 200, 500, 400};
    static constexpr BossLook kFloatLooks[6] = {L::kStand, L::kStand, L::kFly, L::kFly, L::kCast, L::kCast};
    for (int a = 0; a < 6; ++a)
        row(l, 0, kFloatRows[a], 100, 100, 100, 9, kFloatLooks[a], a % 2 ? -1 : 1, 94);
    row(l, 420, 600, 70, 70, 120, 7, L::kVanish, 0, 104);
    row(l, 420, 720, 70, 70, 120, 7, L::kAppear, 0, 104);
    row(l, 0, 940, 100, 100, 100, 9, L::kBurst, 1, 96);
    row(l, 0, 840, 100, 100, 100, 9, L::kBurst, -1, 96);
    row(l, 952, 0, 0, 52, 93, 1, L::kHurt, 1, 90);
    row(l, 900, 0, 0, 52, 93, 1, L::kHurt, -1, 90);
    row(l, 440, 1975, 49, 49, 72, 9, L::kStand, 1, 70);
    row(l, 0, 1975, 49, 49, 72, 9, L::kStand, -1, 70);
    // Falilina's idle sway.
    row(kFalilinaSheet, 0, 0, 65, 65, 80, 6, L::kStand, 1, 78);
    return c;
}

const Style& StyleOf(const BossCell& cell) {
    if (cell.file == kTubakiSheet) return kTubaki;
    if (cell.file == kHinaSheet) return kHina;
    if (cell.file == kDarkHinaSheet) return kDarkHina;
    if (cell.file == kFalilinaSheet) return kFalilina;
    return cell.h == 72 ? kLushaAfoot : kLusha;
}

// One cell drawn alone, on a clear picture of its size.
Picture DrawCell(const BossCell& cell) {
    Picture one(static_cast<uint32_t>(cell.w), static_cast<uint32_t>(cell.h));
    const Style& st = StyleOf(cell);
    // Her hair falls behind her; casting, the magic reaches ahead: her body sits back a little.
    const double cx = cell.w / 2.0 - cell.facing * (cell.look == BossLook::kCast ? 5.0 : 2.0);
    if (cell.look == BossLook::kVanish || cell.look == BossLook::kAppear) {
        // She thins into a column of light (and out of one): the figure fades and narrows while the
        // column brightens, and the last cell of the vanishing is the column alone.
        const double t = static_cast<double>(cell.frame) / std::max(1, cell.frames - 1);
        const double gone = cell.look == BossLook::kVanish ? t : 1.0 - t;
        Picture figure(one.width, one.height);
        DrawGirl(figure, cx, cell.feet, st, cell.look, 1, 0, 1);
        const double squeeze = 1.0 - 0.85 * gone;
        for (uint32_t y = 0; y < one.height; ++y) {
            for (uint32_t x = 0; x < one.width; ++x) {
                const double sx = cx + (x + 0.5 - cx) / squeeze;
                if (sx < 0 || sx >= one.width) continue;
                const uint32_t c = figure.At(static_cast<uint32_t>(sx), y);
                const int alpha = static_cast<int>((c >> 24) * (1.0 - gone));
                if (alpha > 0) Blend(one, static_cast<int>(x), static_cast<int>(y), WithAlpha(c, alpha));
            }
        }
        const double glow = std::sin(std::numbers::pi * (0.15 + 0.85 * gone) / 2);
        const double rx = 3 + 9 * (1.0 - gone);
        Ellipse(one, cx, cell.feet - 45, rx + 4, 58, WithAlpha(st.glow, static_cast<int>(90 + 60 * glow)));
        Ellipse(one, cx, cell.feet - 45, rx, 56,
                WithAlpha(Rgb(240, 248, 255), static_cast<int>(120 + 110 * glow)));
        for (int i = 0; i < 4; ++i)
            Sparkle(one, cx + ((i * 13 + cell.frame * 7) % 30) - 15,
                    cell.feet - 10 - ((i * 29 + cell.frame * 11) % 90), 2 + (i + cell.frame) % 3,
                    Rgb(255, 255, 255, 220));
        return one;
    }
    DrawGirl(one, cx, cell.feet, st, cell.look, cell.facing, cell.frame, cell.frames);
    if (&st == &kDarkHina) Halo(one, Rgb(120, 40, 170, 140));
    return one;
}

}  // namespace

void PaintBossMotes(Picture& p) {
    // A soft cloud of three puffs, pale yellow-green: subtracted from the screen it leaves a dusky
    // violet smudge. Each cell turns the puffs a little further.
    for (int cell = 0; cell < 4; ++cell) {
        const SheetRect& r = kMoteCells[cell];
        p.Fill(r.x, r.y, r.w, r.h, 0);
        const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
        for (int j = r.y; j < r.y + r.h; ++j) {
            for (int i = r.x; i < r.x + r.w; ++i) {
                double density = 0;
                for (int puff = 0; puff < 3; ++puff) {
                    const double a = cell * 0.5 + puff * 2.1;
                    const double px = cx + std::cos(a) * 9, py = cy + std::sin(a) * 9;
                    const double d = std::hypot(i + 0.5 - px, j + 0.5 - py) / (22.0 - 3 * puff);
                    density += std::max(0.0, 1.0 - d * d);
                }
                const double core = std::max(0.0, 1.0 - std::hypot(i + 0.5 - cx, j + 0.5 - cy) / 35.0);
                const int alpha = static_cast<int>(std::min(1.0, density) * 255 * std::sqrt(core));
                if (alpha > 0)
                    p.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j)) = Rgb(150, 200, 90, alpha);
            }
        }
    }
}

void PaintBossPhaseIcons(Picture& p) {
    // The socket: a dark round hollow in a gold ring; the gem: the same ring holding a red stone
    // with a glint, drawn over the socket of a phase still to fight.
    for (const SheetRect& r : {kPhaseSocket, kPhaseGem}) {
        p.Fill(r.x, r.y, r.w, r.h, 0);
        Picture one(static_cast<uint32_t>(r.w), static_cast<uint32_t>(r.h));
        const double cx = r.w / 2.0, cy = r.h / 2.0;
        InkedEllipse(one, cx, cy, 11.5, 12.5, Rgb(230, 190, 90));
        if (r.x == kPhaseSocket.x) {
            InkedEllipse(one, cx, cy, 7.5, 8.5, Rgb(40, 24, 44));
        } else {
            InkedEllipse(one, cx, cy, 7.5, 8.5, Rgb(220, 40, 60));
            Ellipse(one, cx + 1, cy + 2, 5, 5.5, Rgb(160, 20, 40));
            Ellipse(one, cx - 2.5, cy - 3, 2.2, 2.6, Rgb(255, 220, 220));
        }
        for (int j = 0; j < r.h; ++j)
            for (int i = 0; i < r.w; ++i)
                p.At(static_cast<uint32_t>(r.x + i), static_cast<uint32_t>(r.y + j)) =
                    one.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
    }
}

const std::vector<std::string_view>& BossSheets() {
    static const std::vector<std::string_view> sheets = {kTubakiSheet, kHinaSheet, kDarkHinaSheet,
                                                         kLushaSheet, kFalilinaSheet};
    return sheets;
}

const std::vector<BossCell>& BossCells() {
    static const std::vector<BossCell> cells = MakeCells();
    return cells;
}

Picture BossSheet(std::string_view file, uint32_t width, uint32_t height) {
    Picture p(width, height);
    for (const BossCell& cell : BossCells()) {
        if (cell.file != file) continue;
        Picture one = DrawCell(cell);
        // Only her pixels are copied, a column in from each side: neighbouring cells of a row share
        // a column or two, and a figure never spills into the next.
        const int inset = 1;
        for (int j = 0; j < cell.h; ++j) {
            for (int i = inset; i < cell.w - inset; ++i) {
                const uint32_t c = one.At(static_cast<uint32_t>(i), static_cast<uint32_t>(j));
                if ((c >> 24) == 0) continue;
                const int x = cell.x + i, y = cell.y + j;
                if (x < static_cast<int>(width) && y < static_cast<int>(height))
                    p.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) = c;
            }
        }
    }
    return p;
}

bool BuildBossArt(DataTree& tree, std::string* error) {
    for (std::string_view file : BossSheets()) {
        const auto& files = ImageFiles();
        const auto spec =
            std::find_if(files.begin(), files.end(), [&](const ImageSpec& s) { return file == s.name; });
        if (spec == files.end()) {
            *error = "no image entry for " + std::string(file);
            return false;
        }
        if (!AddCompactPng(tree, std::string(file), BossSheet(file, spec->width, spec->height), error))
            return false;
    }
    return true;
}

}  // namespace mkdata
