// The one generic enemy shot (kind 400). Enemies, mid-bosses and bosses choose its behaviour by the
// pattern p1 (1-35): a movement mode for Move and a look for DrawSprite, which also fixes the contact
// radius and the lifetime. Mode 8 is the wall crawler, which runs along surfaces in Pattern. p2 is the
// speed, p3 the direction (or the turn step of the waves, or the crawler's hand), p4 a lifetime or the
// crawler's heading. Contact hurts the player through her own collision; her shots pass through it.
#pragma once

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cEnemyObjectBase.h"

class EnemyBullet : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = ObjectKinds::kEnemyBullet;

    // Active from the frame it is made.
    static void Adjust(cEnemyObjectBase& o, KindPlacement& at);

    static constexpr ObjectKindFacts kFacts{
        .name = "EnemyBullet", .kinds = {{kKind, kKind}}, .adjust = &Adjust};

    static constexpr int32_t kLastPattern = 35;

    // Movement modes.
    enum Mode : int32_t {
        kStraight = 0,
        kWaveAcross = 1,
        kHoming = 2,
        kDrop = 3,
        kLightning = 4,
        kSinking = 5,
        kAccelerating = 6,
        kCrawler = 8,
        kWaveDown = 9,
        kHomingThenStraight = 10,
    };
    struct Behaviour {
        int32_t mode;
        int32_t look;  // 0: never drawn, no lifetime
    };
    // The behaviour of a pattern; any pattern outside 1-35 moves straight and has no look.
    static Behaviour Of(int32_t pattern);

    // The crawler's headings (keypad directions) in param4.
    static constexpr int32_t kHeadingStart = 0;  // falls until it meets a surface
    static constexpr int32_t kHeadingDown = 2;
    static constexpr int32_t kHeadingLeft = 4;
    static constexpr int32_t kHeadingRight = 6;
    static constexpr int32_t kHeadingUp = 8;

    int32_t tintRed = 255;  // looks 7, 13, 14 and 20
    int32_t tintGreen = 255;
    int32_t tintBlue = 255;
    int32_t alpha = 255;
    float speed = 0.0f;  // mode 6's growing speed; the crawler's lifetime

    EnemyBullet();
    void Move() override;
    void Pattern() override;
    void DrawSprite() override;

  private:
    // Each look's radius, lifetime and picture; the last row, for any other look, does nothing.
    struct LookRow;
    static const LookRow kLooks[];

    // The looks' pictures, drawn after the row's radius is set and before its lifetime is checked.
    void DrawFlame();
    void DrawSpinner();
    void DrawCharge();
    void DrawArrow();
    void DrawTrail();
    void DrawRock();
    void DrawMeteor();
    void DrawWheel();
    void DrawPellet();
    void DrawPulse();
    void DrawOrb();
    void DrawBigFlame();
    void DrawBlock();
    void DrawBlast();
    void DrawBigWheel();
    void DrawStar();
    void DrawFlyer();
    void DrawBeam();
    void DrawNeedle();
    void DrawVortex();
    void DrawFadeIn();
    void DrawBolt();

    void Lightning();
    void Flicker();
    void Expire(int32_t lifetime);
};
