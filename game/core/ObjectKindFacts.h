// What a stage-object or boss class says about itself, once, in a constant record beside the class
// (`static constexpr ObjectKindFacts kFacts`): the factory kinds it serves, the stage objects' sheets
// it draws from and the kinds it can make in play (shots, summons, drops). The factory's rows
// (ObjectKindTable, filled from game/app) and the sheets a stage's start decodes (StageSheets) read
// these records and keep no list of their own.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ObjectKinds.h"
#include "game/core/SpriteSlots.h"

// The factory kinds first..last; the default covers none.
struct KindRange {
    int32_t first = 0;
    int32_t last = -1;
};

namespace KindFlag {
// The heroine can defeat it: a defeated enemy leaves coins and, frozen, the ice block, so it makes
// those two kinds besides its list.
constexpr uint8_t kKillable = 1;
// It makes the kind its object line gives as p3 (the spawner; p3 0 makes kind 1).
constexpr uint8_t kMakesParam3 = 2;
}  // namespace KindFlag

struct ObjectKindFacts {
    // A class serves at most this many runs of kinds (the rail pieces and the signs use three).
    static constexpr int32_t kMaxRanges = 3;

    const char* name = "";
    KindRange kinds[kMaxRanges] = {};
    SpriteSlots::Set sheets = 0;          // the stage objects' sheets it draws from
    std::span<const int32_t> makes = {};  // the kinds it can make in play, besides what kKillable adds
    uint8_t flags = 0;

    constexpr bool Serves(int32_t kind) const {
        for (const KindRange& r : kinds) {
            if (kind >= r.first && kind <= r.last) return true;
        }
        return false;
    }
};
