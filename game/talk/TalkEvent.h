// The stage object that plays the story talks outside the boss fights (kind 270, the event type in
// the first parameter): it waits until the heroine stands on the ground while it is active, starts
// its talk, runs the talk script every drawn frame (also while play is held) and then carries out
// the event's after-effects: a meeting's mid-boss and the figure leaving, a monologue's seen flag,
// the moon arrival's clear and the move to world 7.
#pragma once

#include <cstdint>

#include "game/core/ObjectKindFacts.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cEnemyObjectBase.h"

class TalkEvent : public cEnemyObjectBase {
  public:
    static constexpr int32_t kKind = 270;

    static constexpr int32_t kMakes[] = {ObjectKinds::kChuubosuUsagi, ObjectKinds::kChuubosuPanchi};
    static constexpr ObjectKindFacts kFacts{.name = "TalkEvent", .kinds = {{kKind, kKind}}, .makes = kMakes};

    // Event types (dir).
    static constexpr int32_t kStageStart = 0;
    static constexpr int32_t kMeetAsuka = 1;
    static constexpr int32_t kMeetTubaki = 2;
    static constexpr int32_t kDesert = 3;
    static constexpr int32_t kSnow = 4;
    static constexpr int32_t kCastle = 5;
    static constexpr int32_t kLake = 6;
    static constexpr int32_t kHituji = 7;
    static constexpr int32_t kMoon = 10;

    // Event states (param3).
    static constexpr int32_t kWaiting = 0;
    static constexpr int32_t kStarted = 1;  // the talk runs (a meeting: the heroine walks up)
    static constexpr int32_t kTalking = 2;  // a meeting's talk
    static constexpr int32_t kAfter = 3;    // a meeting's figure leaves, for good

    // Poses of the meeting's figure.
    static constexpr int32_t kPoseLeaving = 6;
    static constexpr int32_t kPoseStanding = 9;

    // The sprite slot of the meeting's figure sheet.
    static constexpr int32_t kFigureSheet = SpriteSlots::kRival;

    int32_t lastPose = 0;
    float npcX = 0.0f;  // the figure, map pixels
    float npcY = 0.0f;
    int32_t pose = 0;

    TalkEvent();
    // The start test, while waiting.
    void Act() override;
    // The event: its talk and after-effects, and the meeting's figure.
    void DrawSprite() override;
    void DrawAsuka();
    void DrawTubaki();

    // Whether the type's own start condition holds (the heroine on the ground aside).
    bool StartAllowed() const;

  private:
    void RunMeeting();
    void RunMonologue();
    void RunMoon();
    void WalkUp();
    void DrawFigure(int32_t sourceY, int32_t cellW, int32_t cellH, int32_t offsetX, int32_t offsetY, int32_t cellX);
};
