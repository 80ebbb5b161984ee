/*
 * Runs the shop that a stage opens, held in the global shop. Update drives state 0 into Open,
 * which resets the layout fields, loads the stock for shopId, records the player's pose and the
 * track to return to, and starts the shop music; state 1 then waits 90 frames, and state 2 hands
 * each frame to Active. Active moves the cursor and checks the price, Apply either refuses with a
 * message or charges through Pay, and Pay adds the money to the saved spending total for an
 * achievement. Leave clears the stage's and map's shop flags and restores the track and pose that
 * Open recorded. Voices and some lines depend on which clerk SecondClerk reports.
 */
#include "game/frontend/cShop.h"

#include <algorithm>

#include "game/core/AchievementStates.h"
#include "game/core/Bgm.h"
#include "game/core/GameInput.h"
#include "game/core/ObjectKinds.h"
#include "game/core/PlayRecord.h"
#include "game/core/SaveCounters.h"
#include "game/core/StageServices.h"
#include "game/core/cGameData.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cWorldMap.h"

cShop shop;

namespace {

// Counts magic purchases in one opening; Reset zeroes it.
constexpr int32_t kMaxMagicsPerVisit = 20;
constexpr int32_t kMaxLives = 999;
constexpr int32_t kBigSpenderAchievement = 33;
constexpr int32_t kBigSpenderTotal = 10000;
constexpr int32_t kOpeningFrames = 90;
// Active's clock stops at this value, SelectItem jumps straight to it, and a reaction sets the
// clock back to kReactionClock.
constexpr int32_t kClockCap = 200;
constexpr int32_t kReactionClock = 100;
// Stage 7-7 cleared by its secret goal: what the world secret records.
constexpr int32_t kWorldSecretStage = 67;

// The clerks' voices by role.
enum VoiceRole { kVoiceGreeting = 0, kVoicePurchase = 1, kVoiceNoMoney = 2, kVoiceFarewell = 3 };
// Indexed by VoiceRole; PlayVoice chooses between this array and the second clerk's.
const char* const kFirstClerkVoices[4] = {"voice/shop_01.wav", "voice/shop_02.wav", "voice/shop_03.wav",
                                          "voice/shop_04.wav"};
const char* const kSecondClerkVoices[4] = {"voice/shop2_01.wav", "voice/shop2_02.wav", "voice/shop2_03.wav",
                                           "voice/shop2_04.wav"};

struct Stock {
    int32_t shopId;
    int32_t items[cShop::kSlots];
    int32_t prices[cShop::kSlots];
};

// Item and price of each slot; an item of 0 is an empty slot.
const Stock kStock[] = {
    {0, {1, 17, 19, 20}, {20, 10, 100, 20}},     {1, {1, 2, 17, 18}, {30, 50, 10, 20}},
    {2, {1, 2, 3, 18}, {20, 20, 20, 20}},        {3, {17, 18, 19, 20}, {10, 20, 50, 20}},
    {4, {1, 2, 4, 5}, {20, 20, 20, 20}},         {5, {1, 3, 4, 6}, {15, 20, 20, 30}},
    {6, {1, 7, 4, 8}, {20, 20, 20, 20}},         {7, {9, 4, 10, 17}, {20, 20, 30, 15}},
    {8, {2, 19, 20, 0}, {300, 120, 150, 0}},     {9, {5, 17, 19, 0}, {20, 10, 100, 0}},
    {10, {11, 4, 20, 0}, {20, 20, 10, 0}},       {11, {1, 4, 18, 20}, {30, 30, 20, 20}},
    {12, {17, 19, 20, 0}, {80, 100, 150, 0}},    {13, {9, 4, 1, 8}, {30, 30, 30, 30}},
    {14, {12, 1, 8, 6}, {10, 20, 20, 30}},       {15, {13, 5, 11, 0}, {50, 40, 40, 0}},
    {16, {1, 4, 18, 20}, {40, 40, 30, 20}},      {17, {2, 10, 4, 18}, {40, 60, 30, 30}},
    {18, {1, 2, 14, 6}, {20, 40, 40, 50}},       {19, {9, 4, 1, 8}, {50, 40, 40, 40}},
    {20, {17, 18, 19, 0}, {10, 20, 100, 0}},     {21, {12, 18, 20, 0}, {50, 50, 100, 0}},
    {100, {19, 21, 22, 0}, {50, 20, 1000, 0}},   {200, {27, 28, 29, 30}, {3000, 2424, 2000, 2000}},
    {201, {2, 15, 16, 0}, {40, 40, 20, 0}},      {202, {1, 3, 16, 0}, {40, 40, 20, 0}},
    {203, {1, 4, 9, 6}, {40, 40, 40, 40}},       {204, {13, 0, 0, 0}, {50, 0, 0, 0}},
    {205, {17, 10, 8, 0}, {1000, 500, 9999, 0}}, {206, {17, 18, 28, 20}, {20, 30, 2424, 20}},
    {207, {17, 18, 0, 0}, {200, 50, 0, 0}},      {208, {28, 29, 30, 0}, {2424, 1500, 1500, 0}},
};

// The magic each item 1-16 gives.
constexpr int32_t kItemMagics[17] = {0, 1, 2, 16, 4, 21, 7, 15, 12, 14, 25, 20, 9, 19, 13, 10, 6};

void Se(const char* file) { stageServices.playSe(file); }

// Starts a track the way the shop and its leaving do: the stream goes on when `id` already plays,
// otherwise the old one is deleted and the file started looped (with a loop region when given).
void StartTrack(int32_t id, const char* file, bool loopRegion) {
    // A stream that is still playing the same id keeps running, so the track does not restart.
    // Otherwise the old stream is deleted and replaced. bgmId becomes id in both cases, even when
    // no stream could be created.
    if (!(bgmId == id && bgmStream != nullptr && bgmStream->IsPlaying())) {
        delete bgmStream;
        bgmStream = nullptr;
        if (bgmCreateFromFile != nullptr) {
            bgmStream = bgmCreateFromFile(file, true);
            if (bgmStream != nullptr) {
                // Only the shop track asks for the loop region; the invincibility track passes
                // false.
                if (loopRegion) bgmStream->SetLoopSample(160, 3529052);
                bgmStream->SetVolume(BgmVolumePercent());
                bgmStream->PlayLoop();
            }
        }
    }
    bgmId = id;
}

}  // namespace

