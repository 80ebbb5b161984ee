// The base of the nine bosses. One boss lives at a time: the factory makes it and hands it to
// currentBoss, and stage play reaches it only through that pointer while the stage-play flag
// bossPresent is set. The operations keep their fixed order; a boss overrides the per-frame ones.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cBossBase {
  public:
    uint8_t holdsMagic = 0;  // a close staff strike knocks the magic out
    int32_t magicId = 0;
    float vx = 0.0f;
    float vy = 0.0f;
    uint8_t hitWall = 0;
    uint8_t turnAtWall = 0;
    uint8_t onGround = 0;
    int32_t frame = 0;  // frames in the current state
    int32_t animFrame = 0;
    float hp = 100.0f;
    float maxHp = 0.0f;
    float maxFall = 5.0f;
    int32_t state = 0;
    int32_t subState = 0;
    int32_t pattern = 0;
    int32_t lastPattern = 0;
    int32_t prevState = 0;
    int32_t anim = 0;
    int32_t prevAnim = 0;
    float x = 0.0f;  // centre, map pixels
    float y = 0.0f;
    int32_t hitRadius = 30;
    int32_t halfWidth = 30;
    int32_t halfHeight = 30;
    float boxTop = 0.0f;
    float boxLeft = 0.0f;
    float boxRight = 0.0f;
    float boxBottom = 0.0f;
    int32_t gaugeShine = 0;
    int32_t phaseCount = 1;
    int32_t phasesLeft = 1;
    int32_t invincibleFrames = 0;
    int32_t auxCounter = 0;
    // Which boss this is, counted from the program's start (apart from the objects' count). The game
    // never reads it: it is for what follows a fight from frame to frame (the test tools' players),
    // since a new boss can be made where a deleted one's memory was.
    uint64_t serial = NextSerial();

    // Slots 0-13, in this order. The factory calls 0, 1 and 13 once; the update pass 2, the step
    // pass 3 and the stage draw 7, while bossPresent is set.
    virtual void SetPosition(int32_t ix, int32_t iy);
    virtual void OnCreate();
    virtual void Update();
    virtual void Collide();
    virtual void HitMap();
    virtual void HitShots();
    virtual void Damage(int32_t amount);
    virtual void DrawFrame();
    virtual void DrawSprite();
    virtual void DrawHpGauge();
    virtual void OnGaugeFill();
    virtual void Spare();
    virtual void SpareWithArgs(int32_t a, int32_t b, int32_t c);
    virtual void LoadVoices();

    // The factory deletes the old boss through this class when it makes a new one.
    virtual ~cBossBase() = default;

    static uint64_t NextSerial();

    // Building blocks of the bosses' own Update.
    // The start of every Update: frame counted (and restarted when the state changed since the last
    // Update), invincibility counted down.
    void BeginUpdate();
    // The end of a falling boss's Update: the fall grows by `step` up to maxFall, the state is
    // remembered for the next BeginUpdate and the boss moves by its fall.
    void ApplyGravity(float step = 0.3f);
    // The idle pattern's draw of the next of `count` patterns (1..count): drawn again once when it
    // repeats the last one; the pattern's frame starts at 0.
    void ChoosePattern(int32_t count);
    // The body of LoadVoices for a boss whose voices fill `count` entries of the voice table from
    // `firstEntry` on, in the order of `files`; the sound volumes apply to them at once.
    static void LoadVoiceEntries(int32_t firstEntry, const char* const* files, int32_t count);

    // The gauge's pieces, before they are queued: the frame, the empty bar, the fill (one or two
    // pieces as the shine wraps) and the phase icons, in drawing order. Pieces of no width are left
    // out. Used by DrawHpGauge, which also advances the shine.
    struct GaugePiece {
        float x, y, w, h;     // on screen
        float sx, sy, sw, sh;  // in the sheet (slot 29)
    };
    static constexpr int32_t kGaugeSheet = SpriteSlots::kBossSystem;
    static constexpr int32_t kMaxGaugePieces = 32;
    int32_t GaugePieces(GaugePiece* out) const;
};

// The one live boss, or null.
extern cBossBase* currentBoss;
