// The object manager: the owner of every live thing of a stage apart from the player and the boss. It
// holds the map chips of the current area and the factory that turns an object kind id with four
// parameters into a stage object.
#pragma once

#include <cstdint>
#include <vector>

class cEnemyObjectBase;
class cMapHitObjectBase;
class cPlayerBullet;

class cObjectManager {
  public:
    // The factory: the object of a kind at (x, y) in map pixels. Kind 300 places the player.
    void CreateObject(float x, float y, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4);
    // The map chip of a tile value centred on (x, y), appended to mapChips; a value that makes no chip
    // does nothing.
    void CreateMapHitObject(int32_t tile, float x, float y);

    std::vector<cEnemyObjectBase*> objects;     // every stage object, in creation order
    std::vector<cMapHitObjectBase*> mapChips;   // the current area's chips, owned
    std::vector<cPlayerBullet*> playerBullets;  // the player-shot ring

    // Appends a stage object to the list.
    void AddObject(cEnemyObjectBase* object);

    // Until the stage-object classes are in, the factory keeps the requests it is given, in order.
    struct ObjectRequest {
        float x;
        float y;
        int32_t kind;
        int32_t p1;
        float p2;
        int32_t p3;
        int32_t p4;
    };
    std::vector<ObjectRequest> requests;
};

extern cObjectManager objectManager;
