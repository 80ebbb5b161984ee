// The world map's picture: the world, its nodes and paths, the cursor, the effects, the menu, the
// counters, the clear banner, the hint bar and the caption of the cursor's node.
#include <string>

#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cWorldMap.h"
#include "platform/win/TextCodec.h"

namespace {

// Blend modes for renderBatch: every batch renders with kAlpha except the effects batch, the only
// one given kAdditive.
constexpr int32_t kAlpha = 1;
constexpr int32_t kAdditive = 2;
constexpr int32_t kFontBatch0 = kBatchFont0;
constexpr int32_t kFontBatch1 = kBatchFont0 + 1;
constexpr int32_t kFontBatch2 = kBatchFont2;
constexpr int32_t kSheet = cWorldMap::kSheetSlot;
constexpr int32_t kPicture = cWorldMap::kPictureSlot;

// The batches, in the order they are begun and ended.
constexpr int32_t kBatches[] = {
    kPicture,    kSheet,      SpriteSlots::kAddEffect, SpriteSlots::kShop, cWorldMap::kTalkSlot, kFontBatch0,
    kFontBatch1, kFontBatch2, kWipeSpriteSlot};

// Puts the low 8 bits of alpha into the top byte over white RGB, so White(128) is 0x80FFFFFF; the
// mask keeps a value above 255 from spilling past the top byte.
uint32_t White(int32_t alpha) { return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu; }

// Takes digit d (0-9) as a 16x32 cell in a row starting at x 452 of the sheet; digit 7, for
// example, comes from x 564.
void Digit(int32_t d, int32_t x, int32_t y) {
    QueueWorldMapQuad(kSheet, 452 + 16 * d, 0, 16, 32, x, y, 0xFFFFFFFF);
}

// The captions of the nodes that are not stages, in the font's encoding.
const std::string& Caption(int32_t type) {
    // Each caption is converted on the first call only; the function returns references to these
    // statics, so the c_str() pointer queued later stays valid, and any other type gets the empty
    // string.
    static const std::string plot = plat::text::Utf8ToSjis("空き地。");
    static const std::string shop = plat::text::Utf8ToSjis("のんびりショップ♪");
    static const std::string next = plat::text::Utf8ToSjis("次のワールドへ！");
    static const std::string previous = plat::text::Utf8ToSjis("前のワールドへ");
    static const std::string select = plat::text::Utf8ToSjis("ワールドセレクト☆");
    static const std::string none;
    switch (type) {
        case kNodeVacantPlot:
            return plot;
        case kNodeShop:
            return shop;
        case kNodeNextWorld:
            return next;
        case kNodePreviousWorld:
            return previous;
        case kNodeWorldSelect:
            return select;
        default:
            return none;
    }
}

}  // namespace

// Source and destination share the width and height, so every quad is drawn unscaled at its sheet
// size.
void QueueWorldMapQuad(int32_t slot, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
                       uint32_t color, int32_t angle) {
    StageQuad q;
    q.slot = slot;
    q.src = {static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(w), static_cast<float>(h)};
    q.dst = {static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(w), static_cast<float>(h)};
    q.color = color;
    q.angle = angle;
    stageServices.queueQuad(q);
}

