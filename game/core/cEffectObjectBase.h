// A pooled effect: one of the short-lived pictures of a stage (sparks, rings, dust, bursts, trails,
// flashes, screen tints). The object manager builds 600 of them once and hands them out as a ring;
// an effect moves and draws itself in one call, Update, and carries no game logic.
#pragma once

#include <cstdint>

class cEffectObjectBase {
  public:
    static constexpr int32_t kKindCount = 68;

    virtual ~cEffectObjectBase() = default;

    int32_t red = 255;  // tint 0-255
    int32_t green = 255;
    int32_t blue = 255;
    int32_t frame = 0;    // frames since the start; Update counts it first, so the first drawn is 1
    int32_t counter = 0;  // spare counter some kinds animate with
    int32_t kind = 0;     // 1-68; 0 once the effect has ended
    int32_t angle = 0;    // 16-bit direction of motion
    int32_t spin = 0;     // 16-bit rotation of the picture; starts equal to angle
    int32_t subKind = 0;  // for most kinds the speed in pixels a frame, for some a variant
    int32_t alpha = 255;  // opacity for the kinds that fade through it
    uint8_t active = 0;
    float x = 0.0f;  // map pixels
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    int32_t width = 10;  // drawn size for the kinds that grow through it
    int32_t height = 10;

    virtual void SetPosition(int32_t px, int32_t py);
    // Advances the effect by one frame and queues its picture; at the end of its life the effect
    // switches itself off. Kinds outside 1-68 only count their frame.
    virtual void Update();

  private:
    struct KindRow;
    // Each kind's turn, life and rule, by kind (cEffectObjectBase.cpp).
    static const KindRow kKinds[kKindCount + 1];

    void Run();
    // The kinds' rules, each given the frame just counted. RunSprite serves the plain kinds, whose
    // cells, sizes and fades are rows of a table.
    void RunSprite(int32_t f);
    void RunBubble(int32_t f);
    void RunStarBurst(int32_t f);
    void RunSparkBurst(int32_t f);
    void RunStarRing(int32_t f);
    void RunFlare(int32_t f);
    void RunFlareTrail(int32_t f);
    void RunSlash(int32_t f);
    void RunFlatSpark(int32_t f);
    void RunPillar(int32_t f);
    void RunColumn(int32_t f);
    void RunMote(int32_t f);
    void RunRing(int32_t f);
    void RunScreenFlash(int32_t f);
    void RunFloater(int32_t f);
    void RunStar(int32_t f);
    void RunDust(int32_t f);
    void RunPuff(int32_t f);
    void RunSmoke(int32_t f);
    void RunCastTint(int32_t f);
    void RunChip(int32_t f);
    void RunFall(int32_t f);
    void RunStreak(int32_t f);
    void RunPetal(int32_t f);
    void RunTrail(int32_t f);
    void RunSplash(int32_t f);
    void RunClearBanner(int32_t f);
    void RunFountain(int32_t f);
    void RunGlow(int32_t f);
    void RunComet(int32_t f);
    void RunLightMote(int32_t f);
    void RunHalo(int32_t f);
    void RunDrifter(int32_t f);
    void RunSparkleRise(int32_t f);
    void RunTintedStar(int32_t f);
    void RunGainMark(int32_t f);
    void RunShard(int32_t f);
    void RunWave(int32_t f);
    void RunDustPuff(int32_t f);
    void RunAura(int32_t f);
    void RunBloom(int32_t f);

    void Flash(int32_t f);
    void End();
    void Drift(float speed);
    void TurnBy(int32_t d);
    void SpinBy(int32_t d);
    void OnPlayer();
    void RandomTint(int32_t low, int32_t span);
    void Tint(int32_t r, int32_t g, int32_t b);
    void Spawn(float px, float py, int32_t k, int32_t sub, int32_t a);
    // Queues one picture of the sheet in `slot`: the destination's top-left corner and size in map
    // pixels (the game camera is taken off here), the source cell, and the alpha; the colour is the
    // effect's tint and the turn is the kind's. DrawOnScreen takes screen pixels instead.
    void Draw(int32_t slot, float left, float top, float w, float h, float srcX, float srcY, float srcW,
              float srcH, int32_t a);
    void DrawCentred(int32_t slot, float w, float h, float srcX, float srcY, float srcW, float srcH,
                     int32_t a);
    void DrawOnScreen(int32_t slot, float left, float top, float w, float h, float srcX, float srcY,
                      float srcW, float srcH, int32_t a);
};
