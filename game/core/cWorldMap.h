// The world map scene (scene 3), the stage select between stages: the current world's 7 x 5 grid of
// nodes and paths over its picture, the cursor that moves from node to node along open paths, entering
// stages, shops and other worlds, the small menu that returns to the title, and the opening of paths
// after a stage clear. Other scenes steer it through its record: they set the world and the cursor,
// build the world, open paths and set the clear banner.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/SpriteSlots.h"
#include "game/core/cStageBase.h"

// The grid of cells of every world.
constexpr int32_t kWorldMapColumns = 7;
constexpr int32_t kWorldMapRows = 5;
constexpr int32_t kWorldMapCells = kWorldMapColumns * kWorldMapRows;
constexpr int32_t kWorldCount = 8;

class cWorldMap {
  public:
    static constexpr int32_t kSheetSlot = SpriteSlots::kStageSelect;     // "img/stageselect/stageselect.png"
    static constexpr int32_t kPictureSlot = SpriteSlots::kWorldPicture;  // the current world's picture
    static constexpr int32_t kTalkSlot = SpriteSlots::kTalkSystem;       // "img/talk/talksystem.png"
    static constexpr int32_t kCaptionFont = 1;
    static constexpr int32_t kMapTrack = 21;    // "BGM/stageselect.ogg"
    static constexpr int32_t kTitleTrack = 20;  // "BGM/title.ogg"

    cWorldMap();

    // The game's start: the map's sheets, and each cell's column and row.
    void LoadSprites();
    // Slots 50 and 51; the cursor animation and the menu start afresh.
    void ReleaseSprites();
    // Writes the current world's nodes and paths and loads its picture; the paths that the clear flags
    // open appear.
    void Build();
    // Re-derives the appearing paths from the clear flags.
    void RevealPaths();
    // The cells behind the free exits of every appearing node that is not a stage.
    void RevealOpenNodePaths();
    // After a clear (exit kind 0 goal, 1 secret goal): the paths behind the node last decided on.
    void OpenPathsOnClear(int32_t exitKind);
    // The same with the exit the stage was left by (stagePlay.secretExit).
    void OpenPathsOnClear();
    // Arriving from a stage: the map's camera and state start afresh and the map music plays.
    void Enter();
    // One map frame: input, drawing, and the change of scene once one is pending.
    void Update();
    void Draw();
    void DrawMenu();
    void UpdateMenu();
    void MoveCursor();
    void EnterStage();
    void ReturnToTitle();

    // The caption of a stage as stored (Shift-JIS, at most 255 bytes): the stage list's entry of that
    // stage number and world, or empty.
    static std::string StageCaption(int32_t stage, int32_t world);
    // A per-stage flag of the game data (stageCleared, secretCleared, moonShard) for a world and stage;
    // false for a pair outside the arrays.
    static bool StageFlag(const int32_t* flags, int32_t world, int32_t stage);

    int32_t cursorColumn = 0;  // cursor cell; saved in the slot file
    int32_t cursorRow = 0;
    int32_t cursorX = 45;  // cursor pixel; at rest ((column + 1) × 100, (row + 1) × 76)
    int32_t cursorY = 45;
    int32_t overlayAlpha = 0;  // world 7's pulsing overlay, 30-253
    uint8_t overlayRising = 1;
    int32_t hintAlpha = 0;  // the hint bar, 0-255
    uint8_t hintRising = 0;
    int32_t cursorFrame = 0;  // 0-47
    int32_t moveFrame = 0;
    uint8_t moving = 0;
    uint8_t shopActive = 0;    // the shop runs on top of the map
    int32_t sceneCounter = 0;  // frames since entering or the last decision, up to 10000
    int32_t moveDirection = 0;
    uint8_t menuOpen = 0;
    uint8_t menuConfirm = 0;  // the return-to-title confirmation shows
    int32_t menuSelection = 0;
    int32_t menuCounter = 0;           // frames since the menu opened or changed level, up to 100
    uint8_t entering = 0;              // a stage was chosen; it starts when sceneCounter reaches 60
    uint8_t returning = 0;             // the title was chosen; it starts when sceneCounter reaches 60
    int32_t clearBanner = 0;           // frames left of the stage-clear banner; the stage clear sets 120
    cStageBase nodes[kWorldMapCells];  // index 7 × row + column
    int32_t lastNode = 0;              // the node last decided on; -1 none since the game started
    int32_t currentWorld = 1;          // 1-8; saved in the slot file
    int32_t selectedStage = 0;         // what the cursor's node enters (9 for the world select)
    int32_t stillFrames = 0;           // frames since the cursor stopped, up to 1000

  private:
    // The world whose table the nodes hold; 0 while none is built in this game.
    int32_t builtWorld_ = 0;

    // A currentWorld outside 1-8 (a damaged save) counts as world 1.
    void KeepWorldInRange();
    // A cursor that is not on a node of the world moves to the world's first node shown at build.
    void KeepCursorOnNode();
    bool CanLeave(const cStageBase& node, int32_t direction) const;
    // The two cells in `direction` from node `index` that are not shown start to appear.
    void OpenCellsBeyond(int32_t index, int32_t direction);
    void PlaceCursor(int32_t column, int32_t row);
};

extern cWorldMap worldMap;

// One quad of the map at depth 32767, the destination as large as the source.
void QueueWorldMapQuad(int32_t slot, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t dx, int32_t dy,
                       uint32_t color, int32_t angle = 0);
