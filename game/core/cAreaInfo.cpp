#include "game/core/cAreaInfo.h"

cAreaInfo areaInfo;
