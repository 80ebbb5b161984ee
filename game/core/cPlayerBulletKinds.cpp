// The update of each player-shot kind. A shot that ends switches itself off; a life n ends the shot
// once its frame reaches n. Kinds without a row only count their frame and never end by themselves.
#include <cstddef>
#include <cstdlib>

#include "engine/core/VelaMath.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"

namespace {

// Enemy shots the great swing sweeps away.

// The poses by which the sword cut and the broom are placed beside her.
constexpr int32_t kPoseSwordRight = 32;
constexpr int32_t kPoseSwordLeft = 33;
constexpr int32_t kPoseSwordUpRight = 34;
constexpr int32_t kPoseSwordUpLeft = 35;
constexpr int32_t kPoseSwordFinishRight = 36;
constexpr int32_t kPoseSwordFinishLeft = 37;
constexpr int32_t kPoseBroomRight = 10;
constexpr int32_t kPoseBroomLeft = 11;
constexpr int32_t kPoseSwingRight = 18;
constexpr int32_t kPoseStrikeRight = 38;

// Where the sword cut sits beside her in each pose of the combo, and how hard it hits; the upward
// cut sweeps down dyPerFrame a frame.
struct SwordPlace {
    int32_t pose;
    float dx, dy, dyPerFrame;
    int32_t damage;
};

// clang-format off
constexpr SwordPlace kSwordPlaces[] = {
    {kPoseSwordRight,        70.0f,   4.0f, 0.0f, 2},
    {kPoseSwordLeft,        -77.0f,   4.0f, 0.0f, 2},
    {kPoseSwordUpRight,      63.0f, -77.0f, 7.0f, 4},
    {kPoseSwordUpLeft,      -57.0f, -77.0f, 7.0f, 4},
    {kPoseSwordFinishRight,  40.0f, -27.0f, 0.0f, 8},
    {kPoseSwordFinishLeft,  -54.0f, -27.0f, 0.0f, 8},
};
// clang-format on

// The charged shot's hits and damage by charge level 1-3.
struct Charge {
    int32_t hits;
    int32_t damage;
};
constexpr Charge kCharges[] = {{1, 2}, {2, 3}, {3, 7}};

int32_t Random() { return stageServices.random(); }
int32_t RandomAngle() { return 2 * Random(); }

bool Held(uint16_t button) { return (heldButtons & button) != 0; }
bool Down(uint16_t button) { return ((heldButtons | pressedButtons) & button) != 0; }

constexpr int32_t kKeep = -1;    // a radius or damage the row leaves as it is
constexpr int32_t kNoKind = -1;  // ends the rows

}  // namespace

// A kind's fixed radius and damage, set each frame before its rule runs, and its life.
struct cPlayerBullet::KindRow {
    int32_t kind;
    int32_t radius;  // or kKeep
    int32_t damage;  // or kKeep
    int32_t life;    // 0: ends by its rule only
    void (cPlayerBullet::*rule)();
};

namespace {
using Self = cPlayerBullet;
}  // namespace

// clang-format off
const cPlayerBullet::KindRow cPlayerBullet::kKindRows[] = {
    // kind                    radius damage life            rule
    {Self::kStaff,             30,    1,     kSwingBlowLife, &Self::FollowSwing},
    {Self::kFire,              kKeep, kKeep, 0,              &Self::UpdateFire},
    {Self::kIce,               kKeep, 1,     35,             &Self::MoveBySpeed},
    {Self::kSword,             40,    kKeep, 0,              &Self::UpdateSword},
    {Self::kBroom,             30,    kKeep, 0,              &Self::UpdateBroom},
    {Self::kSniperCursor,      kKeep, 0,     0,              &Self::UpdateSniperCursor},
    {Self::kRolling,           38,    2,     0,              &Self::UpdateRolling},
    {Self::kBomb,              kKeep, 0,     0,              &Self::UpdateBomb},
    {Self::kSpark,             kKeep, 3,     20,             &Self::MoveSlowly},
    {Self::kArrow,             kKeep, kKeep, 240,            &Self::UpdateArrow},
    {Self::kRock,              kKeep, kKeep, 0,              &Self::UpdateRock},
    {Self::kCrawlingSpark,     kKeep, 2,     0,              &Self::UpdateCrawlingSpark},
    {Self::kThunder,           kKeep, kKeep, 0,              &Self::UpdateThunder},
    {Self::kCharged,           kKeep, kKeep, 0,              &Self::UpdateCharged},
    {Self::kGroundStrike,      40,    8,     29,             &Self::UpdateGroundStrike},
    {Self::kAura,              50,    3,     0,              &Self::UpdateAura},
    {Self::kGreatSwing,        30,    12,    kSwingBlowLife, &Self::UpdateGreatSwing},
    {Self::kBlastPiece,        kKeep, 4,     10,             nullptr},
    {Self::kFireBurst,         kKeep, kKeep, 12,             nullptr},
    {Self::kSniperBlast,       kKeep, kKeep, 21,             &Self::UpdateSniperBlast},
    {Self::kWave,              kKeep, kKeep, 240,            &Self::UpdateWave},
    {Self::kExplosion,         kKeep, 7,     10,             &Self::MoveByParam},
    {Self::kSnowball,          38,    1,     5,              nullptr},
    {kNoKind,                  kKeep, kKeep, 0,              nullptr},
};
// clang-format on

