// The calls stage play makes into its neighbours: the object manager's passes, the player's own frame,
// the game camera's steps, the area loader, the stage clear and exits, the boss, the shop, the wipe, the
// sprite batches, the sounds, the effects and the random numbers. Each entry starts out as the module's
// own operation where that module exists in the program, and as a harmless default otherwise; tests swap
// single entries to watch the frame. An entry is the only way stage code reaches its service: the
// objects, bosses and talks call the table too, never the module behind it. What is state rather than a
// service (the camera's corner, the player's fields) is read from its owner directly.
#pragma once

#include <cstdint>
#include <functional>

// A rectangle in pixels: the destination on screen or the source in the sheet.
struct StageRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

// One quad queued into a sprite slot's batch.
struct StageQuad {
    int32_t slot = 0;
    StageRect src;
    StageRect dst;
    uint32_t color = 0xFFFFFFFF;
    int32_t angle = 0;  // 16-bit angle; 0 = not turned
};

// What stage play needs to know of, and do to, one stage object.
struct StageObjectRef {
    float x = 0.0f;
    float y = 0.0f;
    int32_t kind = 0;
    bool killable = false;
    int32_t* direction = nullptr;
    uint8_t* removeFlag = nullptr;
};

// Batch ids beyond the 140 sprite slots: the three background layers and the font sprites.
constexpr int32_t kBatchBackgroundBack = 200;
constexpr int32_t kBatchBackgroundMiddle = 201;
constexpr int32_t kBatchBackgroundFront = 202;
constexpr int32_t kBatchFont0 = 300;
constexpr int32_t kBatchFont2 = 302;

struct StageServices {
    // Object manager.
    std::function<void()> updateActivation;
    std::function<void()> drawObjects;
    std::function<void()> updateObjects;
    std::function<void()> resetObjects;
    std::function<void(const std::function<void(StageObjectRef&)>&)> forEachObject;
    std::function<void(float x, float y, int32_t kind, int32_t subKind, int32_t angle)> spawnEffect;
    std::function<void()> stopAllEffects;
    std::function<void()> stopPlayerShots;
    // The player's own frame.
    std::function<void()> playerUpdate;
    std::function<void()> playerCollide;
    std::function<void()> playerPostUpdate;
    std::function<void()> playerLeaveSmallForm;
    std::function<void()> playerUpdateHitBox;
    std::function<void(int32_t x, int32_t y)> placePlayer;
    // Game camera.
    std::function<void()> cameraUpdate;
    std::function<void()> cameraReset;
    // The new area's corner for its first collision, once the player stands at her arrival point.
    std::function<void()> cameraSettle;
    std::function<void(float amount, int32_t frames)> cameraShake;
    // Area loading, map and transitions.
    std::function<void()> clearStageObjects;
    std::function<void()> loadArea;
    std::function<void()> updateTransition;
    std::function<void()> drawTransition;
    std::function<void()> drawBackground;
    std::function<bool(int32_t batch)> hasBackgroundLayer;
    std::function<int32_t()> backgroundSet;
    // Stage clear, exits, event images.
    std::function<void()> updateStageClear;
    std::function<void()> drawStageClear;
    std::function<void()> exitToWorldMap;
    std::function<void()> exitToTitle;
    std::function<void()> enterDoor;
    std::function<void()> releaseEventImages;
    // Boss, shop, wipe.
    std::function<void()> bossDrawFrame;
    std::function<void()> shopUpdate;
    std::function<void()> shopDraw;
    // A shop entrance or a map node opens shop `shopId`: the shop starts afresh with that stock.
    std::function<void(int32_t shopId)> shopStart;
    // Whether the program has a shop to run (one is installed through InstallShop), so that no host
    // opens a shop that nothing would close.
    std::function<bool()> shopPresent;
    std::function<void()> drawWipe;
    // Sprite batches and the device's scene.
    std::function<void(int32_t batch)> beginBatch;
    std::function<void(int32_t batch)> endBatch;
    std::function<void(int32_t batch, int32_t preset)> renderBatch;
    std::function<void(const StageQuad&)> queueQuad;
    // A line of text in a font's batch (kBatchFont0 + font), its top-left at the screen point (x, y).
    std::function<void(int32_t font, const char* text, int32_t x, int32_t y, uint32_t color)> queueText;
    std::function<bool()> beginScene;
    std::function<void()> endScene;
    // Sounds by file name ("SE/..." effects, "voice/..." voices); music.
    std::function<void(const char* file)> playSe;
    std::function<void(const char* file)> playVoice;
    // Stops a sound effect by file name and rewinds it (a switch's ticking when its timer runs out).
    std::function<void(const char* file)> stopSe;
    // Stops a voice by file name.
    std::function<void(const char* file)> stopVoice;
    std::function<void()> stopMusic;
    // The shared random number, 0-32767 (twice it is a random angle).
    std::function<int32_t()> random;
    // The Escape key (DirectInput code 1) is down.
    std::function<bool()> escapeDown;

    // Every entry back to the program's own operation or default.
    void Reset();
};

extern StageServices stageServices;

// One quad of sprite slot `slot` through the table: the sheet's rectangle (sx, sy, sw, sh) over the
// screen's (dx, dy, dw, dh), tinted by `color` and turned by `angle` (16-bit; 0 = not turned).
void Quad(int32_t slot, float sx, float sy, float sw, float sh, float dx, float dy, float dw, float dh,
          uint32_t color = 0xFFFFFFFF, int32_t angle = 0);

// The shop lives above stage play; the program installs its operations here as it starts, and the
// shop entries of the table call them (all three are set, or none is).
struct ShopHooks {
    void (*start)(int32_t shopId) = nullptr;
    void (*update)() = nullptr;
    void (*draw)() = nullptr;
};
void InstallShop(const ShopHooks& hooks);
