/*
 * Builds the player's current area and swaps it during a map move. Load finds the area's record
 * through FindAreaRoot and then sets up, in order, the background, the music and the chip sheet.
 * It then creates stage objects from the object file, sizes the map from the record, creates one
 * map-hit chip per map value, and finally picks the camera mode. UpdateTransition and
 * DrawTransition run the fade of a map move. At the darkest frame UpdateTransition calls
 * ClearStageObjects and then Load, and places the player and the camera at transX and transY.
 */
#include "game/core/cAreaInfo.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/graphics/VelaTexture.h"

#include "game/core/AreaFiles.h"
#include "game/core/Bgm.h"
#include "game/core/StageServices.h"
#include "game/core/cEffectObjectBase.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cMapHitObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cPlayerBullet.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"

cAreaInfo areaInfo;

namespace {

// A map position as the integer the player is placed at; kept within the map coordinate range first.
int32_t ToMapInt(float v) {
    // NaN becomes 0, and other values are clamped before the cast, because converting an
    // out-of-range float to an integer is undefined.
    if (std::isnan(v)) return 0;
    if (v > AreaFiles::kCoordinateLimit) v = AreaFiles::kCoordinateLimit;
    if (v < -AreaFiles::kCoordinateLimit) v = -AreaFiles::kCoordinateLimit;
    return static_cast<int32_t>(v);
}

// A missing or unreadable object file creates no objects. Cell coordinates become map pixels
// through CellToMapPixel.
void LoadObjects(int32_t world, int32_t stage, int32_t area) {
    std::vector<char> text;
    if (!AreaFiles::ReadFileToBuffer(AreaFiles::ObjectFileName(world, stage, area), &text)) return;
    AreaFiles::ReadObjectLines(
        std::string_view(text.data(), text.size() - 1), [](const AreaFiles::ObjectLine& o) {
            objectManager.CreateObject(AreaFiles::CellToMapPixel(o.x), AreaFiles::CellToMapPixel(o.y), o.kind,
                                       o.p1, o.p2, o.p3, o.p4);
        });
}

// Each chip is placed at its cell's pixel corner shifted 20 pixels up and left, so column 0 and
// row 0 land at -20.
void LoadMap(int32_t world, int32_t stage, int32_t area, int32_t widthCells, int32_t heightCells) {
    std::vector<char> text;
    if (!AreaFiles::ReadFileToBuffer(AreaFiles::MapFileName(world, stage, area), &text)) return;
    AreaFiles::ReadMapValues(std::string_view(text.data(), text.size() - 1), widthCells, heightCells,
                             [](int32_t value, int32_t column, int32_t row) {
                                 const float cell = static_cast<float>(AreaFiles::kCellSize);
                                 objectManager.CreateMapHitObject(value,
                                                                  static_cast<float>(column) * cell - 20.0f,
                                                                  static_cast<float>(row) * cell - 20.0f);
                             });
}

}  // namespace

const cStageRoot* cAreaInfo::FindAreaRoot() const {
    // Without stageList there is no root at all.
    if (!stageList) return nullptr;
    const cStageRoot* root = stageList->Find(stage, world);
    if (cStageRoot::HasArea(root, area)) return root;
    return stageList->Find(1, 1);
}

