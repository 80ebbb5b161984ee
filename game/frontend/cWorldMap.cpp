#include "game/frontend/cWorldMap.h"

cWorldMap worldMap;

// The world map arrives with its own work; until then scene 3 shows the clear colour only.
void cWorldMap::Update() {}
void cWorldMap::Draw() {}
void cWorldMap::Enter() {}
void cWorldMap::ReleaseSprites() {}
void cWorldMap::Build() {}
void cWorldMap::OpenPathsOnClear() {}
