/*
 * Keeps the one talk record and drives it. Begin clears the faces, the window and the event
 * pictures and turns talk mode on; then each frame a script calls SetFace for the speaker, then
 * Draw and Input. SetFace and Draw count fades for each slot that restart whenever the slot's
 * character, expression or shown flag changes. Draw hands each portrait to DrawPortrait, which
 * finds its cell and screen place in the kFaces table and queues a quad through stageServices.
 * Input moves lineIndex and hides or shows the window; End resets the record, turns talk mode off
 * and releases the portrait sheets.
 */
#include "game/talk/cTalkSystem.h"

#include "game/core/GameInput.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cEventImages.h"
#include "game/core/cStagePlay.h"

cTalkSystem talkSystem;

namespace {

// Frames a portrait or plate takes to fade in: alpha 135 + 12 * fade reaches 255 at 10.
constexpr int32_t kMaxFaceFade = 10;
// Frames the window takes to fade in: alpha 135 + 6 * fade reaches 255 at 20.
constexpr int32_t kMaxWindowFade = 20;
// Tint of every portrait that is not the speaker.
constexpr uint32_t kGrey = 0xFFAAAAAA;

// One range of a character's expressions: where its cells lie in the sheet and where the portrait
// stands on the screen in one slot. Expression e sits at column (e - first + firstColumn).
struct FaceRange {
    int32_t character;
    int32_t slot;
    int32_t first;
    int32_t last;
    // Sprite slot the range's cells are read from.
    int32_t sheet;
    int32_t cellW;
    int32_t cellH;
    // Top of the range's row in the sheet; each range is one row of cells of equal size.
    int32_t rowY;
    int32_t screenX;
    int32_t screenY;
    // Plate number passed to DrawNamePlate while this portrait speaks.
    int32_t plate;
    int32_t firstColumn;
};

// One-letter aliases keep each table row on one line.
constexpr int32_t N = cTalkSystem::kNuriha;
constexpr int32_t A = cTalkSystem::kAsuka;
constexpr int32_t T = cTalkSystem::kTubaki;
constexpr int32_t H = cTalkSystem::kHina;
constexpr int32_t F = cTalkSystem::kFalilina;
constexpr int32_t L = cTalkSystem::kLusha;
constexpr int32_t S = cTalkSystem::kHituji;

// clang-format off
constexpr FaceRange kFaces[] = {
    // character, slot, expressions, sheet, cell, row y, screen, plate, first column
    {N, 0, 0, 5, 53, 310, 570, 0, 50, 30, 1, 0},
    {N, 0, 6, 11, 53, 310, 570, 570, 50, 30, 1, 0},
    {N, 0, 12, 16, 53, 310, 570, 1140, 50, 30, 1, 0},
    {N, 0, 20, 23, 54, 405, 562, 0, 50, 38, 1, 0},
    {N, 0, 30, 34, 54, 310, 570, 1123, 50, 30, 1, 0},
    {A, 1, 0, 7, 55, 240, 520, 0, 500, 80, 2, 0},
    {A, 1, 8, 10, 55, 240, 520, 520, 500, 80, 2, 0},
    {A, 1, 20, 23, 55, 371, 573, 1040, 400, 27, 2, 0},
    {T, 1, 0, 3, 56, 460, 450, 0, 360, 150, 3, 0},
    {T, 1, 4, 7, 56, 460, 450, 450, 360, 150, 3, 0},
    {T, 1, 8, 9, 56, 460, 450, 900, 360, 150, 3, 0},
    {T, 1, 20, 22, 57, 559, 507, 0, 300, 93, 3, 0},
    {T, 1, 23, 24, 57, 559, 507, 507, 300, 93, 3, 0},
    {H, 1, 0, 6, 58, 270, 480, 0, 460, 120, 4, 0},
    {H, 1, 7, 13, 58, 270, 480, 480, 460, 120, 4, 0},
    {H, 1, 14, 15, 58, 270, 480, 960, 460, 120, 4, 0},
    {H, 1, 20, 24, 59, 328, 478, 0, 440, 122, 4, 0},
    {H, 1, 30, 32, 59, 450, 492, 956, 360, 108, 4, 0},
    {H, 2, 0, 6, 58, 270, 480, 0, -40, 120, 4, 0},
    {H, 2, 7, 13, 58, 270, 480, 480, -40, 120, 4, 0},
    {H, 2, 14, 15, 58, 270, 480, 960, -40, 120, 4, 0},
    {H, 2, 20, 24, 59, 328, 478, 0, -40, 122, 4, 0},
    {H, 2, 30, 32, 59, 450, 492, 956, -180, 108, 4, 0},
    {F, 1, 0, 3, 60, 477, 516, 0, 380, 84, 5, 0},
    {F, 1, 4, 7, 60, 477, 516, 516, 380, 84, 5, 0},
    {F, 1, 8, 11, 60, 477, 516, 1032, 380, 84, 5, 0},
    {F, 1, 12, 15, 61, 477, 516, 0, 380, 84, 5, 0},
    {F, 2, 0, 3, 60, 477, 516, 0, -160, 84, 5, 0},
    {F, 2, 4, 7, 60, 477, 516, 516, -160, 84, 5, 0},
    {F, 2, 8, 11, 60, 477, 516, 1032, -160, 84, 5, 0},
    {F, 3, 0, 3, 60, 477, 516, 0, 480, 84, 5, 0},
    {F, 3, 4, 7, 60, 477, 516, 516, 480, 84, 5, 0},
    {F, 3, 8, 11, 60, 477, 516, 1032, 480, 84, 5, 0},
    {F, 3, 12, 15, 60, 477, 516, 1548, 480, 84, 5, 0},
    {L, 1, 0, 9, 62, 289, 480, 0, 430, 120, 6, 0},
    {L, 1, 10, 19, 62, 443, 600, 960, 357, 0, 6, 0},
    {L, 1, 20, 29, 63, 581, 600, 0, 299, 0, 6, 0},
    // The small picture: both expressions in column 0, one under the other.
    {S, 1, 0, 0, 64, 402, 341, 0, 340, 259, 10, 0},
    {S, 1, 1, 1, 64, 402, 341, 341, 340, 259, 10, 0},
    {S, 1, 2, cTalkSystem::kHiddenExpression, 64, 402, 600, 0, 340, 0, 11, 1},
};
// clang-format on

const FaceRange* FindFace(int32_t character, int32_t slot, int32_t expression) {
    // The first row whose character and slot match and whose range holds the expression wins. A
    // gap, such as Nuriha's expressions 17-19, finds nothing and draws no portrait.
    for (const FaceRange& f : kFaces) {
        if (f.character == character && f.slot == slot && expression >= f.first && expression <= f.last) {
            return &f;
        }
    }
    return nullptr;
}

// Alpha goes into the top byte over white; callers keep it within 0-255, since 256 would shift out
// of the 32 bits.
uint32_t WhiteWithAlpha(int32_t alpha) { return (static_cast<uint32_t>(alpha) << 24) | 0x00FFFFFFu; }

void Queue(int32_t sheet, float sx, float sy, float w, float h, float dx, float dy, uint32_t color) {
    // Source and destination share width and height, so cells are drawn unscaled.
    StageQuad q;
    q.slot = sheet;
    q.src = {sx, sy, w, h};
    q.dst = {dx, dy, w, h};
    q.color = color;
    stageServices.queueQuad(q);
}

// The window and the plates are left out while the player hides them or the first picture fades.
bool WindowVisible(const cTalkSystem& t) { return t.hidden == 0 && eventImages.fading1 == 0; }

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < cTalkSystem::kSlots; }

}  // namespace

