/*
 * A hand with three states kept in dir. Move wakes it when the heroine is within 180 pixels across
 * and 300 up or down. DrawSprite then plays the 54-frame reach and switches it to grabbing, after
 * which Move runs the grab param3 chooses: 0 drops and returns, 1 chases. While hidden it is
 * harmless and draws nothing.
 */
#include "game/objects/castle/WallHand.h"

#include "game/core/SpriteSlots.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/ShotHelpers.h"
#include "game/objects/castle/CastleFrame.h"

WallHand::WallHand() {
    kind = kKind;
    hp = 2.0f;
    coins = 1.0f;
    halfWidth = 32;
    halfHeight = 32;
    maxFall = 0.0f;
}

void WallHand::Move() {
    if (dir == kHidden) {
        harmful = 0;
        if (CastleFrame::PlayerDx(*this) < 180.0f && CastleFrame::PlayerDy(*this) < 300.0f) {
            // Its home is where the grab starts; a respawn after a chase puts it back there too.
            spawnY = y;
            dir = kReaching;
            frame = 0;
            animFrame = 0;
            ObjectHelpers::Sound("SE/ice.wav");
        }
        return;
    }
    if (dir != kGrabbing) return;
    hitRadius = 20;
    if (param3 == 0) {
        harmful = 1;
        // At 7 pixels a frame for frames 0 to 39 it drops 280 pixels. It holds until frame 70,
        // then climbs 2 a frame, taking 140 frames for the full way home.
        if (frame < 40) y += 7.0f;
        if (frame > 70) {
            if (y > spawnY) y -= 2.0f;
            if (y <= spawnY) {
                y = spawnY;
                dir = kHidden;
                animFrame = 0;
                frame = 0;
            }
        }
    } else if (param3 == 1) {
        // A positive vx makes DrawSprite pick the 697 hand cell for the whole chase.
        vx = 3.0f;
        harmful = 1;
        angle = CastleFrame::AngleToPlayer(*this);
        if (angle >= param3) angle -= 9000;
        if (angle <= param3) angle += 9000;
        x += ShotHelpers::Cos(angle) * 3.0f;
        y += ShotHelpers::Sin(angle) * 3.0f;
        if (frame > 240) {
            dir = kHidden;
            animFrame = 0;
            frame = -90;
        }
    }
}

void WallHand::Act() { EmptyVirtual(); }

void WallHand::DrawSprite() {
    const float hx = vx < 0.0f ? 612.0f : 697.0f;
    if (dir == kReaching) {
        // The reach ends in the drawing.
        if (animFrame > 53) {
            frame = 0;
            animFrame = 54;
            dir = kGrabbing;
        } else {
            // Eleven 85-pixel cells of 5 frames each; from frame 40 on, the hand cell is drawn
            // over them.
            ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, 85.0f * static_cast<float>(animFrame / 5),
                                     597.0f, 85.0f, 82.0f, x - 43.0f, y - 41.0f);
            if (animFrame > 39)
                ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, hx, 434.0f, 85.0f, 82.0f, x - 43.0f,
                                         y - 41.0f);
            return;
        }
    }
    if (dir == kGrabbing)
        ObjectHelpers::QueueCell(SpriteSlots::kShiroEnemy, hx, 434.0f, 85.0f, 82.0f, x - 43.0f, y - 41.0f);
}
