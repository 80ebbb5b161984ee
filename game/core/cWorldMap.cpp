/*
 * Runs the world-map scene through the global worldMap. Build rewrites the 35 cells from the
 * current world's table. RevealPaths then marks cells as appearing from the clear flags, and
 * RevealOpenNodePaths spreads them through the free exits of appearing non-stage nodes. Each
 * Update frame runs the menu first, then cursor input, movement, drawing and any pending change of
 * scene; entering a stage or returning to the title waits until sceneCounter reaches 60 after the
 * decision. builtWorld_ ties Enter, OpenPathsOnClear and LoadSprites together: a world is rebuilt
 * only when it differs from the one the nodes hold, and LoadSprites sets it to 0 to force a
 * rebuild in a new game.
 */
#include "game/core/cWorldMap.h"

#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/Scene.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cStageList.h"
#include "game/core/cStagePlay.h"
#include "game/core/Wipe.h"
#include "game/core/WorldTables.h"
#include "game/core/cGameData.h"

// The single map instance that other scenes reach through the header's extern.
cWorldMap worldMap;

namespace {

constexpr int32_t kSpriteCapacity = 600;
// The counters stop at their caps so they cannot overflow while the map sits idle; the checks only
// need them past 2, 4 or 60.
constexpr int32_t kSceneCounterCap = 10000;
constexpr int32_t kMenuCounterCap = 100;
// Frames of the wipe before the stage or the title starts.
constexpr int32_t kLeaveFrames = 60;
// Frames of a move of two cells: 4 pixels a frame over 200 pixels across, 152 down or up.
constexpr int32_t kHorizontalMoveFrames = 50;
constexpr int32_t kVerticalMoveFrames = 38;

// Sound effects are played by file path through stageServices.
void Se(const char* file) { stageServices.playSe(file); }

}  // namespace

cWorldMap::cWorldMap() {
    // LoadSprites gives the cells their places as well; a map drawn before it still draws them apart.
    for (int32_t i = 0; i < kWorldMapCells; ++i)
        nodes[i].SetPosition(i % kWorldMapColumns, i / kWorldMapColumns);
}

bool cWorldMap::StageFlag(const int32_t* flags, int32_t world, int32_t stage) {
    const int32_t index = cGameData::StageIndex(world, stage);
    // A negative index, for a pair outside the arrays, reads no flag and gives false.
    return index >= 0 && flags[index] != 0;
}

std::string cWorldMap::StageCaption(int32_t stage, int32_t world) {
    // GetCaption also returns empty when Find gives a null entry.
    if (stageList == nullptr) return std::string();
    // The list is keyed stage first, world second. GetCaption stops at the header's 256 bytes even when
    // a damaged root holds no NUL there.
    return cStageRoot::GetCaption(stageList->Find(stage, world));
}

void cWorldMap::LoadSprites() {
    // Loaded with the game and kept for it, but drawn by the map alone: decoded when the map is first
    // shown.
    loadSpriteById("img/stageselect/stageselect.png", kSheetSlot, kSpriteCapacity, SheetDecode::kOnFirstDraw);
    loadSpriteById("img/talk/talksystem.png", kTalkSlot, kSpriteCapacity);
    for (int32_t i = 0; i < kWorldMapCells; ++i) {
        nodes[i].column = i % kWorldMapColumns;
        nodes[i].row = i / kWorldMapColumns;
    }
    // A new game: what the map held belongs to the last one. The first arrival builds the world, and
    // no node has been decided on yet.
    builtWorld_ = 0;
    // With -1, OpenPathsOnClear opens no exits until a node is decided on.
    lastNode = -1;
}

// The talk sheet stays loaded; only the map sheet and the world picture are freed.
void cWorldMap::ReleaseSprites() {
    releaseSprite(kSheetSlot);
    releaseSprite(kPictureSlot);
    cursorFrame = 0;
    menuOpen = 0;
    menuConfirm = 0;
    menuSelection = 0;
    menuCounter = 0;
}

void cWorldMap::KeepWorldInRange() {
    if (currentWorld < 1 || currentWorld > kWorldCount) currentWorld = 1;
}

