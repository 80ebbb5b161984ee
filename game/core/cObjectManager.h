// The object manager: every live thing of a stage apart from the player and the boss. It holds the
// stage objects, the map chips, the pooled effects and the pooled player shots, runs the four
// per-frame passes of stage play over them (activation, draw, update, step), and holds the factory
// that turns an object kind with four parameters into a stage object.
//
// Stage objects belong to `objects` from the factory until a pass deletes them (their remove flag) or
// the area is cleared; effects and player shots are built once and reused as rings; the boss is held
// only by currentBoss.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/core/ObjectKindTable.h"

class cEnemyObjectBase;
class cMapHitObjectBase;
class cEffectObjectBase;
class cPlayerBullet;

class cObjectManager {
  public:
    std::vector<cEnemyObjectBase*> objects;     // every stage object, in creation order
    std::vector<cMapHitObjectBase*> mapChips;   // the chips of the current area
    std::vector<cEffectObjectBase*> effects;    // the effect ring
    std::vector<cPlayerBullet*> playerBullets;  // the player-shot ring
    int32_t effectCount = 600;
    int32_t bulletCount = 80;
    int32_t bulletIndex = 0;  // ring index of the last shot handed out
    int32_t effectIndex = 0;  // ring index of the last effect handed out
    // The one loop index of every walk over playerBullets (stage objects, the player, the bosses,
    // switches, breakable blocks). A walk sets it to 0 and leaves it past the end; walks never nest.
    uint32_t bulletScanIndex = 0;
    // How many stage objects and bosses the factory has made of each kind, 1-424, since whoever reads
    // it last cleared it: the check that each class makes what its record says reads it, play does not.
    std::array<uint32_t, ObjectKindTable::kLastKind + 1> madeByKind{};

    // The factory: makes the object of a kind (1-424) at (x, y) in map pixels with the four
    // parameters. Kind 300 places the player, 301-309 make the boss; any other value creates nothing.
    void CreateObject(float x, float y, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4);
    // Appends a stage object to the list (it may reallocate: walkers keep indices, not pointers).
    void AddObject(cEnemyObjectBase* object);
    // Makes the map chip of a tile value centred at (x, y); a value that makes no chip does nothing.
    void CreateMapHitObject(int32_t tile, float x, float y);

    // Build the two pools once at game start.
    void BuildPlayerBulletPool();
    void BuildEffectPool();
    // Hand out the next ring slot, whatever its state.
    void CreateEffect(float x, float y, int32_t kind, int32_t subKind, int32_t angle);
    void CreatePlayerBullet(float x, float y, int32_t kind, int32_t style, int32_t angle, int32_t param);

    // The passes of a stage frame.
    void UpdateActivation();
    void DrawObjects();
    void UpdateObjects();
    void ResetObjects();

    // Deletes every stage object, chip, effect and shot and empties the four vectors (the game's
    // teardown).
    void DeleteAll();

  private:
    void CreateBoss(float x, float y, int32_t kind, const ObjectKind& row);
};

extern cObjectManager objectManager;
