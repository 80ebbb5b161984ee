// The last scene of the extra route: an unseen controller that releases the dark copies of Asuka,
// Tubaki and Hina, waits until all three are gone (which earns achievement 45), then shows the results
// (lives, misses, play time) over their picture until MAGIC or JUMP, saves the slot and leaves for the
// title. No talk, no gauge, no sprite, no hits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/cBossBase.h"

class Boss_Falilina : public cBossBase {
  public:
    static constexpr int32_t kKind = 309;

    static constexpr int32_t kMakes[] = {ObjectKinds::kDarkAsuka, ObjectKinds::kDarkTubaki,
                                         ObjectKinds::kDarkHina, ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/falilina.png"},
                                               {SpriteSlots::kAsuka, "img/asuka.png"},
                                               {SpriteSlots::kTubaki, "img/tubaki.png"},
                                               {SpriteSlots::kHina, "img/hina.png"},
                                               {SpriteSlots::kLusha, "img/lusha.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Falilina",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 12};

    static constexpr int32_t kDarkAsuka = ObjectKinds::kDarkAsuka;
    static constexpr int32_t kDarkTubaki = ObjectKinds::kDarkTubaki;
    static constexpr int32_t kDarkHina = ObjectKinds::kDarkHina;
    static constexpr int32_t kResultsPicture = 15;
    // The achievement earned when her three dark copies have fallen.
    static constexpr int32_t kDevilAchievement = 45;

    static constexpr int32_t kRelease = 0;
    static constexpr int32_t kWaiting = 2;
    static constexpr int32_t kResultsShown = 12;
    static constexpr int32_t kResults = 13;
    static constexpr int32_t kLeave = 14;
    static constexpr int32_t kGone = 15;

    // Where the three numbers of the results stand.
    static constexpr int32_t kNumbersX = 660;
    static constexpr int32_t kLivesY = 350;
    static constexpr int32_t kMissesY = 437;
    static constexpr int32_t kTimeY = 523;

    // The slot save as she leaves (the game data's own; tests count it).
    static void (*saveSlot)();

    // "h:mm:ss" of a play time in seconds, hours not limited to two digits, into `out`.
    static void FormatPlayTime(int32_t seconds, char* out, size_t size);

    Boss_Falilina();

    void Update() override;
    void Collide() override;
    void DrawFrame() override;
    void LoadVoices() override;

  private:
    void Release();
    void Burst(float bx, float by) const;
    void DrawResults() const;
};