void cWorldMap::PlaceCursor(int32_t column, int32_t row) {
    cursorColumn = column;
    cursorRow = row;
    // Cell and pixel are set together so the cursor rests exactly on the node: column 2, row 1
    // gives (300, 152).
    cursorX = (column + 1) * 100;
    cursorY = (row + 1) * 76;
}

void cWorldMap::KeepCursorOnNode() {
    const bool inGrid =
        cursorColumn >= 0 && cursorColumn < kWorldMapColumns && cursorRow >= 0 && cursorRow < kWorldMapRows;
    // A cell whose type is kNodeVacantPlot or above keeps the cursor. Otherwise it moves to the
    // table's first shown node. If there is none, a cursor inside the grid stays put and one
    // outside goes to (0, 0).
    if (inGrid && nodes[cursorRow * kWorldMapColumns + cursorColumn].nodeType >= kNodeVacantPlot) return;
    const WorldTable* table = FindWorldTable(currentWorld);
    for (size_t i = 0; table != nullptr && i < table->nodeCount; ++i) {
        if (table->nodes[i].shown) {
            PlaceCursor(table->nodes[i].column, table->nodes[i].row);
            return;
        }
    }
    if (!inGrid) PlaceCursor(0, 0);
}

void cWorldMap::Build() {
    // A damaged save may name a world the map does not have.
    KeepWorldInRange();
    // Every cell is cleared first, so no exits or shown flags of the previous world remain.
    for (cStageBase& n : nodes) {
        n.shown = 0;
        n.appearing = 0;
        n.animCounter = 0;
        n.nodeType = kNodeNone;
        n.stageNumber = 0;
        for (int32_t& e : n.freeExits) e = kDirNone;
        for (int32_t& e : n.clearExits) e = kDirNone;
        n.secretExit = kDirNone;
    }
    // The old picture is freed before the new world's picture loads into the same slot.
    releaseSprite(kPictureSlot);
    const WorldTable* table = FindWorldTable(currentWorld);
    if (table != nullptr) {
        loadSpriteById(table->picture, kPictureSlot, kSpriteCapacity);
        for (size_t i = 0; i < table->nodeCount; ++i) {
            const WorldNodeSpec& s = table->nodes[i];
            cStageBase& n = nodes[s.row * kWorldMapColumns + s.column];
            n.nodeType = s.type;
            n.stageNumber = s.stage;
            if (s.shopId != 0) n.shopId = s.shopId;
            n.shown = s.shown;
            for (int32_t e = 0; e < 3; ++e) n.freeExits[e] = s.freeExits[e];
            for (int32_t e = 0; e < 2; ++e) n.clearExits[e] = s.clearExits[e];
            n.secretExit = s.secretExit;
        }
        // Paths are written after nodes, so a path spec on a node's cell overrides its type and
        // shown flag.
        for (size_t i = 0; i < table->pathCount; ++i) {
            const WorldPathSpec& s = table->paths[i];
            cStageBase& n = nodes[s.row * kWorldMapColumns + s.column];
            n.nodeType = s.type;
            n.shown = s.shown;
        }
        // With worlds 1 and 2 open (1-6 cleared) the vacant plot leads down to the world select.
        if (currentWorld == 1 && gameData.worldOpen[0]) {
            nodes[14].shown = 1;  // (0,2)
            nodes[7].shown = 1;   // (0,1)
            nodes[0].freeExits[0] = kDirRight;
            nodes[0].freeExits[1] = kDirDown;
        }
    }
    // Set before RevealPaths. KeepCursorOnNode runs last because it needs the shown flags just
    // written.
    builtWorld_ = currentWorld;
    gameData.UpdateWorldFlags();
    RevealPaths();
    KeepCursorOnNode();
}

void cWorldMap::OpenCellsBeyond(int32_t index, int32_t direction) {
    // Index 9 is column 2, row 1; going right marks cells 10 and 11. A direction such as kDirNone
    // returns at once.
    const int32_t column = index % kWorldMapColumns;
    const int32_t row = index / kWorldMapColumns;
    int32_t dc = 0;
    int32_t dr = 0;
    switch (direction) {
        case kDirDown:
            dr = 1;
            break;
        case kDirUp:
            dr = -1;
            break;
        case kDirLeft:
            dc = -1;
            break;
        case kDirRight:
            dc = 1;
            break;
        default:
            return;
    }
    for (int32_t step = 1; step <= 2; ++step) {
        const int32_t c = column + dc * step;
        const int32_t r = row + dr * step;
        // At the grid edge the loop stops, so a first cell inside is marked even when the second
        // would fall outside.
        if (c < 0 || c >= kWorldMapColumns || r < 0 || r >= kWorldMapRows) return;
        cStageBase& n = nodes[r * kWorldMapColumns + c];
        // Cells already shown are left as they are; only hidden ones get the appearing flag.
        if (!n.shown) n.appearing = 1;
    }
}

