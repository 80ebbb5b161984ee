#include "game/frontend/cTitle.h"

cTitle titleScreen;

// The title arrives with its own work; until then scene 0 shows the clear colour only.
void cTitle::Update() {}
void cTitle::LoadSprites() {}
void cTitle::Reset() {}
