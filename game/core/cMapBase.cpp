#include "game/core/cMapBase.h"

cMapBase mapBase;
