// Which area of which stage the player is in, where a door or a map move leads, and the state of the
// area's background layers. cAreaInfo::Load builds the current area from its stage-root record, its
// object file and its map file; a map move fades out over 27 frames, replaces the area at the darkest
// frame and fades in again.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cStageRoot;

class cAreaInfo {
  public:
    // The frame of a map move at which the area is replaced.
    static constexpr int32_t kTransitionSwitchFrame = 27;
    // The sprite slot ("img/addeffect.png") whose top-left 40 x 40 cell the fade stretches over the
    // screen.
    static constexpr int32_t kTransitionSlot = SpriteSlots::kAddEffectSecond;

    // Builds the current area: background, music, chip sheet, stage objects, map size, map chips and
    // the camera's scroll mode.
    void Load();
    // Once a stage frame: runs a map move's fade and replaces the area at its switch frame.
    void UpdateTransition();
    // The map move's fade over the whole screen (invisible while no map move runs).
    void DrawTransition();

    // The stage root whose records describe the current area: the entry of the current world and
    // stage, or that of world 1, stage 1 when the current entry has no record of the area (the first
    // root may hold the areas of every stage). Null without either.
    const cStageRoot* FindAreaRoot() const;

    int32_t world = 1;
    int32_t stage = 1;
    int32_t area = 1;
    int32_t targetArea = 1;  // where a door leads, and the start position there
    int32_t targetX = 10;
    int32_t targetY = 10;
    uint8_t transition = 0;  // a map move runs
    int32_t transitionFrames = 0;
    uint8_t secretStarTaken = 0;  // the stage's secret star (the moon shard) was taken in this visit
    float transX = 700.0f;        // where the player stands after a map move
    float transY = 2200.0f;

    // Per layer and axis: the layer's image size when the image is larger than the map.
    int32_t bgSpanFrontW = 1024;
    int32_t bgSpanBackW = 1024;
    int32_t bgSpanFrontH = 1024;
    int32_t bgSpanBackH = 1024;
    int32_t bgSpanMiddleW = 0;
    int32_t bgSpanMiddleH = 0;
    // Source offsets of the layers in their images.
    float bgFrontU = 0.0f;
    float bgBackU = 0.0f;
    float bgMiddleU = 0.0f;
    float bgFrontV = 0.0f;
    float bgBackV = 0.0f;
    float bgMiddleV = 0.0f;
    // The layers the background set has.
    uint8_t bgBackShown = 0;
    uint8_t bgMiddleShown = 0;
    uint8_t bgFrontShown = 0;
    // Alpha pulsing of some layers.
    int32_t bgPulseAlpha = 100;
    uint8_t bgPulseRising = 1;
    int32_t bgPulseAlpha2 = 100;
    uint8_t bgPulseRising2 = 1;
};

extern cAreaInfo areaInfo;

// Deletes every map chip and every stage object of the area, and switches every player shot and
// every effect off. The boss is left alone.
void ClearStageObjects();
