/*
 * Works out which stage-object sprite sheets a stage will need and decodes them when the stage
 * starts. StageNeeds reads the object files of every area of the stage's root and of the 1-1 root,
 * and passes each object to Needs::Place, which records the placed kind and a spawner's kind in a
 * bitset. Kinds then follows what each kind's record says it can make, and adds coins and ice
 * blocks for killable kinds. Sheets ORs together the sheet masks of those records. Prepare keeps
 * only the kForStage slots and queues each of them for decoding.
 */
#include "game/core/StageSheets.h"

#include <string_view>
#include <vector>

#include "game/core/AreaFiles.h"
#include "game/core/GameResourceFiles.h"
#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cStageList.h"
#include "game/core/cStageRoot.h"

namespace StageSheets {

// Null when the table has no row for the kind; otherwise the facts pointer of that row.
const ObjectKindFacts* Find(int32_t kind) {
    const ObjectKind* row = ObjectKindTable::Find(kind);
    return row != nullptr ? row->facts : nullptr;
}

SlotSet ObjectSheets() {
    SlotSet set = 0;
    for (const SpriteFile& s : kStageSprites) {
        if (s.decode == SheetDecode::kForStage) set |= Slot(s.slot);
    }
    return set;
}

void Needs::Place(int32_t kind, int32_t p3) {
    // Kinds outside 1 to kLastKind are dropped, so bit 0 of placed_ is never set and the bitset is
    // never indexed past its end.
    if (kind < 1 || kind > kLastKind) return;
    placed_.set(static_cast<size_t>(kind));
    const ObjectKindFacts* facts = Find(kind);
    if (facts == nullptr || (facts->flags & KindFlag::kMakesParam3) == 0) return;
    // The spawner makes rabbits when its line names no kind.
    const int32_t made = p3 == 0 ? 1 : p3;
    if (made >= 1 && made <= kLastKind) placed_.set(static_cast<size_t>(made));
}

// Follows the placed kinds through a worklist. A kind is pushed only when its bit is first set, so
// each kind is handled once and the loop ends. Example: one placed killable kind with no makes
// pushes the coin kind and the ice-block kind, and their own records are then followed the same
// way.
std::bitset<kLastKind + 1> Needs::Kinds() const {
    std::bitset<kLastKind + 1> kinds = placed_;
    std::vector<int32_t> open;
    for (int32_t k = 1; k <= kLastKind; ++k) {
        if (kinds.test(static_cast<size_t>(k))) open.push_back(k);
    }
    while (!open.empty()) {
        const int32_t k = open.back();
        open.pop_back();
        const ObjectKindFacts* facts = Find(k);
        if (facts == nullptr) continue;
        auto follow = [&](int32_t made) {
            if (made < 1 || made > kLastKind || kinds.test(static_cast<size_t>(made))) return;
            kinds.set(static_cast<size_t>(made));
            open.push_back(made);
        };
        for (int32_t made : facts->makes) follow(made);
        if ((facts->flags & KindFlag::kKillable) != 0) {
            follow(kCoinKind);
            follow(kIceBlockKind);
        }
    }
    return kinds;
}

// Calls Kinds on every use; a kind with no record adds no sheet.
SlotSet Needs::Sheets() const {
    const std::bitset<kLastKind + 1> kinds = Kinds();
    SlotSet set = 0;
    for (int32_t k = 1; k <= kLastKind; ++k) {
        if (!kinds.test(static_cast<size_t>(k))) continue;
        if (const ObjectKindFacts* facts = Find(k)) set |= facts->sheets;
    }
    return set;
}

namespace {

// A null root adds nothing. The linear check keeps each area number once, in the order it first
// appears.
void AddAreas(const cStageRoot* root, std::vector<int32_t>& areas) {
    if (root == nullptr) return;
    for (int32_t i = 0; i < root->AreaCount(); ++i) {
        const int32_t area = root->AreaNumberAt(i);
        bool known = false;
        for (int32_t a : areas) known = known || a == area;
        if (!known) areas.push_back(area);
    }
}

}  // namespace

// The stage's own root is read first and the 1-1 root second, so for stage 1-1 itself the second
// pass adds nothing. Without stageList no area is read and the result is empty. An object file
// that cannot be read adds nothing.
Needs StageNeeds(int32_t world, int32_t stage) {
    std::vector<int32_t> areas;
    if (stageList != nullptr) {
        AddAreas(stageList->Find(stage, world), areas);
        AddAreas(stageList->Find(1, 1), areas);
    }
    Needs needs;
    std::vector<char> text;
    for (int32_t area : areas) {
        if (!AreaFiles::ReadFileToBuffer(AreaFiles::ObjectFileName(world, stage, area), &text)) continue;
        AreaFiles::ReadObjectLines(std::string_view(text.data(), text.size() - 1),
                                   [&needs](const AreaFiles::ObjectLine& o) { needs.Place(o.kind, o.p3); });
    }
    return needs;
}

// Scans slots 0-63 because a SlotSet has one bit for each slot below 64.
void Prepare(int32_t world, int32_t stage) {
    const SlotSet needed = StageNeeds(world, stage).Sheets() & ObjectSheets();
    for (int32_t slot = 0; slot < 64; ++slot) {
        if ((needed & Slot(slot)) != 0) DecodeSpriteSoon(slot);
    }
}

}  // namespace StageSheets
