// The casts of the heroine's magics: what MAGIC starts for each magic id, and what a running cast does
// frame by frame (its shots, effects, sounds, voices, poses and her speed, and the stage-wide magics:
// the time stop, the slow motion and the invincibility with its own music). cPlayer::UpdateMagic calls
// them; the swap, the throw and the worn magics stay there.
//
// k below is the player's magicClock: frames since the cast started (0 in the frame MAGIC was pressed).
#pragma once

#include <cstdint>

class cPlayer;

// Magic ids (the player's magic and stockMagic; a magic orb's p1).
namespace magic {
constexpr int32_t kNone = 0;  // the staff
constexpr int32_t kFire = 1;
constexpr int32_t kWind = 2;
constexpr int32_t kIce = 3;
constexpr int32_t kSword = 4;
constexpr int32_t kSmall = 5;
constexpr int32_t kBroom = 6;
constexpr int32_t kSniper = 7;
constexpr int32_t kRolling = 8;
constexpr int32_t kLight = 9;
constexpr int32_t kAirBound = 10;
constexpr int32_t kBomb = 11;
constexpr int32_t kSpark = 12;
constexpr int32_t kArrow = 13;
constexpr int32_t kRock = 14;
constexpr int32_t kCrawlingSpark = 15;
constexpr int32_t kThunder = 16;
constexpr int32_t kFloat = 17;
constexpr int32_t kCharge = 18;
constexpr int32_t kStop = 19;
constexpr int32_t kHighSpeed = 20;
constexpr int32_t kSlow = 21;
constexpr int32_t kSnack = 22;
constexpr int32_t kMeteor = 23;
constexpr int32_t kGroundStrike = 24;
constexpr int32_t kInvincible = 25;
constexpr int32_t kGreatSwing = 26;
}  // namespace magic

// The music track of the invincibility.
constexpr int32_t kInvincibleTrack = 50;

// MAGIC was pressed and nothing keeps her from casting: the start of her current magic's cast.
void StartCast(cPlayer& p);
// One frame of the running cast (called while magicActive).
void RunCast(cPlayer& p);
// The invincibility's music: the current track is remembered for the end, and track 50 starts unless it
// already plays. Without the music library only the ids change.
void StartInvincibilityMusic();
