/*
 * Runs the prairie dog as a three-state cycle kept in dir. It stays hidden until frame reaches
 * param3, is out until frame passes 99 (spitting once at frame 40), then goes in until frame
 * passes 49 before hiding again. Each change resets frame. Move changes the state, while
 * DrawSprite clamps animFrame and picks the cell from it.
 */
#include "game/objects/field/Prairiedog.h"

#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/field/FieldEnemySheet.h"
#include "game/objects/field/MiniTekkyuu.h"

Prairiedog::Prairiedog() { FieldEnemySheet::MakeEnemy(*this, kKind, 20); }

void Prairiedog::Move() {
    if (dir == kHidden) {
        if (frame >= param3) {
            dir = kOut;
            frame = 0;
            animFrame = 0;
        }
    } else if (dir == kOut) {
        // The spit is skipped unless y lies from 100 above the camera's y to just under 700 below
        // it, so a dog far from view makes no ball.
        if (frame == kSpitFrame && gameCamera.y - 100.0f <= y && y < gameCamera.y + 700.0f) {
            ObjectHelpers::Sound("SE/puni.wav");
            // The ball takes vx as its falling speed: a positive p2 spits it upward.
            objectManager.CreateObject(x, y, MiniTekkyuu::kKind, 0, -vx, 0, 0);
        }
        if (frame > 99) {
            dir = kGoingIn;
            frame = 0;
        }
    } else if (dir == kGoingIn) {
        if (frame > 49) {
            dir = kHidden;
            frame = 0;
        }
    }
}

void Prairiedog::DrawSprite() {
    float sx = 760.0f;
    if (dir == kOut || dir == kGoingIn) {
        if (dir == kOut && animFrame > 35) animFrame = 35;
        // Going in plays the pop-out backwards.
        if (dir == kGoingIn) animFrame = animFrame > 2 ? animFrame - 2 : 0;
        if (animFrame > 35) animFrame = 35;
        // Cells 19 to 22 are 40 pixels wide: animFrame 0-8 gives x 760, the same cell used while
        // hidden, and animFrame 35 gives 40 * (3 + 19) = 880.
        sx = 40.0f * static_cast<float>(animFrame / 9 + 19);
    }
    ObjectHelpers::QueueCell(FieldEnemySheet::kCommonEnemies, sx, 230.0f, 40.0f, 40.0f, x - 20.0f, y - 25.0f);
}

void Prairiedog::Adjust(cEnemyObjectBase& /*o*/, KindPlacement& at) { at.y += 5.0f; }
