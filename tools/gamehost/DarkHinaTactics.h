// How a player at the keys wins the dark Hina's fight in 6-6's throne hall: the hearts and the
// thunder's orb lying by the wall are taken once the fight is on, then she casts the thunder's bolt
// on Hina from beside her (its bolt falls on the target's column wherever Hina floats, and holds the
// heroine only a moment), while Hina's spells are foreseen from her phase, pattern and frame:
// - her lasers stream along the floor the way she faces once she has fled: the heroine follows her
//   while she flees and then stands behind her; where she could not get behind in time, she leaps as
//   the stream arrives (it passes within a full jump's airtime);
// - her dark shots are born 100 pixels before and behind her and go the way she faces: she waits
//   behind them, out of the bolt's reach;
// - her pairs of shots run both ways along the floor at several speeds: she waits where the waves
//   reach her apart, each seen in time to be jumped (phase 3's with a full jump timed from the shots
//   seen, as in phase 4's pauses between spells; phase 1's, which come fewer, and the pauses of
//   phases 1-3 are left to the player's own dodging: the timed jump there lost more plays than it
//   saved);
// - her spirals of sixty shots leave one gap in their ring: she stands where the gap meets her floor;
// - her pillars strike a column: out of it before they do; her spears burst where she marked: away
//   from there; her chain maker hunts her: she leaps it and keeps away from it.
// One setup for every caller, so that the fight won in the boss tests from the hall's door is the one
// the route walker plays from the road.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tools/gamehost/LateFightPlayer.h"

class Boss_Hina02;

namespace gamehost {

class DarkHinaTactics {
  public:
    explicit DarkHinaTactics(const Boss_Hina02* boss) : boss_(boss) {}

    // The late-fight player's settings for her fight (the thunder kept, runs at full pace, plans weighed
    // by the places they pass as well, her chain maker feared, a jump taken only when it buys real
    // room, plans played out to where a full jump lands).
    static void SetUp(LateFightPlayer& keys);

    // This frame's aim: nothing but the talks read on before the fight and after it; in the fight the
    // hearts and the orb in the view first, then her spells.
    LateFightPlayer::Aim Aim();

  private:
    // A spiral as it was cast: the pattern frame, where its shots start, the angle of its gap's middle.
    struct Spiral {
        int32_t castAt;
        float x, y;
        int32_t gap;
    };
    // Her spells foreseen (`bolt` is the plain attack). Her spirals (phase 4 pattern 3, every 86th
    // frame from 172): sixty shots from 250 pixels over her, one every 1000 of angle from aimAngle on,
    // speeding up from rest by 0.03 a frame; the ring they make has one gap, of 6536 around
    // aimAngle - 2268. What was seen of each spiral as it was cast is kept.
    LateFightPlayer::Aim SpellAim(const LateFightPlayer::Aim& bolt);
    static bool SpiralGap(const Spiral& s, float* x);
    // The frames from now until the full jump that takes her over the shots running along her floor
    // (her pairs of shots, her dark shots), or -1 when standing is safe or no jump clears them. Each
    // frame up to the first shot's arrival is tried, played out with the shots and whatever else
    // flies as they go on (at the speeds they showed), up to where the jump lands: the latest jump
    // that meets nothing, so that she casts as long as she can.
    int FloorLeap() const;
    // Seen each frame: every harmful object's place, to tell its speed the next.
    void SeeShots();

    const Boss_Hina02* boss_;
    std::vector<Spiral> spirals_;
    // Harmful objects by serial: where they were the frame before and their speed then.
    struct Shot {
        float x, y, vx, vy;
        float radius;
    };
    std::unordered_map<uint64_t, std::pair<float, float>> seen_;
    std::vector<Shot> shots_;
};

}  // namespace gamehost
