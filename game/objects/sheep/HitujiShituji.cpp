#include "game/objects/sheep/HitujiShituji.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/castle/CastleFrame.h"

HitujiShituji::HitujiShituji() {
    kind = kKind;
    hp = 1.0f;
    coins = 2.0f;
    maxFall = 2.0f;
    hitRadius = 10;
    halfWidth = 17;
    halfHeight = 16;
    dir = 0;
    param3 = 0;
    magicId = 0;
    harmful = 1;
    killable = 1;
    stompable = 1;
    bounceTop = 1;
    turnAtWalls = 1;
    alwaysActive = 1;
    solid = 0;
    carriesMagic = 0;
}

void HitujiShituji::Ease() {
    if (vx < walkSpeed) {
        vx += 0.1f;
        if (vx > walkSpeed) vx = walkSpeed;
    } else if (vx > walkSpeed) {
        vx -= 0.1f;
        if (vx < walkSpeed) vx = walkSpeed;
    }
}

void HitujiShituji::Rise() {
    if (vy < maxFall) vy += 0.05f;
}

void HitujiShituji::RandomTurn() {
    if (frame % 22 == 0 && ObjectHelpers::Random() < 1000) {
        vx = 0.0f;
        walkSpeed = -walkSpeed;
    }
}

void HitujiShituji::Tag() { param3 = param3 > 9999 ? kTagCounted : kTagKnockedOut; }

void HitujiShituji::Move() {
    // Its first frame (and a respawn's): it keeps the speed it was given as its aim and starts from rest.
    if (frame < 2) {
        walkSpeed = vx;
        vx = 0.0f;
    }
    switch (dir) {
        case kWalking:
            Ease();
            MoveFall();
            RandomTurn();
            break;
        case kHopping:
            Ease();
            Rise();
            if (frame % 30 == 0 && onGround && ObjectHelpers::Random() < 4000) vy = -4.0f;
            RandomTurn();
            x += vx;
            y += vy;
            break;
        case kOnGround:
        case kInAir:
            Ease();
            Rise();
            if (dir == kOnGround && !onGround) {
                // It jumps whenever it leaves the ground.
                dir = kInAir;
                vy = -4.0f;
            } else if (dir == kInAir && onGround) {
                dir = kOnGround;
            }
            RandomTurn();
            x += vx;
            y += vy;
            break;
        case kWaiting:
            if (CastleFrame::PlayerDx(*this) < 200.0f) dir = kWalking;
            break;
        default: break;
    }
    Pose();
}

void HitujiShituji::Pose() {
    if (vx == 0.0f) {
        if (onGround && look == 2) look = 0;
        if (!onGround && look == 3) look = 1;
        return;
    }
    const bool right = vx > 0.0f;
    if (onGround) {
        look = right ? 2 : 3;
    } else if (vy < 0.0f) {
        look = right ? 4 : 5;
    } else {
        look = right ? 6 : 7;
    }
}

void HitujiShituji::Act() {
    HitMap();
    if (hitWall) {
        // It turns at walls by itself, softly.
        vy = 0.0f;
        walkSpeed = -walkSpeed;
        vx *= 0.015f;
    }
}

void HitujiShituji::FallAway() {
    KnockOutPose();
    bounceTop = 0;
    carriesMagic = 0;
    harmful = 0;
    solid = 0;
    if (vy < 6.0f) vy += 0.1f;
    y += vy;
    Tag();
    if (frame > 80) remove = 1;
}

void HitujiShituji::KnockOutPose() { look = vx <= 0.0f ? 9 : 8; }

// A shot-down sheep tags itself as it is drawn, but the hurt blink skips the drawing every third frame
// while it is invincible; the tag then stayed at its first value for two frames and the sheep boss
// counted the sheep twice. The tag now moves on in every drawn frame, blinked or not.
void HitujiShituji::DrawFrame() {
    drawnThisFrame_ = false;
    cEnemyObjectBase::DrawFrame();
    if (!drawnThisFrame_ && hp <= 0.0f) {
        KnockOutPose();
        Tag();
    }
}

void HitujiShituji::DrawSprite() {
    drawnThisFrame_ = true;
    if (hp <= 0.0f) {
        // Shot down: the base's death runs; the sheep is knocked out all the same.
        KnockOutPose();
        Tag();
    }
    struct Row {
        int32_t resetAbove;
        int32_t divisor;
        int32_t cellOffset;
        float rowTop;
    };
    static constexpr Row kRows[] = {{47, 6, 0, 160.0f}, {47, 6, 0, 0.0f},  {31, 4, 0, 192.0f}, {31, 4, 0, 32.0f},
                                    {89, 15, 0, 256.0f}, {89, 15, 0, 96.0f}, {5, 3, 7, 256.0f},  {5, 3, 7, 96.0f},
                                    {8, 3, 0, 128.0f},   {8, 3, 0, 128.0f}};
    const int32_t pose = look >= 0 && look <= 9 ? look : 0;
    const Row& r = kRows[pose];
    if (animFrame > r.resetAbove) animFrame = (pose == 4 || pose == 5) ? 71 : 0;
    const int32_t cell = animFrame / r.divisor + r.cellOffset;
    ObjectHelpers::QueueCell(SpriteSlots::kEnemyPanic, 32.0f * static_cast<float>(cell), r.rowTop, 32.0f,
                             32.0f, x - 16.0f, y - 16.0f);
}
