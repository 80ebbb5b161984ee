// What Asuka's two fights share: the girl with the staff who walks, runs, jumps, casts and throws
// shots, on the standard fight frame. Her drawing from the cells of her sheet, her seventeen voices,
// and the small steps her attack patterns are written in (facing her, the motion poses, carrying a
// magic the staff can knock out, effects, shots, sounds, the touch of a dash).
#pragma once

#include <cstdint>

#include "game/bosses/BossPoseTable.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"

class cAsukaBoss : public cStandardBoss {
  public:
    static constexpr int32_t kSheet = SpriteSlots::kRival;
    // Her voices fill these voice entries in the order of kVoiceFiles.
    static constexpr int32_t kFirstVoiceEntry = 66;
    static constexpr int32_t kVoiceCount = 17;
    static const char* const kVoiceFiles[kVoiceCount];
    static constexpr int32_t kTouchDistance = 50;

    // Her poses' cells in the sheet.
    static const BossPoseTable kPoses;

    // animFrame counts on, then the standard frame's drawing.
    void DrawFrame() override;
    // The pose's current cell, at her place on the screen. A new pose starts its cycle afresh.
    void DrawSprite() override;
    void LoadVoices() override;

  protected:
    explicit cAsukaBoss(const Params& params);

    void Approaching() override;

    // The building blocks of her patterns. The current pattern's frame is `frame`.
    bool PlayerOnRight() const;  // x <= her last x
    float Toward() const;        // +1 toward her, -1 away from the right
    // Faces her: pose 8 toward the right, 9 toward the left.
    void Face();
    // Walking, rising and falling poses by the direction of vx; with `groundFacing` the ground poses
    // are the facing ones (8, 9).
    void MotionPose(bool groundFacing = false);
    void Carry(int32_t magic);
    void Effect(int32_t kind, int32_t subKind, int32_t angle = 0);
    void EffectAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle);
    // Eight effects at the angles 8192, 16384, ... 65536.
    void EffectRing(int32_t kind, int32_t subKind);
    static int32_t RandomAngle();
    static int32_t LeftOrRight();  // 0 or 32768
    void Shot(int32_t kind, int32_t p1, float p2, int32_t p3);
    void ShotAt(float sx, float sy, int32_t kind, int32_t p1, float p2, int32_t p3);
    int32_t Aim() const;
    static void Se(const char* file);
    static void Voice(const char* file);
    // A dash hurts her by 1 within 50 pixels.
    void Touch();
    void EndPattern();
};