void cTalkSystem::Begin() {
    lineIndex = 0;
    textX = kTextX;
    textY = kTextY;
    for (int32_t s = 0; s < kSlots; ++s) {
        faceFade[s] = faceShown[s] = lastFaceShown[s] = lastExpression[s] = 0;
    }
    speaker = windowFade = windowMode = lastWindowMode = 0;
    // Slots 2 and 3 keep their characters: a talk that uses them sets them again.
    characterId[0] = characterId[1] = lastCharacterId[0] = lastCharacterId[1] = 0;
    finished = 0;
    // talkMode tells stagePlay a talk is running; End sets it back to 0.
    stagePlay.talkMode = 1;
    eventImages.alpha1 = eventImages.alpha2 = 0;
    eventImages.show1 = eventImages.show2 = 0;
    eventImages.fading1 = eventImages.fading2 = 0;
    stageServices.stopPlayerShots();
    stageServices.stopAllEffects();
}

void cTalkSystem::SetFace(int32_t slot, int32_t shown, int32_t face) {
    // A window mode that changed since the last SetFace, such as Input turning plain into fading,
    // restarts the window fade.
    if (windowMode != lastWindowMode) windowFade = 0;
    if (ValidSlot(slot)) {
        expression[slot] = face;
        // Only a change restarts the fade. Calling again each frame with the same face lets
        // faceFade climb by one per call up to 10.
        if (face != lastExpression[slot] || shown != lastFaceShown[slot]) faceFade[slot] = 0;
        faceShown[slot] = shown;
    }
    // The speaker is set even for an invalid slot; then no portrait counts as speaking and
    // DrawNamePlate uses fade 0.
    speaker = slot;
    if (ValidSlot(slot)) {
        if (faceFade[slot] < kMaxFaceFade) ++faceFade[slot];
        lastFaceShown[slot] = shown;
        lastExpression[slot] = face;
    }
    lastWindowMode = windowMode;
}

