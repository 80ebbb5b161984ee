// The sheep butler's counting game: not a fight but a bonus stage on the standard frame's approach. The
// heroine is walked in to 120 pixels, the talk before it explains the rules, and from its end every
// sheep butler the stage's pens let out and she knocks out is counted once, with a life's chime at each
// hundred and the count shown at the top of the screen; at 1000 the closing talk runs and the stage
// clears without an achievement. The butler himself is never drawn, heard or hit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/bosses/cStandardBoss.h"
#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"

class Boss_Hituji : public cStandardBoss {
  public:
    static constexpr int32_t kKind = 308;

    static constexpr int32_t kMakes[] = {ObjectKinds::kMagicGet};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Hituji",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .lift = 12};

    static constexpr int32_t kCounting = 4;
    static constexpr int32_t kClosingTalk = 10;
    static constexpr int32_t kDone = 11;
    static constexpr int32_t kCounterOn = 3;  // subState from the end of the opening talk
    static constexpr int32_t kGoal = 1000;
    static constexpr int32_t kChimeEvery = 100;
    // The knocked-out sheep's tag on the first frame of its fall (later frames carry another value).
    static constexpr int32_t kSheepKind = ObjectKinds::kHitujiShituji;
    static constexpr int32_t kSheepJustKnockedOut = 10000;
    // The counter's three texts at the top of the screen.
    static constexpr int32_t kCounterY = 20;
    static constexpr int32_t kTitleX = 380;
    static constexpr int32_t kCountX = 620;
    static constexpr int32_t kUnitX = 700;

    int32_t hitCount = 0;  // sheep butlers knocked out since the game began

    Boss_Hituji();

    void Update() override;
    void Collide() override;
    void DrawFrame() override;

    // The count as the counter shows it, cut to fit `size` bytes (including the end).
    static void FormatCount(int32_t count, char* out, size_t size);

  private:
    void Count();
    void DrawCounter() const;
};
