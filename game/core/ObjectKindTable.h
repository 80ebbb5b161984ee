// The object kinds 1-424 of the factory: which class each kind makes. Every kind that names a class
// has a row; a row whose class is not part of the game yet has no maker, and the factory then makes an
// inert placeholder (a plain stage object of that kind, or a plain boss). The rows name every
// stage-object and boss class, so they live above those classes (game/app/ObjectKindRows.cpp) and are
// installed here as the program starts; adding a class is filling its row's maker there.
#pragma once

#include <cstdint>
#include <span>

class cEnemyObjectBase;
class cBossBase;

struct ObjectKind {
    int32_t first;  // the row covers the kinds first..last
    int32_t last;
    const char* className;
    cEnemyObjectBase* (*make)();  // stage objects; null while the class is missing
    cBossBase* (*makeBoss)();     // bosses (kinds 301-309); null while the class is missing
};

namespace ObjectKindTable {

constexpr int32_t kPlayerStart = 300;
constexpr int32_t kFirstBoss = 301;
constexpr int32_t kLastBoss = 309;
constexpr int32_t kFirstShot = 400;
constexpr int32_t kLastKind = 424;

// Indexes the rows by kind; a later row of the same kind replaces an earlier one.
void Install(std::span<const ObjectKind> rows);

// The row of a kind, or null when the kind names no class (or lies outside 1-424), or before any
// rows were installed.
const ObjectKind* Find(int32_t kind);

}  // namespace ObjectKindTable
