/*
 * Changes the small rabbit's wall handling: Move jumps at a wall and turns after kGiveUpFrames
 * pressed against it, and Act runs only the map test.
 */
#include "game/objects/rabbits/AkaUsagi.h"

#include "game/objects/rabbits/WalkCycle.h"

namespace {

constexpr float kWallJump = -9.0f;
constexpr int32_t kGiveUpFrames = 30;

}  // namespace

AkaUsagi::AkaUsagi() {
    WalkCycle::MakeSmallRabbit(*this, 5);
    // This is set after MakeSmallRabbit, so this value is the one kept.
    turnAtWalls = 0;
}

void AkaUsagi::Move() {
    if (hitWall) {
        if (wallFrames == 0) {
            onGround = 0;
            vy = kWallJump;
        }
        ++wallFrames;
        if (wallFrames > kGiveUpFrames) vx = -vx;
        if (onGround) wallFrames = 0;
    } else if (onGround) {
        wallFrames = 0;
    }
    if (hitCeiling) vx = -vx;
    MoveFall();
}

void AkaUsagi::Act() { HitMapOnly(); }

void AkaUsagi::DrawSprite() { WalkCycle::Draw(*this, 64.0f); }
