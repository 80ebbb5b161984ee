// The object kinds 1-424 of the factory: which class each kind makes. Every kind that names a class
// has a row here; a row whose class is not part of the game yet has no maker, and the factory then
// makes an inert placeholder (a plain stage object of that kind, or a plain boss). Adding a class is
// filling its row's maker.
#pragma once

#include <cstdint>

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

// The row of a kind, or null when the kind names no class (or lies outside 1-424).
const ObjectKind* Find(int32_t kind);

}  // namespace ObjectKindTable
