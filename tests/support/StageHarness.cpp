/*
 * Drives stage play headlessly over the game's global state. The constructor resets those globals.
 * Load turns a picture of cells into chips through TileOf and AddChip and places the heroine,
 * while AddObject and Place add to the area directly. Each Frame derives the four button masks
 * from the previous and current buttons and then runs cStagePlay::Update. A test builds the area
 * first and then calls Frame or Run.
 */
#include "tests/support/StageHarness.h"

#include <algorithm>

#include "game/app/InstallGame.h"
#include "game/core/GameInput.h"
#include "game/core/GameRandom.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cGameData.h"

namespace testsupport {

namespace {

// Tile 0 stands for an empty cell, which Load skips. This covers the start cell and any character
// outside the legend.
int32_t TileOf(char cell) {
    switch (cell) {
        case StageHarness::kSolid:
            return 1;
        case StageHarness::kSlopeUpRight:
            return 4;
        case StageHarness::kSlopeUpLeft:
            return 5;
        case StageHarness::kIcy:
            return 56;
        case StageHarness::kPlatform:
            return 100;
        case StageHarness::kIcyPlatform:
            return 204;
        default:
            return 0;
    }
}

}  // namespace

StageHarness::StageHarness() {
    // The kind rows, the shop and the title, as the game's boot installs them.
    InstallGame();
    ClearArea();
    player = cPlayer();
    stagePlay = cStagePlay();
    gameCamera = cGameCamera();
    areaInfo = cAreaInfo();
    mapBase = cMapBase();
    gameData.checkpoint = cGameData::Checkpoint();
    buttonsBefore = buttonsNow = 0;
    // Both frames are zeroed first, so every mask derives from no buttons: pressed, held and
    // released are 0 and idle is 0x3FF.
    SetButtons(0);
    stageServices.Reset();
    // The pools the game builds once at start-up.
    if (objectManager.effects.empty()) objectManager.BuildEffectPool();
    if (objectManager.playerBullets.empty()) objectManager.BuildPlayerBulletPool();
    // A fixed seed gives every harness the same random sequence, so runs repeat exactly.
    GameRandom::Seed(1);
}

// The area and the pools go, as at the game's teardown.
StageHarness::~StageHarness() { objectManager.DeleteAll(); }

void StageHarness::ClearArea() { ClearStageObjects(); }

void StageHarness::Load(const std::vector<std::string>& rows) {
    // The width comes from the longest row, and shorter rows end in empty cells. For example, rows
    // "#P" and "###" give a 120 by 80 map.
    size_t columns = 0;
    for (const std::string& row : rows) columns = std::max(columns, row.size());
    mapBase.width = static_cast<int32_t>(columns) * 40;
    mapBase.height = static_cast<int32_t>(rows.size()) * 40;
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const int32_t column = static_cast<int32_t>(c);
            const int32_t row = static_cast<int32_t>(r);
            if (rows[r][c] == kStart) {
                // A start at column 2, row 3 has its centre at (60, 100) and places her at (60,
                // 80). If a picture has several start cells, the last one read wins.
                Place(static_cast<int32_t>(CellX(column)), static_cast<int32_t>(CellY(row) - 20.0f));
                gameCamera.mode = 0;
                // The camera reads her position back through lastX and lastY after Place.
                gameCamera.x = player.lastX - 200.0f;
                gameCamera.y = player.lastY - 200.0f;
            }
            const int32_t tile = TileOf(rows[r][c]);
            if (tile != 0) AddChip(tile, column, row);
        }
    }
}

void StageHarness::AddChip(int32_t tile, int32_t column, int32_t row) {
    objectManager.CreateMapHitObject(tile, CellX(column), CellY(row));
}

void StageHarness::AddObject(cEnemyObjectBase* object) { objectManager.AddObject(object); }

void StageHarness::Place(int32_t x, int32_t y) { player.SetPosition(x, y); }

void StageHarness::AutoScroll(int32_t angle, float speed) {
    gameCamera.mode = 1;
    gameCamera.scrollAngle = angle;
    gameCamera.scrollSpeed = speed;
    // The scroll timer restarts at 0 on every call.
    gameCamera.scrollTimer = 0;
}

// The logical masks as the frame's input poll derives them from the buttons of two frames.
void StageHarness::SetButtons(uint16_t buttons) {
    buttonsBefore = buttonsNow;
    buttonsNow = buttons;
    // For example, buttons 0x001 and then 0x003 give pressed 0x002, held 0x001, released 0 and
    // idle 0x3FC. Idle is kept to the low 10 bits.
    pressedButtons = buttonsNow & ~buttonsBefore;
    idleButtons = ~buttonsNow & ~buttonsBefore & 0x3FF;
    heldButtons = buttonsBefore & buttonsNow;
    releasedButtons = buttonsBefore & ~buttonsNow;
}

// One frame of stage play, as the frame loop runs scene 5 after polling the input.
void StageHarness::Frame(uint16_t buttons) {
    SetButtons(buttons);
    ++frames_;
    stagePlay.Update();
}

void StageHarness::Run(int32_t frames, uint16_t buttons) {
    // A count of zero or less runs no frames.
    for (int32_t i = 0; i < frames; ++i) Frame(buttons);
}

void StageHarness::Run(const std::vector<uint16_t>& script) {
    for (uint16_t buttons : script) Frame(buttons);
}

}  // namespace testsupport
