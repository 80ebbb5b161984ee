/*
 * Moves the diving bird. Move applies the shared fall, holds a 3-pixel drop per frame while
 * diving, and takes 0.1 off any downward speed once levelling. Act switches to levelling within 90
 * pixels of the heroine's height and flags removal beyond 1800 pixels across.
 */
#include "game/objects/field/StraightBird.h"

#include <cmath>

#include "game/core/cPlayer.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"

StraightBird::StraightBird() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 20);
    halfWidth = 30;
    halfHeight = 16;
    maxFall = 0.0f;
    alwaysActive = 1;
}

void StraightBird::Move() {
    // With no fall speed to reach, gravity only pulls a rising bird back to level.
    MoveFall();
    if (dir == kDiving) {
        vy = 3.0f;
    } else if (dir == kLevelling && vy > 0.0f) {
        // Starting from the dive's 3, this takes about 30 frames to reach level.
        vy -= 0.1f;
    }
}

void StraightBird::Act() {
    if (dir == kDiving && std::fabs(player.lastY - y) < 90.0f) dir = kLevelling;
    if (std::fabs(player.lastX - x) > 1800.0f) remove = 1;
}

void StraightBird::DrawSprite() {
    if (animFrame > 5) animFrame = 0;
    // animFrame wraps past 5, so the cell is 0 or 1; left-facing cells start at x 220 and
    // right-facing ones at 272.
    const float cell = static_cast<float>(animFrame < 0 ? 0 : animFrame / 3);
    const float sx = (vx < 0.0f ? 220.0f : 272.0f) + 26.0f * cell;
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, sx, 265.0f, 26.0f, 26.0f, x - 13.0f, y - 13.0f);
}
