// A pooled player shot: the staff swing, the magic shots and the few shots enemies hand to the player
// side. The object manager builds 80 of them once and hands them out as a ring; stage objects, bosses
// and gimmicks test themselves against the active ones.
//
// A shot moves in its update (the update pass) and, for some draw styles, in its drawing too (the
// draw pass), where the style also sets its radius and sometimes its damage; so the draw pass runs in
// every stage frame, drawn or not.
//
// The behaviour lives in three files: cPlayerBullet.cpp (the map test and the crawl),
// cPlayerBulletKinds.cpp (the update of each kind) and cPlayerBulletDraw.cpp (the draw styles).
#pragma once

#include <cstdint>

class cPlayerBullet {
  public:
    // Shot kinds the rest of the game refers to by number.
    static constexpr int32_t kStaff = 0;
    static constexpr int32_t kFire = 1;
    static constexpr int32_t kIce = 3;
    static constexpr int32_t kSword = 4;
    static constexpr int32_t kBroom = 6;
    static constexpr int32_t kSniperCursor = 7;
    static constexpr int32_t kRolling = 8;
    static constexpr int32_t kBomb = 11;
    static constexpr int32_t kSpark = 12;
    static constexpr int32_t kArrow = 13;
    static constexpr int32_t kRock = 14;
    static constexpr int32_t kCrawlingSpark = 15;
    static constexpr int32_t kThunder = 16;
    static constexpr int32_t kCharged = 18;
    static constexpr int32_t kMeteor = 23;
    static constexpr int32_t kGroundStrike = 24;
    static constexpr int32_t kAura = 25;
    static constexpr int32_t kGreatSwing = 26;
    static constexpr int32_t kBlastPiece = 50;
    static constexpr int32_t kFireBurst = 51;
    static constexpr int32_t kSniperBlast = 52;
    static constexpr int32_t kWave = 53;
    static constexpr int32_t kExplosion = 54;
    static constexpr int32_t kSnowball = 55;

    // Frames the staff's blow (and the great swing's) lasts.
    static constexpr int32_t kSwingBlowLife = 15;

    // Crawling directions (crawlDir).
    static constexpr int32_t kCrawlFall = 0;
    static constexpr int32_t kCrawlDown = 2;
    static constexpr int32_t kCrawlLeft = 4;
    static constexpr int32_t kCrawlRight = 6;
    static constexpr int32_t kCrawlUp = 8;

    virtual ~cPlayerBullet() = default;

    int32_t red = 255;  // tint
    int32_t green = 255;
    int32_t blue = 255;
    uint8_t active = 0;
    uint8_t touchedMap = 0;  // the map test found a wall, floor or solid object
    int32_t hitsLeft = 1;    // hits the shot may still make; stage objects count it down
    int32_t frame = 0;       // frames since the start, counted first in the update
    int32_t animCounter = 0;
    int32_t damage = 1;  // damage per hit (0 hurts nothing)
    float x = 0.0f;      // map pixels
    float startX = 0.0f;
    float y = 0.0f;
    int32_t alpha = 255;
    int32_t crawlDir = 0;  // crawling spark: 0 falling, 2 down, 4 left, 6 right, 8 up
    int32_t radius = 8;    // hit radius, also the half size of its square
    int32_t kind = 0;      // shot kind 0-55
    int32_t style = 0;     // draw style
    int32_t angle = 0;     // 16-bit direction, or for some kinds a side flag (0 right, 1 left)
    int32_t spin = 0;
    int32_t param = 0;  // speed, charge level, speed of an arrow
    float vy = 0.0f;
    float vx = 0.0f;  // horizontal speed, or speed along angle
    float boxLeft = 0.0f;
    float boxRight = 0.0f;
    float boxTop = 0.0f;
    float boxBottom = 0.0f;

    virtual void SetPosition(int32_t px, int32_t py);

    // Called for each active shot by the update pass: the frame count, then the kind's behaviour.
    void Update();
    // Called for each active shot by the draw pass: the style's picture and its changes to the shot.
    void Draw();
    // Sets touchedMap when the shot's square meets a solid or top-only chip or a solid stage object.
    void HitMap();
    // The crawling spark's step along the surfaces (kind 15).
    void Crawl();

  private:
    // Each kind's radius, damage, life and rule (cPlayerBulletKinds.cpp); each draw style's radius
    // and picture (cPlayerBulletDraw.cpp). Both end with a row that does nothing.
    struct KindRow;
    struct StyleRow;
    static const KindRow kKindRows[];
    static const StyleRow kStyleRows[];

    // The kinds' rules, run in the update after the row's radius and damage are set.
    void FollowSwing();
    void MoveBySpeed();
    void MoveSlowly();
    void MoveByParam();
    void StayOnPlayer(float atY);
    void UpdateFire();
    void UpdateSword();
    void UpdateBroom();
    void UpdateSniperCursor();
    void UpdateRolling();
    void UpdateBomb();
    void UpdateArrow();
    void UpdateRock();
    void UpdateCrawlingSpark();
    void UpdateThunder();
    void UpdateCharged();
    void UpdateGroundStrike();
    void UpdateAura();
    void UpdateGreatSwing();
    void UpdateSniperBlast();
    void UpdateWave();

    // The styles' pictures, each given the shot's frame.
    void DrawFire(int32_t f);
    void DrawItem(int32_t f);
    void DrawIce(int32_t f);
    void DrawSniperCursor(int32_t f);
    void DrawBomb(int32_t f);
    void DrawSpark(int32_t f);
    void DrawArrow(int32_t f);
    void DrawRock(int32_t f);
    void DrawCrawlingSpark(int32_t f);
    void DrawThunder(int32_t f);
    void DrawCharged(int32_t f);
    void DrawMeteor(int32_t f);
    void DrawBurst(int32_t f);
    void DrawWave(int32_t f);
    void DrawExplosion(int32_t f);

    void End() { active = 0; }
    void MoveAlong(float speed);
    void FollowStaff(float stepRight, float stepLeft, int32_t frames, float fall, bool right);
    void Spawn(float px, float py, int32_t k, int32_t s, int32_t a, int32_t p);
    void Effect(float px, float py, int32_t k, int32_t sub, int32_t a);
    void Effects(int32_t count, float px, float py, int32_t k, int32_t sub);

    // Drawing: one picture of a sheet, with its top-left corner relative to the shot's screen point,
    // or centred on it.
    void Picture(int32_t slot, float left, float top, float w, float h, float srcX, float srcY, float srcW,
                 float srcH, uint32_t color, int32_t turn);
    void Centred(int32_t slot, float w, float h, float srcX, float srcY, float srcW, float srcH,
                 uint32_t color, int32_t turn);
    uint32_t Tinted(int32_t a) const;
};
