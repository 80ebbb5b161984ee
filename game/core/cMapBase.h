// The map record of the current area: its size in pixels and the sizes of its background layer
// images; with the background sets (a numbered choice of up to three layer images, back, middle and
// front, plus a chip sheet) and the parallax drawing of the layers under the game camera.
#pragma once

#include <cstdint>
#include <vector>

#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"

class cMapBase {
  public:
    // Sprite slots of the layers and of the area's chip sheet.
    static constexpr int32_t kBackSlot = SpriteSlots::kMapBack;
    static constexpr int32_t kMiddleSlot = SpriteSlots::kMapMiddle;
    static constexpr int32_t kFrontSlot = SpriteSlots::kMapFront;
    static constexpr int32_t kChipSheetSlot = SpriteSlots::kMapChips;
    static constexpr int32_t kLayerCapacity = 600;
    static constexpr int32_t kChipSheetCapacity = 2800;

    virtual ~cMapBase() = default;

    // Replaces the area's chip sheet (slot 8) with the sheet of a chipset id; an id without a sheet
    // leaves the slot empty.
    virtual void LoadChipset(int32_t id);

    // Queues the background layers of the current area (on sprite slots 5, 6 and 7, through stage
    // play's quad queue) and moves their offsets (areaInfo's), once a stage frame, also while the game
    // stands still.
    void DrawBackground();
    // DrawBackground's work without the queueing: moves the offsets and lists the quads in order.
    void ComposeBackground(std::vector<StageQuad>* quads);

    // "img/mapchip/chipset_NN.png" of a chipset id (ids 3 and 4 name each other's file), or null.
    static const char* ChipsetFileName(int32_t id);
    // The layer sizes every background set starts from: 2048 x 1024 for each of the three layers.
    void SetDefaultLayerSizes();

    int32_t width = 0;  // map size in pixels
    int32_t height = 0;
    float backWidth = 2048.0f;  // layer image sizes in pixels
    float backHeight = 1024.0f;
    float middleWidth = 2048.0f;
    float middleHeight = 1024.0f;
    float frontWidth = 2048.0f;
    float frontHeight = 1024.0f;

  private:
    std::vector<StageQuad> backgroundQuads_;  // DrawBackground's list, reused frame to frame
};

extern cMapBase mapBase;

// The background set last loaded.
extern int32_t backgroundId;

// A background set: its layer images (null: no such layer) and its chip sheet.
struct BackgroundSet {
    int32_t id;
    const char* back;
    int32_t backCapacity;
    const char* middle;
    const char* front;
    const char* chipSheet;
};

// The set of an id, or null for an id that names none.
const BackgroundSet* FindBackgroundSet(int32_t id);

// Loads a background set: the layer sizes, the layer flags of areaInfo, the layer images into slots 5,
// 6 and 7 and its chip sheet into slot 8. An id that names no set empties the layer slots and leaves
// the flags and the chip sheet as they were.
void LoadStageBackground(int32_t id);
