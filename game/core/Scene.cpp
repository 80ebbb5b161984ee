/*
 * Holds the running scene's id, starting at 0, and the title hook.
 */
#include "game/core/Scene.h"

int32_t sceneId = 0;

namespace Scene {

void (*enterTitle)() = nullptr;

void EnterTitle() {
    if (enterTitle) enterTitle();
}

}  // namespace Scene
