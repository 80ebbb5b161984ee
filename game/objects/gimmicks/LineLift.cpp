/*
 * Drives the rail lift in two calls. Act starts it when her feet first land on it, sets dir from
 * rail starts and pieces whose centres match its own, and keeps her on its top; Move turns dir
 * into vx and vy, carries her and moves the lift. Pieces and starts are found by kind across all
 * objects, and each piece's param3 is state the lift writes to disarm and re-arm it.
 */
#include "game/objects/gimmicks/LineLift.h"

#include "game/core/FloatConvert.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/gimmicks/GimmickHelpers.h"
#include "game/objects/gimmicks/LineLift_Line.h"
#include "game/objects/gimmicks/LineLift_Line_Start.h"

using GimmickHelpers::ForEachOfKind;

LineLift::LineLift() {
    kind = kKind;
    halfWidth = 60;
    halfHeight = 20;
    hitRadius = 20;
    hp = 1.0f;
    solid = 1;
    vx = 0.0f;
    dir = kWaiting;
    alwaysActive = 1;
}

// Going down onto piece 7 gives left (4), and going right onto piece 1 gives down (2). Any other
// pair keeps the course, and so do the waiting and off-rail courses.
int32_t LineLift::Turn(int32_t course, int32_t piece) {
    switch (course) {
        case kDown:
            if (piece == 7) return kLeft;
            if (piece == 9) return kRight;
            break;
        case kUp:
            if (piece == 1) return kLeft;
            if (piece == 3) return kRight;
            break;
        case kLeft:
            if (piece == 3) return kDown;
            if (piece == 9) return kUp;
            break;
        case kRight:
            if (piece == 1) return kDown;
            if (piece == 7) return kUp;
            break;
        default:
            break;
    }
    return course;
}

// Clears param3 on every rail piece, so each one may turn the lift again.
void LineLift::RearmPieces() {
    ForEachOfKind(LineLift_Line::kKind, [](cEnemyObjectBase& piece) { piece.param3 = 0; });
}

void LineLift::Move() {
    const float speed = static_cast<float>(railSpeed);
    switch (dir) {
        case kWaiting:
            vx = vy = 0.0f;
            frame = 0;
            // While waiting, the speed is read from angle each frame and frame is held at 0, so
            // the allowance cannot run out before it moves.
            railSpeed = angle;
            break;
        case kUp:
            vy = -speed;
            vx = 0.0f;
            if (standing) {
                player.y -= speed;
                player.lastY -= speed;
            }
            break;
        case kLeft:
        case kRight:
            vx = dir == kLeft ? -speed : speed;
            vy = 0.0f;
            if (standing) {
                if (!player.blockedX) {
                    player.x += vx;
                    if (player.wedged) {
                        player.wedged = 0;
                        // When she is blocked sideways, or was wedged, she is pushed back five
                        // steps against its travel, e.g. 10 pixels left when it goes right at
                        // speed 2.
                        player.x -= 5.0f * vx;
                    }
                } else {
                    player.wedged = 0;
                    player.x -= 5.0f * vx;
                }
            }
            break;
        case kDown:
            vy = speed;
            vx = 0.0f;
            // Going down, Move pulls her along only while slowFrames is positive; Act pins her to
            // its top on every frame she stands on it.
            if (standing && stagePlay.slowFrames > 0) {
                player.vy -= speed;
                player.y = boxTop - static_cast<float>(player.halfHeight);
            }
            break;
        case kOffRail:
            // Off the rail it keeps its last vx and gains 0.1 of fall speed a frame until vy
            // reaches 9.
            if (vy < 9.0f) vy += 0.1f;
            break;
        default:
            break;
    }
    x += vx;
    y += vy;
    UpdateBox();
}

void LineLift::Act() {
    // This runs only once. The first time her feet are on it, its course comes from any rail start
    // whose 40 x 40 square overlaps its box, and with none overlapping it stays waiting.
    if (GimmickHelpers::FeetWithin(*this) && !started) {
        started = 1;
        ForEachOfKind(LineLift_Line_Start::kKind, [this](cEnemyObjectBase& start) {
            start.frame = 0;
            if (start.x - 20.0f < boxRight && boxLeft < start.x + 20.0f && start.y - 20.0f < boxBottom &&
                boxTop < start.y + 20.0f) {
                dir = start.dir;
            }
        });
        RearmPieces();
    }
    if (!started) return;

    // frame is cleared at every start and piece it meets, so it passes kAllowance only after more
    // than 50 frames without meeting one.
    if (frame > kAllowance) dir = kOffRail;
    ForEachOfKind(LineLift_Line_Start::kKind, [this](cEnemyObjectBase& start) {
        // Only an exact match of centres counts, so a speed that steps over a centre misses that
        // start or piece.
        if (start.x != x || start.y != y) return;
        dir = start.dir;
        frame = 0;
        RearmPieces();
    });
    ForEachOfKind(LineLift_Line::kKind, [this](cEnemyObjectBase& piece) {
        // A disarmed piece is skipped, so it turns the lift once until a start re-arms it.
        if (piece.param3 != 0 || piece.x != x || piece.y != y) return;
        frame = 0;
        dir = Turn(dir, piece.dir);
        piece.param3 = 1;
    });

    if (GimmickHelpers::FeetWithin(*this)) {
        standing = 1;
        // Going down pins her to its top and adds its speed to her fall. Off the rail adds 1
        // instead and also carries her by vx.
        const float feetAt = boxTop - static_cast<float>(player.halfHeight);
        if (dir == kDown) {
            player.vy += static_cast<float>(railSpeed);
            player.y = feetAt;
        } else if (dir == kOffRail) {
            player.vy += 1.0f;
            player.y = feetAt;
            player.x += vx;
        }
    } else {
        standing = 0;
    }
    stageServices.playerUpdateHitBox();
}

void LineLift::DrawSprite() {
    ObjectHelpers::QueueCell(SpriteSlots::kCommonObj, 0.0f, 80.0f, 120.0f, 40.0f, x - 60.0f, y - 20.0f);
}

// p2 becomes a whole number in angle, which Move copies into railSpeed while the lift waits.
void LineLift::Adjust(cEnemyObjectBase& o, KindPlacement& at) { o.angle = FloatConvert::ToInt(at.p2); }
