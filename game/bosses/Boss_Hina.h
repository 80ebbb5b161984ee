// Hina at the end of the desert world: not a fight but a chase. After the talk she flies off to the
// right over a long auto-scrolling stretch, stopping three times for the view to catch up and leaving
// a mid-boss behind each time; after her second talk she leaves the last one and flies away, and its
// defeat (which raises her state) leads to the heroine's monologue and the clear. Her 9990 hit points
// cannot be worn down in play and no gauge shows them.
//
// States: 0 approach, 1 talk, 2 the start of the chase (71 frames), 3 the chase's steps, 4 the talk at
// its end, 5 she leaves, 6 a pause, 7 the monologue, 11 the clear, 12 done.
#pragma once

#include <cstdint>

#include "game/bosses/BossPoseTable.h"
#include "game/bosses/cStandardBoss.h"
#include "game/core/ObjectKindFacts.h"
#include "game/core/ObjectKinds.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"

class Boss_Hina : public cStandardBoss {
  public:
    static constexpr int32_t kKind = 303;

    static constexpr int32_t kMakes[] = {ObjectKinds::kChuubosuSaboten, ObjectKinds::kChuubosuUsagi2,
                                         ObjectKinds::kChuubosuKaijuu, ObjectKinds::kMagicGet};
    // The portrait sheets it and its talks draw from.
    static constexpr SheetFile kPortraits[] = {{SpriteSlots::kRival, "img/hina.png"}};
    static constexpr ObjectKindFacts kFacts{.name = "Boss_Hina",
                                            .kinds = {{kKind, kKind}},
                                            .sheets = SpriteSlots::Of(SpriteSlots::kBossSystem),
                                            .makes = kMakes,
                                            .loads = kPortraits,
                                            .lift = 16};

    static constexpr int32_t kStart = 2;
    static constexpr int32_t kChase = 3;
    static constexpr int32_t kTalkAfter = 4;
    static constexpr int32_t kLeaving = 5;
    static constexpr int32_t kPause = 6;
    static constexpr int32_t kMonologue = 7;
    static constexpr int32_t kClearing = 11;
    static constexpr int32_t kDone = 12;

    static constexpr float kChaseHp = 9990.0f;
    static constexpr int32_t kStartFrames = 70;  // the chase starts once frame is above this
    static constexpr int32_t kPauseFrames = 90;
    static constexpr int32_t kScrollAngle = -1000;  // a little upward of straight right
    static constexpr float kScrollSpeed = 2.0f;

    // The chase's steps (`pattern` in state 3): three flights, each ending where she waits for the
    // view; the view's x she waits for and the mid-boss she leaves there.
    struct Stop {
        float x, y;        // where the flight before it puts her
        float cameraX;     // she waits until the view's left edge is this far
        int32_t kind;      // the mid-boss she leaves (0 at the last stop: the talk comes instead)
        float dx, dy;      // where, from her
        float speed;       // its p2
        const char* voice;
    };
    static const Stop kStops[3];
    // Her second talk's end: the last mid-boss, from her.
    static constexpr int32_t kLastMidBoss = ObjectKinds::kChuubosuKaijuu;
    static constexpr float kLastMidBossDx = 280.0f;
    static constexpr float kLastMidBossDy = -173.0f;

    // The voices, in their fixed entries of the voice table.
    static constexpr int32_t kFirstVoiceEntry = 83;
    static constexpr int32_t kVoiceCount = 4;
    static const char* const kVoiceFiles[kVoiceCount];

    static constexpr int32_t kSheet = SpriteSlots::kRival;
    // Her poses' cells in the sheet.
    static const BossPoseTable kPoses;

    Boss_Hina();

    void Update() override;
    void Collide() override;
    void DrawFrame() override;
    void DrawSprite() override;
    void LoadVoices() override;

  private:
    void UpdatePattern();
    void Fly(int32_t step);
    void Wait(int32_t step);
    // The view halts where it stands (the mid-boss left there starts it again).
    static void StopCamera();
};
