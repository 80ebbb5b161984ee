#include "game/frontend/cGameData.h"

cGameData gameData;

// Play time and the save files arrive with the game data's own work.
void cGameData::TickPlayTime() {}
void cGameData::SaveGlobal() {}
