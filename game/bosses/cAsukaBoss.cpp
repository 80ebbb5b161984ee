#include "game/bosses/cAsukaBoss.h"

#include <cmath>

#include "engine/core/VelaMath.h"
#include "engine/core/VelaSound.h"
#include "game/core/GameRandom.h"
#include "game/core/GameResources.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"

const char* const cAsukaBoss::kVoiceFiles[kVoiceCount] = {
    "voice/a_jump01.wav",    "voice/a_jump01a.wav",   "voice/a_jump02.wav",   "voice/a_jump02a.wav",
    "voice/a_eisyou01a.wav", "voice/a_eisyou02.wav",  "voice/a_eisyou03a.wav", "voice/a_eisyou04.wav",
    "voice/a_magic01.wav",   "voice/a_magic01a.wav",  "voice/a_magic02.wav",  "voice/a_magic03.wav",
    "voice/a_magic03a.wav",  "voice/a_magic04.wav",   "voice/a_magic04a.wav", "voice/a_damage01a.wav",
    "voice/a_damage02.wav",
};

namespace {

// One row of the cell table: a cycle of `cells` cells shown `each` frames apiece, the first cell's
// source x, the step between cells, the source row and size, and the drawn offset and size.
struct PoseCells {
    int32_t cells;
    int32_t each;
    float sx, step, sy, sw, sh;
    float dx, dy, dw, dh;
};

bool PoseOf(int32_t anim, PoseCells* p) {
    switch (anim) {
        case 0: *p = {4, 7, 0, 28, 0, 30, 70, -14, -39, 30, 70}; return true;
        case 1: *p = {4, 7, 28 * 4, 28, 0, 30, 70, -14, -39, 30, 70}; return true;
        // The two running cycles differ by a pixel between the cell and its drawn size.
        case 2: *p = {6, 5, 0, 66, 70, 66, 66, -33, -35, 67, 66}; return true;
        case 3: *p = {6, 5, 0, 66, 136, 67, 66, -33, -35, 66, 66}; return true;
        case 4: *p = {3, 3, 180, 43, 202, 43, 74, -21, -37, 43, 74}; return true;
        case 5: *p = {3, 3, 309, 43, 202, 43, 74, -21, -37, 43, 74}; return true;
        case 6: *p = {3, 3, 0, 30, 202, 30, 74, -15, -37, 30, 74}; return true;
        case 7: *p = {3, 3, 30 * 3, 30, 202, 30, 74, -15, -37, 30, 74}; return true;
        case 8: *p = {4, 4, 0, 32, 276, 32, 78, -16, -46, 32, 78}; return true;
        case 9: *p = {4, 4, 32 * 4, 32, 276, 32, 78, -16, -46, 32, 78}; return true;
        case 10: *p = {1, 1, 252, 0, 0, 30, 70, -14, -35, 30, 70}; return true;
        case 11: *p = {1, 1, 224, 0, 0, 30, 70, -14, -35, 30, 70}; return true;
        default: return false;
    }
}


}  // namespace

cAsukaBoss::cAsukaBoss(const Params& params) : cStandardBoss(params) {
    hp = 2.0f;
    maxHp = 70.0f;
    halfWidth = halfHeight = hitRadius = 30;
    maxFall = 6.0f;
}

int32_t cAsukaBoss::CycleFrames(int32_t anim) {
    PoseCells p;
    if (!PoseOf(anim, &p)) return 1;
    return p.cells * p.each;
}

bool cAsukaBoss::CellOf(int32_t anim, int32_t animFrame, Cell* out) {
    PoseCells p;
    if (!PoseOf(anim, &p)) return false;
    const int32_t k = animFrame / p.each;
    if (k < 0 || k >= p.cells) return false;
    out->src = {p.sx + p.step * static_cast<float>(k), p.sy, p.sw, p.sh};
    out->dst = {p.dx, p.dy, p.dw, p.dh};
    return true;
}

void cAsukaBoss::DrawFrame() {
    ++animFrame;
    cStandardBoss::DrawFrame();
}

void cAsukaBoss::DrawSprite() {
    if (anim != prevAnim) {
        animFrame = 0;
        prevAnim = anim;
    }
    if (animFrame >= CycleFrames(anim)) animFrame = 0;
    Cell c;
    if (!CellOf(anim, animFrame, &c)) return;
    StageQuad q;
    q.slot = kSheet;
    q.src = c.src;
    q.dst = {x - stageServices.cameraX() + c.dst.x, y - stageServices.cameraY() + c.dst.y, c.dst.w, c.dst.h};
    stageServices.queueQuad(q);
}

void cAsukaBoss::LoadVoices() {
    for (int32_t i = 0; i < kVoiceCount; ++i) {
        LoadVoice(kFirstVoiceEntry + i, kVoiceFiles[i]);
    }
    ApplySoundVolumes();
}

void cAsukaBoss::Approaching() { anim = 1; }

bool cAsukaBoss::PlayerOnRight() const { return x <= player.lastX; }

float cAsukaBoss::Toward() const { return PlayerOnRight() ? 1.0f : -1.0f; }

void cAsukaBoss::Face() { anim = PlayerOnRight() ? 8 : 9; }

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
    objectManager.CreateEffect(x, y, kind, subKind, angle);
}

void cAsukaBoss::EffectAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle) {
    objectManager.CreateEffect(ex, ey, kind, subKind, angle);
}

void cAsukaBoss::EffectRing(int32_t kind, int32_t subKind) {
    for (int32_t k = 1; k <= 8; ++k) Effect(kind, subKind, 8192 * k);
}

int32_t cAsukaBoss::RandomAngle() { return 2 * GameRandom::Next(); }

int32_t cAsukaBoss::LeftOrRight() { return GameRandom::Next() % 2 == 0 ? 0 : 32768; }

void cAsukaBoss::Shot(int32_t kind, int32_t p1, float p2, int32_t p3) { ShotAt(x, y, kind, p1, p2, p3); }

void cAsukaBoss::ShotAt(float sx, float sy, int32_t kind, int32_t p1, float p2, int32_t p3) {
    objectManager.CreateObject(sx, sy, kind, p1, p2, p3, 0);
}

int32_t cAsukaBoss::Aim() const { return VelaMath::Atan2(player.lastX - x, player.lastY - y); }

void cAsukaBoss::Se(const char* file) { stageServices.playSe(file); }

void cAsukaBoss::Voice(const char* file) { stageServices.playVoice(file); }

void cAsukaBoss::Touch() {
    const float dx = player.lastX - x;
    const float dy = player.lastY - y;
    if (std::sqrt(dx * dx + dy * dy) < static_cast<float>(kTouchDistance)) player.Damage(1);
}

void cAsukaBoss::EndPattern() {
    pattern = 0;
    frame = 0;
}
