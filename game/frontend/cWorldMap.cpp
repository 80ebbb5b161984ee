#include "game/frontend/cWorldMap.h"

cWorldMap worldMap;

// The world map arrives with its own work; until then scene 3 shows the clear colour only.
void cWorldMap::Update() {}
