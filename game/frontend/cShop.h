// The shop: a screen that runs on top of stage play (opened by a shop entrance) or the world map
// (opened by a shop node). A shop id chooses up to four goods with fixed prices; coins buy magic orbs
// that drop beside the heroine, lives, life, a checkpoint, a save, unlocks and photos for the gallery.
// The shop plays its own track while it is open and gives the host's music, pose and control back
// when it is left. One global record, `shop`; nothing of it is saved.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

class cShop {
  public:
    static constexpr int32_t kSlots = 4;
    static constexpr int32_t kLeaveRow = 4;
    static constexpr int32_t kSheetSlot = SpriteSlots::kShop;  // "img/system/shop.png"
    static constexpr int32_t kTalkSlot =
        SpriteSlots::kTalkSystem;              // the talk window's sheet: message window, name plates
    static constexpr int32_t kShopTrack = 23;  // "BGM/shop.ogg"
    static constexpr int32_t kInvincibleTrack = 50;
    static constexpr int32_t kInvincibleMagic = 25;
    // Shops from this id on are kept by the second clerk.
    static constexpr int32_t kSecondClerkFrom = 200;

    // Messages besides the item descriptions (which use the item's id).
    static constexpr int32_t kMessageGreeting = 0;
    static constexpr int32_t kMessageThanks = 23;
    static constexpr int32_t kMessageNoMoney = 24;
    static constexpr int32_t kMessageRefused = 25;
    static constexpr int32_t kMessageTooFull = 26;
    static constexpr int32_t kMessageFarewell = 100;

    int32_t shopId = 0;
    int32_t itemIds[kSlots] = {};  // 0 = empty slot
    int32_t prices[kSlots] = {};
    int32_t fadeAlpha = 0;  // the white backdrop
    int32_t state = 0;      // 0 opening requested, 1 sliding in, 2 active
    int32_t clock = 0;      // frames of the opening and of the message reset
    int32_t cursor = 0;     // rows 0-3 the slots, row 4 leaving
    int32_t topPanelY = 0;  // the sliding parts of the screen
    int32_t backgroundY = 0;
    int32_t clerkX = 0;
    int32_t signAngle = 0;
    int32_t signX = 0;
    int32_t itemPanelY = 0;
    int32_t windowY = 0;
    int32_t clerkFace = 0;  // 0 normal, 1 pleased, 2 troubled
    int32_t magicsBought = 0;
    uint8_t checkpointBought = 0;
    int32_t listX = 0;  // the item list's origin, set by every drawing
    int32_t listY = 0;
    int32_t selectedPrice = 0;
    int32_t selectedItem = 0;
    int32_t messageId = 0;
    int32_t spawnOffset = 0;  // x of the next orb beside the heroine

    // One frame; the host calls it every frame while the shop is open, before it draws.
    void Update();
    // Queues the screen (nothing before the first Update of an opening).
    void Draw();
    // Queues the text of messageId.
    void DrawMessage();
    // Takes over the slot under the cursor: its price, item and description.
    void SelectItem();
    // Takes `price` from the heroine's money and counts it as spent.
    void Pay(int32_t price);
    // Prepares an opening: the next Update starts the shop afresh.
    void Reset();
    // Closes the shop: both hosts get control back, the music and the heroine's pose return.
    void Leave();

    bool SecondClerk() const { return shopId >= kSecondClerkFrom; }

  private:
    void Open();
    void Active();
    // Applies the item bought; false when it is refused (nothing paid).
    bool Apply(int32_t item);
    void Refuse();
    void PlayVoice(int32_t role) const;
    void StopSecondClerkVoices(bool withNoMoney) const;
};

extern cShop shop;

// The stock of a shop id: the items and prices of its four slots; false for an id without stock.
bool ShopStock(int32_t shopId, int32_t (&items)[cShop::kSlots], int32_t (&prices)[cShop::kSlots]);
// The magic an item gives, or 0 for goods that are no magic.
int32_t ShopItemMagic(int32_t item);
