/*
 * Draws one world-map cell into the map's sheet, placed by column and row at 100 pixels across and
 * 76 down per step. Each node type picks its own cell of the sheet, and animated nodes advance
 * their own animCounter once per Draw. A node that is appearing raises nodeAlpha each frame, with
 * sparkles, and then draws opaque. A stage node's picture follows the current world's clear and
 * shard flags in the game data.
 */
#include "game/core/cStageBase.h"

#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/core/cWorldMap.h"

namespace {

constexpr int32_t kSheet = cWorldMap::kSheetSlot;

// Only the low 8 bits of alpha count, so callers keep it within 0-255; for example, the shop's
// first puff gives 255 at t=0 and 55 at t=50.
uint32_t White(int32_t alpha) { return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu; }

}  // namespace

void cStageBase::SetPosition(int32_t c, int32_t r) {
    column = c;
    row = r;
}

void cStageBase::Spare() {}

void cStageBase::Sparkle() {
    // Sparkles come every 8th step of the shared animCounter, at the cell's centre.
    ++animCounter;
    if (animCounter % 8 == 0) {
        stageServices.spawnEffect(static_cast<float>(100 * column + 57), static_cast<float>(76 * row + 34),
                                  28, 2, 0);
    }
}

void cStageBase::DrawShardIcon() {
    if (++animCounter > 180) animCounter = 0;
    const int32_t t = animCounter;
    // For t 0-55 the icon steps one 82-pixel cell every 8 frames (t=55 gives 492); for the rest of
    // the 181-frame cycle it holds the first cell.
    const int32_t sx = t <= 55 ? 82 * (t / 8) : 0;
    QueueWorldMapQuad(kSheet, sx, 66, 82, 50, 100 * column + 54, 76 * row + 12, 0xFFFFFFFF);
}

void cStageBase::Draw() {
    // A node that is neither shown nor appearing draws nothing.
    if (!shown && !appearing) return;
    if (shown) nodeAlpha = 255;
    if (appearing && nodeAlpha < 255) {
        // Each frame adds 3 and a sparkle check until the alpha passes 255, where it is clamped
        // and the node is marked shown.
        nodeAlpha += 3;
        Sparkle();
        if (nodeAlpha > 255) {
            nodeAlpha = 255;
            shown = 1;
        }
    }
    const uint32_t tint = White(nodeAlpha);
    const int32_t c = column;
    const int32_t r = row;
    const int32_t px = 100 * c + 57;
    const int32_t py = 76 * r + 34;
    switch (nodeType) {
        case kNodeHorizontalPath:
            QueueWorldMapQuad(kSheet, 340, 0, 87, 11, 100 * c + 56, 76 * r + 70, tint);
            break;
        case kNodeVerticalPath:
            // The vertical path uses the same cell as the horizontal one, passed with an angle
            // argument.
            QueueWorldMapQuad(kSheet, 340, 0, 87, 11, 100 * c + 56, 76 * r + 70, tint, 16384);
            break;
        case kNodeVacantPlot:
            QueueWorldMapQuad(kSheet, 255, 0, 85, 65, px, py, tint);
            break;
        case kNodeStage: {
            const int32_t world = worldMap.currentWorld;
            const bool goal = cWorldMap::StageFlag(gameData.stageCleared, world, stageNumber);
            const bool secret = cWorldMap::StageFlag(gameData.secretCleared, world, stageNumber);
            const bool shard = cWorldMap::StageFlag(gameData.moonShard, world, stageNumber);
            if (shard) DrawShardIcon();
            int32_t sx = 0;
            // Cell 0 is an uncleared stage and 85 a stage cleared through either goal. Cell 170
            // needs the goal and the shard, plus the secret as well when the stage has a secret
            // exit.
            if (goal || secret) sx = 85;
            if (goal && shard && (secretExit == kDirNone || secret)) sx = 170;
            QueueWorldMapQuad(kSheet, sx, 0, 85, 65, px, py, tint);
            break;
        }
        case kNodeShop: {
            QueueWorldMapQuad(kSheet, 510, 366, 85, 102, 100 * c + 57, 76 * r + 14, tint);
            // Three puffs share a 110-frame cycle (t 0-50, 30-80, 60-109). Each starts at 255 and
            // fades 4 a frame.
            if (++animCounter >= 110) animCounter = 0;
            const int32_t t = animCounter;
            if (t <= 50)
                QueueWorldMapQuad(kSheet, 595, 418, 19, 18, 100 * c + 68, 76 * r, White(255 - 4 * t));
            if (t >= 30 && t <= 80) {
                QueueWorldMapQuad(kSheet, 595, 397, 29, 21, 100 * c + 63, 76 * r - 19, White(375 - 4 * t));
            }
            if (t >= 60)
                QueueWorldMapQuad(kSheet, 595, 366, 44, 31, 100 * c + 55, 76 * r - 48, White(495 - 4 * t));
            break;
        }
        case kNodeNextWorld:
        case kNodePreviousWorld: {
            if (++animCounter >= 56) animCounter = 0;
            const int32_t sy = nodeType == kNodeNextWorld ? 563 : 468;
            // The counter gives 7 frames of 8 steps each, cells 0 to 510 across.
            QueueWorldMapQuad(kSheet, 85 * (animCounter / 8), sy, 85, 95, 100 * c + 57, 76 * r + 7, tint);
            break;
        }
        case kNodeWorldSelect:
            if (++animCounter >= 48) animCounter = 0;
            QueueWorldMapQuad(kSheet, 85 * (animCounter / 8), 366, 85, 102, 100 * c + 57, 76 * r - 3, tint);
            break;
        case kNodeTowerStage:
            if (++animCounter >= 110) animCounter = 0;
            QueueWorldMapQuad(kSheet, 639, 366, 85, 248, 100 * c + 57, 76 * (r - 2), 0xFFFFFFFF);
            // Every 9th step, an effect rises at a random x offset taken from random() % 130.
            if (animCounter % 9 == 0) {
                const int32_t x = 100 * c + 68 + stageServices.random() % 130;
                stageServices.spawnEffect(static_cast<float>(x), static_cast<float>(76 * r + 142), 59, 2,
                                          49152);
            }
            break;
        default:
            break;
    }
}
