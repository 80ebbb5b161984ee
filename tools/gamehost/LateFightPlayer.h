// A player of the late fights (the chase after Hina, the dark Hina, Lusha, the dark copies) that
// chooses the buttons of each frame from what the game shows, as a person at the keys would: it reads
// talks on with MAGIC, keeps the staff (it drops a magic it is not told to keep), walks up to the
// target it is given and swings at it facing it, and steers clear of whatever hurts her. Every frame
// it looks a few dozen frames ahead: each harmful object goes on at the speed it showed since the
// last frame, and a handful of plans (left, still or right, with no jump, a hop or a full jump) are
// played out with her own walking and jumping rules; it takes the plan that meets nothing soonest
// and, among the safe ones, the one that brings her to her place by the target. It swings only when
// standing to swing is safe for as long as the swing holds her. What it pressed is recorded.
#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gamehost {

class LateFightPlayer {
  public:
    // What the caller wants this frame: a point to strike at (attack), or else a place to stand at
    // (goX; NaN-free: when `move` is false she only dodges).
    struct Aim {
        bool attack = false;
        float x = 0.0f;
        float y = 0.0f;
        bool move = false;
        float goX = 0.0f;
        // A target struck by its box (a mid-boss whose body hurts inside it): she swings from outside.
        bool box = false;
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        // A height to get to as well (climbing ledges): the plans that end nearer it are preferred.
        bool climb = false;
        float goY = 0.0f;
        // A blow that falls from the sky `ahead` pixels before her (the thunder's bolt): it strikes the
        // target's column at any height, so she stands that far off it and casts while the column is
        // on the target; `still` is how many frames the cast holds her. 0: the staff, struck up close.
        float ahead = 0.0f;
        int still = 0;
        // The side of the target she strikes from: -1 its left, +1 its right, 0 the side she is on.
        int side = 0;
        // A full jump, held to its height, from the ground in this many frames (-1: none planned),
        // and no other jump before it: for a stream of shots along the floor that the caller
        // foresees, longer than any dodge that waits to see each shot.
        int leapIn = -1;
        // No jump of her own from the ground this frame (a wind that lifts whoever leaves the ground).
        bool noJump = false;
    };

    // A place that will hurt her centre for a span of frames to come, foreseen by the caller from what
    // an enemy is about to do (frames counted from this one, the first being 1).
    struct Foreseen {
        float left, top, right, bottom;
        int from, to;
    };
    // The places foreseen for the next call of Buttons only.
    void Foresee(std::vector<Foreseen> places) { foreseen_ = std::move(places); }

    // The buttons of this frame; one call a frame, before the frame runs.
    uint16_t Buttons(const Aim& aim);

    // The magic she keeps when she takes it (0: none, every magic taken is dropped). When another one
    // taken puts it into her stock, the two are swapped back rather than the new one dropped.
    void KeepMagic(int32_t id) { keepMagic_ = id; }
    // Also plays out runs that stop short (the direction let go after a few frames), so that she can
    // come to rest at a place closer than a full run's end.
    void StopShort(bool on) { stopShort_ = on; }
    // With the great swing in hand, swings to sweep away the shots coming at her when the blow meets
    // them before they meet her, rather than running from them.
    void SweepShots(bool on) { sweepShots_ = on; }
    // Shots that speed up (rising shots, released slow shots) are foreseen speeding up as they did
    // over the last frames.
    void FollowSpeedUps(bool on) { speedUps_ = on; }
    // Whether she may jump to swing at a target floating above her reach (she is held in the air by
    // the swing, blind to what comes meanwhile).
    void AirSwings(bool on) { airSwings_ = on; }
    // How far across from the target she may jump to swing at it (30 pixels unless set).
    void AirSwingSpan(float across) { airSwingSpan_ = across; }
    // Frames her plans are played out ahead (a full jump's length, say, to see where it lands her).
    void LookAhead(int frames) { horizon_ = frames; }
    // Plays a rising jump out with only the pushes it has left by her own count (jumpCount against
    // jumpLimit) rather than a fresh jump's, so that a plan mid-air knows how high the held button
    // still takes her. It also counts a push in the frame the jump starts, which her frame does not
    // give (the plan sees her a few pixels higher than she gets): plans lean a little toward holding
    // the button longer.
    void ExactJumps(bool on) { exactJumps_ = on; }
    // With ExactJumps: the frame a jump starts gives no push, as in her frame, and a plan lands her on
    // a surface only as her frame does (her feet of the frame before, less the frame's fall, not
    // under its top). Without it a surface a few pixels over her feet takes her, so a jump that peaks
    // just under a ledge is seen landing on it, and the button is let go too soon to climb. With
    // StopShort, jumps are played out with the direction let go early as well, to come down on a
    // narrow ledge rather than run on past it. Her speed across in the air is held as her frame
    // holds it (a quick walk's, unless she left the ground faster).
    void ExactLandings(bool on) { exactLandings_ = on; }
    // Moves with DASH let go, which makes her run (6 pixels a frame; DASH held walks, at 3.5), and
    // plays her runs out with her own running pace.
    void Runs(bool on) { runs_ = on; }
    // With the great swing in hand, a target is in reach when it lies within `reach` of the blow's
    // path (from just behind her to 81 pixels ahead, at head height) rather than of the staff's tip:
    // the great swing's blow is wide (its own 30 pixels and the target's size). 0: the staff's tip.
    void GreatSwingReach(float reach) { greatReach_ = reach; }

