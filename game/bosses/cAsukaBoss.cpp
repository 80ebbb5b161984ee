/*
 * Implements what both Asuka fights share. The constructor sets her body and a near-empty gauge.
 * Drawing advances a frame counter on every drawn frame, restarts it when the pose changes, and
 * takes the cell from the pose table. The remaining helpers are thin wrappers over the stage
 * services, the object manager and the heroine's last known position. Her patterns build on them
 * to pick poses, spawn effects and shots, play sounds and hurt the heroine on a dash.
 */
#include "game/bosses/cAsukaBoss.h"

#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"

// The array length must stay equal to kVoiceCount (17), and each file's place decides which voice
// entry it lands in.
const char* const cAsukaBoss::kVoiceFiles[kVoiceCount] = {
    "voice/a_jump01.wav",    "voice/a_jump01a.wav",  "voice/a_jump02.wav",    "voice/a_jump02a.wav",
    "voice/a_eisyou01a.wav", "voice/a_eisyou02.wav", "voice/a_eisyou03a.wav", "voice/a_eisyou04.wav",
    "voice/a_magic01.wav",   "voice/a_magic01a.wav", "voice/a_magic02.wav",   "voice/a_magic03.wav",
    "voice/a_magic03a.wav",  "voice/a_magic04.wav",  "voice/a_magic04a.wav",  "voice/a_damage01a.wav",
    "voice/a_damage02.wav",
};

namespace {

// Her cells in the sheet.
constexpr BossPose kPoseRows[] = {
    {0, 4, 7, 0, 28, 0, 30, 70, -14, -39, 30, 70},
    {1, 4, 7, 28 * 4, 28, 0, 30, 70, -14, -39, 30, 70},
    // The two running cycles differ by a pixel between the cell and its drawn size.
    {2, 6, 5, 0, 66, 70, 66, 66, -33, -35, 67, 66},
    {3, 6, 5, 0, 66, 136, 67, 66, -33, -35, 66, 66},
    {4, 3, 3, 180, 43, 202, 43, 74, -21, -37, 43, 74},
    {5, 3, 3, 309, 43, 202, 43, 74, -21, -37, 43, 74},
    {6, 3, 3, 0, 30, 202, 30, 74, -15, -37, 30, 74},
    {7, 3, 3, 30 * 3, 30, 202, 30, 74, -15, -37, 30, 74},
    {8, 4, 4, 0, 32, 276, 32, 78, -16, -46, 32, 78},
    {9, 4, 4, 32 * 4, 32, 276, 32, 78, -16, -46, 32, 78},
    {10, 1, 1, 252, 0, 0, 30, 70, -14, -35, 30, 70},
    {11, 1, 1, 224, 0, 0, 30, 70, -14, -35, 30, 70},
};

}  // namespace

// constinit builds the table at compile time, so DrawSprite never sees it before it is
// initialised.
constinit const BossPoseTable cAsukaBoss::kPoses{kPoseRows};

cAsukaBoss::cAsukaBoss(const Params& params) : cStandardBoss(params) {
    // The fill in cStandardBoss::Update raises hp by 2 each frame from here, so a gauge of 70 is
    // full after 34 of the fill's 90 frames.
    hp = 2.0f;
    maxHp = 70.0f;
    halfWidth = halfHeight = hitRadius = 30;
    maxFall = 6.0f;
}

void cAsukaBoss::DrawFrame() {
    // The counter is raised before the standard frame calls DrawSprite. On a pose change
    // DrawSprite then zeroes it, so a new pose's first drawn cell is cycle frame 0.
    ++animFrame;
    cStandardBoss::DrawFrame();
}

void cAsukaBoss::DrawSprite() {
    if (anim != prevAnim) {
        animFrame = 0;
        prevAnim = anim;
    }
    kPoses.DrawCycling(kSheet, anim, animFrame, x, y);
}

void cAsukaBoss::LoadVoices() { LoadVoiceEntries(kFirstVoiceEntry, kVoiceFiles, kVoiceCount); }

void cAsukaBoss::Approaching() { anim = 1; }

// A tie counts as the right, so standing level with her faces right.
bool cAsukaBoss::PlayerOnRight() const { return x <= player.lastX; }

// The sign a pattern multiplies its speed by to move toward the heroine.
float cAsukaBoss::Toward() const { return PlayerOnRight() ? 1.0f : -1.0f; }

void cAsukaBoss::Face() { anim = PlayerOnRight() ? 8 : 9; }

// vx of exactly 0 takes the left-side poses. For example, vx 0 on the ground without groundFacing
// gives pose 3. In the air, vy of 0 or more picks 4 or 5, rising picks 6 or 7.
void cAsukaBoss::MotionPose(bool groundFacing) {
    if (vx > 0.0f) {
        anim = onGround != 0 ? (groundFacing ? 8 : 2) : (vy >= 0.0f ? 4 : 6);
    } else {
        anim = onGround != 0 ? (groundFacing ? 9 : 3) : (vy >= 0.0f ? 5 : 7);
    }
}

void cAsukaBoss::Carry(int32_t magic) {
    magicId = magic;
    holdsMagic = 1;
}

void cAsukaBoss::Effect(int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

void cAsukaBoss::EffectAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle) {
    stageServices.spawnEffect(ex, ey, kind, subKind, angle);
}

void cAsukaBoss::EffectRing(int32_t kind, int32_t subKind) {
    // The angles run 8192 through 65536, so the last one is 65536 rather than 0.
    for (int32_t k = 1; k <= 8; ++k) Effect(kind, subKind, 8192 * k);
}

// Doubling the random value makes the result always even.
int32_t cAsukaBoss::RandomAngle() { return 2 * stageServices.random(); }

// An even random value gives 0, an odd one 32768.
int32_t cAsukaBoss::LeftOrRight() { return stageServices.random() % 2 == 0 ? 0 : 32768; }

void cAsukaBoss::Shot(int32_t kind, int32_t p1, float p2, int32_t p3) { ShotAt(x, y, kind, p1, p2, p3); }

void cAsukaBoss::ShotAt(float sx, float sy, int32_t kind, int32_t p1, float p2, int32_t p3) {
    // The object's last creation argument is fixed at 0 for all of her shots.
    objectManager.CreateObject(sx, sy, kind, p1, p2, p3, 0);
}

// The angle from her position to the heroine's last known position.
int32_t cAsukaBoss::Aim() const { return VelaMath::Atan2(player.lastX - x, player.lastY - y); }

void cAsukaBoss::Se(const char* file) { stageServices.playSe(file); }

void cAsukaBoss::Voice(const char* file) { stageServices.playVoice(file); }

void cAsukaBoss::Touch() {
    const float dx = player.lastX - x;
    const float dy = player.lastY - y;
    // A plain Euclidean distance, strictly under 50. At exactly 50 pixels she is not hurt.
    if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(kTouchDistance)) player.Damage(1);
}

void cAsukaBoss::EndPattern() {
    // Pattern 0 is the idle pattern, in which the next pattern is chosen.
    pattern = 0;
    frame = 0;
}