void cAreaInfo::Load() {
    // Reset here so that a boss created by the new area's objects can set it again.
    stagePlay.bossPresent = 0;
    // The background layers and the sheets the area's objects load are decoded together before the
    // area's first frame is drawn.
    VelaTexture::DecodeBatch batch;

    const cStageRoot* root = FindAreaRoot();
    // False when neither the stage's root nor the 1-1 root has a record of the area; the getters
    // below then get that root as it is.
    const bool hasRecord = cStageRoot::HasArea(root, area);

    LoadStageBackground(cStageRoot::GetBackgroundId(root, area));
    PlayBgm(cStageRoot::GetBgmId(root, area), &bgmId);  // the same track keeps playing
    const int32_t chipset = cStageRoot::GetChipsetId(root, area);
    if (chipset != 0) mapBase.LoadChipset(chipset);

    LoadObjects(world, stage, area);

    const int32_t widthCells = cStageRoot::GetMapWidth(root, area);
    const int32_t heightCells = cStageRoot::GetMapHeight(root, area);
    mapBase.width = AreaFiles::CellsToPixels(widthCells);
    mapBase.height = AreaFiles::CellsToPixels(heightCells);
    // The chip grid comes from the pixel size divided back by the cell size.
    LoadMap(world, stage, area, mapBase.width / AreaFiles::kCellSize, mapBase.height / AreaFiles::kCellSize);

    float speed = cStageRoot::GetScrollSpeed(root, area);
    // A speed that is not a number would carry into the camera's position and from there into every
    // drawer; the area is taken as a following one instead.
    if (!std::isfinite(speed)) speed = 0.0f;
    // Only an area with a record and a zero speed follows the player; an area without a record is
    // always auto-scrolled. A following camera starts 200 pixels up and left of the player's last
    // position.
    if (hasRecord && speed == 0.0f) {
        gameCamera.mode = cGameCamera::kFollow;
        gameCamera.x = player.lastX - 200.0f;
        gameCamera.y = player.lastY - 200.0f;
    } else {
        const int32_t angle = cStageRoot::GetScrollAngle(root, area);
        gameCamera.mode = cGameCamera::kAutoScroll;
        gameCamera.scrollAngle = angle;
        gameCamera.scrollSpeed = speed;
        gameCamera.savedScrollAngle = angle;
        gameCamera.savedScrollSpeed = speed;
    }
}

// While transition is 1, the counter climbs to 27. On reaching it, the area is rebuilt and
// transition drops to 0. On later calls the counter falls back to 0, so the fade out takes 27
// frames and the fade in 27 more.
void cAreaInfo::UpdateTransition() {
    if (transition == 1) {
        ++transitionFrames;
        // At (or, should a trigger have left the counter past it, beyond) the darkest frame.
        if (transitionFrames >= kTransitionSwitchFrame) {
            transitionFrames = kTransitionSwitchFrame;
            ClearStageObjects();
            Load();
            // Placed after Load, which has rebuilt the map, and followed by the camera at 320 and
            // 240 pixels up and left of the player.
            player.SetPosition(ToMapInt(transX), ToMapInt(transY));
            gameCamera.scrollTimer = 0;
            gameCamera.x = transX - 320.0f;
            gameCamera.y = transY - 240.0f;
            transition = 0;
        }
    } else if (transitionFrames > 0) {
        --transitionFrames;
    }
}

// Alpha is 9 per frame, from 0 at frame 0 (invisible) to 243 at frame 27. The clamp keeps it
// within that range even if the counter has drifted.
void cAreaInfo::DrawTransition() {
    const int32_t frames = transitionFrames < 0                        ? 0
                           : transitionFrames > kTransitionSwitchFrame ? kTransitionSwitchFrame
                                                                       : transitionFrames;
    StageQuad q;
    q.slot = kTransitionSlot;
    q.src = {0.0f, 0.0f, 40.0f, 40.0f};
    q.dst = {0.0f, 0.0f, 800.0f, 600.0f};
    q.color = (static_cast<uint32_t>(frames * 9) << 24) | 0x00FFFFFFu;
    stageServices.queueQuad(q);
}

// Chips and objects are deleted and their lists emptied. Player shots and effects are only
// switched off and stay in their lists.
void ClearStageObjects() {
    for (cMapHitObjectBase* chip : objectManager.mapChips) delete chip;
    objectManager.mapChips.clear();
    for (cEnemyObjectBase* o : objectManager.objects) delete o;
    objectManager.objects.clear();
    for (cPlayerBullet* b : objectManager.playerBullets) b->active = 0;
    for (cEffectObjectBase* e : objectManager.effects) e->active = 0;
}
