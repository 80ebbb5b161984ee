// The update of each player-shot kind. A shot that ends switches itself off; a life n ends the shot
// once its frame reaches n. Kinds without a rule only count their frame and never end by themselves.
#include <cstddef>
#include <cstdlib>

#include "engine/core/VelaMath.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"

namespace {

// Enemy shots the great swing sweeps away.
constexpr int32_t kEnemyBulletKind = 400;
constexpr int32_t kLushaSlowBulletKind = 420;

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

int32_t Random() { return GameRandom::Next(); }
int32_t RandomAngle() { return 2 * Random(); }

bool Held(uint16_t button) { return (heldButtons & button) != 0; }
bool Down(uint16_t button) { return ((heldButtons | pressedButtons) & button) != 0; }

}  // namespace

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
    const float px = player.lastX;
    const float py = player.lastY;

    switch (kind) {
        case kStaff:
            FollowStaff(9.0f, 8.0f, 10, 7.0f, player.anim == kPoseSwingRight);
            radius = 30;
            damage = 1;
            if (frame >= 15) End();
            break;

        case kFire:
            x += VelaMath::Cos(static_cast<uint16_t>(angle)) * vx;
            if (frame > 39) {
                kind = kFireBurst;
                style = kFireBurst;
                frame = 0;
                break;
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
            break;

        case kIce:
            MoveAlong(vx);
            damage = 1;
            if (frame >= 35) End();
            break;

        case kSword:
            radius = 40;
            switch (player.anim) {
                case kPoseSwordRight:
                    x = px + 70.0f;
                    y = py + 4.0f;
                    damage = 2;
                    break;
                case kPoseSwordLeft:
                    x = px - 77.0f;
                    y = py + 4.0f;
                    damage = 2;
                    break;
                case kPoseSwordUpRight:
                    x = px + 63.0f;
                    y = py - 77.0f + 7.0f * static_cast<float>(frame);
                    damage = 4;
                    break;
                case kPoseSwordUpLeft:
                    x = px - 57.0f;
                    y = py - 77.0f + 7.0f * static_cast<float>(frame);
                    damage = 4;
                    break;
                case kPoseSwordFinishRight:
                    x = px + 40.0f;
                    y = py - 27.0f;
                    damage = 8;
                    break;
                case kPoseSwordFinishLeft:
                    x = px - 54.0f;
                    y = py - 27.0f;
                    damage = 8;
                    break;
                default:
                    break;
            }
            if (frame > 16) {
                End();
            } else if (hitsLeft < 1) {
                Effects(2, x, y, 11, 23);
                End();
            }
            break;

        case kBroom:
            if (frame == 1) hitsLeft = 3;
            radius = 30;
            if (player.anim == kPoseBroomRight) {
                x = px + 70.0f;
                y = py + 9.0f;
                damage = 5;
            } else if (player.anim == kPoseBroomLeft) {
                x = px - 77.0f;
                y = py + 9.0f;
                damage = 5;
            }
            if (frame > 69 || hitsLeft < 1) End();
            break;

        case kSniperCursor:
            damage = 0;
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
            break;

        case kRolling:
            if (frame == 1) hitsLeft = 1;
            radius = 38;
            damage = 2;
            x = px;
            y = py;
            if (frame > 9 || hitsLeft < 1) End();
            break;

        case kBomb:
            damage = 0;
            if (frame >= 120) {
                stageServices.playSe("SE/bomb.wav");
                Spawn(x, y, kExplosion, kExplosion, RandomAngle(), 6);
            }
            if (frame > 124) {
                kind = kExplosion;
                style = kExplosion;
                frame = 0;
            }
            break;

        case kSpark:
            damage = 3;
            MoveAlong(2.0f);
            if (frame >= 20) End();
            break;

        case kArrow:
            if (frame == 1) {
                vy = 0.0f;
                // A short draw flies slower and makes two hits; a full one three, harder.
                hitsLeft = damage = (param > -16 && param < 16) ? 2 : 3;
            }
            if (frame > 39) vy += 0.04f;
            x += static_cast<float>(param);
            y += vy;
            if (frame >= 240) End();
            break;

        case kRock:
            if (frame < 2) hitsLeft = 1;
            x += vx;
            y += vy;
            vy += 0.4f;
            damage = frame > 59 ? 5 : 3;
            if (frame > 249 || hitsLeft < 1) End();
            break;

        case kCrawlingSpark: {
            damage = 2;
            if (frame < 2) hitsLeft = 1;
            Crawl();
            const float w = static_cast<float>(mapBase.width);
            const float h = static_cast<float>(mapBase.height);
            if (x <= -40.0f || x > w - 40.0f || y <= -40.0f || y >= h - 40.0f || frame > 449 ||
                hitsLeft < 1) {
                End();
            }
            break;
        }

        case kThunder:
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
                break;
            }
            HitMap();
            if (touchedMap) {
                Effect(x, y, 16, 0, 0);
                End();
            } else if (hitsLeft < 1) {
                End();
            }
            break;

        case kCharged:
            MoveAlong(static_cast<float>(2 * param + 9));
            // The charge level sets its strength once; its hits then count down.
            if (frame == 1) {
                switch (param) {
                    case 1:
                        hitsLeft = 1;
                        break;
                    case 2:
                        hitsLeft = 2;
                        break;
                    case 3:
                        hitsLeft = 3;
                        break;
                    default:
                        break;
                }
            }
            if (param == 1) {
                damage = 2;
            } else if (param == 2) {
                damage = 3;
            } else if (param == 3) {
                damage = 7;
            }
            if (frame > 179 || hitsLeft < 1) End();
            break;

        case kGroundStrike: {
            const bool right = player.anim == kPoseStrikeRight;
            FollowStaff(4.0f, 4.0f, 14, 4.0f, right);
            radius = 40;
            damage = 8;
            if (player.onGround) {
                if (frame == 18) {
                    for (int32_t i = 0; i < 12; ++i) Effect(x, y, 40, 16, RandomAngle());
                    // The shock wave: an explosion that is not drawn.
                    Spawn(x, y - 7.0f, kExplosion, 0, 0, 3);
                }
                if (frame == 18 || frame == 20 || frame == 22) {
                    const float spread = static_cast<float>(Random() % 60);
                    Effect(right ? x - 10.0f + spread : x + 10.0f - spread, py + 21.0f, 44, 0, 0);
                }
            }
            if (frame >= 29) End();
            break;
        }

        case kAura:
            if (frame == 1) hitsLeft = 1;
            radius = 50;
            damage = 3;
            x = px;
            y = py + 10.0f;
            if (frame > 9 || hitsLeft < 1) End();
            break;

        case kGreatSwing: {
            FollowStaff(9.0f, 8.0f, 10, 7.0f, player.anim == kPoseSwingRight);
            radius = 30;
            damage = 12;
            auto& objects = objectManager.objects;
            for (size_t i = 0; i < objects.size(); ++i) {
                cEnemyObjectBase* o = objects[i];
                if (o->kind != kEnemyBulletKind && o->kind != kLushaSlowBulletKind) continue;
                const float dx = o->x - x;
                const float dy = o->y - y;
                if (dx * dx + dy * dy < 100.0f * 100.0f) {
                    o->remove = 1;
                    Effect(o->x, o->y, 28, 0, 0);
                    Effect(o->x, o->y, 9, 0, 0);
                }
            }
            if (frame >= 15) End();
            break;
        }

        case kBlastPiece:
            damage = 4;
            if (frame >= 10) End();
            break;

        case kFireBurst:
            if (frame >= 12) End();
            break;

        case kSniperBlast:
            if (frame < 21 && frame % 4 == 0) {
                const float sx = x - 50.0f + static_cast<float>(Random() % 100);
                const float sy = y - 50.0f + static_cast<float>(Random() % 100);
                Spawn(sx, sy, kBlastPiece, kBlastPiece, RandomAngle(), 3);
            }
            if (frame > 20) End();
            break;

        case kWave:
            if (frame == 1) {
                hitsLeft = 3;
                vy = 0.0f;
            }
            vx = static_cast<float>(param);
            x += static_cast<float>(param);
            if (frame >= 240) End();
            break;

        case kExplosion:
            damage = 7;
            MoveAlong(static_cast<float>(param));
            if (frame >= 10) End();
            break;

        case kSnowball:
            radius = 38;
            damage = 1;
            if (frame >= 5) End();
            break;

        default:
            break;
    }
}
