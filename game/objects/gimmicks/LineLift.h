// The rail lift: it waits until she steps on it, takes the direction of the rail start under it and
// then follows the rail, turning at the corner pieces it meets exactly. Every piece it passes renews
// a 50-frame allowance; without one it drops off the rail and falls. Meeting a rail start again
// re-arms every piece, so a closed rail runs round for ever.
//
// dir is its course: 0 waiting, 2 down, 4 left, 6 right, 8 up, 10 off the rail.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/cEnemyObjectBase.h"

class LineLift : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 23;

    // p2 is its starting direction (an angle).
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{.name = "LineLift",
                                            .kinds = {{24, 24}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kCommonObj),
                                            .adjust = &Adjust};

    static constexpr int32_t kWaiting = 0;
    static constexpr int32_t kDown = 2;
    static constexpr int32_t kLeft = 4;
    static constexpr int32_t kRight = 6;
    static constexpr int32_t kUp = 8;
    static constexpr int32_t kOffRail = 10;
    // Frames it may travel without meeting a piece.
    static constexpr int32_t kAllowance = 50;

    uint8_t standing = 0;
    int32_t railSpeed = 1;  // whole pixels a frame; from the object file (the factory keeps it in angle)
    uint8_t started = 0;

    LineLift();
    void Move() override;
    void Act() override;
    void DrawSprite() override;

    // The course after meeting a corner piece (keypad code 1, 3, 7 or 9) while on `course`; the
    // course itself when the piece does not turn it.
    static int32_t Turn(int32_t course, int32_t piece);

  private:
    static void RearmPieces();
};
