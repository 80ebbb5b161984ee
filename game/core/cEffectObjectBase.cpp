#include "game/core/cEffectObjectBase.h"

#include <algorithm>

#include "engine/core/VelaMath.h"
#include "game/core/GameRandom.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"

namespace {

constexpr int32_t kEffectSheet = 35;    // "img/addeffect.png"
constexpr int32_t kEffectSheet2 = 34;   // the same file, drawn in another batch
constexpr int32_t kParticleSheet = 46;  // "img/particle.png"
constexpr int32_t kClearSheet = 30;     // "img/system/stageclear.png"
constexpr int32_t kGenzanSheet = 52;    // "img/genzanspr.png"

// How the picture of a kind is turned: a plain square, the turned draw with no turn, or turned by the
// effect's angle, by its angle plus half a turn, or by its spin.
enum class Turn { kSquare, kNone, kAngle, kAngleHalf, kSpin };

// clang-format off
Turn TurnOf(int32_t kind) {
    switch (kind) {
        case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 21: case 23: case 27:
            return Turn::kSquare;
        case 18: case 24: case 28: case 33: case 34: case 35: case 46: case 54: case 58:
            return Turn::kNone;
        case 32:
            return Turn::kAngleHalf;
        case 15: case 20: case 29: case 36: case 37: case 40: case 45: case 47: case 48: case 55: case 57:
        case 59: case 60: case 61: case 62: case 65: case 67: case 68:
            return Turn::kSpin;
        default:
            return Turn::kAngle;
    }
}
// clang-format on

// Angles are 16-bit; the stored value may run on past a turn, so sums wrap instead of overflowing.
int32_t AddAngle(int32_t a, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
}

float Sin(int32_t a) { return VelaMath::Sin(static_cast<uint16_t>(a)); }
float Cos(int32_t a) { return VelaMath::Cos(static_cast<uint16_t>(a)); }

int32_t RandomAngle() { return 2 * GameRandom::Next(); }

uint32_t Channel(int32_t v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); }

}  // namespace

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
    red = low + GameRandom::Next() % span;
    green = low + GameRandom::Next() % span;
    blue = low + GameRandom::Next() % span;
}

