// The object kinds 1-424 of the factory: which class each kind makes. Each row pairs a class's record
// (ObjectKindFacts, beside the class) with its maker; a kind no class serves is a named hole, and the
// factory makes nothing of it. The rows name every stage-object and boss class, so they are gathered
// above those classes (game/app) and installed here by the game's boot (InstallGame) before the first
// object is made.
#pragma once

#include <cstdint>
#include <span>

#include "game/core/ObjectKindFacts.h"

class cEnemyObjectBase;
class cBossBase;

struct ObjectKind {
    const ObjectKindFacts* facts;  // the class's kinds, sheets and made kinds
    cEnemyObjectBase* (*make)();   // stage objects
    cBossBase* (*makeBoss)();      // bosses (kinds 301-309)
};

namespace ObjectKindTable {

constexpr int32_t kPlayerStart = 300;
constexpr int32_t kFirstBoss = 301;
constexpr int32_t kLastBoss = 309;
constexpr int32_t kFirstShot = 400;
constexpr int32_t kLastKind = 424;

// Takes the rows (and the holes, the kinds no class serves) and indexes the rows by kind; replaces
// whatever an earlier call installed. Both must outlive the program's use of the table.
void Install(std::span<const ObjectKind> rows, std::span<const KindRange> holes);

// The row of a kind, or null when the kind names no class (or lies outside 1-424), or before the
// rows were installed.
const ObjectKind* Find(int32_t kind);

// What Install took.
std::span<const ObjectKind> Rows();
std::span<const KindRange> Holes();

}  // namespace ObjectKindTable
