#include "tools/gamehost/LushaTactics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/bosses/Boss_Lusha.h"
#include "game/core/MagicCasts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "tools/gamehost/ArenaItems.h"
#include "tools/gamehost/Distance.h"

namespace gamehost::lusha {

namespace {

// A beam across the arena hurts whoever is within 60 pixels of its height, at any x, from its frame
// 81 to 95.
constexpr int kBeamFrom = 81;
constexpr int kBeamTo = 95;
constexpr float kBeamReach = 60.0f;
// A pillar hanging from the top of the view hurts within 30 pixels across, at any height, in the same
// frames.
constexpr float kPillarReach = 30.0f;
constexpr float kRoom = 6.0f;
constexpr float kFar = 1.0e6f;

// The gauge fill before the capture, and where the capture's first frames take her: toward x 440
// at 3 pixels a frame for 30 frames; the heroine stands a blow's length beside that.
constexpr int32_t kCaptureFill = Boss_Lusha::kCapture - 1;
constexpr float kCaptureX = 440.0f;
constexpr float kCaptureDrift = 90.0f;
constexpr float kCaptureSide = 40.0f;

// Her counter stances: phase 1's pattern 3 and phase 5's pattern 4; a blow then brings the counter.
bool CounterStance(const Boss_Lusha& boss) { return boss.CurrentMove() == Boss_Lusha::Move::kCounterStance; }

// Her crystals rain slow spirals of shots on the arena until the great swing breaks them (within 90
// pixels of its blow). One that hangs over the floor within a jump is broken from a jump's swing while
// she herself is out of reach or blows the heroine away when struck: phase 5's idle and gale, and phase
// 6 until her shots are released.
constexpr int32_t kCrystal = ObjectKinds::kEnemyBulletLushaCrystal;
constexpr float kHeadUp = 20.0f;
constexpr float kCrystalLow = 50.0f;  // aimed under its middle: its reach is wide
constexpr float kCrystalJump = 200.0f;
// One at her height or under it (down to the floor's edge) is broken from the ground, struck at head
// height, wherever across the arena it stands.
constexpr float kCrystalBelow = 120.0f;
constexpr float kCrystalNear = 1000.0f;
constexpr int kBeforeRelease = 280;

// Her centre's height standing on a surface whose top is `top`.
constexpr float kHalfHeight = 30.0f;

// Where her feet last stood, kept in the last phase every frame she stands, whatever she is after
// then (before it, only while she climbs): in the air the
// next rung is still the one over the surface she jumped from, not one over the ledge her rising feet
// have just passed (which she lands on only if the jump carries her over it), nor one under a ledge
// she got onto while striking at something else.
float standingFeet = 0.0f;

// Up the ladder in the last phase a crystal is struck only from the ledge she stands on: going after
// one across the arena takes her off the climb.
constexpr float kCrystalOnLedge = 100.0f;
bool UpTheLadder();

const cEnemyObjectBase* CrystalToBreak(const Boss_Lusha& boss) {
    const int32_t phase = Boss_Lusha::PhaseOf(boss.state);
    // In the last phase her crystals stand low, where the climb to her begins: broken before it, while
    // her released shots are not about.
    using Move = Boss_Lusha::Move;
    const Move move = boss.CurrentMove();
    const bool quiet = (phase == 5 && (move == Move::kIdle || move == Move::kGale)) ||
                       (phase == 6 && (move == Move::kIdle || boss.frame < kBeforeRelease));
    if (!quiet || player.magic != Boss_Lusha::kOrbMagic) return nullptr;
    const float near = phase == 6 && UpTheLadder() ? kCrystalOnLedge : kCrystalNear;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != kCrystal || o->remove != 0) continue;
        const float up = player.lastY - o->y;
        if (up > -kCrystalBelow && up < kCrystalJump && std::fabs(o->x - player.lastX) < near) return o;
    }
    return nullptr;
}

// Phase 5's lances: she stands beside the heroine from frame 70 (and 250) and throws three lances
// from where she stands along the heroine's height, the last at frame 170 (and 340).
constexpr float kLanceRoom = 300.0f;

bool LancesComing(const Boss_Lusha& boss) {
    if (boss.CurrentMove() != Boss_Lusha::Move::kLances) return false;
    return (boss.frame >= 60 && boss.frame <= 180) || (boss.frame >= 240 && boss.frame <= 350);
}