void cTalkSystem::Draw() {
    for (int32_t s = 0; s < kSlots; ++s) {
        // A slot whose character changed since the last Draw fades in again from 0.
        if (characterId[s] != lastCharacterId[s]) faceFade[s] = 0;
    }
    if (windowMode == kWindowFading && windowFade < kMaxWindowFade) ++windowFade;
    if (WindowVisible(*this) && (windowMode == kWindowPlain || windowMode == kWindowFading)) {
        // Alpha runs from 135 at fade 0 to 255 at 20; in plain mode the fade never advances.
        // kWindowNone draws no window.
        Queue(kWindowSheet, 0.0f, 0.0f, 745.0f, 217.0f, 28.0f, 374.0f, WhiteWithAlpha(135 + 6 * windowFade));
    }
    // Nuriha stands only in slot 0; Asuka, Tubaki, Lusha and Hituji only in slot 1. Hina and
    // Falilina are checked in each slot they may hold.
    if (characterId[0] == kNuriha) DrawFaceNuriha();
    if (characterId[1] == kAsuka) DrawFaceAsuka();
    if (characterId[1] == kTubaki) DrawFaceTubaki();
    DrawFaceHina();
    DrawFaceFalilina();
    if (characterId[1] == kLusha) DrawFaceLusha();
    if (characterId[1] == kHituji) DrawFaceHituji();
    // Saved so the next Draw can see a change of character.
    for (int32_t s = 0; s < kSlots; ++s) lastCharacterId[s] = characterId[s];
}

void cTalkSystem::DrawNamePlate(int32_t plate) {
    if (!WindowVisible(*this)) return;
    const int32_t fade = ValidSlot(speaker) ? faceFade[speaker] : 0;
    // Plates lie in one column of the window sheet at x 745, 31 pixels apart, so plate 3 is read
    // from y 62. Their alpha follows the speaker's face fade.
    Queue(kWindowSheet, 745.0f, static_cast<float>((plate - 1) * 31), 122.0f, 31.0f, 38.0f, 379.0f,
          WhiteWithAlpha(135 + 12 * fade));
}