// The first row with a matching id wins. An unknown id leaves both arrays untouched and returns
// false, which Open relies on to keep the last goods.
bool ShopStock(int32_t shopId, int32_t (&items)[cShop::kSlots], int32_t (&prices)[cShop::kSlots]) {
    for (const Stock& s : kStock) {
        if (s.shopId != shopId) continue;
        std::copy(std::begin(s.items), std::end(s.items), items);
        std::copy(std::begin(s.prices), std::end(s.prices), prices);
        return true;
    }
    return false;
}

// Only items 1-16 are magics; any other id gives 0, which Apply reads as not a magic. For example,
// item 3 gives magic 16.
int32_t ShopItemMagic(int32_t item) {
    if (item < 1 || item > 16) return 0;
    return kItemMagics[item];
}

// Sets the panels, sign and clerk to their starting positions and returns state to 0, so the next
// Update runs Open.
void cShop::Reset() {
    messageId = clerkFace = cursor = spawnOffset = magicsBought = 0;
    checkpointBought = 0;
    fadeAlpha = 0;
    topPanelY = -400;
    backgroundY = 600;
    clerkX = 800;
    signAngle = 15000;
    signX = 800;
    itemPanelY = -500;
    windowY = 600;
    state = 0;
    clock = 0;
}

void cShop::Open() {
    Reset();
    PlayRecord::NoteShop(shopId);
    player.vx = 0.0f;
    // Leave restores savedAnim. The standing pose keeps the facing, since an odd anim gives
    // kPoseStandLeft.
    player.savedAnim = player.anim;
    player.anim = player.anim % 2 != 0 ? cPlayer::kPoseStandLeft : cPlayer::kPoseStandRight;
    // An id without stock shows the goods of the last opening.
    ShopStock(shopId, itemIds, prices);
    state = 1;
    // With the invincibility music playing, the track to return to is already the stage's.
    if (player.magic != kInvincibleMagic) resumeBgmId = bgmId;
    StartTrack(kShopTrack, "BGM/shop.ogg", true);
}

void cShop::Update() {
    // Open moves state to 1, so the opening countdown begins in the same frame.
    if (state == 0) Open();
    if (state == 1) {
        ++clock;
        // Once the clock passes 90 the greeting plays and slot 0 becomes the selection, which
        // matches the cursor left at 0 by Reset without a SelectItem call.
        if (clock > kOpeningFrames) {
            state = 2;
            PlayVoice(kVoiceGreeting);
            selectedItem = itemIds[0];
            selectedPrice = prices[0];
        }
    }
    if (state == 2) Active();
}

