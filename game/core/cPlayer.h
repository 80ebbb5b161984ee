// The heroine: the one global player record, outside the object manager's vectors. Stage play runs
// her frame as Update (input to speeds, pose and position), then, after the object update pass,
// Collide (stage objects, map chips, the stage's bounds), and after the camera and the step pass,
// PostUpdate. Everything outside the player reads lastX and lastY, where she was at the end of her
// last frame.
//
// Units: map pixels (x to the right, y downwards; the position is the centre of the body), pixels per
// frame, frames of 1/60 s, 16-bit angles.
#pragma once

#include <cstdint>

class cEnemyObjectBase;
class cMapHitObjectBase;

class cPlayer {
  public:
    // Poses (anim). The paired poses face right when even and left when odd.
    static constexpr int32_t kPoseStandRight = 0;
    static constexpr int32_t kPoseStandLeft = 1;
    static constexpr int32_t kPoseWalkRight = 2;
    static constexpr int32_t kPoseWalkLeft = 3;
    static constexpr int32_t kPoseRunRight = 4;
    static constexpr int32_t kPoseRunLeft = 5;
    static constexpr int32_t kPoseFallRight = 6;
    static constexpr int32_t kPoseFallLeft = 7;
    static constexpr int32_t kPoseRiseRight = 8;
    static constexpr int32_t kPoseRiseLeft = 9;
    static constexpr int32_t kPoseCrouchRight = 12;
    static constexpr int32_t kPoseCrouchLeft = 13;
    static constexpr int32_t kPoseHurtRight = 14;
    static constexpr int32_t kPoseHurtLeft = 15;
    static constexpr int32_t kPoseBallRight = 20;
    static constexpr int32_t kPoseBallLeft = 21;
    static constexpr int32_t kPoseClimbUp = 40;    // up or right
    static constexpr int32_t kPoseClimbDown = 41;  // down or left
    static constexpr int32_t kPoseOnLadder = 42;
    static constexpr int32_t kPoseTakeMagic = 44;

    // Magic ids that change her body or her frame.
    static constexpr int32_t kMagicWind = 2;  // floats: lighter gravity
    static constexpr int32_t kMagicSmall = 5;
    static constexpr int32_t kMagicRolling = 8;
    static constexpr int32_t kMagicHighSpeed = 20;

    // Damage that kills whatever the hearts left (falling out of the stage, being crushed).
    static constexpr int32_t kFatalDamage = 20;

    // Her tuning on plain ground with no magic worn, in pixels per frame and frames; the fields below
    // start from these, and what foresees her (the route tools' players) reads them here.
    static constexpr float kWalkAccel = 0.3f;  // gained a frame walking, and running up to a quick walk
    static constexpr float kRunAccel = 0.4f;   // gained a frame running beyond a quick walk
    static constexpr float kMaxWalk = 3.5f;
    static constexpr float kMaxRun = 6.0f;
    static constexpr float kRunQuickShare = 0.8f;  // a quick walk: this share of kMaxWalk
    static constexpr float kAirAccel = 0.25f;
    // A jump taken no faster than this share of kMaxWalk holds her to it across in the air (else to
    // kMaxRun).
    static constexpr float kAirWalkShare = 1.2f;
    static constexpr float kJumpSpeed = -6.0f;   // vy as a jump starts (and as she bounces off a stomp)
    static constexpr float kJumpImpulse = 1.5f;  // upward speed added a frame while the jump is held
    static constexpr float kMaxRise = 8.0f;
    static constexpr int32_t kJumpHoldFrames = 16;  // frames a ground jump may be held to grow
    static constexpr float kGravity = 0.5f;
    static constexpr float kApexGravity = 0.2f;  // while |vy| is within kGravityThreshold
    static constexpr float kGravityThreshold = 0.5f;
    static constexpr float kMaxFall = 9.0f;
    static constexpr float kFriction = 0.25f;
    // With no direction held on the ground (not ice) she slows by this share of the friction a frame.
    static constexpr float kGroundFrictionShare = 1.2f;
    // The staff's swing (no magic held, and the great swing): the blow comes kSwingBlowFrame frames
    // after the press (the arc at kSwingArcFrame); she is held for kSwingLock frames and cannot cast
    // again before the kSwingCast frames of the cast have run out. Meanwhile she slows by this share of
    // her acceleration a frame (the run's on the ground, the walk's in the air).
    static constexpr int32_t kSwingArcFrame = 12;
    static constexpr int32_t kSwingBlowFrame = 16;
    static constexpr int32_t kSwingLock = 22;
    static constexpr int32_t kSwingCast = 24;
    static constexpr float kSwingBrakeShare = 0.5f;
    // Her body: the hit box's half sizes and the radius harmful objects are tested against.
    static constexpr int32_t kHalfWidth = 12;
    static constexpr int32_t kHalfHeight = 30;
    static constexpr int32_t kHurtRadius = 9;