// Phase 4's chained aim: from frame 100 on, every 40th frame, a chain maker flies from her at the
// heroine at 14 pixels a frame and leaves a still shot (20 pixels round) every 3rd frame for 130
// frames.
constexpr int kChainFirst = 101;
constexpr int kChainLast = 310;
constexpr int kChainEvery = 40;
constexpr float kChainSpeed = 14.0f;
constexpr int kChainStep = 3;
constexpr float kChainReach = 20.0f + 9.0f + 4.0f;
constexpr int kChainLife = 130;
constexpr float kChainLength = 1400.0f;
// The chain maker's way: straight, a still shot every 3rd frame.
constexpr int32_t kChainMakerDense = 3;
// The black jumping rabbit of her summons.
constexpr int32_t kSummonedRabbit = ObjectKinds::kTobiusaKuro;

// The still shots a chain maker on its way will leave, every 3rd of its frames along its heading.
void ForeseeTrail(const cEnemyObjectBase& maker, std::vector<LateFightPlayer::Foreseen>* places) {
    const double a = static_cast<double>(maker.angle) * 2.0 * 3.14159265358979 / 65536.0;
    const float ux = static_cast<float>(std::cos(a)) * maker.vx;
    const float uy = static_cast<float>(std::sin(a)) * maker.vx;
    for (int k = 1; static_cast<float>(k) * kChainSpeed < kChainLength; ++k) {
        if ((maker.frame + k) % kChainStep != 0) continue;
        const float px = maker.x + ux * static_cast<float>(k);
        const float py = maker.y + uy * static_cast<float>(k);
        places->push_back(
            {px - kChainReach, py - kChainReach, px + kChainReach, py + kChainReach, k, k + kChainLife});
    }
}

void ForeseeChains(const Boss_Lusha& boss, int horizon, std::vector<LateFightPlayer::Foreseen>* places) {
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == ObjectKinds::kEnemyBulletHinaChainMake && o->param4 == kChainMakerDense &&
            o->remove == 0) {
            ForeseeTrail(*o, places);
        }
    }
    if (boss.CurrentMove() != Boss_Lusha::Move::kAimedChains) return;
    const float dx = player.lastX - boss.x;
    const float dy = player.lastY - boss.y;
    const float d = Hypot(dx, dy);
    if (d < 1.0f) return;
    for (int f = kChainFirst; f <= kChainLast; ++f) {
        if (f % kChainEvery != 0) continue;
        const int k0 = f - boss.frame;
        if (k0 < 1 || k0 > horizon) continue;
        for (int j = 1; static_cast<float>(j * kChainStep) * kChainSpeed < kChainLength; ++j) {
            const float r = static_cast<float>(j * kChainStep) * kChainSpeed;
            const float px = boss.x + dx / d * r;
            const float py = boss.y + dy / d * r;
            const int from = k0 + j * kChainStep;
            places->push_back({px - kChainReach, py - kChainReach, px + kChainReach, py + kChainReach, from,
                               from + kChainLife});
        }
    }
}

// The last phase's fixed point, her gale's frames (with room before it) and the release of the still
// shots she lays in columns over the arena: harmless until then, each hurts where it lies once freed,
// and it starts from a standstill.
constexpr float kFixedX = 460.0f;
constexpr float kFixedY = 180.0f;
constexpr int kGaleFrom = 296;
constexpr int kGaleTo = 342;
constexpr int kRelease = 340;
constexpr int32_t kSlowShot = ObjectKinds::kEnemyBulletLushaSlowBullet;
constexpr float kSlowReach = 20.0f + 9.0f + 6.0f;
constexpr int kSlowSeen = 12;  // frames after the release before its speed shows

void ForeseeReleasedShots(const Boss_Lusha& boss, std::vector<LateFightPlayer::Foreseen>* places) {
    if (Boss_Lusha::PhaseOf(boss.state) != 6 || boss.CurrentMove() == Boss_Lusha::Move::kIdle ||
        boss.frame >= kRelease)
        return;
    const int k0 = kRelease - boss.frame;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != kSlowShot || o->param4 != 0 || o->remove != 0) continue;
        places->push_back({o->x - kSlowReach, o->y - kSlowReach, o->x + kSlowReach, o->y + kSlowReach,
                           std::max(1, k0), k0 + kSlowSeen});
    }
}

