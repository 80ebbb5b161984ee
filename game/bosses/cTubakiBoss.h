// What Tubaki's two fights share: the witch who floats over the arena and fights with conjured fire,
// drills, armour, bats, ice, thunder, stars and summoned rabbits, on the standard fight frame with
// her own differences. Her fill and refill gauges, the voices of her refills, her defeat (play runs on
// while she lies there; her talk after the fight comes ten states in), her drawing from the cells of
// her sheet, her eleven voices, and the small steps her attack patterns are written in.
#pragma once

#include <cstdint>

#include "game/bosses/BossPoseTable.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"

class cTubakiBoss : public cStandardBoss {
  public:
    static constexpr int32_t kSheet = SpriteSlots::kRival;
    // Her voices fill these voice entries in the order of kVoiceFiles.
    static constexpr int32_t kFirstVoiceEntry = 55;
    static constexpr int32_t kVoiceCount = 11;
    static const char* const kVoiceFiles[kVoiceCount];
    static constexpr int32_t kAfterTalk = 10;
    static constexpr float kApproachDistance = 200.0f;
    // The summons of the rematch hold back while this many small stage objects live.
    static constexpr int32_t kSmallEnemyCap = 80;
    static constexpr int32_t kSmallEnemyKindsBelow = 201;

    // What sets her two fights apart.
    struct Flavour {
        bool gravity;             // the first fight falls; the rematch hovers
        bool horizontalApproach;  // the rematch meets her by the horizontal distance alone
        bool bossMusicAfterTalk;  // the first fight switches to her music as its talk ends
        bool pictures;            // the rematch's talks draw the event pictures
        bool defeatAtOnce;        // the rematch clears the field on the defeat's first frame
        const char* refillVoice[kMaxPhases];  // by the phase the refill fills, null for none
        const char* defeatVoice;
    };

    // Her poses' cells in the sheet.
    static const BossPoseTable kPoses;

    void Update() override;
    void Collide() override;
    void DrawFrame() override;
    void DrawSprite() override;
    void LoadVoices() override;

  protected:
    cTubakiBoss(const Params& params, const Flavour& flavour);

    // The building blocks of her patterns. The pattern's frame is `frame`.
    bool PlayerLeft() const { return PlayerX() < x; }
    bool PlayerRight() const { return PlayerX() > x; }
    static float PlayerX();
    static float PlayerY();
    // One of two poses by whether she stands on the ground.
    int32_t Pose(int32_t air, int32_t ground) const { return onGround != 0 ? ground : air; }
    // Faces her: `left` when she is to the left, `right` when to the right.
    void Face(int32_t left, int32_t right);
    // vx = -speed toward her on the left, +speed on the right, with the pose (air, ground) of that side.
    void Toward(float speed, int32_t airLeft, int32_t groundLeft, int32_t airRight, int32_t groundRight);
    // The attack pose facing her (10 to the left, 11 to the right).
    void AttackPose() { Face(10, 11); }
    // Toward a height `above` pixels over hers: vy = +speed while at or above it, else -rise (the
    // speed when rise is 0).
    void Steer(float above, float speed, float rise = 0.0f);
    void Carry(int32_t magic);
    void Effect(int32_t kind, int32_t subKind = 0, int32_t angle = 0);
    void EffectAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t angle);
    // Effect k with sub-kind 4 at a random angle.
    void Puff(int32_t kind);
    // Eight effects at the angles 8192, 16384, ... 65536.
    void EffectRing(int32_t kind, int32_t subKind);
    static int32_t RandomAngle();
    void Make(int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4 = 0);
    static void MakeAt(float ox, float oy, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4 = 0);
    int32_t Aim() const;
    static void Se(const char* file);
    static void Voice(const char* file);
    void EndPattern();
    // The idle pattern's draw of 1..count, drawn again up to `redraws` times while it repeats the last.
    void Choose(int32_t count, int32_t redraws);
    // The stage objects of the small kinds (enemies, items and their like) alive now.
    static int32_t CountSmallObjects();

  private:
    Flavour flavour_;
};