    float x = 700.0f;  // working position during the player's frame
    float y = 2800.0f;
    float lastX = 700.0f;  // position at the end of the last frame
    float lastY = 2800.0f;
    int32_t spriteWidth = 80;  // size of the current sprite cell; Draw sets it per pose
    int32_t spriteHeight = 80;
    int32_t baseLife = 1;    // starting life
    int32_t life = 1;        // hearts left, at most 3; 0 or less is the miss
    int32_t maxLife = 0;     // heart frames the HUD draws beyond the third
    int32_t lives = 0;       // 0-999; saved in the slot file
    int32_t money = 0;       // 0-9999; saved in the slot file
    float walkAccel = kWalkAccel;  // this frame's; Collide resets it to the base, ice lowers it
    float walkAccelBase = kWalkAccel;
    float maxWalk = kMaxWalk;
    float runAccel = kRunAccel;
    float runAccelBase = kRunAccel;
    float maxRun = kMaxRun;
    float vx = 0.0f;
    float vy = 0.0f;
    float rollMaxSpeed = 9.0f;  // the ball (magic 8)
    float rollAccel = 0.1f;
    int32_t rollAngle = 0;  // drawing angle of the ball, within +-65536
    float airAccel = kAirAccel;
    float airMinVx = -kMaxWalk;  // speed limits in the air; a jump sets them
    float airMaxVx = kMaxWalk;
    float iceAccel = 0.08f;
    uint8_t onIce = 0;         // standing on an icy surface this frame
    float jumpImpulse = kJumpImpulse;  // upward speed added per frame while the jump is held
    float maxRise = kMaxRise;
    float gravityThreshold = kGravityThreshold;  // below this |vy| the apex gravity applies
    float friction = kFriction;
    float frictionBase = kFriction;
    float iceFriction = 0.04f;
    float gravity = kGravity;
    float apexGravity = kApexGravity;
    float floatGravity = 0.2f;  // while magic 2 is worn
    float maxFall = kMaxFall;
    int32_t jumpCount = 0;  // frames the jump has been extended
    int32_t jumpLimit = 8;  // frames the current jump may be extended
    int32_t ladderJumpLimit = 13;
    int32_t jumpHoldFrames = kJumpHoldFrames;
    int32_t animFrame = 0;  // frame counter of the current pose
    int32_t anim = 0;       // current pose
    int32_t prevAnim = 0;   // pose at the end of the last update
    int32_t savedAnim = 0;  // pose before the magic pick-up pose
    int32_t drawOffsetX = 0;
    int32_t drawOffsetY = 0;
    uint8_t magicActive = 0;  // a cast runs; with magic 20 her frame is UpdateHighSpeed
    uint8_t actionLock = 0;   // movement and jumping ignore the input
    uint8_t invincible = 0;
    uint8_t beltCarried = 0;  // a conveyor belt has carried her this frame
    uint8_t unhurt = 0;       // set when a boss fight starts; Damage clears it
    int32_t magic = 0;        // current magic id 0-26
    int32_t stockMagic = 0;   // the second magic that CHANGEF swaps in
    int32_t magicTimer = 0;   // working values of casting
    int32_t magicClock = 0;
    int32_t castFrames = 0;
    int32_t magicFlag = 0;
    int32_t inputLockFrames = 0;  // left and right are ignored while above 0
    int32_t voiceCooldown = 0;
    int32_t activeShotCount = 0;  // player shots active at the start of this frame
    uint8_t hurt = 0;             // the damage sequence runs
    int32_t invincibleDuration = 100;
    int32_t invincibleFrames = 0;  // countdown of the damage sequence
    uint8_t onLadder = 0;
    uint8_t inAir = 0;
    uint8_t onGround = 0;
    uint8_t carrying = 0;  // carrying a block; forces walking
    uint8_t onSlopeUpLeft = 0;
    uint8_t onSlopeUpRight = 0;
    uint8_t blockedX = 0;  // pushed out sideways this frame
    uint8_t blockedRight = 0;
    uint8_t blockedLeft = 0;
    uint8_t ladderTouched = 0;
    uint8_t wedged = 0;  // crouched into a gap too low to stand; Collide pushes her back out
    int32_t voicePick = 0;
    float hitTop = 2770.0f;
    float hitLeft = 688.0f;
    float hitRight = 712.0f;
    float hitBottom = 2830.0f;
    int32_t halfWidth = kHalfWidth;  // half sizes of the current hit box
    int32_t halfHeight = kHalfHeight;
    int32_t normalHalfWidth = kHalfWidth;
    int32_t normalHalfHeight = kHalfHeight;
    int32_t smallHalfWidth = 9;
    int32_t smallHalfHeight = 13;
    int32_t hurtRadius = kHurtRadius;  // radius in circle tests against harmful objects
    int32_t smallHurtRadius = 4;