// The staff swing and its kin follow her: her speed, then a sweep forward and a drop.
void cPlayerBullet::FollowStaff(float stepRight, float stepLeft, int32_t frames, float fall, bool right) {
    x += player.vx;
    y += player.vy;
    if (frame < frames) {
        x += right ? stepRight : -stepLeft;
    } else {
        y += fall;
    }
}

void cPlayerBullet::Update() {
    ++frame;
    const KindRow* found = kKindRows;
    while (found->kind != kNoKind && found->kind != kind) ++found;
    const KindRow& row = *found;  // the last row, for a kind without one, does nothing
    if (row.radius != kKeep) radius = row.radius;
    if (row.damage != kKeep) damage = row.damage;
    if (row.rule != nullptr) (this->*row.rule)();
    if (row.life > 0 && frame >= row.life) End();
}

void cPlayerBullet::FollowSwing() { FollowStaff(9.0f, 8.0f, 10, 7.0f, player.anim == kPoseSwingRight); }

void cPlayerBullet::MoveBySpeed() { MoveAlong(vx); }

void cPlayerBullet::MoveSlowly() { MoveAlong(2.0f); }

void cPlayerBullet::MoveByParam() { MoveAlong(static_cast<float>(param)); }

// It flies for 40 frames and then bursts; a wall or its last hit ends it sooner.
void cPlayerBullet::UpdateFire() {
    x += VelaMath::Cos(static_cast<uint16_t>(angle)) * vx;
    if (frame > 39) {
        kind = kFireBurst;
        style = kFireBurst;
        frame = 0;
        return;
    }
    if (frame >= 2) HitMap();
    if (frame % 6 == 0) Effect(x, y, 45, 1, 0);
    if (touchedMap) {
        Effects(5, x + 5.0f, y, 33, 1);
        End();
    } else if (hitsLeft < 1) {
        Effects(8, x + 5.0f, y, 33, 1);
        End();
    }
}

void cPlayerBullet::UpdateSword() {
    for (const SwordPlace& p : kSwordPlaces) {
        if (p.pose != player.anim) continue;
        x = player.lastX + p.dx;
        y = p.dyPerFrame != 0.0f ? player.lastY + p.dy + p.dyPerFrame * static_cast<float>(frame)
                                 : player.lastY + p.dy;
        damage = p.damage;
        break;
    }
    if (frame > 16) {
        End();
    } else if (hitsLeft < 1) {
        Effects(2, x, y, 11, 23);
        End();
    }
}

void cPlayerBullet::UpdateBroom() {
    if (frame == 1) hitsLeft = 3;
    if (player.anim == kPoseBroomRight || player.anim == kPoseBroomLeft) {
        x = player.lastX + (player.anim == kPoseBroomRight ? 70.0f : -77.0f);
        y = player.lastY + 9.0f;
        damage = 5;
    }
    if (frame > 69 || hitsLeft < 1) End();
}

// Steered by the arrows while the magic button is held; let go, it blows.
void cPlayerBullet::UpdateSniperCursor() {
    if (Held(kButtonLeft)) x -= 4.0f;
    if (Held(kButtonRight)) x += 4.0f;
    if (Held(kButtonUp)) y -= 4.0f;
    if (Held(kButtonDown)) y += 4.0f;
    if (!Down(kButtonMagic)) {
        stageServices.playSe("SE/bomb.wav");
        kind = kSniperBlast;
        style = kBlastPiece;
        frame = 0;
    }
}

// The rolling ball and the aura sit on her for ten frames and hit once.
void cPlayerBullet::StayOnPlayer(float atY) {
    if (frame == 1) hitsLeft = 1;
    x = player.lastX;
    y = atY;
    if (frame > 9 || hitsLeft < 1) End();
}

