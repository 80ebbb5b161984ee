#include "game/core/cStagePlay.h"

cStagePlay stagePlay;

// Stage play arrives with its own work; until then scene 5 shows the clear colour only.
void cStagePlay::Update() {}