    // Places her: position and last position, and the hit box around them.
    virtual void SetPosition(int32_t px, int32_t py);

    // Her frame: input to speeds, pose and position.
    void Update();
    void UpdateHighSpeed();
    void UpdateRolling();
    void UpdateLadder();
    // The casting pose's slowing down.
    void ApplyFriction();

    // Collision with the stage objects, the map chips and the stage's bounds.
    void Collide();
    void CollideNormal();
    void CollideSmall();
    void CollideRolling();
    // Ground contact.
    void Land();
    // Ceiling contact: y is her new centre less 1.
    void BumpHead(float y);
    // Rebuilds the hit box from x, y.
    void UpdateHitBox();
    // End of her frame: the last position becomes the current one.
    void PostUpdate();
    // Raises her out of the small form's body.
    void LeaveSmallForm();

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

    // Casting; called at the end of Update.
    void UpdateMagic();

    bool Crouching() const { return anim == kPoseCrouchRight || anim == kPoseCrouchLeft; }
    bool FacingRight() const { return anim % 2 == 0; }

  private:
    void GroundRules(bool iceNow);
    void WalkTowards(int side);
    void RunTowards(int side);
    void JumpRules();
    void AirRules();
    void JumpExtension();
    void Gravity();
    void HighSpeedGround();
    void HighSpeedWalk(int side);
    void HighSpeedRun(int side);
    void HighSpeedAir();
    void EndHurtPose();

    void CollideBody(bool small);
    bool Overlaps(const cEnemyObjectBase& o) const;
    bool OverlapsChip(const cMapHitObjectBase& c) const;
    bool SideSpan(float top, float bottom, bool touching) const;
    void SolidObject(cEnemyObjectBase& o, bool small);
    void ClimbableObject(const cEnemyObjectBase& o);
    void BounceObject(cEnemyObjectBase& o, bool small);
    void HarmfulObject(const cEnemyObjectBase& o, bool small);
    void IcySurface(const cMapHitObjectBase& c);
    void SolidChip(cMapHitObjectBase& c, bool small);
    bool ChipHeadContact(const cMapHitObjectBase& c) const;
    void Wedge(const cMapHitObjectBase& c);
    void SlopeChip(cMapHitObjectBase& c, bool upRight);
    void SlopeStick(int32_t limitWhenJumping);
    void PlatformChip(cMapHitObjectBase& c);
    void BounceOrLand();
    void SolidObjectRolling(cEnemyObjectBase& o);
    void BounceObjectRolling(cEnemyObjectBase& o);
    void SolidChipRolling(cMapHitObjectBase& c);
    void PlatformChipRolling(cMapHitObjectBase& c);
};

extern cPlayer player;
