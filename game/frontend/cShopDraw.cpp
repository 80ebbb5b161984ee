// The shop's picture: the parts that slide in while it opens, the list of goods with their prices, the
// heroine's money, the cursor, the clerk's name plate and the message.
#include <algorithm>
#include <cstdio>

#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cPlayer.h"
#include "game/frontend/ShopTexts.h"
#include "game/frontend/cShop.h"

namespace {

// The list font draws the goods and every number, the message font the message; both draw in white
// at depth 32767.
constexpr int32_t kListFont = 2;     // "font_shop.lfd"
constexpr int32_t kMessageFont = 0;  // "font.lfd"
constexpr float kDepth = 32767.0f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Formats the value in decimal into a 16-byte buffer, which holds any int32_t with its sign, and
// draws it in the list font.
void Number(int32_t value, int32_t x, int32_t y) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    DrawFontText(kListFont, text, x, y, kDepth, kWhite);
}

}  // namespace

void cShop::Draw() {
    // Nothing is drawn in state 0; the sliding parts draw in states 1 and 2.
    if (state != 1 && state != 2) return;
    constexpr int32_t s = kSheetSlot;

    // From clock 20 the white backdrop gains 20 alpha a frame, capped at 255: from 0 it reads 240
    // after 12 frames and 255 after 13.
    if (clock >= 20) fadeAlpha = std::min(255, fadeAlpha + 20);
    Quad(s, 1128.0f, 404.0f, 8.0f, 8.0f, 0.0f, 0.0f, 800.0f, 600.0f,
         (static_cast<uint32_t>(fadeAlpha) << 24) | 0x00FFFFFFu);

    // Each part starts moving at its own clock frame and stops at its rest position, so the screen
    // builds up in a staggered order.
    if (clock >= 0) topPanelY = std::min(0, topPanelY + 7);
    Quad(s, 0, 600, 800, 307, 0, topPanelY, 800, 307);

    if (clock >= 48) itemPanelY = std::min(0, itemPanelY + 15);
    Quad(s, 800, 0, 383, 404, 100, itemPanelY, 383, 404);

    if (clock >= 40) clerkX = std::max(455, clerkX - 9);
    // The clamp keeps any face value inside the three-entry tables. The first clerk's normal and
    // pleased faces sit side by side, with the troubled face below the normal one.
    const int32_t face = std::clamp(clerkFace, 0, 2);
    if (SecondClerk()) {
        Quad(s, 341 * face, 907, 341, 508, clerkX, 80, 341, 508);
    } else {
        static constexpr int32_t kFaceX[3] = {1183, 1481, 1183};
        static constexpr int32_t kFaceY[3] = {0, 0, 508};
        Quad(s, kFaceX[face], kFaceY[face], 298, 508, clerkX, 80, 298, 508);
    }

    if (clock >= 5) backgroundY = std::max(0, backgroundY - 20);
    Quad(s, 0, 0, 800, 600, 0, backgroundY, 800, 600);

    if (clock >= 25) {
        // The sign turns back 300 a frame to angle 0 while it slides left to x 480.
        signAngle = std::max(0, signAngle - 300);
        signX = std::max(480, signX - 8);
    }
    Quad(s, 800, 404, 328, 125, signX, -12, 328, 125, kWhite, signAngle);

    if (clock >= 75) windowY = std::max(379, windowY - 11);
    Quad(kTalkSlot, 0, 217, 745, 217, 28, windowY, 745, 217);

    // The goods, money, cursor, name plate and message appear only once the shop is active.
    if (state != 2) return;
    listX = 155;
    listY = 110;
    // Rows are 50 pixels apart. A price of 0 draws no number, so an empty slot shows nothing.
    for (int32_t i = 0; i < kSlots; ++i) {
        const char* name = ShopItemNameSjis(itemIds[i]);
        if (name != nullptr) DrawFontText(kListFont, name, listX, listY + 50 * i, kDepth, kWhite);
        if (prices[i] != 0) Number(prices[i], listX + 200, listY + 50 * i);
    }
    Number(player.money, listX + 248, 360);
    // Any cursor value other than rows 0 to 4 draws no cursor.
    if (cursor >= 0 && cursor < kSlots) {
        Quad(s, 800, 529, 283, 19, 140, 118 + 50 * cursor, 283, 19);
    } else if (cursor == kLeaveRow) {
        Quad(s, 800, 548, 183, 19, 260, 318, 183, 19);
    }
    Quad(s, 800, 567, 150, 28, 278, 313, 150, 28);
    // The name plate's source row depends on the clerk: 248 for the second clerk and 186 for the
    // first.
    Quad(kTalkSlot, 745.0f, SecondClerk() ? 248.0f : 186.0f, 124.0f, 31.0f, 38.0f, 383.0f, 122.0f, 31.0f);

    // A reaction gives way to the description again 91 frames after it was shown.
    if (clock == 191) {
        // Moving the clock past 191 stops this check from matching again until the clock is set
        // back.
        clock = 200;
        SelectItem();
    }
    DrawMessage();
}

void cShop::DrawMessage() {
    // No text is drawn when the message id has none.
    const char* text = ShopMessageSjis(messageId, SecondClerk());
    if (text != nullptr) DrawFontText(kMessageFont, text, 75, 439, kDepth, kWhite);
}