void cShop::Active() {
    if (clock < kClockCap) ++clock;
    if (pressedButtons & kButtonDown) {
        // An empty slot after the current one sends DOWN straight to the leave row: in shop 204,
        // whose goods are {13, 0, 0, 0}, DOWN from 0 hits empty slot 1 and lands on the leave row.
        if (++cursor > kLeaveRow) cursor = 0;
        if (cursor >= 1 && cursor <= 3 && itemIds[cursor] == 0) cursor = kLeaveRow;
        Se("SE/titlefocus.wav");
        SelectItem();
    }
    if (pressedButtons & kButtonUp) {
        // UP falls through the empty slots one test at a time, so these tests have to stay in
        // descending order: from the leave row in shop 204 it passes 3, 2 and 1 and ends on 0.
        if (--cursor < 0) cursor = kLeaveRow;
        if (cursor == 3 && itemIds[3] == 0) cursor = 2;
        if (cursor == 2 && itemIds[2] == 0) cursor = 1;
        if (cursor == 1 && itemIds[1] == 0) cursor = 0;
        Se("SE/titlefocus.wav");
        SelectItem();
    }
    if (pressedButtons & kButtonJump) {
        Se("SE/menucancel.wav");
        Leave();
        // A decide pressed in the same frame must not buy in a shop already left.
        return;
    }
    if (!(pressedButtons & kButtonMagic)) return;
    // Decide on the leave row leaves without the cancel sound.
    if (cursor == kLeaveRow) {
        Leave();
        return;
    }
    // The price is checked here, before Apply, so Pay never charges more than the player's money.
    // For the second clerk, her greeting and purchase lines are stopped first so they do not
    // overlap the no-money line.
    if (player.money < selectedPrice) {
        if (SecondClerk()) StopSecondClerkVoices(false);
        PlayVoice(kVoiceNoMoney);
        messageId = kMessageNoMoney;
        clerkFace = 2;
        clock = kReactionClock;
        return;
    }
    // Sound, thanks message and happy face are set before Apply; a refusal inside Apply replaces
    // only messageId and the clock.
    Se("SE/itembuy.wav");
    messageId = kMessageThanks;
    clock = kReactionClock;
    clerkFace = 1;
    Apply(selectedItem);
}

// messageId becomes the item id itself, so ShopMessage shows that item's description.
void cShop::SelectItem() {
    if (cursor == kLeaveRow) {
        messageId = kMessageFarewell;
    } else if (cursor >= 0 && cursor < kSlots) {
        selectedPrice = prices[cursor];
        selectedItem = itemIds[cursor];
        messageId = selectedItem;
    }
    clock = kClockCap;
}

void cShop::Refuse() {
    messageId = kMessageRefused;
    clock = kReactionClock;
}