void cTalkSystem::DrawPortrait(int32_t slot, int32_t character, bool plateAlways) {
    const int32_t face = expression[slot];
    // Expressions above kHiddenExpression skip the lookup and draw no portrait.
    const FaceRange* f = face <= kHiddenExpression ? FindFace(character, slot, face) : nullptr;
    const bool speaks = speaker == slot;
    if (f != nullptr) {
        // The slot's size and place are recorded from the table even when the portrait is not
        // shown.
        cellWidth[slot] = f->cellW;
        cellHeight[slot] = f->cellH;
        faceX[slot] = f->screenX;
        faceY[slot] = f->screenY;
        if (faceShown[slot] == 1) {
            // The portrait slides 40 pixels in while it fades: slot 0 from the left, the others
            // from the right. At fade 5, slot 0 is offset -30 and slot 1 +30; at 10 both are at 0.
            const int32_t offset = slot == 0 ? 2 * faceFade[slot] - 40 : 40 - 2 * faceFade[slot];
            const float sx = static_cast<float>((face - f->first + f->firstColumn) * f->cellW);
            Queue(f->sheet, sx, static_cast<float>(f->rowY), static_cast<float>(f->cellW),
                  static_cast<float>(f->cellH), static_cast<float>(faceX[slot] + offset),
                  static_cast<float>(faceY[slot]), speaks ? WhiteWithAlpha(135 + 12 * faceFade[slot]) : kGrey);
            if (speaks) DrawNamePlate(f->plate);
            return;
        }
    }
    // The heroine's plate stays while she speaks off the picture.
    if (plateAlways && speaks && faceShown[slot] == 1) DrawNamePlate(1);
}

void cTalkSystem::DrawFaceNuriha() { DrawPortrait(0, kNuriha, true); }

void cTalkSystem::DrawFaceAsuka() { DrawPortrait(1, kAsuka, false); }

void cTalkSystem::DrawFaceTubaki() { DrawPortrait(1, kTubaki, false); }

void cTalkSystem::DrawFaceHina() {
    for (int32_t slot : {1, 2}) {
        if (characterId[slot] == kHina) DrawPortrait(slot, kHina, false);
    }
}

void cTalkSystem::DrawFaceFalilina() {
    for (int32_t slot : {1, 3, 2}) {
        if (characterId[slot] == kFalilina) DrawPortrait(slot, kFalilina, false);
    }
}

void cTalkSystem::DrawFaceLusha() { DrawPortrait(1, kLusha, false); }

void cTalkSystem::DrawFaceHituji() { DrawPortrait(1, kHituji, false); }

void cTalkSystem::Input() {
    // CHANGEF counts while it is held, so holding it passes one line per frame.
    const bool advance = (pressedButtons & kButtonMagic) != 0 || (heldButtons & kButtonChangeF) != 0;
    if (advance) {
        // A line cannot be passed while the picture fades.
        if (eventImages.fading1 != 0) return;
        if (hidden == 0) {
            ++lineIndex;
            if (windowMode == kWindowPlain) windowMode = kWindowFading;
        } else {
            // While the window is hidden, the advance button only brings it back; the line stays.
            hidden = 0;
        }
        return;
    }
    if ((pressedButtons & kButtonJump) != 0) {
        if (hidden == 0) {
            // The window can be hidden only once it has fully faded in, which only the fading mode
            // reaches.
            if (windowFade >= kMaxWindowFade) {
                hidden = 1;
                windowFade = 0;
            }
        } else {
            hidden = 0;
            windowFade = 0;
        }
    }
}

void cTalkSystem::End() {
    finished = 1;
    stagePlay.talkMode = 0;
    lineIndex = 0;
    textX = kTextX;
    textY = kTextY;
    for (int32_t s = 0; s < kSlots; ++s) {
        lastFaceShown[s] = lastExpression[s] = faceFade[s] = faceShown[s] = 0;
        cellWidth[s] = 300;
        cellHeight[s] = 500;
    }
    windowMode = lastWindowMode = windowFade = speaker = 0;
    hidden = 0;
    // Inclusive range of sprite slots, from the heroine's sheet to Hituji's.
    for (int32_t sheet = kFirstPortraitSheet; sheet <= kLastPortraitSheet; ++sheet) releaseSprite(sheet);
}
