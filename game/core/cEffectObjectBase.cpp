#include "game/core/cEffectObjectBase.h"

#include <algorithm>
#include <array>

#include "engine/core/VelaMath.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"

namespace {

// How the picture of a kind is turned: a plain square, the turned draw with no turn, or turned by the
// effect's angle, by its angle plus half a turn, or by its spin.
enum class Turn { kSquare, kNone, kAngle, kAngleHalf, kSpin };

// Where a plain kind goes before it draws: it stays, drifts along its angle at subKind pixels a
// frame, or sits on the player.
enum class Place { kStay, kDrift, kOnPlayer };

// A plain kind: it turns, moves and spins by fixed steps, then draws one cell centred on itself,
// growing and fading by the frame f. The cell steps `stepX` to the right every `every` frames.
struct Sprite {
    int32_t kind;
    int32_t slot;
    Place place;
    int32_t turnStep;      // added to the angle before it moves
    int32_t spinStep;      // added to the spin after it moves
    float w0, dw, h0, dh;  // drawn size: w0 + dw * f by h0 + dh * f
    int32_t sx, stepX, every, sy, sw, sh;
    int32_t a0, da;    // alpha a0 + da * f
    bool keepAlpha;    // the alpha is kept in the effect too
    bool greyByFrame;  // the tint is grey 8 * f
};

// Short names that keep the table's rows on one line each.
constexpr int32_t E = SpriteSlots::kAddEffect;
constexpr Place S = Place::kStay;
constexpr Place D = Place::kDrift;
constexpr Place P = Place::kOnPlayer;

// clang-format off
constexpr Sprite kSprites[] = {
    // kind slot place turn  spin   w0  dw  h0  dh    sx stepX every sy   sw   sh     a0   da   keep   grey
    { 1, E, S,    0,     0,    0, 14,   0, 14,  864,   0, 1, 128, 160, 160,  100,   0, false, false},
    { 4, E, D,    0,     0,   24,  0,  24,  0,  134,   0, 1,  43,  24,  24,  220,  -9, false, false},
    { 5, E, S,    0,     0,    0,  6,   0,  6,  864,   0, 1, 128, 160, 160,  180,   0, false, false},
    { 6, E, S,    0,     0,  128,  0, 128,  0,  257, 128, 4, 288, 128, 128,  255,   0, false, false},
    { 7, E, S,    0,     0,   50,  0,  50,  0,    0,  50, 4, 512,  50,  50,  255,   0, false, false},
    { 8, E, D, 1100,     0,   43,  0,  43,  0,  110,   0, 1,   0,  43,  43,  255,   0, false, false},
    { 9, E, S,  600,     0,   10,  8,  10,  8,    0,   0, 1, 110, 128, 128,  255,  -8, false, false},
    {11, E, D,    0,     0,  188,  0,  20,  0,  196,   0, 1,   0, 188,  20,  210,  -2, false, false},
    {12, E, D,    0,     0,   24,  2,  24,  2,  110,   0, 1,  43,  24,  24,  220,  -7, false, false},
    {13, E, D,    0,     0,   12,  2,  12,  2,  134,   0, 1,  43,  24,  24,  230, -10, false, false},
    {14, E, S,    0,     0,   60,  0,  23,  0,  384,   0, 1,   0,  60,  23,  250, -20, true,  false},
    {15, E, D,    0,  1900,    6,  1,   6,  1,  158,   0, 1,  43,  24,  24,  220, -10, false, false},
    {17, E, D,    0,     0,    3,  1,   3,  1,  128,  32, 9,  98,  32,  32,  255,   0, false, false},
    {20, E, D,    0,  1200,   36,  1,  36,  1,  196,  36, 9,  20,  36,  36,  230,  -5, false, false},
    {35, E, S,    0,     0,    6, 10,   6, 10,  128,   0, 1, 130, 132, 132,  230, -10, true,  false},
    {38, E, P,  600,     0,   10,  4,  10,  4,    0,   0, 1, 110, 128, 128,  255,   0, false, false},
    {42, E, S, -800,     0,   10,  6,  10,  6,  390,   0, 1,  93,  92,  92,    0,  15, false, false},
    {43, E, D,    0,     0,   20,  8,  20,  8,  597,   0, 1,  61, 130, 130,  255,   0, false, false},
    {45, E, D,    0,  5000,    2,  2,   2,  2,   80,   0, 1, 238,  22,  22,  240,  -8, false, true },
    {47, E, D,    0,  2000,   30,  2,  30,  2,  728,   0, 1,  60,  62,  62,  250,  -8, false, true },
    {48, E, D,    0, -1000,   40,  4,  40,  4,  789,   0, 1,  60,  72,  72,  255,   0, false, false},
    {49, E, D,    0,     0,   10, 10,   1,  1,  789,   0, 1,  60, 121,  13,  255,   0, false, false},
    {57, E, D,    0,  1100,   43,  0,  43,  0,  110,   0, 1,   0,  43,  43,  245,  -8, false, false},
    {62, E, D,    0,  -700,   50,  2,  50,  2,  550,   0, 1, 317,  50,  50,  245,  -8, false, false},
};
// clang-format on

// The row of kSprites for each kind, -1 for the kinds with a rule of their own.
constexpr std::array<int8_t, cEffectObjectBase::kKindCount + 1> kSpriteRow = [] {
    std::array<int8_t, cEffectObjectBase::kKindCount + 1> rows{};
    rows.fill(-1);
    for (size_t i = 0; i < std::size(kSprites); ++i) {
        rows[static_cast<size_t>(kSprites[i].kind)] = static_cast<int8_t>(i);
    }
    return rows;
}();

// Angles are 16-bit; the stored value may run on past a turn, so sums wrap instead of overflowing.
int32_t AddAngle(int32_t a, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
}

float Sin(int32_t a) { return VelaMath::Sin(static_cast<uint16_t>(a)); }
float Cos(int32_t a) { return VelaMath::Cos(static_cast<uint16_t>(a)); }

int32_t RandomAngle() { return 2 * stageServices.random(); }

constexpr int32_t kBurstLife = 5;

uint32_t Channel(int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

}  // namespace

// Each kind's turn, life and rule. A life n ends the effect once its frame reaches n, after it has
// drawn; 0 leaves the end to the kind's own rule.
struct cEffectObjectBase::KindRow {
    Turn turn;
    int32_t life;
    void (cEffectObjectBase::*run)(int32_t f);
};

namespace {

// Short names that keep the table's rows on one line each.
using Self = cEffectObjectBase;
constexpr Turn Sq = Turn::kSquare;
constexpr Turn No = Turn::kNone;
constexpr Turn An = Turn::kAngle;
constexpr Turn Ah = Turn::kAngleHalf;
constexpr Turn Sp = Turn::kSpin;

}  // namespace

// clang-format off
const cEffectObjectBase::KindRow cEffectObjectBase::kKinds[kKindCount + 1] = {
    {An,   0, nullptr},                //  0: none
    {Sq,  15, &Self::RunSprite},       //  1
    {Sq, 220, &Self::RunBubble},       //  2
    {Sq, 220, &Self::RunBubble},       //  3
    {Sq,  24, &Self::RunSprite},       //  4
    {Sq,  15, &Self::RunSprite},       //  5
    {Sq,  24, &Self::RunSprite},       //  6
    {Sq,  16, &Self::RunSprite},       //  7
    {An,  26, &Self::RunSprite},       //  8
    {An,  26, &Self::RunSprite},       //  9
    {An, kBurstLife, &Self::RunStarBurst},    // 10
    {An,  86, &Self::RunSprite},       // 11
    {An,  20, &Self::RunSprite},       // 12
    {An,  20, &Self::RunSprite},       // 13
    {An,  13, &Self::RunSprite},       // 14: its fade reaches 0 at frame 13
    {Sp,  18, &Self::RunSprite},       // 15
    {An, kBurstLife, &Self::RunSparkBurst},   // 16
    {An,  26, &Self::RunSprite},       // 17
    {No,  10, &Self::RunFlare},        // 18
    {An,   6, &Self::RunFlareTrail},   // 19
    {Sp,  45, &Self::RunSprite},       // 20
    {Sq,  14, &Self::RunSlash},        // 21
    {An,  20, &Self::RunFlatSpark},    // 22
    {Sq,  14, &Self::RunPillar},       // 23
    {No,  33, &Self::RunColumn},       // 24
    {An,  20, &Self::RunMote},         // 25
    {An,  15, &Self::RunRing},         // 26
    {Sq,   0, &Self::RunScreenFlash},  // 27
    {No, 234, &Self::RunFloater},      // 28
    {Sp,  20, &Self::RunStar},         // 29
    {An, kBurstLife, &Self::RunStarRing},     // 30
    {An,  24, &Self::RunDust},         // 31
    {Ah,  19, &Self::RunPuff},         // 32
    {No,  39, &Self::RunSmoke},        // 33
    {No,   0, &Self::RunCastTint},     // 34
    {No,  16, &Self::RunSprite},       // 35
    {Sp,  24, &Self::RunChip},         // 36
    {Sp, 300, &Self::RunFall},         // 37
    {An,  20, &Self::RunSprite},       // 38
    {An,  10, &Self::RunStreak},       // 39
    {Sp,  24, &Self::RunPetal},        // 40
    {An,  36, &Self::RunTrail},        // 41
    {An,  20, &Self::RunSprite},       // 42
    {An,  15, &Self::RunSprite},       // 43
    {An,  15, &Self::RunSplash},       // 44
    {Sp,  14, &Self::RunSprite},       // 45
    {No,  60, &Self::RunClearBanner},  // 46
    {Sp,  30, &Self::RunSprite},       // 47
    {Sp,  30, &Self::RunSprite},       // 48
    {An,  30, &Self::RunSprite},       // 49
    {An,  40, &Self::RunFountain},     // 50
    {An,  30, &Self::RunGlow},         // 51
    {An,  15, &Self::RunComet},        // 52
    {An,   0, &Self::RunLightMote},    // 53
    {No, 100, &Self::RunHalo},         // 54
    {Sp, 300, &Self::RunFall},         // 55
    {An,  20, &Self::RunRing},         // 56
    {Sp,  22, &Self::RunSprite},       // 57
    {No,  64, &Self::RunDrifter},      // 58
    {Sp, 180, &Self::RunSparkleRise},  // 59
    {Sp,  14, &Self::RunTintedStar},   // 60
    {Sp,  20, &Self::RunGainMark},     // 61
    {Sp,  22, &Self::RunSprite},       // 62
    {An,  15, &Self::RunComet},        // 63
    {An,  30, &Self::RunShard},        // 64
    {Sp,  60, &Self::RunWave},         // 65
    {An,  19, &Self::RunDustPuff},     // 66
    {Sp,  60, &Self::RunAura},         // 67
    {Sp,  40, &Self::RunBloom},        // 68
};
// clang-format on

void cEffectObjectBase::SetPosition(int32_t px, int32_t py) {
    x = static_cast<float>(px);
    y = static_cast<float>(py);
}

void cEffectObjectBase::Update() {
    ++frame;
    if (kind >= 1 && kind <= kKindCount) Run();
}

void cEffectObjectBase::End() {
    kind = 0;
    active = 0;
}

void cEffectObjectBase::Drift(float speed) {
    x += Cos(angle) * speed;
    y += Sin(angle) * speed;
}

void cEffectObjectBase::TurnBy(int32_t d) { angle = AddAngle(angle, d); }

void cEffectObjectBase::SpinBy(int32_t d) { spin = AddAngle(spin, d); }

void cEffectObjectBase::OnPlayer() {
    x = player.lastX;
    y = player.lastY;
}

void cEffectObjectBase::RandomTint(int32_t low, int32_t span) {
    red = low + stageServices.random() % span;
    green = low + stageServices.random() % span;
    blue = low + stageServices.random() % span;
}

void cEffectObjectBase::Tint(int32_t r, int32_t g, int32_t b) {
    red = r;
    green = g;
    blue = b;
}

void cEffectObjectBase::Spawn(float px, float py, int32_t k, int32_t sub, int32_t a) {
    stageServices.spawnEffect(px, py, k, sub, a);
}

// The one place where an effect's picture leaves for the sprite batches.
void cEffectObjectBase::DrawOnScreen(int32_t slot, float left, float top, float w, float h, float srcX,
                                     float srcY, float srcW, float srcH, int32_t a) {
    StageQuad q;
    q.slot = slot;
    q.dst = {left, top, w, h};
    q.src = {srcX, srcY, srcW, srcH};
    // Several fades run below 0 or above 255 before the effect ends; the colour byte must not wrap.
    q.color = (Channel(a) << 24) | (Channel(red) << 16) | (Channel(green) << 8) | Channel(blue);
    const Turn turn = kind >= 1 && kind <= kKindCount ? kKinds[kind].turn : Turn::kAngle;
    switch (turn) {
        case Turn::kSquare:
        case Turn::kNone:
            q.angle = 0;
            break;
        case Turn::kAngle:
            q.angle = angle;
            break;
        case Turn::kAngleHalf:
            q.angle = AddAngle(angle, 32768);
            break;
        case Turn::kSpin:
            q.angle = spin;
            break;
    }
    stageServices.queueQuad(q);
}

void cEffectObjectBase::Draw(int32_t slot, float left, float top, float w, float h, float srcX, float srcY,
                             float srcW, float srcH, int32_t a) {
    DrawOnScreen(slot, left - gameCamera.x, top - gameCamera.y, w, h, srcX, srcY, srcW, srcH, a);
}

void cEffectObjectBase::DrawCentred(int32_t slot, float w, float h, float srcX, float srcY, float srcW,
                                    float srcH, int32_t a) {
    Draw(slot, x - w * 0.5f, y - h * 0.5f, w, h, srcX, srcY, srcW, srcH, a);
}

// Each kind moves, draws and ends by its own rule; `f` is the frame just counted.
void cEffectObjectBase::Run() {
    const int32_t f = frame;
    const KindRow& row = kKinds[kind];
    (this->*row.run)(f);
    if (row.life > 0 && f >= row.life) End();
}

void cEffectObjectBase::RunSprite(int32_t f) {
    const Sprite& s = kSprites[kSpriteRow[static_cast<size_t>(kind)]];
    const float ff = static_cast<float>(f);
    TurnBy(s.turnStep);
    if (s.place == Place::kDrift) Drift(static_cast<float>(subKind));
    if (s.place == Place::kOnPlayer) OnPlayer();
    SpinBy(s.spinStep);
    if (s.greyByFrame) red = green = blue = 8 * f;
    const int32_t a = s.a0 + s.da * f;
    if (s.keepAlpha) alpha = a;
    DrawCentred(s.slot, s.w0 + s.dw * ff, s.h0 + s.dh * ff,
                static_cast<float>(s.sx + s.stepX * (f / s.every)), static_cast<float>(s.sy),
                static_cast<float>(s.sw), static_cast<float>(s.sh), a);
}

// Kinds 2 and 3: rising and swaying, two looks of the same cell strip.
void cEffectObjectBase::RunBubble(int32_t f) {
    y -= 3.0f;
    TurnBy(800);
    x += Cos(angle) * 1.5f;
    if (++counter > 12) counter = 0;
    DrawCentred(SpriteSlots::kAddEffect, 15, 30,
                static_cast<float>((kind == 2 ? 548 : 593) + 15 * (counter / 4)), 128, 15, 30, 220 - f);
}

// The bursts: a ring of pieces and a flash on the first frame, another flash as they end.
void cEffectObjectBase::Flash(int32_t f) {
    if (f >= kBurstLife) Spawn(x, y, 9, 0, 0);
}

void cEffectObjectBase::RunStarBurst(int32_t f) {
    if (f == 1) {
        for (int32_t i = 1; i <= 12; ++i) Spawn(x, y, 8, 5, 5461 * i);
        Spawn(x, y, 9, 0, 0);
    }
    Flash(f);
}

void cEffectObjectBase::RunSparkBurst(int32_t f) {
    if (f == 1) {
        for (int32_t i = 0; i < 8; ++i) Spawn(x, y, 15, 12, RandomAngle());
        Spawn(x, y, 9, 0, 0);
    }
    Flash(f);
}

void cEffectObjectBase::RunStarRing(int32_t f) {
    if (f == 1) {
        for (int32_t i = 0; i < 8; ++i) Spawn(x, y, 29, 5, 11192 + 8192 * i);
        Spawn(x, y, 9, 0, 0);
    }
    Flash(f);
}

// Grows upward from y + 6, widening by subKind a frame.
void cEffectObjectBase::RunFlare(int32_t f) {
    const float ff = static_cast<float>(f);
    alpha = std::max(250 - 15 * f, 0);
    const float w = static_cast<float>(12 + subKind * f);
    const float h = static_cast<float>(12 + f);
    Draw(SpriteSlots::kAddEffect, x - 6 - static_cast<float>((subKind / 2) * f), y - 6 - ff, w, h, 128, 130,
         132, 132, alpha);
}

void cEffectObjectBase::RunFlareTrail(int32_t f) {
    y += 6.0f;
    if (f % 2 == 0) Spawn(x, y, 18, 2 * (9 - f), 0);
}

// The cut beside the player: subKind 1 on her left.
void cEffectObjectBase::RunSlash(int32_t f) {
    const float cellX = static_cast<float>(110 * (f / 3));
    if (subKind == 1) {
        Draw(SpriteSlots::kAddEffect, player.lastX - 135, player.lastY - 33, 110, 65, cellX, 327, 110, 65,
             250);
    } else {
        Draw(SpriteSlots::kAddEffect, player.lastX + 15, player.lastY - 33, 110, 65, cellX, 262, 110, 65,
             250);
    }
}

void cEffectObjectBase::RunFlatSpark(int32_t f) {
    const float ff = static_cast<float>(f);
    const float speed = static_cast<float>(subKind);
    x += Cos(angle) * speed;
    y += Sin(angle) * speed * 0.2f;
    DrawCentred(SpriteSlots::kAddEffect, 12 + 2 * ff, 12 + 2 * ff, 110, 43, 24, 24, 180 - f);
}

void cEffectObjectBase::RunPillar(int32_t f) {
    const float cellX = static_cast<float>(200 + 78 * (f / 3));
    if (subKind == 1) {
        Draw(SpriteSlots::kAddEffect, player.lastX - 133, player.lastY - 120, 78, 171, cellX, 563, 78, 171,
             250);
    } else {
        Draw(SpriteSlots::kAddEffect, player.lastX + 65, player.lastY - 120, 78, 171, cellX, 392, 78, 171,
             250);
    }
}

void cEffectObjectBase::RunColumn(int32_t f) {
    const float ff = static_cast<float>(f);
    const float cellH = static_cast<float>(std::min(20 * f, 165));
    const float left = subKind == 1 ? player.lastX - 76 : player.lastX + 15;
    Draw(SpriteSlots::kAddEffect, left, player.lastY - 44, 61, 13 * ff, 0, 562, 61, cellH, 242 - 7 * f);
    // Sparkles around the column, within 50 pixels of the effect.
    if (f % 2 == 0) {
        const float ox = static_cast<float>(stageServices.random() % 100 - 50);
        const float oy = static_cast<float>(stageServices.random() % 100 - 50);
        Spawn(x + ox, y + oy, 25, 5, RandomAngle());
    }
}

void cEffectObjectBase::RunMote(int32_t f) {
    const float ff = static_cast<float>(f);
    if (f == 1) RandomTint(30, 220);
    Drift(static_cast<float>(subKind));
    Draw(SpriteSlots::kAddEffect, x - 2 - ff, y - 2 - ff, 11 + 2 * ff, 11 + 2 * ff, 110, 43, 24, 24, alpha);
}

// Kinds 26 and 56: the same pale ring, the second growing faster.
void cEffectObjectBase::RunRing(int32_t f) {
    const float ff = static_cast<float>(f);
    if (f == 1) angle = RandomAngle();
    Tint(220, 220, 255);
    Drift(static_cast<float>(subKind));
    const float growth = kind == 26 ? 8.0f : 12.0f;
    DrawCentred(SpriteSlots::kAddEffect, 20 + growth * ff, 20 + growth * ff, 260, 56, 130, 130, alpha);
}

void cEffectObjectBase::RunScreenFlash(int32_t f) {
    // Taken away as soon as the player is hurt.
    if (player.invincibleFrames > 0) {
        End();
        return;
    }
    OnPlayer();
    DrawOnScreen(SpriteSlots::kAddEffect, 0, 0, 800, 600, 590, 392, 400, 300, 255);
    if (f >= (subKind != 0 ? subKind : 300)) End();
}

void cEffectObjectBase::RunFloater(int32_t f) {
    if (f == 1) {
        RandomTint(60, 190);
        vx = 0.1f * static_cast<float>(stageServices.random() % 9) - 0.45f;
        vy = 0.1f * static_cast<float>(stageServices.random() % 18) - 1.0f;
        subKind = 18 + stageServices.random() % 30;
    }
    if (vy > -2.0f) vy -= 0.01f;
    x += vx;
    y += vy;
    alpha = f <= 60 ? 10 + 3 * f : 250 - f;
    Draw(SpriteSlots::kAddEffect, x - 10, y - 10, static_cast<float>(subKind), static_cast<float>(subKind),
         224, 98, 32, 32, alpha);
}

void cEffectObjectBase::RunStar(int32_t) {
    Drift(static_cast<float>(subKind));
    SpinBy(1100);
    Draw(SpriteSlots::kAddEffect, x - 21, y - 21, 30, 30, 110, 0, 43, 43, 255);
}

// Dust at the player's feet, behind her.
void cEffectObjectBase::RunDust(int32_t f) {
    if (f % 2 != 0) return;
    const float bx = player.lastX - 30;
    const float by = player.lastY + 15;
    for (int32_t sub : {1, 0}) {
        const float ox = static_cast<float>(stageServices.random() % 10 - 5);
        const float oy = static_cast<float>(stageServices.random() % 10 - 5);
        Spawn(bx + ox, by + oy, 66, sub, 0);
    }
    const float ox = static_cast<float>(stageServices.random() % 10 - 5);
    const float oy = static_cast<float>(stageServices.random() % 10 - 5);
    Spawn(bx + ox, by + oy, 12, 1, RandomAngle());
}

void cEffectObjectBase::RunPuff(int32_t f) {
    Draw(SpriteSlots::kAddEffect, x - 4, y, 64, 32, static_cast<float>(260 + 64 * (f / 5)), 186, 64, 32,
         250 - 10 * f);
}

void cEffectObjectBase::RunSmoke(int32_t f) {
    Drift(static_cast<float>(subKind));
    if (vy > -1.0f) vy -= 0.05f;
    y += vy;
    DrawCentred(SpriteSlots::kAddEffect, 24, 39, static_cast<float>(24 * (f / 10)), 727, 24, 39, 250 - 5 * f);
}

// Lasts as long as the cast that made it.
void cEffectObjectBase::RunCastTint(int32_t) {
    if (player.castFrames <= 0) {
        End();
        return;
    }
    OnPlayer();
    Tint(180, 255, 185);
    DrawOnScreen(SpriteSlots::kAddEffect, 0, 0, 800, 600, 590, 392, 400, 300, alpha);
}

void cEffectObjectBase::RunChip(int32_t f) {
    if (f == 1) RandomTint(60, 170);
    Drift(static_cast<float>(subKind / 2));
    SpinBy(1300);
    alpha = 230 - 8 * f;
    DrawCentred(SpriteSlots::kAddEffect, 16, 15, static_cast<float>(16 * (f / 5)), 238, 16, 15, alpha);
}

// Kinds 37 and 55: thrown and falling, two cells of the particle sheet.
void cEffectObjectBase::RunFall(int32_t) {
    Drift(static_cast<float>(subKind));
    vy += 0.3f;
    y += vy;
    SpinBy(1200);
    if (kind == 37) {
        Draw(SpriteSlots::kParticle, x, y, 20, 20, 80, 47, 20, 20, 255);
    } else {
        Draw(SpriteSlots::kParticle, x, y, 20, 23, 123, 72, 20, 23, 255);
    }
}

void cEffectObjectBase::RunStreak(int32_t) {
    OnPlayer();
    Draw(SpriteSlots::kAddEffect, player.lastX - 50, player.lastY - 12, 97, 13, 79, 392, 97, 13, 255);
}

void cEffectObjectBase::RunPetal(int32_t f) {
    if (f == 1) RandomTint(60, 170);
    Drift(static_cast<float>(subKind));
    SpinBy(800);
    alpha = 8 * (30 - f);
    DrawCentred(SpriteSlots::kAddEffect, 33, 33, 0, 471, 33, 33, alpha);
}

void cEffectObjectBase::RunTrail(int32_t f) {
    const float ff = static_cast<float>(f);
    if (f == 1) RandomTint(60, 180);
    Drift(static_cast<float>(subKind));
    Draw(SpriteSlots::kAddEffect, x - 60, y - 14, 60 + 4 * ff, 14, 79, 405, 121, 28, 150 - f);
}

void cEffectObjectBase::RunSplash(int32_t f) {
    const float ff = static_cast<float>(f);
    x += Cos(angle) * static_cast<float>(subKind);
    Draw(SpriteSlots::kAddEffect, x - 10 - 4 * ff, y - 10 - 23 * ff, 20 + 8 * ff, 20 + 23 * ff, 597, 61, 130,
         65, 255);
}

void cEffectObjectBase::RunClearBanner(int32_t f) {
    if (f < 41) y -= 3.0f;
    if (f > 49) alpha -= 22;
    DrawCentred(SpriteSlots::kStageClear, static_cast<float>(std::min(128 + 10 * f, 256)),
                static_cast<float>(std::min(53 + 4 * f, 106)), 0, 406, 256, 106, alpha);
}

void cEffectObjectBase::RunFountain(int32_t f) {
    if (f % 3 == 0) {
        Spawn(x, y, 47, 8, RandomAngle());
        Spawn(x, y, 49, 16, RandomAngle());
    }
    if (f % 4 == 0) Spawn(x, y, 48, 8, RandomAngle());
}

void cEffectObjectBase::RunGlow(int32_t f) {
    Tint(227, 184, 252);
    DrawCentred(SpriteSlots::kAddEffect, 37, 37, 491, 23, 37, 37, 250 - 8 * f);
}

// Kinds 52 and 63: a glow that flies with the player and leaves glows behind; 63 also sheds rings.
void cEffectObjectBase::RunComet(int32_t) {
    x += Cos(angle) * 14.0f + player.vx;
    y += Sin(angle) * 14.0f + player.vy;
    TurnBy(subKind);
    Spawn(x, y, 51, 0, angle);
    if (kind == 63) {
        Spawn(x, y, 62, 5, RandomAngle());
        Tint(247, 224, 252);
    } else {
        Tint(227, 184, 252);
    }
    DrawCentred(SpriteSlots::kAddEffect, 37, 37, 491, 23, 37, 37, alpha);
}

// Lasts until the activation pass finds it outside the view.
void cEffectObjectBase::RunLightMote(int32_t f) {
    if (f == 1) {
        vy = static_cast<float>(2 + stageServices.random() % 4);
        alpha = 180;
        subKind = 8 + stageServices.random() % 20;
    } else if (alpha > 10) {
        --alpha;
    }
    TurnBy(700);
    y += vy;
    x += Cos(angle);
    Draw(SpriteSlots::kAddEffect, x - 16, y - 16, static_cast<float>(subKind), static_cast<float>(subKind),
         224, 98, 32, 32, alpha);
}

void cEffectObjectBase::RunHalo(int32_t f) {
    alpha = f <= 50 ? 4 * f : 400 - 4 * f;
    Draw(SpriteSlots::kAddEffect, x - 125, y - 120, 250, 250, 550, 191, 100, 100, alpha);
}

// vx holds the speed along the angle, rising to subKind.
void cEffectObjectBase::RunDrifter(int32_t f) {
    vx = std::min(vx + 0.1f, static_cast<float>(subKind));
    Drift(vx);
    alpha = f < 32 ? 7 * f : 240 - 7 * (f - 32);
    DrawCentred(SpriteSlots::kGenzanSpr, 72, 72, static_cast<float>(72 * (counter / 16)), 0, 72, 72, alpha);
}

void cEffectObjectBase::RunSparkleRise(int32_t f) {
    y -= 1.7f;
    SpinBy(1300);
    if (f == 1) alpha = 5;
    if (f < 91) alpha += 2;
    if (f > 180) alpha -= 2;
    Draw(SpriteSlots::kAddEffect, x - 40, y - 40, 20, 20, static_cast<float>(96 + 80 * (f / 18)), 735, 80, 80,
         alpha);
}

void cEffectObjectBase::RunTintedStar(int32_t f) {
    if (f == 1) RandomTint(60, 180);
    Drift(static_cast<float>(subKind));
    SpinBy(1100);
    DrawCentred(SpriteSlots::kAddEffect, 22, 22, 110, 0, 43, 43, alpha);
}

// Stays at the screen point where it was made, whatever the camera does.
void cEffectObjectBase::RunGainMark(int32_t f) {
    if (f == 1) {
        vx = x - gameCamera.x;
        vy = y - gameCamera.y;
        alpha = 245;
        // Tint by the gain: 0 blue, 1 yellow, 2 red.
        static constexpr int32_t kTints[3][3] = {{145, 145, 255}, {255, 255, 130}, {255, 130, 130}};
        if (subKind >= 0 && subKind <= 2) Tint(kTints[subKind][0], kTints[subKind][1], kTints[subKind][2]);
    } else {
        alpha -= 10;
    }
    SpinBy(1200);
    DrawOnScreen(SpriteSlots::kAddEffectSecond, vx, vy, 80, 80, static_cast<float>(96 + 80 * (f / 6)), 735,
                 80, 80, alpha);
}

void cEffectObjectBase::RunShard(int32_t f) {
    if (f == 1) {
        alpha = 250;
    } else {
        alpha -= 9;
    }
    if (f == 15) alpha += 100;
    Drift(static_cast<float>(subKind));
    DrawCentred(SpriteSlots::kAddEffect, 72, 32, 516, 175, 36, 16, alpha);
}

void cEffectObjectBase::RunWave(int32_t f) {
    const float ff = static_cast<float>(f);
    alpha = f == 1 ? 250 : alpha - 4;
    SpinBy(1400);
    DrawCentred(SpriteSlots::kAddEffect, 128 + 10 * ff, 128 + 10 * ff, 0, 110, 128, 128, alpha);
}

// Two halves of a dust puff, tilted apart on the first frame.
void cEffectObjectBase::RunDustPuff(int32_t f) {
    const float cellX = static_cast<float>(260 + 64 * (f / 5));
    if (f == 1) angle = stageServices.random() % 2000;
    Draw(SpriteSlots::kAddEffect, x - 4, y, 64, 32, cellX, 186, 64, 32, 250 - 10 * f);
    if (f == 1) angle = -(stageServices.random() % 2000);
    Draw(SpriteSlots::kAddEffect, x + 4, y, 64, 32, cellX, 218, 64, 32, 250 - 10 * f);
}

void cEffectObjectBase::RunAura(int32_t f) {
    OnPlayer();
    SpinBy(800);
    Tint(255, 255, 205);
    if (f == 1) {
        alpha = 10;
    } else {
        alpha += 18;
        if (alpha > 229) alpha -= 200;
    }
    DrawCentred(SpriteSlots::kParticle, 70, 70, 100, 0, 70, 70, alpha);
}

void cEffectObjectBase::RunBloom(int32_t f) {
    const float ff = static_cast<float>(f);
    Tint(255, 255, 205);
    alpha = f == 1 ? 255 : std::max(alpha - 8, 0);
    DrawCentred(SpriteSlots::kAddEffect, 106 + 6 * ff, 106 + 6 * ff, 394, 815, 106, 106, alpha);
}