// Phase 5's sweep: from x 420 she slides down from y 80 at 3.8 pixels a frame (frames 91 to 349), then
// up from the map's bottom less 80 at 4 a frame (frames 441 to 699); every 5th frame of the slides a
// row of shots leaves 120 pixels to each side of her, 80 pixels over and under her, across the arena at
// 12 pixels a frame (the right one leftward, the left one rightward). Each row is foreseen in slices of
// its run near the heroine.
constexpr float kSweepX = 420.0f;
constexpr float kSweepTop = 80.0f;
constexpr float kSweepRow = 80.0f;
constexpr float kSweepSide = 120.0f;
constexpr float kSweepShotSpeed = 12.0f;
constexpr float kSweepReach = 20.0f + 9.0f + 4.0f;
constexpr int kSweepSlice = 6;
constexpr float kSweepNear = 320.0f;

void ForeseeSweep(const Boss_Lusha& boss, int horizon, std::vector<LateFightPlayer::Foreseen>* places) {
    if (boss.CurrentMove() != Boss_Lusha::Move::kSweep) return;
    const float bottom = static_cast<float>(mapBase.height) - kSweepTop;
    for (int k = 1; k <= horizon; ++k) {
        const int f = boss.frame + k;
        if (f % 5 != 0) continue;
        float y;
        if (f > 90 && f < 350) {
            y = boss.frame > 90 && boss.frame < 350 ? boss.y + 3.8f * static_cast<float>(k)
                                                     : kSweepTop + 3.8f * static_cast<float>(f - 90);
        } else if (f > 440 && f < 700) {
            y = boss.frame > 440 && boss.frame < 700 ? boss.y - 4.0f * static_cast<float>(k)
                                                      : bottom - 4.0f * static_cast<float>(f - 440);
        } else {
            continue;
        }
        for (const float row : {y - kSweepRow, y + kSweepRow}) {
            if (std::fabs(row - player.lastY) > 200.0f) continue;
            for (const float dir : {1.0f, -1.0f}) {
                const float x0 = kSweepX - dir * kSweepSide;
                for (int t = 0; k + t <= horizon; t += kSweepSlice) {
                    const float a = x0 + dir * kSweepShotSpeed * static_cast<float>(t);
                    const float b = x0 + dir * kSweepShotSpeed * static_cast<float>(t + kSweepSlice);
                    const float left = std::min(a, b) - kSweepReach;
                    const float right = std::max(a, b) + kSweepReach;
                    if (left > player.lastX + kSweepNear || right < player.lastX - kSweepNear) continue;
                    places->push_back({left, row - kSweepReach, right, row + kSweepReach, k + t, k + t + kSweepSlice});
                }
            }
        }
    }
}

// The arena's ledges: the thin platforms, one run of them a row, read off the map.
struct Ledge {
    float top, left, right;
};

std::vector<Ledge> Ledges() {
    std::vector<Ledge> out;
    for (const cMapHitObjectBase* c : objectManager.mapChips) {
        if (c->platform == 0 || c->solid != 0) continue;
        const float hs = static_cast<float>(c->halfSize);
        const float top = c->y - hs;
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const Ledge& l) { return std::fabs(l.top - top) < 1.0f; });
        if (it == out.end()) {
            out.push_back({top, c->x - hs, c->x + hs});
        } else {
            it->left = std::min(it->left, c->x - hs);
            it->right = std::max(it->right, c->x + hs);
        }
    }
    // From the lowest up: the order the ladder climbs.
    std::sort(out.begin(), out.end(), [](const Ledge& a, const Ledge& b) { return a.top > b.top; });
    return out;
}

// Whether her feet last stood over the ladder's first rung.
bool UpTheLadder() {
    const std::vector<Ledge> ledges = Ledges();
    return !ledges.empty() && standingFeet < ledges.front().top - 6.0f;
}