void cEffectObjectBase::Spawn(float px, float py, int32_t k, int32_t sub, int32_t a) {
    objectManager.CreateEffect(px, py, k, sub, a);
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
    switch (TurnOf(kind)) {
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

// Each kind moves, draws and ends by its own rule; `f` is the frame just counted. A life n ends the
// effect once f reaches n, after it has drawn.
void cEffectObjectBase::Run() {
    const int32_t f = frame;
    const float ff = static_cast<float>(f);
    const float speed = static_cast<float>(subKind);
    int32_t life = 0;  // 0: the kind has no life of its own

    switch (kind) {
        case 1:
            DrawCentred(kEffectSheet, 14 * ff, 14 * ff, 864, 128, 160, 160, 100);
            life = 15;
            break;
        case 2:
        case 3:
            y -= 3.0f;
            TurnBy(800);
            x += Cos(angle) * 1.5f;
            if (++counter > 12) counter = 0;
            DrawCentred(kEffectSheet, 15, 30,
                        static_cast<float>((kind == 2 ? 548 : 593) + 15 * (counter / 4)), 128, 15, 30,
                        220 - f);
            life = 220;
            break;
        case 4:
            Drift(speed);
            DrawCentred(kEffectSheet, 24, 24, 134, 43, 24, 24, 220 - 9 * f);
            life = 24;
            break;
        case 5:
            DrawCentred(kEffectSheet, 6 * ff, 6 * ff, 864, 128, 160, 160, 180);
            life = 15;
            break;
        case 6:
            DrawCentred(kEffectSheet, 128, 128, static_cast<float>(257 + 128 * (f / 4)), 288, 128, 128, 255);
            life = 24;
            break;
        case 7:
            DrawCentred(kEffectSheet, 50, 50, static_cast<float>(50 * (f / 4)), 512, 50, 50, 255);
            life = 16;
            break;
        case 8:
            TurnBy(1100);
            Drift(speed);
            DrawCentred(kEffectSheet, 43, 43, 110, 0, 43, 43, 255);
            life = 26;
            break;
        case 9:
            TurnBy(600);
            DrawCentred(kEffectSheet, 10 + 8 * ff, 10 + 8 * ff, 0, 110, 128, 128, 255 - 8 * f);
            life = 26;
            break;
        case 10:
            if (f == 1) {
                for (int32_t i = 1; i <= 12; ++i) Spawn(x, y, 8, 5, 5461 * i);
                Spawn(x, y, 9, 0, 0);
            }
            life = 5;
            if (f >= life) Spawn(x, y, 9, 0, 0);
            break;
        case 11:
            Drift(speed);
            DrawCentred(kEffectSheet, 188, 20, 196, 0, 188, 20, 210 - 2 * f);
            life = 86;
            break;
        case 12:
            Drift(speed);
            DrawCentred(kEffectSheet, 24 + 2 * ff, 24 + 2 * ff, 110, 43, 24, 24, 220 - 7 * f);
            life = 20;
            break;
        case 13:
            Drift(speed);
            DrawCentred(kEffectSheet, 12 + 2 * ff, 12 + 2 * ff, 134, 43, 24, 24, 230 - 10 * f);
            life = 20;
            break;
        case 14:
            alpha = 250 - 20 * f;
            DrawCentred(kEffectSheet, 60, 23, 384, 0, 60, 23, alpha);
            life = 20;
            if (alpha < 1) End();
            break;
        case 15:
            Drift(speed);
            SpinBy(1900);
            DrawCentred(kEffectSheet, 6 + ff, 6 + ff, 158, 43, 24, 24, 220 - 10 * f);
            life = 18;
            break;
        case 16:
            if (f == 1) {
                for (int32_t i = 0; i < 8; ++i) Spawn(x, y, 15, 12, RandomAngle());
                Spawn(x, y, 9, 0, 0);
            }
            life = 5;
            if (f >= life) Spawn(x, y, 9, 0, 0);
            break;
        case 17:
            Drift(speed);
            DrawCentred(kEffectSheet, 3 + ff, 3 + ff, static_cast<float>(32 * (4 + f / 9)), 98, 32, 32, 255);
            life = 26;
            break;
        case 18: {
            // Grows upward from y + 6, widening by subKind a frame.
            alpha = std::max(250 - 15 * f, 0);
            const float w = static_cast<float>(12 + subKind * f);
            const float h = static_cast<float>(12 + f);
            Draw(kEffectSheet, x - 6 - static_cast<float>((subKind / 2) * f), y - 6 - ff, w, h, 128, 130, 132,
                 132, alpha);
            life = 10;
            break;
        }
        case 19:
            y += 6.0f;
            if (f % 2 == 0) Spawn(x, y, 18, 2 * (9 - f), 0);
            life = 6;
            break;
        case 20:
            Drift(speed);
            SpinBy(1200);
            DrawCentred(kEffectSheet, 36 + ff, 36 + ff, static_cast<float>(196 + 36 * (f / 9)), 20, 36, 36,
                        230 - 5 * f);
            life = 45;
            break;
        case 21: {
            const float cellX = static_cast<float>(110 * (f / 3));
            if (subKind == 1) {
                Draw(kEffectSheet, player.lastX - 135, player.lastY - 33, 110, 65, cellX, 327, 110, 65, 250);
            } else {
                Draw(kEffectSheet, player.lastX + 15, player.lastY - 33, 110, 65, cellX, 262, 110, 65, 250);
            }
            life = 14;
            break;
        }
        case 22:
            x += Cos(angle) * speed;
            y += Sin(angle) * speed * 0.2f;
            DrawCentred(kEffectSheet, 12 + 2 * ff, 12 + 2 * ff, 110, 43, 24, 24, 180 - f);
            life = 20;
            break;
        case 23: {
            const float cellX = static_cast<float>(200 + 78 * (f / 3));
            if (subKind == 1) {
                Draw(kEffectSheet, player.lastX - 133, player.lastY - 120, 78, 171, cellX, 563, 78, 171, 250);
            } else {
                Draw(kEffectSheet, player.lastX + 65, player.lastY - 120, 78, 171, cellX, 392, 78, 171, 250);
            }
            life = 14;
            break;
        }
        case 24: {
            const float cellH = static_cast<float>(std::min(20 * f, 165));
            const float left = subKind == 1 ? player.lastX - 76 : player.lastX + 15;
            Draw(kEffectSheet, left, player.lastY - 44, 61, 13 * ff, 0, 562, 61, cellH, 242 - 7 * f);
            // Sparkles around the column, within 50 pixels of the effect.
            if (f % 2 == 0) {
                const float ox = static_cast<float>(GameRandom::Next() % 100 - 50);
                const float oy = static_cast<float>(GameRandom::Next() % 100 - 50);
                Spawn(x + ox, y + oy, 25, 5, RandomAngle());
            }
            life = 33;
            break;
        }
        case 25:
            if (f == 1) RandomTint(30, 220);
            Drift(speed);
            Draw(kEffectSheet, x - 2 - ff, y - 2 - ff, 11 + 2 * ff, 11 + 2 * ff, 110, 43, 24, 24, alpha);
            life = 20;
            break;
        case 26:
            if (f == 1) angle = RandomAngle();
            red = 220;
            green = 220;
            blue = 255;
            Drift(speed);
            DrawCentred(kEffectSheet, 20 + 8 * ff, 20 + 8 * ff, 260, 56, 130, 130, alpha);
            life = 15;
            break;
        case 27:
            // Taken away as soon as the player is hurt.
            if (player.invincibleFrames > 0) {
                End();
                return;
            }
            OnPlayer();
            DrawOnScreen(kEffectSheet, 0, 0, 800, 600, 590, 392, 400, 300, 255);
            life = subKind != 0 ? subKind : 300;
            break;
        case 28:
            if (f == 1) {
                RandomTint(60, 190);
                vx = 0.1f * static_cast<float>(GameRandom::Next() % 9) - 0.45f;
                vy = 0.1f * static_cast<float>(GameRandom::Next() % 18) - 1.0f;
                subKind = 18 + GameRandom::Next() % 30;
            }
            if (vy > -2.0f) vy -= 0.01f;
            x += vx;
            y += vy;
            alpha = f <= 60 ? 10 + 3 * f : 250 - f;
            Draw(kEffectSheet, x - 10, y - 10, static_cast<float>(subKind), static_cast<float>(subKind), 224,
                 98, 32, 32, alpha);
            life = 234;
            break;
        case 29:
            Drift(speed);
            SpinBy(1100);
            Draw(kEffectSheet, x - 21, y - 21, 30, 30, 110, 0, 43, 43, 255);
            life = 20;
            break;
        case 30:
            if (f == 1) {
                for (int32_t i = 0; i < 8; ++i) Spawn(x, y, 29, 5, 11192 + 8192 * i);
                Spawn(x, y, 9, 0, 0);
            }
            life = 5;
            if (f >= life) Spawn(x, y, 9, 0, 0);
            break;
        case 31:
            // Dust at the player's feet, behind her.
            if (f % 2 == 0) {
                const float bx = player.lastX - 30;
                const float by = player.lastY + 15;
                for (int32_t sub : {1, 0}) {
                    const float ox = static_cast<float>(GameRandom::Next() % 10 - 5);
                    const float oy = static_cast<float>(GameRandom::Next() % 10 - 5);
                    Spawn(bx + ox, by + oy, 66, sub, 0);
                }
                const float ox = static_cast<float>(GameRandom::Next() % 10 - 5);
                const float oy = static_cast<float>(GameRandom::Next() % 10 - 5);
                Spawn(bx + ox, by + oy, 12, 1, RandomAngle());
            }
            life = 24;
            break;
        case 32:
            Draw(kEffectSheet, x - 4, y, 64, 32, static_cast<float>(260 + 64 * (f / 5)), 186, 64, 32,
                 250 - 10 * f);
            life = 19;
            break;
        case 33:
            Drift(speed);
            if (vy > -1.0f) vy -= 0.05f;
            y += vy;
            DrawCentred(kEffectSheet, 24, 39, static_cast<float>(24 * (f / 10)), 727, 24, 39, 250 - 5 * f);
            life = 39;
            break;
        case 34:
            // Lasts as long as the cast that made it.
            if (player.castFrames <= 0) {
                End();
                return;
            }
            OnPlayer();
            red = 180;
            green = 255;
            blue = 185;
            DrawOnScreen(kEffectSheet, 0, 0, 800, 600, 590, 392, 400, 300, alpha);
            break;
        case 35:
            alpha = 10 * (23 - f);
            DrawCentred(kEffectSheet, 6 + 10 * ff, 6 + 10 * ff, 128, 130, 132, 132, alpha);
            life = 16;
            break;
        case 36:
            if (f == 1) RandomTint(60, 170);
            Drift(static_cast<float>(subKind / 2));
            SpinBy(1300);
            alpha = 230 - 8 * f;
            DrawCentred(kEffectSheet, 16, 15, static_cast<float>(16 * (f / 5)), 238, 16, 15, alpha);
            life = 24;
            break;
        case 37:
        case 55:
            Drift(speed);
            vy += 0.3f;
            y += vy;
            SpinBy(1200);
            if (kind == 37) {
                Draw(kParticleSheet, x, y, 20, 20, 80, 47, 20, 20, 255);
            } else {
                Draw(kParticleSheet, x, y, 20, 23, 123, 72, 20, 23, 255);
            }
            life = 300;
            break;
        case 38:
            OnPlayer();
            TurnBy(600);
            DrawCentred(kEffectSheet, 10 + 4 * ff, 10 + 4 * ff, 0, 110, 128, 128, 255);
            life = 20;
            break;
        case 39:
            OnPlayer();
            Draw(kEffectSheet, player.lastX - 50, player.lastY - 12, 97, 13, 79, 392, 97, 13, 255);
            life = 10;
            break;
        case 40:
            if (f == 1) RandomTint(60, 170);
            Drift(speed);
            SpinBy(800);
            alpha = 8 * (30 - f);
            DrawCentred(kEffectSheet, 33, 33, 0, 471, 33, 33, alpha);
            life = 24;
            break;
        case 41:
            if (f == 1) RandomTint(60, 180);
            Drift(speed);
            Draw(kEffectSheet, x - 60, y - 14, 60 + 4 * ff, 14, 79, 405, 121, 28, 150 - f);
            life = 36;
            break;
        case 42:
            TurnBy(-800);
            DrawCentred(kEffectSheet, 10 + 6 * ff, 10 + 6 * ff, 390, 93, 92, 92, 15 * f);
            life = 20;
            break;
        case 43:
            Drift(speed);
            DrawCentred(kEffectSheet, 20 + 8 * ff, 20 + 8 * ff, 597, 61, 130, 130, 255);
            life = 15;
            break;
        case 44:
            x += Cos(angle) * speed;
            Draw(kEffectSheet, x - 10 - 4 * ff, y - 10 - 23 * ff, 20 + 8 * ff, 20 + 23 * ff, 597, 61, 130, 65,
                 255);
            life = 15;
            break;
        case 45:
            Drift(speed);
            SpinBy(5000);
            red = green = blue = 8 * f;
            DrawCentred(kEffectSheet, 2 + 2 * ff, 2 + 2 * ff, 80, 238, 22, 22, 240 - 8 * f);
            life = 14;
            break;
        case 46:
            if (f < 41) y -= 3.0f;
            if (f > 49) alpha -= 22;
            DrawCentred(kClearSheet, static_cast<float>(std::min(128 + 10 * f, 256)),
                        static_cast<float>(std::min(53 + 4 * f, 106)), 0, 406, 256, 106, alpha);
            life = 60;
            break;
        case 47:
            Drift(speed);
            SpinBy(2000);
            red = green = blue = 8 * f;
            DrawCentred(kEffectSheet, 30 + 2 * ff, 30 + 2 * ff, 728, 60, 62, 62, 250 - 8 * f);
            life = 30;
            break;
        case 48:
            Drift(speed);
            SpinBy(-1000);
            DrawCentred(kEffectSheet, 40 + 4 * ff, 40 + 4 * ff, 789, 60, 72, 72, 255);
            life = 30;
            break;
        case 49:
            Drift(speed);
            DrawCentred(kEffectSheet, 10 + 10 * ff, 1 + ff, 789, 60, 121, 13, 255);
            life = 30;
            break;
        case 50:
            if (f % 3 == 0) {
                Spawn(x, y, 47, 8, RandomAngle());
                Spawn(x, y, 49, 16, RandomAngle());
            }
            if (f % 4 == 0) Spawn(x, y, 48, 8, RandomAngle());
            life = 40;
            break;
        case 51:
            red = 227;
            green = 184;
            blue = 252;
            DrawCentred(kEffectSheet, 37, 37, 491, 23, 37, 37, 250 - 8 * f);
            life = 30;
            break;
        case 52:
        case 63:
            x += Cos(angle) * 14.0f + player.vx;
            y += Sin(angle) * 14.0f + player.vy;
            TurnBy(subKind);
            Spawn(x, y, 51, 0, angle);
            if (kind == 63) {
                Spawn(x, y, 62, 5, RandomAngle());
                red = 247;
                green = 224;
                blue = 252;
            } else {
                red = 227;
                green = 184;
                blue = 252;
            }
            DrawCentred(kEffectSheet, 37, 37, 491, 23, 37, 37, alpha);
            life = 15;
            break;
        case 53:
            // Lasts until the activation pass finds it outside the view.
            if (f == 1) {
                vy = static_cast<float>(2 + GameRandom::Next() % 4);
                alpha = 180;
                subKind = 8 + GameRandom::Next() % 20;
            } else if (alpha > 10) {
                --alpha;
            }
            TurnBy(700);
            y += vy;
            x += Cos(angle);
            Draw(kEffectSheet, x - 16, y - 16, static_cast<float>(subKind), static_cast<float>(subKind), 224,
                 98, 32, 32, alpha);
            break;
        case 54:
            alpha = f <= 50 ? 4 * f : 400 - 4 * f;
            Draw(kEffectSheet, x - 125, y - 120, 250, 250, 550, 191, 100, 100, alpha);
            life = 100;
            break;
        case 56:
            if (f == 1) angle = RandomAngle();
            red = 220;
            green = 220;
            blue = 255;
            Drift(speed);
            DrawCentred(kEffectSheet, 20 + 12 * ff, 20 + 12 * ff, 260, 56, 130, 130, alpha);
            life = 20;
            break;
        case 57:
            Drift(speed);
            SpinBy(1100);
            DrawCentred(kEffectSheet, 43, 43, 110, 0, 43, 43, 245 - 8 * f);
            life = 22;
            break;
        case 58:
            // vx holds the speed along the angle, rising to subKind.
            vx = std::min(vx + 0.1f, speed);
            Drift(vx);
            alpha = f < 32 ? 7 * f : 240 - 7 * (f - 32);
            DrawCentred(kGenzanSheet, 72, 72, static_cast<float>(72 * (counter / 16)), 0, 72, 72, alpha);
            life = 64;
            break;
        case 59:
            y -= 1.7f;
            SpinBy(1300);
            if (f == 1) alpha = 5;
            if (f < 91) alpha += 2;
            if (f > 180) alpha -= 2;
            Draw(kEffectSheet, x - 40, y - 40, 20, 20, static_cast<float>(96 + 80 * (f / 18)), 735, 80, 80,
                 alpha);
            life = 180;
            break;
        case 60:
            if (f == 1) RandomTint(60, 180);
            Drift(speed);
            SpinBy(1100);
            DrawCentred(kEffectSheet, 22, 22, 110, 0, 43, 43, alpha);
            life = 14;
            break;
        case 61:
            // Stays at the screen point where it was made, whatever the camera does.
            if (f == 1) {
                vx = x - gameCamera.x;
                vy = y - gameCamera.y;
                alpha = 245;
                // Tint by the gain: 0 blue, 1 yellow, 2 red.
                static constexpr int32_t kTints[3][3] = {{145, 145, 255}, {255, 255, 130}, {255, 130, 130}};
                if (subKind >= 0 && subKind <= 2) {
                    red = kTints[subKind][0];
                    green = kTints[subKind][1];
                    blue = kTints[subKind][2];
                }
            } else {
                alpha -= 10;
            }
            SpinBy(1200);
            DrawOnScreen(kEffectSheet2, vx, vy, 80, 80, static_cast<float>(96 + 80 * (f / 6)), 735, 80, 80,
                         alpha);
            life = 20;
            break;
        case 62:
            Drift(speed);
            SpinBy(-700);
            DrawCentred(kEffectSheet, 50 + 2 * ff, 50 + 2 * ff, 550, 317, 50, 50, 245 - 8 * f);
            life = 22;
            break;
        case 64:
            if (f == 1) {
                alpha = 250;
            } else {
                alpha -= 9;
            }
            if (f == 15) alpha += 100;
            Drift(speed);
            DrawCentred(kEffectSheet, 72, 32, 516, 175, 36, 16, alpha);
            life = 30;
            break;
        case 65:
            alpha = f == 1 ? 250 : alpha - 4;
            SpinBy(1400);
            DrawCentred(kEffectSheet, 128 + 10 * ff, 128 + 10 * ff, 0, 110, 128, 128, alpha);
            life = 60;
            break;
        case 66: {
            // Two halves of a dust puff, tilted apart on the first frame.
            const float cellX = static_cast<float>(260 + 64 * (f / 5));
            if (f == 1) angle = GameRandom::Next() % 2000;
            Draw(kEffectSheet, x - 4, y, 64, 32, cellX, 186, 64, 32, 250 - 10 * f);
            if (f == 1) angle = -(GameRandom::Next() % 2000);
            Draw(kEffectSheet, x + 4, y, 64, 32, cellX, 218, 64, 32, 250 - 10 * f);
            life = 19;
            break;
        }
        case 67:
            OnPlayer();
            SpinBy(800);
            red = 255;
            green = 255;
            blue = 205;
            if (f == 1) {
                alpha = 10;
            } else {
                alpha += 18;
                if (alpha > 229) alpha -= 200;
            }
            DrawCentred(kParticleSheet, 70, 70, 100, 0, 70, 70, alpha);
            life = 60;
            break;
        case 68:
            red = 255;
            green = 255;
            blue = 205;
            alpha = f == 1 ? 255 : std::max(alpha - 8, 0);
            DrawCentred(kEffectSheet, 106 + 6 * ff, 106 + 6 * ff, 394, 815, 106, 106, alpha);
            life = 40;
            break;
        default:
            break;
    }

    if (life > 0 && f >= life) End();
}
