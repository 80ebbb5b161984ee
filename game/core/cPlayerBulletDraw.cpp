// The draw styles of the player shots. Besides queuing the picture, most styles change the shot: its
// radius, sometimes its damage, its turn and, for a few, its position. Styles without a rule draw
// nothing and change nothing.
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStagePlay.h"

namespace {

constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Fades run past 0 before a shot ends; the colour byte must not wrap.
uint32_t Channel(int32_t v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

uint32_t Colour(int32_t a, int32_t r, int32_t g, int32_t b) {
    return (Channel(a) << 24) | (Channel(r) << 16) | (Channel(g) << 8) | Channel(b);
}

uint32_t White(int32_t a) { return Colour(a, 255, 255, 255); }

int32_t Random() { return stageServices.random(); }

constexpr int32_t kKeep = -1;     // a radius the row leaves to the style's rule
constexpr int32_t kNoStyle = -1;  // ends the rows

// Turns accumulate for as long as a shot lives; the sum wraps as a 16-bit angle would.
int32_t Turned(int32_t a, int32_t d) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(d));
}

}  // namespace

uint32_t cPlayerBullet::Tinted(int32_t a) const { return Colour(a, red, green, blue); }

void cPlayerBullet::Picture(int32_t slot, float left, float top, float w, float h, float srcX, float srcY,
                            float srcW, float srcH, uint32_t color, int32_t turn) {
    StageQuad q;
    q.slot = slot;
    q.dst = {x - gameCamera.x + left, y - gameCamera.y + top, w, h};
    q.src = {srcX, srcY, srcW, srcH};
    q.color = color;
    q.angle = turn;
    stageServices.queueQuad(q);
}

void cPlayerBullet::Centred(int32_t slot, float w, float h, float srcX, float srcY, float srcW, float srcH,
                            uint32_t color, int32_t turn) {
    Picture(slot, -w * 0.5f, -h * 0.5f, w, h, srcX, srcY, srcW, srcH, color, turn);
}

// A style's radius, set each frame before its picture, and its picture.
struct cPlayerBullet::StyleRow {
    int32_t style;
    int32_t radius;  // or kKeep
    void (cPlayerBullet::*draw)(int32_t f);
};

namespace {
using Self = cPlayerBullet;
}  // namespace

// clang-format off
const cPlayerBullet::StyleRow cPlayerBullet::kStyleRows[] = {
    {1,        20,    &Self::DrawFire},
    {2,        4,     &Self::DrawItem},
    {3,        15,    &Self::DrawIce},
    {7,        0,     &Self::DrawSniperCursor},
    {11,       4,     &Self::DrawBomb},
    {12,       50,    &Self::DrawSpark},
    {13,       10,    &Self::DrawArrow},
    {14,       20,    &Self::DrawRock},
    {15,       15,    &Self::DrawCrawlingSpark},
    {16,       40,    &Self::DrawThunder},
    {18,       kKeep, &Self::DrawCharged},
    {23,       30,    &Self::DrawMeteor},
    {50,       kKeep, &Self::DrawBurst},
    {51,       kKeep, &Self::DrawBurst},
    {53,       15,    &Self::DrawWave},
    {54,       kKeep, &Self::DrawExplosion},
    {kNoStyle, kKeep, nullptr},
};
// clang-format on

void cPlayerBullet::Draw() {
    const StyleRow* row = kStyleRows;
    while (row->style != kNoStyle && row->style != style) ++row;
    if (row->radius != kKeep) radius = row->radius;
    if (row->draw != nullptr) (this->*row->draw)(frame);
}

void cPlayerBullet::DrawFire(int32_t f) {
    if (f == 1) alpha = 250;
    alpha -= 20;
    if (alpha < 150) alpha = 250;
    Centred(SpriteSlots::kParticle, 52, 47, 0, 0, 52, 47, White(alpha), angle);
}

void cPlayerBullet::DrawItem(int32_t) {
    Centred(SpriteSlots::kNurihaItem, 40, 40, 0, 0, 40, 40, kOpaqueWhite, 0);
}

void cPlayerBullet::DrawIce(int32_t f) {
    const float ff = static_cast<float>(f);
    MoveAlong(static_cast<float>(param));
    spin = Turned(spin, 1200);
    const float side = 36.0f + ff;
    const float corner = -18.0f - static_cast<float>(f / 2);
    Picture(SpriteSlots::kAddEffect, corner, corner, side, side, static_cast<float>(196 + 36 * (f / 9)), 20,
            36, 36, White(230 - 5 * f), spin);
}

void cPlayerBullet::DrawSniperCursor(int32_t) {
    spin += 600;
    if (spin >= 65536) spin -= 65536;
    Centred(SpriteSlots::kParticle, 70, 70, 100, 0, 70, 70, Colour(210, 255, 255, 100 + 5 * animCounter),
            spin);
    ++animCounter;
    if (100 + 5 * animCounter >= 255) animCounter = 0;
}