    // Lets DASH go while she moves, so that she runs at the speed the plans play out; by default DASH
    // is held with each direction, which keeps her to a 3.5 walk.
    void RunFull(bool on) { runFull_ = on; }

    // Plans are weighed by how near they pass her place as well as by where they end, so that she
    // also walks to a place closer than her run's stopping distance (an item just beside her).
    void WeighPassing(bool on) { weighPassing_ = on; }

    // What a plan that leaves the ground costs against one that stays on it, when both meet nothing:
    // a jump keeps her from casting and takes her up into what flies.
    void JumpCost(float cost) { jumpCost_ = cost; }

    // What a plan costs that ends her lower than where she last stood, off the end of a ledge (0: no
    // cost). Climbing, a fall loses the climb: worth taking only to get away from a hit soon to come,
    // not from one far off. Weighed against a plan's first hit at 1000 a frame.
    void FallCost(float cost) { fallCost_ = cost; }

    // Objects of this kind are kept clear of whatever their harmful flag says (a maker of shots that
    // lays them where it passes).
    void Fear(int32_t kind) { feared_.push_back(kind); }

    // Each frame's buttons, in order.
    const std::vector<uint16_t>& Pressed() const { return pressed_; }
    // Times she was hurt, as seen from one frame to the next.
    int Hurts() const { return hurts_; }

  private:
    struct Threat {
        float x, y, vx, vy;
        float radius;
        bool box;
        float left, top, right, bottom;
        // A box that grows and shrinks about its middle (a growing cactus): its half height now, the
        // change a frame, and where it was last seen to turn back from shrinking (low) and from
        // growing (high); a negative value: not seen yet.
        float half, dHalf, low, high;
        bool shot = false;  // a shot that the great swing sweeps away
        float ax = 0.0f, ay = 0.0f;  // the speed gained a frame, when followed
    };
    // What was seen of an object the frames before.
    struct Seen {
        float x, y;
        float half, dHalf, low, high;
        float vx = 0.0f, vy = 0.0f;
        bool moved = false;  // seen the frame before too
    };
    // The box's half height `k` frames on.
    static float HalfAfter(const Threat& t, int k);
    struct Plan {
        int dir;
        int hold;       // frames the jump is held; 0 no jump
        int delay = 0;  // frames of running before the jump is pressed
        int run = 0;    // frames the direction is held; 0 all
    };
    // The first frame (1-based) the plan meets a threat within `margin`, or horizon + 1.
    int FirstHit(const Plan& plan, int horizon, float margin, float* endX, float* minClear,
                 float* endY = nullptr) const;
    // Whether standing to swing now, facing right or left, keeps her unhurt for `horizon` frames: the
    // shots the blow passes near are swept away from that frame on.
    bool SwingSweeps(bool right, int horizon) const;
    // The first frame (1-based) something reaches her standing to swing so, or horizon + 1.
    int SweepHit(bool right, int horizon) const;
    void ReadThreats();
    // The map's ground by 40-pixel column: the tops of the chips she can stand on, from the top down;
    // made again when the area's chips change.
    void ReadGround();
    // Where her centre comes to rest falling at x from centre height y; a large value over a hole.
    float Floor(float x, float y) const;
    uint16_t Record(uint16_t b);

    std::vector<Threat> threats_;
    std::vector<Foreseen> foreseen_;
    std::vector<std::vector<float>> tops_;
    // The chips the ground was read from: the area's, its first chip and how many (another area's
    // chips can be made where this area's were).
    std::array<int32_t, 3> chipsArea_{};
    const void* chipsSeen_ = nullptr;
    size_t chipCount_ = 0;
    std::unordered_map<uint64_t, Seen> last_;  // by the object's serial
    std::vector<uint16_t> pressed_;
    int32_t keepMagic_ = 0;
    bool runFull_ = false;
    bool weighPassing_ = false;
    float jumpCost_ = 8.0f;
    float fallCost_ = 0.0f;
    float standY_ = 0.0f;  // her centre's height when she last stood
    std::vector<int32_t> feared_;
    mutable std::vector<float> path_;  // her x in each frame of the plan played out last
    int hurts_ = 0;
    int32_t lastInvincible_ = 0;
    bool jumpHeld_ = false;
    bool magicHeld_ = false;
    bool changeHeld_ = false;
    bool stopShort_ = false;
    bool sweepShots_ = false;
    bool speedUps_ = false;
    bool airSwings_ = true;
    bool exactJumps_ = false;
    bool exactLandings_ = false;
    bool runs_ = false;
    float greatReach_ = 0.0f;
    float airSwingSpan_ = 30.0f;
    int horizon_ = 40;
    bool jumping_ = false;  // a jump of ours is rising with the button held
    int frame_ = 0;
    int airSwing_ = 0;  // frames left before the swing of a jump at a target above
    int leapHold_ = 0;  // frames the jump of a leap is still held
};

}  // namespace gamehost
