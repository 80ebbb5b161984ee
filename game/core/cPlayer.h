// The heroine: the one global player record, outside the object manager's vectors.
#pragma once

#include <cstdint>

class cPlayer {
  public:
    virtual ~cPlayer() = default;

    // Places the player: the working and the last position take the point, and the hit box is
    // rebuilt around it.
    virtual void SetPosition(int32_t px, int32_t py);

    // Position at the end of the last frame; everything outside the player reads these.
    float lastX = 700.0f;
    float lastY = 2800.0f;
    int32_t lives = 0;  // 0-999; saved in the slot file
    int32_t money = 0;  // 0-9999; saved in the slot file
    int32_t magic = 0;  // the current magic id; 5 is the small form

    // ---- State read and written by damage, gains, drawing and the stage start ----
    float x = 700.0f;  // working position during the player's frame
    float y = 2800.0f;
    int32_t spriteWidth = 80;  // size of the current sprite cell; Draw sets it per pose
    int32_t spriteHeight = 80;
    int32_t baseLife = 1;  // starting life
    int32_t life = 1;      // hearts left, at most 3; 0 or less is the miss
    int32_t maxLife = 0;   // heart frames the HUD draws beyond the third
    float maxRun = 6.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    int32_t rollAngle = 0;  // drawing angle of the ball
    float airMinVx = -3.5f;
    float airMaxVx = 3.5f;
    int32_t animFrame = 0;  // frame counter of the current pose
    int32_t anim = 0;       // current pose; the paired poses face right when even
    int32_t savedAnim = 0;  // pose before the magic pick-up pose
    int32_t drawOffsetX = 0;
    int32_t drawOffsetY = 0;
    uint8_t magicActive = 0;
    uint8_t actionLock = 0;
    uint8_t invincible = 0;
    uint8_t unhurt = 0;  // set when a boss fight starts; Damage clears it
    int32_t stockMagic = 0;
    int32_t magicTimer = 0;
    int32_t magicClock = 0;
    int32_t castFrames = 0;
    int32_t magicFlag = 0;
    int32_t inputLockFrames = 0;
    int32_t voiceCooldown = 0;
    uint8_t hurt = 0;  // the damage sequence runs
    int32_t invincibleDuration = 100;
    int32_t invincibleFrames = 0;
    uint8_t onLadder = 0;
    uint8_t inAir = 0;
    uint8_t onGround = 0;
    uint8_t carrying = 0;
    uint8_t onSlopeUpLeft = 0;
    uint8_t onSlopeUpRight = 0;
    uint8_t blockedX = 0;
    uint8_t blockedRight = 0;
    uint8_t blockedLeft = 0;
    int32_t voicePick = 0;
    float hitTop = 2770.0f;  // hit box
    float hitLeft = 688.0f;
    float hitRight = 712.0f;
    float hitBottom = 2830.0f;
    int32_t halfWidth = 12;  // half sizes of the current hit box
    int32_t halfHeight = 30;

    // ---- Damage, gains, voices, drawing and the stage start (cPlayerDamage.cpp, cPlayerDraw.cpp) ----
    // The hit: amount 1 a normal hit; 10 takes every heart; 20 (falling out, being crushed) kills and
    // passes invincibility.
    void Damage(int32_t amount);
    void AddLife();
    void AddLives(int32_t n);
    void AddMoney(int32_t n);
    // Takes magic 1-26; any other id is refused.
    void GetMagic(int32_t id);
    // One of the voices of a category 0-9, when the cool-down allows.
    void PlayVoice(int32_t category);
    // Stands her still before a talk or a scene change.
    void Stop();
    // One heart, no magic, standing: every stage start.
    void ResetForStage();
    // Queues her picture for this frame.
    void Draw();
};

extern cPlayer player;
