// What a stage-object or boss class says about itself, once, in a constant record beside the class
// (`static constexpr ObjectKindFacts kFacts`): the factory kinds it serves, the stage objects' sheets
// it draws from, the kinds it can make in play (shots, summons, drops), the sheets the factory loads
// as it makes one, where a boss stands, and the class's own adjustments as one is placed. The
// factory's rows (ObjectKindTable, filled from game/app), the factory itself (cObjectManager) and the
// sheets a stage's start decodes (StageSheets) read these records and keep no list of their own.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ObjectKinds.h"
#include "game/core/SpriteSlots.h"

class cEnemyObjectBase;

// The factory kinds first..last; the default covers none.
struct KindRange {
    int32_t first = 0;
    int32_t last = -1;
};

// A sheet the factory loads afresh into its sprite slot as it makes a kind (releasing what the slot
// held first).
struct SheetFile {
    int32_t slot = 0;
    const char* file = "";
};

// What the factory was asked to make, as it places a new object: the kind, the object-file point and
// the four parameters. A class's adjustment may move the point and overwrite p1; the factory then
// places the object at the point and takes p1 as its direction where the class set none.
struct KindPlacement {
    int32_t kind = 0;
    float x = 0.0f;
    float y = 0.0f;
    int32_t p1 = 0;
    float p2 = 0.0f;
    int32_t p3 = 0;
    int32_t p4 = 0;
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
    // The sheets loaded as one is made, before it is constructed: a boss's portraits, which it and its
    // talks draw from, and the credits' pictures.
    std::span<const SheetFile> loads = {};
    // Bosses: how far above its object-file point the boss stands.
    int32_t lift = 0;
    // The class's own adjustments between construction and placement: moving the point, setting the
    // direction or a field from a parameter, overwriting p1. None: placed as asked.
    void (*adjust)(cEnemyObjectBase& o, KindPlacement& at) = nullptr;

    constexpr bool Serves(int32_t kind) const {
        for (const KindRange& r : kinds) {
            if (kind >= r.first && kind <= r.last) return true;
        }
        return false;
    }
};
