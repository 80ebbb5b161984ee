/*
 * Runs the staff roll's results screen from DrawSprite by rewriting the frame counter. At frame
 * 420 it loads and shows the picture and jumps to 500. From 500 on it draws the results and waits
 * for MAGIC or JUMP. At 20000 it runs the exit once, then drops back to 500.
 */
#include "game/objects/scene/StaffRollEnd.h"

#include <cstdio>

#include "game/core/GameInput.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

constexpr int32_t kResultsFont = 0;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// Sixteen characters hold any int32 in decimal plus its terminator.
void Figure(int32_t value, int32_t y) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    stageServices.queueText(kResultsFont, text, StaffRollEnd::kTextX, y, kWhite);
}

}  // namespace

StaffRollEnd::StaffRollEnd() { kind = kKind; }

// Example: 3725 seconds gives 01:02:05; hours are not wrapped, so 100 hours or more print three or
// more digits.
void StaffRollEnd::FormatPlayTime(int32_t seconds, char* out, size_t size) {
    std::snprintf(out, size, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void StaffRollEnd::DrawResults() {
    Figure(player.lives, kLivesY);
    Figure(player.money, kMoneyY);
    Figure(gameData.slotMisses, kMissesY);
    Figure(gameData.moneySpent, kSpentY);
    // A slot number outside the three slots reads no play time from beyond the array.
    const int32_t slot = gameData.currentSlot;
    const int32_t seconds =
        slot >= 0 && slot < cGameData::kSlotCount ? gameData.slotPlayTime[slot] : 0;
    char text[32];
    FormatPlayTime(seconds, text, sizeof text);
    stageServices.queueText(kResultsFont, text, kTextX, kTimeY, kWhite);
}

void StaffRollEnd::DrawSprite() {
    // The jump to 500 falls through into the results branch in the same call, so the results first
    // draw on this frame.
    if (frame == kPictureFrame) LoadEventImage(kResultsPicture);
    if (frame >= kPictureFrame && frame <= kPictureFrame + 30) {
        eventImages.show1 = 1;
        eventImages.fading1 = 1;
        frame = kResultsFrame;
        stageServices.stopMusic();
    }
    if (frame >= kResultsFrame) {
        player.anim = kPose;
        DrawEventImages();
        // Once she is leaving, a second press during the exit neither saves the slot again nor
        // starts the wipe over.
        if (!leaving_ && (pressedButtons & (kButtonMagic | kButtonJump)) != 0) frame = kLeaveFrame;
        DrawResults();
    }
    if (frame >= kLeaveFrame) {
        StartWipe(kWipeSecondPicture);
        stagePlay.toTitle = 1;
        player.anim = kPose;
        gameData.SaveSlot();
        leaving_ = true;
        // Returning to 500 keeps the results drawing while the wipe runs, and leaving_ stops a
        // later press from reaching 20000 again.
        frame = kResultsFrame;
    }
}
