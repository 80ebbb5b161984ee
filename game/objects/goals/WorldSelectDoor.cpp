/*
 * WorldOpen maps a world number to its progress flag, and Act and DrawSprite both go through it,
 * so a closed world's door is hidden and inert. On entry, Act marks the door used in vx and starts
 * the wipe. It then sets stage play to leave for the world map, reloads that world's picture into
 * its sprite slot, rebuilds the map and places the cursor from a per-world table.
 */
#include "game/objects/goals/WorldSelectDoor.h"

#include <cstdio>

#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"
#include "game/objects/ObjectHelpers.h"

namespace {

constexpr int32_t kWorldPictureCapacity = 600;
constexpr int32_t kSecretGoalOfStage77 = 67;

// Where the world map's cursor starts in each world.
struct CursorStart {
    int32_t column;
    int32_t row;
    int32_t x;
    int32_t y;
};
// Indexed by world minus one; WorldOpen has already kept w within 1-8 before Act reads it.
constexpr CursorStart kCursorStarts[8] = {
    {0, 2, 100, 228}, {4, 4, 500, 380}, {4, 0, 500, 76}, {0, 0, 100, 76},
    {0, 2, 100, 228}, {6, 2, 700, 228}, {0, 0, 100, 76}, {0, 4, 100, 380},
};

}  // namespace

WorldSelectDoor::WorldSelectDoor() {
    kind = kKind;
    halfWidth = 20;
    halfHeight = 40;
}

bool WorldSelectDoor::WorldOpen(int32_t w) {
    if (w < 1 || w > 8) return false;
    if (w == 8) return gameData.secretCleared[kSecretGoalOfStage77] == 1;
    // Worlds 1 and 2 share flag 0. Worlds 3-7 read flag w - 2, so world 5 reads worldOpen[3].
    return gameData.worldOpen[w <= 2 ? 0 : w - 2] == 1;
}

void WorldSelectDoor::Act() {
    const int32_t w = dir;
    // vx marks a door already used.
    if (vx != 0.0f || !WorldOpen(w)) return;
    if (player.magicTimer >= 1 || stagePlay.enterDoor != 0 || !ObjectHelpers::PlayerEntering(*this)) return;
    ObjectHelpers::Sound("SE/stagestart.wav");
    vx = 1.0f;
    StartWipe(kWipeStripes);
    stagePlay.toWorldMap = 1;
    worldMap.currentWorld = w;
    areaInfo.world = w;
    char picture[40];
    std::snprintf(picture, sizeof picture, "img/stageselect/world%02d.png", w);
    releaseSprite(SpriteSlots::kWorldPicture);
    loadSpriteById(picture, SpriteSlots::kWorldPicture, kWorldPictureCapacity);
    worldMap.Build();
    const CursorStart& c = kCursorStarts[w - 1];
    worldMap.cursorColumn = c.column;
    worldMap.cursorRow = c.row;
    worldMap.cursorX = c.x;
    worldMap.cursorY = c.y;
}

void WorldSelectDoor::DrawSprite() {
    if (!WorldOpen(dir)) return;
    ObjectHelpers::QueueCell(SpriteSlots::kCommonMapChips, 40.0f * static_cast<float>(dir - 1), 360.0f, 40.0f,
                             83.0f, x - 20.0f, y - 43.0f);
}
