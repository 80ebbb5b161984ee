// Which of the stage objects' own sheets (the kForStage slots of kStageSprites: every world's enemies,
// the gimmicks, the goal) a stage needs. Each class's record (ObjectKindFacts, through the factory's
// rows) gives its kinds the sheets they draw from and the kinds they can make in play (shots, summons,
// drops, the spawner's kind), so that a stage's start decodes exactly the sheets of the kinds placed in
// its areas and of everything those can make: no placed object's sheet is decoded in a play frame, and
// the sheets of other worlds stay waiting. A sheet a record missed would still be drawn; it decodes at
// its first draw.
#pragma once

#include <bitset>
#include <cstdint>
#include <span>

#include "game/core/ObjectKindTable.h"
#include "game/core/ObjectKinds.h"
#include "game/core/SpriteSlots.h"

namespace StageSheets {

// Sprite slots below 64, one bit each.
using SlotSet = SpriteSlots::Set;
constexpr SlotSet Slot(int32_t slot) { return SpriteSlots::Bit(slot); }

constexpr int32_t kLastKind = ObjectKindTable::kLastKind;

// A defeated enemy leaves coins (kind 100) and, frozen by the heroine's ice shot, an ice block
// (kind 34), whatever the stage: a kind that can be defeated (KindFlag::kKillable) makes both.
constexpr int32_t kCoinKind = ObjectKinds::kOkane;
constexpr int32_t kIceBlockKind = ObjectKinds::kChangeIce;

// The record of the class that serves a kind (from the installed factory rows), or null; kinds
// without one draw from none of the sheets and make nothing.
const ObjectKindFacts* Find(int32_t kind);

// The stage objects' sheets: the kForStage slots of kStageSprites.
SlotSet ObjectSheets();

// The kinds a stage can hold in play: those placed and everything they can make.
class Needs {
  public:
    // An object placed with this kind and p3 (a spawner's kind).
    void Place(int32_t kind, int32_t p3);
    // The placed kinds and what they make, and what that makes.
    std::bitset<kLastKind + 1> Kinds() const;
    // The stage objects' sheets those kinds draw from.
    SlotSet Sheets() const;

  private:
    std::bitset<kLastKind + 1> placed_;
};

// The needs of every area of the stage (world, stage), read from the areas' object files: the areas
// the stage's root lists, and those of stage 1-1's root, where the area loader looks for an area the
// stage's root lacks.
Needs StageNeeds(int32_t world, int32_t stage);

// At a stage's start: decodes the waiting sheets the stage needs; the others keep waiting.
void Prepare(int32_t world, int32_t stage);

}  // namespace StageSheets