void cWorldMap::RevealPaths() {
    // Zeroed so that appearing cells start their animation from the beginning.
    for (cStageBase& n : nodes) n.animCounter = 0;
    for (int32_t i = 0; i < kWorldMapCells; ++i) {
        const cStageBase& n = nodes[i];
        // The tower (type 10) opens nothing.
        if (n.nodeType != kNodeStage) continue;
        // A cleared stage opens both of its clear exits and a secret clear opens the secret exit;
        // both can apply to the same stage.
        if (StageFlag(gameData.stageCleared, currentWorld, n.stageNumber)) {
            for (int32_t d : n.clearExits) OpenCellsBeyond(i, d);
        }
        if (StageFlag(gameData.secretCleared, currentWorld, n.stageNumber)) OpenCellsBeyond(i, n.secretExit);
    }
    RevealOpenNodePaths();
}

void cWorldMap::RevealOpenNodePaths() {
    for (cStageBase& n : nodes) n.animCounter = 0;
    // One pass in index order: a node opens the cells behind it only if it was appearing when visited.
    for (int32_t i = 0; i < kWorldMapCells; ++i) {
        const cStageBase& n = nodes[i];
        if (n.nodeType == kNodeStage || !n.appearing) continue;
        for (int32_t d : n.freeExits) OpenCellsBeyond(i, d);
    }
}

void cWorldMap::OpenPathsOnClear(int32_t exitKind) {
    KeepWorldInRange();
    // A game started or continued from the title plays its first stage before the map was ever built:
    // build it now, so the clear flags open its paths and the arrival shows the world.
    if (builtWorld_ != currentWorld) Build();
    // Skipped while lastNode is -1 (nothing decided on since LoadSprites) or out of range. Any
    // exitKind other than 0 or 1 opens nothing here but still refreshes the flags and free-exit
    // paths.
    if (lastNode >= 0 && lastNode < kWorldMapCells) {
        const cStageBase& n = nodes[lastNode];
        if (exitKind == 0) {
            for (int32_t d : n.clearExits) OpenCellsBeyond(lastNode, d);
        } else if (exitKind == 1) {
            OpenCellsBeyond(lastNode, n.secretExit);
        }
    }
    gameData.UpdateWorldFlags();
    // Appearing flags set earlier by Build stay set; this pass carries the newly appearing cells
    // on through non-stage free exits.
    RevealOpenNodePaths();
}

void cWorldMap::OpenPathsOnClear() { OpenPathsOnClear(stagePlay.secretExit ? 1 : 0); }

void cWorldMap::Enter() {
    gameCamera.x = 0.0f;
    gameCamera.y = 0.0f;
    moving = 0;
    shopActive = 0;
    stillFrames = 0;
    cursorFrame = 0;
    menuOpen = 0;
    menuConfirm = 0;
    menuSelection = 0;
    menuCounter = 0;
    entering = 0;
    returning = 0;
    hintAlpha = 0;
    hintRising = 0;
    StartWipe(kWipeFadeIn);
    PlayBgm(kMapTrack, &bgmId);
    KeepWorldInRange();
    // Rebuilt only for a different world, so paths just opened by OpenPathsOnClear are kept. The
    // cursor check runs either way.
    if (builtWorld_ != currentWorld) Build();
    KeepCursorOnNode();
}

// True for a free exit, for a clear exit of a cleared stage, or for the secret exit of a
// secret-cleared stage.
bool cWorldMap::CanLeave(const cStageBase& node, int32_t direction) const {
    for (int32_t d : node.freeExits) {
        if (d == direction) return true;
    }
    // Non-stage nodes look their flags up with stage number 0 too.
    if (StageFlag(gameData.stageCleared, currentWorld, node.stageNumber)) {
        for (int32_t d : node.clearExits) {
            if (d == direction) return true;
        }
    }
    return node.secretExit == direction && StageFlag(gameData.secretCleared, currentWorld, node.stageNumber);
}