void cPlayerBullet::DrawBomb(int32_t f) {
    int32_t cellX;
    if (f < 60) {
        cellX = 209 + 27 * (f / 6);
    } else {
        // About to blow: it flickers between two cells.
        cellX = (f % 2 == 0 || f % 3 == 0) ? 398 : 452;
    }
    Picture(SpriteSlots::kParticle, -13, -25, 27, 51, static_cast<float>(cellX), 0, 27, 51, kOpaqueWhite, 0);
}

void cPlayerBullet::DrawSpark(int32_t f) {
    MoveAlong(static_cast<float>(param));
    const float side = 20.0f + 8.0f * static_cast<float>(f);
    Centred(SpriteSlots::kAddEffect, side, side, 260, 56, 130, 130, White(240 - 14 * f), angle);
}

void cPlayerBullet::DrawArrow(int32_t f) {
    if (f == 1) spin = param > 0 ? 0 : 32768;
    // The arrow tips toward the ground as it falls, but not while play stands still.
    if (f > 39 && !stagePlay.eventLock && !stagePlay.shopOpen && !stagePlay.pauseOpen) {
        if (param > 0) {
            spin = Turned(spin, 90);
        } else if (param < 0) {
            spin = Turned(spin, -90);
        }
    }
    ++animCounter;
    if (animCounter % 3 == 0) stageServices.spawnEffect(x, y, 36, 1, 2 * Random());
    Picture(SpriteSlots::kAddEffect, -42, -11, 84, 23, 444, 0, 84, 23, White(230), spin);
}

// The rock rolls with its speed.
void cPlayerBullet::DrawRock(int32_t) {
    angle = Turned(angle, static_cast<int32_t>(vx * 500.0f));
    Picture(SpriteSlots::kParticle, -24, -23, 48, 47, 48, 0, 48, 47, kOpaqueWhite, angle);
}

void cPlayerBullet::DrawCrawlingSpark(int32_t f) {
    if (f == 1) {
        red = 220;
        green = 220;
        blue = 255;
    }
    spin = Turned(spin, 2000);
    const float side = 10.0f + 3.0f * static_cast<float>(animCounter);
    Centred(SpriteSlots::kAddEffect, side, side, 260, 56, 130, 130, Tinted(230), spin);
    ++animCounter;
    if (animCounter > 20) animCounter = 0;
}

// Only the thunder's trail is seen.
void cPlayerBullet::DrawThunder(int32_t f) {
    if (f % 2 == 0) stageServices.spawnEffect(x, y + 40.0f, 14, 0, angle);
}

void cPlayerBullet::DrawCharged(int32_t) {
    radius = 20 * param;
    alpha = 215;
    const float p = static_cast<float>(param);
    Picture(SpriteSlots::kAddEffect, -24, -15, 48.0f * p, 31.0f * p,
            static_cast<float>(110 + 48 * (animCounter / 4)), 67, 48, 31, White(alpha), angle);
    ++animCounter;
    if (animCounter >= 12) animCounter = 0;
    if (animCounter % 2 == 0) stageServices.spawnEffect(x, y + 14.0f * p, 17, 1, 2 * Random());
}

void cPlayerBullet::DrawMeteor(int32_t f) {
    MoveAlong(10.0f);
    spin = Turned(spin, 900);
    if (f == 1) {
        damage = 5;
        red = 140 + Random() % 90;
        green = 140 + Random() % 90;
        blue = 140 + Random() % 90;
    }
    if (param == 1) damage = 10;
    const float side = param == 1 ? 210.0f : 70.0f;
    Centred(SpriteSlots::kAddEffect, side, side, 390, 23, 70, 70, Tinted(240), spin);
}

// Style 50 is the sniper's blast piece, 51 the fire burst: the same ring, each turned at random as it
// appears, growing and fading at their own pace.
void cPlayerBullet::DrawBurst(int32_t f) {
    const float ff = static_cast<float>(f);
    const bool piece = style == 50;
    if (f == 1) {
        radius = 10;
        angle = 2 * Random();
        if (piece) {
            red = 220;
            green = 220;
            blue = 255;
        } else {
            red = 255;
            green = 120;
            blue = 120;
        }
    } else {
        radius += 4;
    }
    const float side = piece ? 20.0f + 22.0f * ff : 20.0f + 8.0f * ff;
    const int32_t a = piece ? 250 - 9 * f : 255 - 15 * f;
    Centred(SpriteSlots::kAddEffect, side, side, 260, 56, 130, 130, Tinted(a), angle);
}

void cPlayerBullet::DrawWave(int32_t) {
    alpha = 225;
    const int32_t first = vx >= 0.0f ? 528 : 728;
    Centred(SpriteSlots::kAddEffect, 100, 60, static_cast<float>(first + 100 * (animCounter / 2)), 0, 100, 60,
            White(alpha), spin);
    ++animCounter;
    if (animCounter >= 4) animCounter = 0;
}

void cPlayerBullet::DrawExplosion(int32_t f) {
    if (f == 1) {
        radius = 4;
        red = green = blue = 255;
    } else {
        radius += 4;
    }
    const float side = 20.0f + 14.0f * static_cast<float>(f);
    Centred(SpriteSlots::kAddEffect, side, side, 597, 61, 130, 130, Tinted(250 - 9 * f), angle);
}
