// What the fight player is told of Asuka's two fights, read from the boss's state, pattern and frame
// as a person who knows her patterns reads them off the screen: the hearts hanging in the arena taken
// before the first phase begins, when she may strike without warning, when her body hurts, when her
// dash leaps and runs, and in the rematch how fast she moves and how far her blows reach. The arena
// fights from the door (the boss tests) and the route's walker hand her fights over with this one
// setup. Tubaki's fights start the same way (hearts first, kept away while a pattern runs) before her
// own tactics are taught.
//
// In both of Asuka's fights the staff also knocks the magic she carries out of her while she stands
// and readies a pattern; of those orbs the thunder (her fan of shots, the rematch's leap) and the rock
// (her bouncing balls, the rematch's lobs) are worth taking: each strikes from afar, three times as hard
// as the staff. She picks such an orb up where the way to it is clear, keeps it (swapped back in when a
// worse one pushed it into stock) and casts it whenever its bolt or its lob would meet Asuka and standing
// through the cast is safe, standing off at its reach meanwhile.
#pragma once

#include <cstdint>

#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "tools/gamehost/FightPlayer.h"

class cBossBase;

namespace gamehost {

class AsukaTactics {
  public:
    static constexpr int32_t kAsuka = Boss_Asuka::kKind;
    static constexpr int32_t kAsuka02 = Boss_Asuka02::kKind;

    // `boss` is the boss of the arena, of kind `kind`.
    AsukaTactics(const cBossBase* boss, int32_t kind) : boss_(boss), kind_(kind) {}

    // Hands all of it to the player; the player keeps calling this object, which must outlive it.
    void Teach(FightPlayer& keys);

    // Once a frame before the player's keys: whether the rematch's dash has reached a wall.
    void See();

    // When the boss may strike without warning: in its attack patterns (shots, dashes, enemies let
    // out), and late in Asuka's idle walk in the first fight's second phase, which may turn into a dash
    // that hurts at once within its reach. In the rematch her dash is risky until she reaches a wall
    // (she hops against it then until the dash ends, and may be struck from beside it); so are the
    // patterns that let out a wheel or a ball at her own place, which hurts at once within its wide
    // reach, until they have let it out: the high jump (its second pair leaves her as she falls past the
    // heroine's height), the balls of the second phase (frame 80), its pair of wheels (frame 60), the
    // leap with the aimed wheel and the aimed volley of the last phase. Otherwise she stands or hops in
    // place while her shots fly.
    static bool Risky(const cBossBase& boss, int32_t kind, bool dashAtWall = false);
    // When Asuka's body hurts: in her dashes, and in the first fight's second phase also near the end of
    // her idle walk, when the dash that may follow hurts at once within its reach.
    static bool BodyHurts(const cBossBase& boss, int32_t kind);
    // Frames until Asuka's dash leaps (at its frame 130, and again at 250 in the second phase), -1 when
    // none is due.
    static int FramesToLeap(const cBossBase& boss, int32_t kind);
    // Frames until Asuka's dash runs at the heroine (its frame 50), -1 when none is due.
    static int FramesToCharge(const cBossBase& boss, int32_t kind);
    // The rematch's sideways speed by its pattern: it walks at the heroine in its idle pattern and runs
    // in its dashes, and moves sideways otherwise only in the second phase's bouncing ball.
    static bool RematchSpeed(const cBossBase& boss, float* vx);
    // Before the first phase begins (the talk read, the gauge filling) she takes the hearts that hang
    // near where she stopped; false when none is left or the fight is on.
    static bool TakeHearts(const cBossBase& boss, uint16_t* buttons);

    // The magics worth keeping: cast from afar, each blow three times the staff's.
    static bool Worth(int32_t magic);
    // Whether a cast of `magic` now, facing right or left, would strike a boss at (`x`, `y`) moving
    // sideways `vx` a frame (the thunder's bolt falls 120 pixels ahead of her; the rock is lobbed).
    static bool CastStrikes(int32_t magic, bool faceRight, float x, float y, float vx);

  private:
    // The frame's own tactic before the planner: the hearts first, then the kept magic.
    bool Act(uint16_t last, uint16_t* buttons);
    // Where she waits while Asuka may strike: with a magic to cast, at its reach from her (not while her
    // body hurts); false: where the player would wait.
    bool CastingPlace(const FightPlayer::Surroundings& around, float* x) const;

    const cBossBase* boss_;
    int32_t kind_;
    FightPlayer* keys_ = nullptr;
    // The stand-off the player was taught, given back when she holds no magic to cast.
    float standOff_ = 0.0f;
    // The boss's sideways speed as measured over the last frame.
    float lastBossX_ = 0.0f, bossVx_ = 0.0f;
    bool seen_ = false;
    // The pattern under way and whether the boss has reached a wall in it.
    int32_t state_ = -1, pattern_ = -1, frame_ = 0;
    bool atWall_ = false;
};

}  // namespace gamehost
