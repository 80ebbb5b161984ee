#include "game/core/cGameCamera.h"

cGameCamera gameCamera;

void cGameCamera::Update() {}
