/*
 * Runs the boxing rabbit through dir. Waiting falls slowly for 200 frames; punching lasts until
 * its drawn animFrame passes 34; walking uses the shared fall movement. Act only tests the map.
 * DrawSprite picks the row and cell, and it also ends the punch and fires the shot, so the punch
 * needs a draw every frame to progress.
 */
#include "game/objects/field/PunchUsagi.h"

#include "game/objects/ObjectHelpers.h"
#include "game/objects/casters/CasterFrame.h"
#include "game/objects/field/FieldEnemySheet.h"

namespace {

constexpr int32_t kPunchMagic = 18;
constexpr int32_t kWalkerMagic = 20;
constexpr int32_t kPunchPattern = 5;
constexpr float kCell = 112.0f;

}  // namespace

PunchUsagi::PunchUsagi() {
    FieldEnemySheet::MakeEnemy(*this, kKind, 26);
    hp = 3.0f;
    coins = 3.0f;
    halfWidth = 60;
    halfHeight = 53;
    maxFall = 5.0f;
    carriesMagic = 1;
    magicId = kPunchMagic;
}

void PunchUsagi::Move() {
    if (dir == kWaiting || dir == kPunching) {
        // A slow fall that the map stops; vx is only the facing.
        vy += 0.05f;
        y += vy;
        if (dir == kWaiting && frame > 200) {
            dir = kPunching;
            frame = 0;
            animFrame = 0;
        }
    } else if (dir == kWalking) {
        MoveFall();
        // This is set every frame while walking, so a walking rabbit yields magic 20 instead of
        // the 18 set at construction.
        magicId = kWalkerMagic;
    }
}

void PunchUsagi::Act() { HitMapOnly(); }

void PunchUsagi::DrawSprite() {
    const bool left = vx < 0.0f;
    float row = 341.0f;
    int32_t cell = 0;
    // The punch is driven by the drawing: the shot leaves on one frame of it, and its end returns
    // the rabbit to waiting.
    if (dir == kPunching && animFrame > 34) {
        frame = 0;
        dir = kWaiting;
        animFrame = 0;
    }
    if (dir == kPunching) {
        // The shot fires only on the draw where animFrame equals 25, at angle 32768 when facing
        // left and 0 when facing right.
        if (animFrame == kPunchFrame) CasterFrame::Shot(x, y, kPunchPattern, 5.0f, left ? 32768 : 0, 0);
        row = 453.0f;
        // On row 453, animFrame / 5 gives cells 0-6 for frames 0-34, plus 7 when facing right;
        // animFrame 25 facing right is cell 12, at x 1344.
        cell = (animFrame < 0 ? 0 : animFrame / 5) + (left ? 0 : 7);
    } else if (dir == kWalking) {
        if (animFrame >= 18) animFrame = 0;
        row = 645.0f;
        // Walking wraps at 18, so animFrame / 3 gives cells 0-5, plus 6 facing right, on row 645.
        cell = (animFrame < 0 ? 0 : animFrame / 3) + (left ? 0 : 6);
    } else {
        if (animFrame > 41) animFrame = 0;
        // Waiting wraps past 41, so animFrame / 7 gives cells 0-5, plus 6 facing right, on the
        // default row 341.
        cell = (animFrame < 0 ? 0 : animFrame / 7) + (left ? 0 : 6);
    }
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, kCell * static_cast<float>(cell), row, kCell,
                             kCell, x - 56.0f, y - 56.0f);
}