void cWorldMap::Update() {
    KeepWorldInRange();
    if (sceneCounter < kSceneCounterCap) ++sceneCounter;
    // The menu runs first, so a menu opened or closed this frame already blocks or frees the
    // movement below.
    UpdateMenu();
    if (shopActive) stageServices.shopUpdate();

    const bool blocked = menuOpen || entering || returning || shopActive;
    if (!moving && !blocked) {
        KeepCursorOnNode();
        // After KeepCursorOnNode the cursor is inside the grid, so index is 0-34.
        const int32_t index = cursorRow * kWorldMapColumns + cursorColumn;
        cStageBase& node = nodes[index];
        selectedStage = node.stageNumber;

        int32_t direction = kDirNone;
        // Held rather than pressed, so holding a direction walks from node to node. When several
        // are held, the priority is down, up, left, right.
        if (heldButtons & kButtonDown) {
            direction = kDirDown;
        } else if (heldButtons & kButtonUp) {
            direction = kDirUp;
        } else if (heldButtons & kButtonLeft) {
            direction = kDirLeft;
        } else if (heldButtons & kButtonRight) {
            direction = kDirRight;
        }
        if (direction != kDirNone && CanLeave(node, direction)) {
            Se("SE/stagemove.wav");
            // The cell jumps two at once, across the path cell to the next node; the pixel follows
            // over the next frames in MoveCursor.
            if (direction == kDirDown) cursorRow += 2;
            if (direction == kDirUp) cursorRow -= 2;
            if (direction == kDirLeft) cursorColumn -= 2;
            if (direction == kDirRight) cursorColumn += 2;
            moveDirection = direction;
            moving = 1;
        }

        // Because closeAll zeroes sceneCounter, the press that closed the menu cannot also decide
        // a node. A move started this frame also blocks a decision.
        if ((pressedButtons & kButtonMagic) && sceneCounter > 2 && !moving) {
            lastNode = index;
            // lastNode and the area are set for every decision, including shops and world changes.
            areaInfo.area = 1;
            switch (node.nodeType) {
                case kNodeStage:
                case kNodeTowerStage:
                case kNodeWorldSelect:
                    selectedStage = node.nodeType == kNodeWorldSelect ? 9 : node.stageNumber;
                    entering = 1;
                    Se("SE/stagestart.wav");
                    sceneCounter = 0;
                    // sceneCounter restarts so EnterStage waits 60 frames of the wipe.
                    StartWipe(kWipeStripes);
                    break;
                case kNodeShop:
                    if (stageServices.shopPresent()) {
                        shopActive = 1;
                        stageServices.shopStart(node.shopId);
                    }
                    break;
                case kNodeNextWorld:
                    if (sceneCounter > 4 && currentWorld < kWorldCount) {
                        ++currentWorld;
                        sceneCounter = 0;
                        // The new world's previous-world node.
                        if (currentWorld == 5) PlaceCursor(0, 4);
                        if (currentWorld == 6) PlaceCursor(6, 4);
                        if (currentWorld == 8) PlaceCursor(0, 2);
                        StartWipe(kWipeFadeIn);
                        Se("SE/titledecide.wav");
                        Build();
                    }
                    break;
                case kNodePreviousWorld:
                    if (sceneCounter > 4) {
                        // At world 1 the counter still resets, the sound plays and the world is
                        // rebuilt, but the world stays 1.
                        if (currentWorld > 1) --currentWorld;
                        sceneCounter = 0;
                        Se("SE/titledecide.wav");
                        // The new world's next-world node.
                        if (currentWorld == 4) PlaceCursor(2, 0);
                        if (currentWorld == 5) PlaceCursor(4, 0);
                        if (currentWorld == 7) PlaceCursor(2, 0);
                        StartWipe(kWipeFadeIn);
                        Build();
                    }
                    break;
                default:
                    break;
            }
        }
    }
    // A move in progress finishes even when the menu opened during it.
    if (moving) MoveCursor();
    Draw();
    // Checked after Draw, so the frame that reaches 60 still draws the map before the scene
    // changes.
    if (entering) EnterStage();
    if (returning) ReturnToTitle();
}

