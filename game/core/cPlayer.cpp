#include "game/core/cPlayer.h"

cPlayer player;