void cPlayerBullet::UpdateRolling() { StayOnPlayer(player.lastY); }

void cPlayerBullet::UpdateAura() { StayOnPlayer(player.lastY + 10.0f); }

void cPlayerBullet::UpdateBomb() {
    if (frame >= 120) {
        stageServices.playSe("SE/bomb.wav");
        Spawn(x, y, kExplosion, kExplosion, RandomAngle(), 6);
    }
    if (frame > 124) {
        kind = kExplosion;
        style = kExplosion;
        frame = 0;
    }
}

void cPlayerBullet::UpdateArrow() {
    if (frame == 1) {
        vy = 0.0f;
        // A short draw flies slower and makes two hits; a full one three, harder.
        hitsLeft = damage = (param > -16 && param < 16) ? 2 : 3;
    }
    if (frame > 39) vy += 0.04f;
    x += static_cast<float>(param);
    y += vy;
}

void cPlayerBullet::UpdateRock() {
    if (frame < 2) hitsLeft = 1;
    x += vx;
    y += vy;
    vy += 0.4f;
    damage = frame > 59 ? 5 : 3;
    if (frame > 249 || hitsLeft < 1) End();
}

void cPlayerBullet::UpdateCrawlingSpark() {
    if (frame < 2) hitsLeft = 1;
    Crawl();
    const float w = static_cast<float>(mapBase.width);
    const float h = static_cast<float>(mapBase.height);
    if (x <= -40.0f || x > w - 40.0f || y <= -40.0f || y >= h - 40.0f || frame > 449 || hitsLeft < 1) End();
}

void cPlayerBullet::UpdateThunder() {
    if (frame < 2) {
        startX = x;
        angle = 16384;  // down
        hitsLeft = damage = 3;
    }
    MoveAlong(30.0f);
    // It zig-zags down around the column it started from.
    if (frame % 2 == 0) angle = (x < startX ? 9384 : 16384) + Random() % 7000;
    if (frame > 249) {
        End();
        return;
    }
    HitMap();
    if (touchedMap) {
        Effect(x, y, 16, 0, 0);
        End();
    } else if (hitsLeft < 1) {
        End();
    }
}

void cPlayerBullet::UpdateCharged() {
    MoveAlong(static_cast<float>(2 * param + 9));
    // The charge level sets its strength once; its hits then count down.
    if (param >= 1 && param <= 3) {
        const Charge& c = kCharges[param - 1];
        if (frame == 1) hitsLeft = c.hits;
        damage = c.damage;
    }
    if (frame > 179 || hitsLeft < 1) End();
}

void cPlayerBullet::UpdateGroundStrike() {
    const bool right = player.anim == kPoseStrikeRight;
    FollowStaff(4.0f, 4.0f, 14, 4.0f, right);
    if (!player.onGround) return;
    if (frame == 18) {
        for (int32_t i = 0; i < 12; ++i) Effect(x, y, 40, 16, RandomAngle());
        // The shock wave: an explosion that is not drawn.
        Spawn(x, y - 7.0f, kExplosion, 0, 0, 3);
    }
    if (frame == 18 || frame == 20 || frame == 22) {
        const float spread = static_cast<float>(Random() % 60);
        Effect(right ? x - 10.0f + spread : x + 10.0f - spread, player.lastY + 21.0f, 44, 0, 0);
    }
}

// The great swing also sweeps away the enemy shots near it.
void cPlayerBullet::UpdateGreatSwing() {
    FollowSwing();
    auto& objects = objectManager.objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        cEnemyObjectBase* o = objects[i];
        if (o->kind != ObjectKinds::kEnemyBullet && o->kind != ObjectKinds::kEnemyBulletLushaSlowBullet)
            continue;
        const float dx = o->x - x;
        const float dy = o->y - y;
        if (dx * dx + dy * dy < 100.0f * 100.0f) {
            o->remove = 1;
            Effect(o->x, o->y, 28, 0, 0);
            Effect(o->x, o->y, 9, 0, 0);
        }
    }
}

void cPlayerBullet::UpdateSniperBlast() {
    if (frame < 21 && frame % 4 == 0) {
        const float sx = x - 50.0f + static_cast<float>(Random() % 100);
        const float sy = y - 50.0f + static_cast<float>(Random() % 100);
        Spawn(sx, sy, kBlastPiece, kBlastPiece, RandomAngle(), 3);
    }
}

void cPlayerBullet::UpdateWave() {
    if (frame == 1) {
        hitsLeft = 3;
        vy = 0.0f;
    }
    vx = static_cast<float>(param);
    x += static_cast<float>(param);
}
