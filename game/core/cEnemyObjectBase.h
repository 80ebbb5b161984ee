// The base of every stage object the factory makes: enemies, mid-bosses, gimmicks, items, signs,
// doors, camera triggers and enemy shots. It holds position, size, kind, parameters, life and state,
// and supplies the frame skeleton (update, step, draw), ready-made movements, the reaction to the
// player's staff and shots, damage, death and the collision with the map. A class overrides a few of
// the 23 operations, nearly always Move, Act and DrawSprite; the order of the operations is fixed.
#pragma once

#include <cstdint>

class cEnemyObjectBase {
  public:
    uint8_t remove = 0;     // the next activation pass deletes the object
    uint8_t active = 0;     // inside the activity window
    int32_t dieFrame = 0;   // frames since Die began
    int32_t frame = 0;      // general frame counter
    int32_t animFrame = 0;  // counted by DrawFrame
    int32_t dir = 0;        // direction or phase; the class's meaning
    int32_t look = 0;       // drawing variant
    int32_t spawnDir = 0;   // dir as created; restored by respawn
    int32_t hitRadius = 20;
    int32_t halfWidth = 20;
    int32_t halfHeight = 20;
    float hp = 1.0f;
    float coins = 1.0f;  // whole coins dropped by Die
    int32_t angle = 0;   // 16-bit angle of motion
    int32_t spawnParam3 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
    int32_t spin = 0;  // class-defined; the base never reads it
    float x = 0.0f;    // centre, map pixels
    float y = 0.0f;
    float spawnX = 0.0f;
    float spawnY = 0.0f;
    float spawnSpeed = 0.0f;
    float vx = 0.0f;  // horizontal speed, or speed along angle for the angle movements
    float vy = 0.0f;  // positive downward
    float maxFall = 8.0f;
    uint8_t alwaysActive = 0;
    uint8_t removeWhenFar = 0;
    int32_t activeRange = 1400;
    float boxTop = 0.0f;
    float boxLeft = 0.0f;
    float boxRight = 0.0f;
    float boxBottom = 0.0f;
    // Beside the flags: every object's collision reads the kind and `solid` of every other object in
    // play, and one cache line then holds both.
    int32_t kind = 0;  // set by the class; other objects search for it
    uint8_t harmful = 0;    // touching it hurts the player
    uint8_t solid = 0;      // stood on and pushed out of
    uint8_t bounceTop = 0;  // the player falling onto it bounces
    uint8_t killable = 0;   // takes damage from shots, dies at hp 0
    uint8_t atLedge = 0;
    uint8_t fixedBox = 0;  // shots test the box, and Update keeps the box as it is
    uint8_t stompable = 0;
    uint8_t stomped = 0;
    uint8_t climbable = 0;
    uint8_t magicTaken = 0;
    uint8_t hitWall = 0;
    uint8_t onGround = 0;
    uint8_t hitCeiling = 0;
    uint8_t turnAtWalls = 1;
    uint8_t carriesMagic = 0;
    int32_t immuneShotKind = 0;  // player-shot kind that does not hurt it; 0 none
    int32_t lastHitKind = 0;
    int32_t magicId = 0;
    int32_t aux = 0;  // class-defined; the base never reads it
    int32_t invincibleFrames = 0;
    int32_t lastDamage = 0;
    // Which object this is, counted from the program's start. The game never reads it: it is for
    // what follows objects from frame to frame (the test tools' players), since a freed object's
    // memory soon holds another and an address cannot tell the two apart.
    uint64_t serial = NextSerial();

    // Slots 0-22, in this order.
    virtual void SetPosition(int32_t ix, int32_t iy);
    virtual void Update();
    virtual void Move();
    virtual void MoveFall();
    virtual void MoveSwingX(float accel);
    virtual void MoveSwingY(float accel);
    virtual void MoveHop(float jumpSpeed);
    virtual void MoveWave();
    virtual void MoveHoming(int32_t turnStep);
    virtual void MoveCircle(int32_t turnStep);
    virtual void MoveFriction();
    virtual void Die();
    virtual void FallAway();
    virtual void Pattern();
    virtual void MoveStraight();
    virtual void Step();
    virtual void Act();
    virtual void HitMap();
    virtual void TurnAtLedge();
    virtual void Damage(int32_t amount);
    virtual void HitShots();
    virtual void DrawFrame();
    virtual void DrawSprite();

    // Objects are deleted through this class by the activation pass and the area reset.
    virtual ~cEnemyObjectBase() = default;

    static uint64_t NextSerial();

    // The shared bodies that many classes put in their slots.
    void MoveFallOnly();       // for Move (slot 2): MoveFall
    void HitMapOnly();         // for Act (slot 16): HitMap
    void HitMapTurnAtLedge();  // for Act (slot 16): HitMap, then TurnAtLedge
    void EmptyVirtual();       // any slot a class leaves empty

  protected:
    // What the sides of a solid map chip do to an object moving into them: stop it (and turn it when it
    // turns at walls), or let it pass, so that chips only land it and stop its rise from below.
    enum class ChipSides { kStop, kPassThrough };

    // The map contact behind HitMap: map chips, solid objects, the map's bounds and the scrolling
    // view's edges.
    void CollideWithMap(ChipSides chipSides);
    void UpdateBox();

  private:
    void Straight();
};