// The ledge she stands on (its index), or -1 for the floor or the air.
int StandingOn(const std::vector<Ledge>& ledges) {
    if (player.onGround == 0) return -1;
    for (size_t i = 0; i < ledges.size(); ++i) {
        const Ledge& l = ledges[i];
        if (std::fabs(player.lastY + kHalfHeight - l.top) < 6.0f && player.lastX > l.left - 12.0f &&
            player.lastX < l.right + 12.0f) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Toward ledge `to`: up the ladder one ledge at a time, or down to it. True once she stands on it.
bool Climb(const std::vector<Ledge>& ledges, int to, LateFightPlayer::Aim* aim) {
    const int on = StandingOn(ledges);
    if (on == to) return true;
    if (player.onGround != 0) standingFeet = player.lastY + kHalfHeight;
    // The height she stands at now: a ledge's, or the floor's below all of them.
    int next = to;
    if (standingFeet > ledges[static_cast<size_t>(to)].top + 6.0f) {
        // Below it: the lowest ledge over her feet is the next rung.
        for (size_t i = 0; i < ledges.size(); ++i) {
            if (ledges[i].top < standingFeet - 6.0f) {
                next = static_cast<int>(i);
                break;
            }
        }
    }
    const Ledge& l = ledges[static_cast<size_t>(next)];
    aim->move = true;
    aim->goX = (l.left + l.right) * 0.5f;
    aim->climb = true;
    aim->goY = l.top - kHalfHeight;
    return false;
}

// Her gale (patterns 1 and 2, frames 310 to 340) blows the heroine away from her fixed point, some
// 36 pixels a frame across by its end: off any ledge beside it. Under it the blow only presses her
// down. So the climb goes from one ledge under her fixed point (or the floor) to the next only when
// the jumps between them are over before the gale; otherwise she waits under the point.
constexpr int kGaleLead = 20;
constexpr int kFramesAJump = 60;
constexpr int32_t kPatternFrames = 400;
constexpr int32_t kPauseFrames = 120;  // pattern 0, between a pattern 2 and the next pattern 1

// Her last phase's pattern by name, whatever state she is in.
Boss_Lusha::Move LastPhaseMove(const Boss_Lusha& boss) { return Boss_Lusha::MoveOf(6, boss.pattern); }

int FramesToGale(const Boss_Lusha& boss) {
    const int32_t f = boss.frame;
    const Boss_Lusha::Move move = LastPhaseMove(boss);
    if (move == Boss_Lusha::Move::kIdle) return std::max(0, kPauseFrames - f) + kGaleFrom;
    if (f <= kGaleTo) return std::max(0, kGaleFrom - f);
    const int32_t rest = kPatternFrames - f;
    return move == Boss_Lusha::Move::kCrescent ? rest + kGaleFrom : rest + kPauseFrames + kGaleFrom;
}

// Frames before her gale from which a crystal is no longer gone after off the top ledge: two jumps up
// and the walk under her point.
constexpr int kCrystalGaleLead = 200;

bool UnderFixedPoint(const Ledge& l) { return l.left + 12.0f <= kFixedX && kFixedX <= l.right - 12.0f; }

// Whether she was waiting under her point when she last stood: a jump from there (to dodge, or to
// step along the ledge) comes back down to it rather than going on up the ladder, unless the next
// rung lies so far under the point that the gale pushes her across it more weakly than she walks
// against it (it blows along the line from the point to her, by 1.2 a frame).
bool waitedStanding = false;
constexpr float kGalePush = 1.2f;
constexpr float kShelteredPush = 0.7f;

bool Sheltered(const Ledge& l) {
    const float dx = (l.left + l.right) * 0.5f - kFixedX;
    const float dy = l.top - kHalfHeight - kFixedY;
    return kGalePush * std::fabs(dx) < kShelteredPush * Hypot(dx, dy);
}

bool WaitForGale(const Boss_Lusha& boss, const std::vector<Ledge>& ledges, int top, LateFightPlayer::Aim* aim) {
    if (player.onGround == 0) {
        if (!waitedStanding) return false;
        // The rung the climb would take her to from where she stood.
        for (const Ledge& l : ledges) {
            if (l.top < standingFeet - 6.0f) {
                if (Sheltered(l)) return false;
                break;
            }
        }
        aim->move = true;
        aim->goX = kFixedX;
        aim->climb = true;
        aim->goY = standingFeet - kHalfHeight;
        return true;
    }
    const int on = StandingOn(ledges);
    const bool onFloor = on < 0 && player.lastY + kHalfHeight > ledges.front().top + 6.0f;
    if (on == top || (!onFloor && (on < 0 || !UnderFixedPoint(ledges[static_cast<size_t>(on)])))) return false;
    // The next ledge up under the point, and the jumps to it.
    int next = top;
    for (int i = on + 1; i < top; ++i) {
        if (UnderFixedPoint(ledges[static_cast<size_t>(i)])) {
            next = i;
            break;
        }
    }
    const int jumps = next - on;
    if (FramesToGale(boss) > jumps * kFramesAJump + kGaleLead) return false;
    aim->move = true;
    aim->goX = kFixedX;
    aim->climb = true;
    aim->goY = player.lastY;
    waitedStanding = true;
    return true;
}

// Her slow shots lie in columns down the whole arena, over the top ledge too, and once released they
// hurt where they lie. The great swing sweeps away any of them, released or not, within 100 pixels of
// its blow: standing on a ledge before the release (after the last is laid, before her gale), she
// swings to the side where one still lies within a swing's sweep of her.
constexpr int kLastLaid = 252;
constexpr float kBlowBehind = 9.0f;
constexpr float kBlowAhead = 81.0f;
constexpr float kSwingSweeps = 90.0f;
constexpr float kSwingAhead = 30.0f;

// On the top ledge she sweeps as soon as the shots around her head are laid (from the top down, a
// row every 2nd frame from frame 100, 20 pixels lower each frame, from 2400 over her point, within
// 100 pixels of their row), and stops in time to stand under her point before the gale.
constexpr float kLaidFrom = 2400.0f - 100.0f;
constexpr float kLaidStep = 20.0f;
constexpr int kSwingHold = 24;

bool ClearSlowShots(const Boss_Lusha& boss, bool onTop, LateFightPlayer::Aim* aim) {
    const int from = onTop ? static_cast<int>((player.lastY - kHeadUp + kSwingSweeps + kLaidFrom - kFixedY) / kLaidStep) + 1
                           : kLastLaid;
    const int to = onTop ? kGaleFrom - kGaleLead - kSwingHold : kGaleFrom;
    if (LastPhaseMove(boss) == Boss_Lusha::Move::kIdle || boss.frame < from || boss.frame >= to) return false;
    if (player.onGround == 0 || player.magic != Boss_Lusha::kOrbMagic) return false;
    float nearest = kFar;
    float side = 0.0f;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != kSlowShot || o->param4 != 0 || o->remove != 0) continue;
        const float dx = o->x - player.lastX;
        const float s = dx < 0.0f ? -1.0f : 1.0f;
        // Its distance from the blow's path at head height, from just behind her to ahead of her.
        const float along = std::clamp(dx * s, -kBlowBehind, kBlowAhead);
        const float d = Hypot(dx * s - along, o->y - (player.lastY - kHeadUp));
        if (d < kSwingSweeps && std::fabs(dx) < nearest) {
            nearest = std::fabs(dx);
            side = s;
        }
    }
    if (side == 0.0f) return false;
    aim->attack = true;
    aim->x = player.lastX + side * kSwingAhead;
    aim->y = player.lastY - kHeadUp;
    return true;
}

