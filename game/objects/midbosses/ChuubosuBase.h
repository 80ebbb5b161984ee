// What the ten mid-bosses (kinds 250-259) share: the common flags and sizes, the gauge's maximum, the
// drawing of the gauge and of one sheet cell, and the defeat, which pays out coins and then opens the
// way on: a door at a fixed place of the map, a restarted auto-scroll, or the live boss's next state.
#pragma once

#include <cstdint>

#include "game/core/cEnemyObjectBase.h"

class ChuubosuBase : public cEnemyObjectBase {
  public:
    static constexpr int32_t kFirstKind = 250;
    static constexpr int32_t kLastKind = 259;
    static constexpr int32_t kDefeatCoins = 20;

    int32_t maxHp = 0;  // the gauge's full width, in hit points

    // How a defeat opens the way on, by kind.
    struct Ending {
        float coinRise;      // the coins drop from this far above the centre
        int32_t coinSpeed;   // their first vertical speed; 0 = no coins at all
        bool door;           // a door at (doorX, doorY) into `area`, letting her out at the cell
        float doorX, doorY;  // map pixels, wherever the fight took place
        int32_t area, column, row;
        bool soundAfterDoor;  // the burst's sound comes after the door
        bool autoScroll;      // the camera scrolls on at 2 pixels a frame along scrollAngle
        int32_t scrollAngle;
        bool nextBossState;  // the live boss, if there is one, moves to its next state
    };
    // The ending of a mid-boss kind; null for any other kind.
    static const Ending* EndingOf(int32_t kind);

  protected:
    ChuubosuBase(int32_t kind, int32_t hp, int32_t hitRadius, int32_t halfWidth, int32_t halfHeight,
                 int32_t magic);

    // Called by every Act after its own map contact: in the frame of the killing hit (the shot test
    // leaves hp at 0 or below and frame at 0) the defeat runs, once; the frame is then marked so that
    // nothing could run it again.
    void CheckDefeat();

    // The gauge, then one sheet cell (u, v, sw, sh) of `slot` stretched to w x h with its top-left at
    // (x - ox, y - oy) on the map.
    void DrawBody(int32_t slot, float u, float v, float sw, float sh, float ox, float oy, float w, float h);

    // Sequential phase blocks run a new phase's frame 0 in the frame it starts; these start one.
    void StartPhase(int32_t phase) {
        dir = phase;
        frame = 0;
    }
    // The player's last position seen from (fromX, fromY), as a 16-bit angle.
    static int32_t AimFrom(float fromX, float fromY);
};