// Returns whether the item was bought. Each magic spawns a pickup 50 px right of and 50 px above
// the player's last position, pushed 30 px further right for each purchase in the visit, so the
// third one appears at +110.
bool cShop::Apply(int32_t item) {
    const int32_t magic = ShopItemMagic(item);
    if (magic != 0) {
        // The failed attempt is counted too, so once the count passes 20, every later magic in
        // this visit is refused.
        if (++magicsBought > kMaxMagicsPerVisit) {
            Refuse();
            return false;
        }
        objectManager.CreateObject(player.lastX + 50.0f + static_cast<float>(spawnOffset),
                                   player.lastY - 50.0f, ObjectKinds::kMagicGet, magic, 0.0f, 0, 0);
        spawnOffset += 30;
        Pay(selectedPrice);
        PlayVoice(kVoicePurchase);
        return true;
    }
    switch (item) {
        case 17:  // tea
            // Tea: with maxLife up to 3 it sells only when baseLife exceeds life; at maxLife 1 or
            // less it is refused; above 3 it sells unless life is already 1. In each sale life
            // becomes 1.
            if (player.baseLife > player.life && player.maxLife <= 3) {
                Pay(selectedPrice);
                player.life = 1;
                return true;
            }
            if (player.maxLife <= 1) {
                Refuse();
                return false;
            }
            if (player.maxLife > 3) {
                const bool refused = player.life == 1;
                if (refused) {
                    Refuse();
                } else {
                    Pay(selectedPrice);
                    player.life = 1;
                }
                PlayVoice(kVoicePurchase);
                return !refused;
            }
            // Nothing the tea could do here: answered as every other refusal.
            Refuse();
            return false;
        case 18:  // snack
            // Snack: above maxLife 5 it answers with its own too-full message. Otherwise it sets
            // life to 1 and adds to the saved snack count, which stops growing at one past
            // kSnackCountCap.
            if (player.maxLife > 5) {
                messageId = kMessageTooFull;
                clock = kReactionClock;
                return false;
            }
            player.life = 1;
            Pay(selectedPrice);
            if (gameData.snackCount <= SaveCounters::kSnackCountCap) ++gameData.snackCount;
            PlayVoice(kVoicePurchase);
            return true;
        case 19:  // 1-up
            // Refused at the 999-life cap, so the lives count never goes above it.
            if (player.lives >= kMaxLives) {
                Refuse();
                return false;
            }
            ++player.lives;
            PlayVoice(kVoicePurchase);
            Pay(selectedPrice);
            return true;
        case 20:  // checkpoint
            // Once per visit, since Reset clears checkpointBought.
            if (checkpointBought) {
                Refuse();
                return false;
            }
            Pay(selectedPrice);
            PlayVoice(kVoicePurchase);
            checkpointBought = 1;
            gameData.SetCheckpoint(player.lastX, player.lastY);
            return true;
        case 21:  // save: money first, so the slot holds what is left
            Pay(selectedPrice);
            stageServices.playVoice(kFirstClerkVoices[kVoicePurchase]);
            gameData.SaveSlot();
            return true;
        case 22: {  // rabbit friendship: the secret of the world the map shows
            // Uses the world the map currently shows; an index out of range or a secret already
            // known is refused. No voice plays for this item.
            const int32_t world = worldMap.currentWorld;
            if (world < 0 || world >= static_cast<int32_t>(std::size(gameData.worldSecret)) ||
                gameData.worldSecret[world] == 1) {
                Refuse();
                return false;
            }
            Pay(selectedPrice);
            gameData.worldSecret[world] = 1;
            return true;
        }
        case 27:  // world secret
            // Marks stage 67's secret goal as cleared, reveals the map paths, then saves the slot
            // so the purchase is kept.
            if (gameData.secretCleared[kWorldSecretStage] != 0) {
                Refuse();
                return false;
            }
            gameData.secretCleared[kWorldSecretStage] = 1;
            Pay(selectedPrice);
            stageServices.playVoice(kSecondClerkVoices[kVoicePurchase]);
            worldMap.RevealPaths();
            gameData.SaveSlot();
            return true;
        case 28:  // 100-up
            if (player.lives >= kMaxLives) {
                Refuse();
                return false;
            }
            // Capped at 999: with 950 lives the result is 999, not 1050.
            player.lives = std::min(kMaxLives, player.lives + 100);
            stageServices.playVoice(kSecondClerkVoices[kVoicePurchase]);
            Pay(selectedPrice);
            return true;
        case 29:
        case 30: {  // photos for the gallery
            // Items 29 and 30 map to photo entries 0 and 1, which the archive room's gallery cells
            // 15 and 16 read.
            int32_t& photo = gameData.secretPhotos[item - 29];
            if (photo == 1) {
                Refuse();
                return false;
            }
            stageServices.playVoice(kSecondClerkVoices[kVoicePurchase]);
            Pay(selectedPrice);
            photo = 1;
            gameData.SaveSlot();
            return true;
        }
        // An id with no case here buys nothing; the message and sound that Active set before the
        // call stay as they are.
        default:
            return false;
    }
}

void cShop::Pay(int32_t price) {
    player.money -= price;  // a price beyond her money was refused before it came here
    // Summed without overflowing: a damaged save's 2147483647 once wrapped to a negative sum, which
    // then counted as "spent nothing".
    gameData.moneySpent = SaveCounters::CountUp(gameData.moneySpent, price);
    // Once the saved total reaches 10000, every later purchase marks the achievement again;
    // nothing here clears it.
    if (gameData.moneySpent >= kBigSpenderTotal)
        achievementStates[kBigSpenderAchievement] = kAchievementAchieved;
}

// role indexes both four-entry voice tables, so it must be a VoiceRole value.
void cShop::PlayVoice(int32_t role) const {
    stageServices.playVoice(SecondClerk() ? kSecondClerkVoices[role] : kFirstClerkVoices[role]);
}

// withNoMoney chooses whether the no-money line stops as well: Active keeps it when a new no-money
// line is about to play, and Leave stops it.
void cShop::StopSecondClerkVoices(bool withNoMoney) const {
    stageServices.stopVoice(kSecondClerkVoices[kVoiceGreeting]);
    stageServices.stopVoice(kSecondClerkVoices[kVoicePurchase]);
    if (withNoMoney) stageServices.stopVoice(kSecondClerkVoices[kVoiceNoMoney]);
}

// Clears the shop, event-lock and map flags so the stage carries on, then picks the music: the
// invincibility track while that magic is active, otherwise the track Open recorded. The pose
// saved by Open is restored last.
void cShop::Leave() {
    if (SecondClerk()) StopSecondClerkVoices(true);
    PlayVoice(kVoiceFarewell);
    stagePlay.shopOpen = 0;
    stagePlay.eventLock = 0;
    worldMap.shopActive = 0;
    worldMap.sceneCounter = 0;
    if (player.magic == kInvincibleMagic) {
        StartTrack(kInvincibleTrack, "BGM/muteki.ogg", false);
    } else {
        PlayBgm(resumeBgmId, &bgmId);
    }
    player.anim = player.savedAnim;
}