// The ledge from which a blow reaches a point at (x, y): her head at most 75 pixels under it or 45
// over it, the nearest across; -1 when none does.
int LedgeUnder(const std::vector<Ledge>& ledges, float x, float y) {
    int best = -1;
    float bestGap = 1e9f;
    for (size_t i = 0; i < ledges.size(); ++i) {
        const Ledge& l = ledges[i];
        const float head = l.top - kHalfHeight - 20.0f;
        if (head - y < -45.0f || head - y > 75.0f) continue;
        const float gap = x < l.left ? l.left - x : (x > l.right ? x - l.right : 0.0f);
        if (gap < 40.0f && gap < bestGap) {
            bestGap = gap;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// How far across from her point she still stands under it.
constexpr float kUnderPoint = 8.0f;

bool OnTopLedge() {
    const std::vector<Ledge> ledges = Ledges();
    if (ledges.empty()) return false;
    const int top = LedgeUnder(ledges, kFixedX, kFixedY);
    return top >= 0 && StandingOn(ledges) == top;
}

}  // namespace

void Aim(const Boss_Lusha& boss, LateFightPlayer::Aim* aim, std::vector<LateFightPlayer::Foreseen>* places) {
    if (Boss_Lusha::PhaseOf(boss.state) == 6 && player.onGround != 0) standingFeet = player.lastY + kHalfHeight;
    if (player.onGround != 0) waitedStanding = false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->remove != 0 || o->frame > kBeamTo) continue;
        if (o->kind == ObjectKinds::kEnemyBulletLushahasira) {
            places->push_back({-kFar, o->y - kBeamReach - kRoom, kFar, o->y + kBeamReach + kRoom,
                               std::max(1, kBeamFrom - o->frame), kBeamTo - o->frame});
        }
        if (o->kind == ObjectKinds::kEnemyBulletHinahasira) {
            places->push_back({o->x - kPillarReach - kRoom, -kFar, o->x + kPillarReach + kRoom, kFar,
                               std::max(1, kBeamFrom - o->frame), kBeamTo - o->frame});
        }
    }
    ForeseeChains(boss, 60, places);
    // On the top ledge she stays under her point through the gale and the release, whatever the
    // released shots there do: those about her are swept before, and those that come after.
    if (!OnTopLedge()) ForeseeReleasedShots(boss, places);
    ForeseeSweep(boss, 96, places);
    if (boss.state == kCaptureFill) {
        // Her gauge fills before the capture, where she floats to the middle: there first, since the
        // capture gives only until her crystals' first shot touches the heroine, and what she loses
        // there is lost from the gauge of the phase after it too.
        const float to = std::clamp(kCaptureX, boss.x - kCaptureDrift, boss.x + kCaptureDrift);
        aim->move = true;
        aim->goX = player.lastX < to ? to - kCaptureSide : to + kCaptureSide;
        return;
    }
    if (Boss_Lusha::PhaseOf(boss.state) == 0) return;
    if (Boss_Lusha::PhaseOf(boss.state) == 3) {
        // Nothing hurts in the capture: every frame of it goes into blows.
        aim->attack = true;
        aim->x = boss.x;
        aim->y = boss.y;
        return;
    }
    // In the last phase, off the top ledge with her gale near, the climb back under her point comes
    // before any crystal: waiting beside it for a safe swing, the gale would find her on a lower ledge.
    const bool galeNear =
        Boss_Lusha::PhaseOf(boss.state) == 6 && FramesToGale(boss) < kCrystalGaleLead && !OnTopLedge();
    if (const cEnemyObjectBase* c = galeNear ? nullptr : CrystalToBreak(boss)) {
        aim->attack = true;
        aim->x = c->x;
        aim->y = std::min(c->y + kCrystalLow, player.lastY - kHeadUp);
        return;
    }
    if (LancesComing(boss)) {
        // Her lances leave from where she stands, along the floor: met far off, where there is time to
        // see each and jump it.
        aim->move = true;
        aim->goX = boss.x < player.lastX ? boss.x + kLanceRoom : boss.x - kLanceRoom;
        return;
    }
    if (CounterStance(boss)) {
        // Well away from her until it is over.
        aim->move = true;
        aim->goX = boss.x < player.lastX ? boss.x + 260.0f : boss.x - 260.0f;
        return;
    }
    const std::vector<Ledge> ledges = Ledges();
    // The black rabbits she summons rain shots until they fall: struck from the ledge under them.
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind != kSummonedRabbit || o->remove != 0 || o->hp < 1.0f) continue;
        const int under = LedgeUnder(ledges, o->x, o->y);
        if (under < 0) continue;
        if (!Climb(ledges, under, aim)) return;
        aim->move = false;
        aim->climb = false;
        aim->attack = true;
        aim->x = o->x;
        aim->y = o->y;
        return;
    }
    // The last phase: she holds still at her fixed point, high over the middle, struck from the top
    // ledge under it. While her gale blows the heroine away from her, the heroine stands right under
    // her, so that it only presses her onto the ledge.
    const int top = ledges.empty() ? -1 : LedgeUnder(ledges, kFixedX, kFixedY);
    if (Boss_Lusha::PhaseOf(boss.state) == 6 && top >= 0) {
        const int on = StandingOn(ledges);
        if (on >= 0 && ClearSlowShots(boss, on == top, aim)) return;
        if (WaitForGale(boss, ledges, top, aim)) return;
        if (!Climb(ledges, top, aim)) return;
        // Up there, the plans that keep her on the ledge come first. A jump that is still in the air
        // when her gale starts is lifted away by it, high over the arena: none from before it to its end.
        const Ledge& l = ledges[static_cast<size_t>(top)];
        const bool pause = LastPhaseMove(boss) == Boss_Lusha::Move::kIdle;
        aim->noJump = !pause && boss.frame >= kGaleFrom - kFramesAJump && boss.frame <= kGaleTo;
        aim->climb = true;
        aim->goY = l.top - kHalfHeight;
        aim->move = true;
        // Under her point before the gale, not beside it: there it only presses her down.
        const bool gale = !pause && boss.frame >= kGaleFrom - kGaleLead && boss.frame <= kGaleTo;
        const bool there = std::fabs(boss.x - kFixedX) < 20.0f && std::fabs(boss.y - kFixedY) < 20.0f;
        if (gale || !there) {
            aim->goX = kFixedX;
            return;
        }
        // Struck from right under her: the great swing's wide blow reaches her there, and she need not
        // walk back under the point before the gale, which she would not do in time.
        if (std::fabs(player.lastX - kFixedX) > kUnderPoint) {
            aim->goX = kFixedX;
            return;
        }
        aim->move = false;
        aim->attack = true;
        aim->x = player.lastX + (player.FacingRight() ? kSwingAhead : -kSwingAhead);
        aim->y = player.lastY - kHeadUp;
        return;
    }
    // High over the floor: struck from the ledge under her.
    if (!ledges.empty() && boss.y < ledges.front().top - 160.0f) {
        const int under = LedgeUnder(ledges, boss.x, boss.y);
        if (under >= 0 && !Climb(ledges, under, aim)) return;
    }
    aim->attack = true;
    aim->x = boss.x;
    aim->y = boss.y;
}