void cWorldMap::Draw() {
    auto& s = stageServices;
    // Every batch is begun before anything is queued and ended before any is rendered, in the same
    // fixed order.
    for (int32_t batch : kBatches) s.beginBatch(batch);

    // The world picture fills the 800x600 screen from the left half of the picture slot.
    QueueWorldMapQuad(kPicture, 0, 0, 800, 600, 0, 0, 0xFFFFFFFF);
    // World 7's overlay pulses until its last stages are cleared.
    if (currentWorld == 7 && gameData.worldOpen[7] == 0) {
        // The alpha steps by one a frame and turns at 253 and at 30, so each rise or fall takes
        // about 223 frames.
        if (overlayRising) {
            if (++overlayAlpha >= 253) overlayRising = 0;
        } else {
            if (--overlayAlpha <= 30) overlayRising = 1;
        }
        // The overlay comes from the right half of the same picture, at x 800.
        QueueWorldMapQuad(kPicture, 800, 0, 800, 600, 0, 0, White(overlayAlpha));
    }

    // Nodes are queued after the picture, so they lie over it.
    for (cStageBase& n : nodes) n.Draw();

    // cursorFrame runs 0-47 and each cell is held for 6 frames, giving 8 cells 28 wide from x 340;
    // frame 20 gives cell 3, sx 424, and the -14 offset centres the 28-pixel cursor on cursorX.
    if (++cursorFrame >= 48) cursorFrame = 0;
    QueueWorldMapQuad(kSheet, 340 + 28 * (cursorFrame / 6), 11, 28, 43, cursorX - 14, cursorY - 26,
                      0xFFFFFFFF);

    // Effects move only while they draw.
    for (cEffectObjectBase* e : objectManager.effects) {
        // Update runs from Draw, so an effect advances once per drawn frame; inactive ones are
        // neither moved nor drawn.
        if (e->active) e->Update();
    }

    DrawMenu();
    if (shopActive) s.shopDraw();

    // The hundreds digit shows only from 100 up, while the tens and ones always show, so 7 lives
    // read "07".
    const int32_t lives = player.lives;
    if (lives >= 100) Digit(lives / 100 % 10, 572, 560);
    Digit(lives / 10 % 10, 588, 560);
    Digit(lives % 10, 604, 560);

    const int32_t money = player.money;
    int32_t x = 715;
    // A thousands digit pushes the other three 15 pixels right: 2345 draws at 714, 730, 746 and
    // 762, while 45 draws 4 at 731 and 5 at 747.
    if (money >= 1000) {
        Digit(money / 1000 % 10, 714, 560);
        x = 730;
    }
    if (money >= 100) Digit(money / 100 % 10, x, 560);
    Digit(money / 10 % 10, x + 16, 560);
    Digit(money % 10, x + 32, 560);

    // The counter drops before the test, so the banner is opaque while above 30 and then fades
    // with alpha 8 times the count, 240 at 30 down to 8 at 1; at 0 it is not drawn.
    if (clearBanner > 0) {
        --clearBanner;
        QueueWorldMapQuad(kSheet, 452, 318, 186, 37, 600, 460,
                          clearBanner > 30 ? 0xFFFFFFFF : White(8 * clearBanner));
    }

    // The hint bar starts pulsing once the player has stood idle on the map for 400 frames.
    if (sceneCounter == 400) hintRising = 1;
    // Once started, hintAlpha climbs by 2 to 250 and falls by 2 to 5 and back, so within this
    // method it keeps pulsing; the clamp holds values written elsewhere to 0-255.
    if (hintRising || hintAlpha > 0) {
        if (hintRising) {
            hintAlpha += 2;
            if (hintAlpha >= 250) hintRising = 0;
        } else {
            hintAlpha -= 2;
            if (hintAlpha <= 5) hintRising = 1;
        }
        if (hintAlpha < 0) hintAlpha = 0;
        if (hintAlpha > 255) hintAlpha = 255;
        QueueWorldMapQuad(kSheet, 0, 658, 494, 32, 303, 468, White(hintAlpha));
    }

    // The cell is checked against the grid before nodes is indexed as row * columns + column.
    const bool onCell =
        cursorColumn >= 0 && cursorColumn < kWorldMapColumns && cursorRow >= 0 && cursorRow < kWorldMapRows;
    // stillFrames is raised only after this test, so after the cursor stops it reads 0, then 1,
    // and the caption first shows on the third still frame.
    if (!moving && stillFrames > 1 && onCell) {
        const cStageBase& n = nodes[cursorRow * kWorldMapColumns + cursorColumn];
        switch (n.nodeType) {
            case kNodeShop:
                // The shop's caption is hidden while the shop is open; otherwise it falls through
                // to the text captions.
                if (shopActive) break;
                [[fallthrough]];
            case kNodeVacantPlot:
            case kNodeNextWorld:
            case kNodePreviousWorld:
            case kNodeWorldSelect:
                stageServices.queueText(kCaptionFont, Caption(n.nodeType).c_str(), 480, 510, 0xFFFFFFFF);
                break;
            case kNodeStage:
            case kNodeTowerStage: {
                // A stage shows a label cell, then selectedStage's digit from x 452 + 19 *
                // selectedStage, then the caption from StageCaption.
                QueueWorldMapQuad(kSheet, 642, 32, 82, 33, 340, 510, 0xFFFFFFFF);
                QueueWorldMapQuad(kSheet, 452 + 19 * selectedStage, 32, 19, 33, 430, 510, 0xFFFFFFFF);
                const std::string name = StageCaption(selectedStage, currentWorld);
                stageServices.queueText(kCaptionFont, name.c_str(), 480, 510, 0xFFFFFFFF);
                break;
            }
            default:
                break;
        }
    }

    // Counting happens after the caption test, so the test uses the previous frame's count; the
    // cap at 1000 stops it growing without bound.
    if (moving) {
        stillFrames = 0;
    } else if (stillFrames < 1000) {
        ++stillFrames;
    }

    // The wipe is queued last, over everything else.
    s.drawWipe();

    for (int32_t batch : kBatches) s.endBatch(batch);
    // When beginScene fails, nothing is rendered this frame; the additive effects batch goes after
    // the talk slot, so the fonts and the wipe cover it.
    if (s.beginScene()) {
        for (int32_t slot : {kPicture, kSheet, SpriteSlots::kShop, cWorldMap::kTalkSlot})
            s.renderBatch(slot, kAlpha);
        s.renderBatch(SpriteSlots::kAddEffect, kAdditive);
        for (int32_t batch : {kFontBatch0, kFontBatch1, kFontBatch2, kWipeSpriteSlot})
            s.renderBatch(batch, kAlpha);
        s.endScene();
    }
}

void cWorldMap::DrawMenu() {
    // Nothing is queued while the menu is closed.
    if (!menuOpen) return;
    QueueWorldMapQuad(kSheet, 0, 116, 452, 251, 190, 150, 0xFFFFFFFF);
    if (!menuConfirm) {
        // The main menu's highlight rows are 72 apart from y 245, while the confirm view's are 65
        // apart from y 280; selection 1 sits at 317 or 345.
        QueueWorldMapQuad(kSheet, 452, 267, 330, 50, 250, 245 + 72 * menuSelection, 0xFFFFFFFF);
        QueueWorldMapQuad(kSheet, 452, 115, 164, 152, 325, 218, 0xFFFFFFFF);
    } else {
        QueueWorldMapQuad(kSheet, 452, 267, 330, 50, 250, 280 + 65 * menuSelection, 0xFFFFFFFF);
        QueueWorldMapQuad(kSheet, 616, 115, 164, 152, 325, 208, 0xFFFFFFFF);
    }
}