void cWorldMap::MoveCursor() {
    // 50 frames × 4 pixels give 200 horizontally and 38 × 4 give 152 vertically, two cells of
    // PlaceCursor's 100 × 76 spacing. An unknown direction stands still for 50 frames.
    ++moveFrame;
    int32_t frames = kHorizontalMoveFrames;
    switch (moveDirection) {
        case kDirLeft:
            cursorX -= 4;
            break;
        case kDirRight:
            cursorX += 4;
            break;
        case kDirDown:
            cursorY += 4;
            frames = kVerticalMoveFrames;
            break;
        case kDirUp:
            cursorY -= 4;
            frames = kVerticalMoveFrames;
            break;
        default:
            break;
    }
    if (moveFrame >= frames) {
        moveFrame = 0;
        moving = 0;
    }
}

void cWorldMap::EnterStage() {
    // Called on every frame of the wait, before the 60-frame check.
    mapBase.SetDefaultLayerSizes();
    if (sceneCounter < kLeaveFrames) return;
    areaInfo.stage = selectedStage;
    areaInfo.world = currentWorld;
    gameData.checkpoint.secretStarTaken = 0;
    stagePlay.StartStage();
    sceneId = 5;
}

void cWorldMap::ReturnToTitle() {
    if (sceneCounter < kLeaveFrames) return;
    // Frees both map sheets and the stage sprites; then the title takes over with its own track as
    // scene 0.
    ReleaseSprites();
    ReleaseStageSprites();
    Scene::EnterTitle();
    PlayBgm(kTitleTrack, &bgmId);
    sceneId = 0;
}

// The menu has two levels. At the first (menuConfirm 0), selection 1 opens the confirmation and 0
// closes the menu. At the confirmation, the selection starts at 0, which returns to the title, and
// 1 closes the menu.
void cWorldMap::UpdateMenu() {
    const bool pending = entering || returning;
    if (!menuOpen && !pending && !shopActive && (pressedButtons & kButtonMenu)) {
        menuOpen = 1;
        // menuCounter starts at 0, so the press that opened the menu cannot cancel it, since
        // cancelling needs more than 2.
        menuCounter = 0;
        Se("SE/menuopen.wav");
    }
    if (!menuOpen) return;

    auto closeAll = [this] {
        menuOpen = 0;
        menuConfirm = 0;
        menuCounter = 0;
        menuSelection = 0;
        // Zeroing sceneCounter keeps the map from taking a Magic press as a decision for three
        // frames.
        sceneCounter = 0;
    };
    // Menu or Jump cancels at either level.
    const bool cancel = (pressedButtons & (kButtonMenu | kButtonJump)) != 0;
    if (cancel && menuCounter > 2) {
        Se("SE/menucancel.wav");
        closeAll();
        return;
    }
    const bool step = (pressedButtons & (kButtonDown | kButtonUp)) != 0;
    const bool decide = (pressedButtons & kButtonMagic) != 0;
    if (!menuConfirm) {
        if (menuCounter < kMenuCounterCap) ++menuCounter;
        if (step) {
            // Up and down both toggle between the two entries.
            menuSelection = menuSelection == 0 ? 1 : 0;
            Se("SE/submenuopen.wav");
        }
        if (decide && menuCounter > 2) {
            if (menuSelection == 1) {
                Se("SE/titledecide.wav");
                menuConfirm = 1;
                menuCounter = 0;
                menuSelection = 0;
            } else {
                Se("SE/menucancel.wav");
                closeAll();
            }
        }
        return;
    }
    // Once returning is set the confirmation ignores input, so the choice holds through the wipe.
    if (pending) return;
    if (menuCounter < kMenuCounterCap) ++menuCounter;
    if (step) {
        menuSelection = menuSelection == 0 ? 1 : 0;
        Se("SE/submenuopen.wav");
    }
    // The counter passes 2 in this frame after the check above: a cancel then closes without a sound.
    if (cancel && menuCounter > 2) {
        closeAll();
        return;
    }
    if (decide && menuCounter > 2) {
        if (menuSelection == 0) {
            StartWipe(kWipePicture);
            returning = 1;
            Se("SE/titledecide.wav");
            sceneCounter = 0;
        } else {
            Se("SE/menuopen.wav");
            closeAll();
        }
    }
}