bool BreaksCrystal(const LateFightPlayer::Aim& aim) {
    if (!aim.attack) return false;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == kCrystal && o->remove == 0 && std::fabs(o->x - aim.x) < 1.0f &&
            std::fabs(o->y + kCrystalLow - aim.y) < 1.0f && o->y < player.lastY) {
            return true;
        }
    }
    return false;
}

namespace {

// The great swing's wide blow reaches her where she hovers over the heroine's head (her 38 pixels and
// the blow's 30, less a little room); a crystal breaks within 90 pixels of the blow, which a jump from
// beside it brings.
constexpr float kGreatSwingReach = 64.0f;
constexpr float kCrystalSpan = 45.0f;
// A full jump's length: the beams across the arena are seen before a jump would land her in one.
constexpr int kLookAhead = 96;
// In her last phase a fall off a ledge weighs as much as a hit 50 frames sooner.
constexpr float kFallCost = 50000.0f;
constexpr int32_t kLastPhase = 6;

}  // namespace

void SetUp(LateFightPlayer& keys) {
    keys.KeepMagic(magic::kGreatSwing);
    keys.StopShort(true);
    keys.SweepShots(true);
    keys.LookAhead(kLookAhead);
    keys.FollowSpeedUps(true);
    // The ledges are a full jump apart.
    keys.ExactJumps(true);
    // Her shots are dodged at a run.
    keys.Runs(true);
    // Her shots rain from above: a swing holds her in the air, blind to them.
    keys.AirSwings(false);
    keys.GreatSwingReach(kGreatSwingReach);
    keys.AirSwingSpan(kCrystalSpan);
}

LateFightPlayer::Aim Steer(const Boss_Lusha& boss, LateFightPlayer& keys) {
    LateFightPlayer::Aim aim;
    std::vector<LateFightPlayer::Foreseen> places;
    Aim(boss, &aim, &places);
    keys.AirSwings(BreaksCrystal(aim));
    const bool last = Boss_Lusha::PhaseOf(boss.state) == kLastPhase;
    // Her last phase is won from the ledges' top: each jump up is played out exactly as far as it
    // takes her, and a fall off a ledge, which loses the climb, is taken only to get away from a hit
    // soon to come.
    keys.ExactLandings(last);
    keys.FallCost(last ? kFallCost : 0.0f);
    float x = 0.0f;
    if (kGreatStaffItems.ToTake(&x)) {
        aim = {};
        aim.move = true;
        aim.goX = x;
    }
    keys.Foresee(std::move(places));
    return aim;
}

}  // namespace gamehost::lusha
