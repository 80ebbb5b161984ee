#include "game/core/StageSheets.h"

#include <string_view>
#include <vector>

#include "game/core/AreaFiles.h"
#include "game/core/GameResourceFiles.h"
#include "game/core/GameResources.h"
#include "game/core/SpriteSlots.h"
#include "game/core/cStageList.h"
#include "game/core/cStageRoot.h"

namespace StageSheets {

namespace {

// The stage objects' sheets by what they hold.
constexpr SlotSet kCommonEnemies = Slot(SpriteSlots::kCommonEnemy);
constexpr SlotSet kRabbits = Slot(SpriteSlots::kUsagi);
constexpr SlotSet kWizards = Slot(SpriteSlots::kMahoutukai);
constexpr SlotSet kFlyers = Slot(SpriteSlots::kTobiusa);
constexpr SlotSet kDesert = Slot(SpriteSlots::kSabakuEnemy);
constexpr SlotSet kSnow = Slot(SpriteSlots::kYukiEnemy);
constexpr SlotSet kCastle = Slot(SpriteSlots::kShiroEnemy);
constexpr SlotSet kLake = Slot(SpriteSlots::kMizuumiEnemy);
constexpr SlotSet kSheep = Slot(SpriteSlots::kEnemyPanic);
constexpr SlotSet kObjects = Slot(SpriteSlots::kCommonObj);
constexpr SlotSet kFront = Slot(SpriteSlots::kFrontObj);
constexpr SlotSet kBossGauge = Slot(SpriteSlots::kBossSystem);
constexpr SlotSet kDarkMasks = Slot(SpriteSlots::kReverseSpr);
constexpr SlotSet kNone = 0;

// What kinds make. The shots (400-424) mostly draw from the shared effect sheets, but are listed so
// that what they make in turn is followed. The bosses' lists are what their patterns send and drop.
constexpr int32_t kShot[] = {400};
constexpr int32_t kMiniBall[] = {38};
constexpr int32_t kBigDogMakes[] = {38, 400};
constexpr int32_t kSniper[] = {402};
constexpr int32_t kPinkBall[] = {409};
constexpr int32_t kWind[] = {401};
constexpr int32_t kSlowShot[] = {403};
constexpr int32_t kSmallBird[] = {75};
constexpr int32_t kMaidMakes[] = {149, 401};
constexpr int32_t kOrb[] = {200};
constexpr int32_t kSheepButler[] = {160};
constexpr int32_t kItemBlockMakes[] = {100, 101, 102, 200};
constexpr int32_t kRabbitBossMakes[] = {1, 2, 4, 9, 100, 200, 220};
constexpr int32_t kRabbitBoss2Makes[] = {1, 2, 4, 6, 8, 9, 100, 200, 220};
constexpr int32_t kRabbitBoss3Makes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 200, 220};
constexpr int32_t kMidBossMakes[] = {400, 100, 200, 220};
constexpr int32_t kSnowBossMakes[] = {400, 135, 100, 200, 220};
constexpr int32_t kMaidBossMakes[] = {117, 140, 401, 403, 100, 200, 220};
constexpr int32_t kTalkMakes[] = {250, 251};
constexpr int32_t kAsukaMakes[] = {400, 404, 405, 200};
constexpr int32_t kTubakiMakes[] = {400, 403, 406, 407, 408, 200};
constexpr int32_t kHinaMakes[] = {252, 253, 254, 200};
constexpr int32_t kAsuka2Makes[] = {400, 410, 200};
constexpr int32_t kTubaki2Makes[] = {400, 411, 412, 408, 1, 4, 6, 8, 9, 10, 74, 117, 118, 200};
constexpr int32_t kHina2Makes[] = {400, 413, 414, 415, 150, 152, 153, 102, 200};
constexpr int32_t kLushaMakes[] = {400, 414, 415, 416, 417, 419, 420, 145, 100, 102, 200};
constexpr int32_t kBossMakes[] = {200};
constexpr int32_t kFalilinaMakes[] = {421, 422, 423, 200};
constexpr int32_t kCrystalMakes[] = {418, 400};
constexpr int32_t kDarkTubakiMakes[] = {400, 407, 412};
constexpr int32_t kDarkHinaMakes[] = {400, 1, 5};
constexpr int32_t kDarkLushaMakes[] = {400, 414};
constexpr int32_t kNothing[] = {0};

constexpr uint8_t K = kKillable;

constexpr std::span<const int32_t> None() { return std::span<const int32_t>(kNothing, 0); }

// clang-format off
constexpr KindSheets kRows[] = {
    {1, 11, kRabbits, None(), K},                    // the rabbits, the heavy one
    {20, 24, kObjects, None()},                      // lifts
    {26, 26, kObjects, None()},                      // appear-block switch
    {28, 28, kObjects, None()},                      // hidden-block switch
    {30, 31, kObjects, None()},                      // move-block switch
    {33, 33, kCommonEnemies, kShot, K},              // archer
    {34, 34, kCommonEnemies, None()},                // ice block
    {35, 35, kCommonEnemies, None(), K},             // broom hamster
    {36, 37, kCommonEnemies, kMiniBall, K},          // dog, prairie dog
    {38, 38, kCommonEnemies, None()},                // the small iron ball
    {40, 42, kWizards, kShot, K},                    // wizards
    {43, 43, kWizards, kPinkBall, K},
    {44, 44, kWizards, kSniper, K},
    {45, 45, kWizards, kWind, K},
    {46, 46, kWizards, kSlowShot, K},
    {47, 48, kWizards, kShot, K},
    {61, 72, kObjects, None()},                      // springs, spikes, the burner
    {74, 75, kCommonEnemies, None(), K},             // sword, bird
    {76, 76, kCommonEnemies, kSmallBird, K},         // big bird
    {78, 79, kCommonEnemies, kShot, K},              // dwarf, boxing rabbit
    {81, 90, kDesert, kShot, K},                     // snake, desert bird, monsters, antlion, cactus
    {91, 94, kCommonEnemies, None()},                // stretching spikes
    {95, 95, kFront, None()},                        // quicksand
    {98, 99, kSnow, kShot, K},                       // snowmen
    {100, 102, kObjects, None()},                    // coin, extra life, heart
    {105, 107, kSnow, kShot, K},                     // snow girls, snow monster
    {110, 112, kSnow, None()},                       // icicles, snowball
    {115, 117, kCastle, kShot, K},                   // armour, ghost rabbit
    {118, 118, kCastle, kMaidMakes, K},              // maid
    {119, 119, kCastle, None()},                     // wall hand
    {122, 123, kCastle, None()},                     // chain ladder, chandelier
    {124, 124, kCommonEnemies, None()},              // burning ivy
    {125, 125, kCommonEnemies, None(), K},           // flying dog
    {126, 128, kCommonEnemies, None()},              // belt conveyors
    {129, 129, kCommonEnemies, kBigDogMakes, K},     // big prairie dog
    {130, 131, kObjects, None()},                    // carried block, slow falling lift
    {132, 132, kCommonEnemies, None()},              // sword obstacle
    {133, 133, kObjects, None(), K | kMakesParam3},  // spawner
    {134, 134, kObjects, None()},                    // hidden block
    {136, 136, kRabbits, None(), K},                 // electric rabbit
    {137, 137, kCommonEnemies, kShot, K},            // tea-time rabbit
    {140, 142, kFlyers, kShot, K},                   // jumping rabbits
    {143, 143, kFlyers, kWind, K},
    {144, 146, kFlyers, kShot, K},
    {148, 148, kObjects, kOrb},                      // medal maker
    {149, 149, kCommonEnemies, None()},              // spiked ball
    {150, 158, kLake, kShot, K},                     // angel rabbits and girls
    {160, 160, kSheep, None(), K},                   // sheep butler
    {161, 161, kObjects, kSheepButler},              // sheep pen
    {203, 206, kObjects, None()},                    // signs, arrow
    {207, 207, kNone, kItemBlockMakes},              // item block (a map-chip cell)
    {209, 209, kObjects, None()},                    // checkpoint
    {210, 211, kObjects | kFront, None()},           // goal
    {212, 212, kObjects, None()},                    // secret star
    {214, 216, kObjects, None()},                    // signs
    {225, 225, kDarkMasks, None()},                  // darkness
    {228, 230, kNone, None(), K},                    // the credits' pictures
    {250, 250, kRabbits | kBossGauge, kRabbitBossMakes, K},       // mid-bosses
    {251, 251, kCommonEnemies | kBossGauge, kMidBossMakes, K},
    {252, 252, kDesert | kBossGauge, kMidBossMakes, K},
    {253, 253, kRabbits | kBossGauge, kRabbitBoss2Makes, K},
    {254, 254, kDesert | kBossGauge, kMidBossMakes, K},
    {255, 255, kSnow | kBossGauge, kSnowBossMakes, K},
    {256, 256, kCastle | kBossGauge, kMaidBossMakes, K},
    {257, 257, kWizards | kBossGauge, kMidBossMakes, K},
    {258, 258, kRabbits | kBossGauge, kRabbitBoss3Makes, K},
    {259, 259, kLake | kBossGauge, kMidBossMakes, K},
    {270, 270, kNone, kTalkMakes},                   // talk (a mid-boss may join after it)
    {301, 301, kBossGauge, kAsukaMakes},                  // bosses
    {302, 302, kBossGauge, kTubakiMakes},
    {303, 303, kBossGauge, kHinaMakes},
    {304, 304, kBossGauge, kAsuka2Makes},
    {305, 305, kBossGauge, kTubaki2Makes},
    {306, 306, kBossGauge, kHina2Makes},
    {307, 307, kBossGauge, kLushaMakes},
    {308, 308, kBossGauge, kBossMakes},
    {309, 309, kBossGauge, kFalilinaMakes},
    {402, 402, kNone, kShot},                        // sniper cursor
    {404, 405, kNone, None(), K},                    // balls
    {406, 406, kCastle, None(), K},                  // thrown armour
    {408, 408, kCommonEnemies, None(), K},           // bat
    {410, 411, kNone, None(), K},                    // ball, ice shot
    {413, 413, kNone, kShot},                        // spear
    {415, 415, kNone, kShot},                        // chain maker
    {417, 417, kNone, kCrystalMakes, K},             // crystal
    {421, 421, kBossGauge, kShot, K},                     // dark copies
    {422, 422, kBossGauge, kDarkTubakiMakes, K},
    {423, 423, kBossGauge, kDarkHinaMakes, K},
    {424, 424, kBossGauge, kDarkLushaMakes, K},
};
// clang-format on

}  // namespace

std::span<const KindSheets> Table() { return kRows; }

const KindSheets* Find(int32_t kind) {
    for (const KindSheets& row : kRows) {
        if (kind >= row.first && kind <= row.last) return &row;
    }
    return nullptr;
}

SlotSet ObjectSheets() {
    SlotSet set = 0;
    for (const SpriteFile& s : kStageSprites) {
        if (s.decode == SheetDecode::kForStage) set |= Slot(s.slot);
    }
    return set;
}

void Needs::Place(int32_t kind, int32_t p3) {
    if (kind < 1 || kind > kLastKind) return;
    placed_.set(static_cast<size_t>(kind));
    const KindSheets* row = Find(kind);
    if (row == nullptr || (row->flags & kMakesParam3) == 0) return;
    // The spawner makes rabbits when its line names no kind.
    const int32_t made = p3 == 0 ? 1 : p3;
    if (made >= 1 && made <= kLastKind) placed_.set(static_cast<size_t>(made));
}

std::bitset<kLastKind + 1> Needs::Kinds() const {
    std::bitset<kLastKind + 1> kinds = placed_;
    std::vector<int32_t> open;
    for (int32_t k = 1; k <= kLastKind; ++k) {
        if (kinds.test(static_cast<size_t>(k))) open.push_back(k);
    }
    while (!open.empty()) {
        const int32_t k = open.back();
        open.pop_back();
        const KindSheets* row = Find(k);
        if (row == nullptr) continue;
        auto follow = [&](int32_t made) {
            if (made < 1 || made > kLastKind || kinds.test(static_cast<size_t>(made))) return;
            kinds.set(static_cast<size_t>(made));
            open.push_back(made);
        };
        for (int32_t made : row->makes) follow(made);
        if ((row->flags & kKillable) != 0) {
            follow(kCoinKind);
            follow(kIceBlockKind);
        }
    }
    return kinds;
}

SlotSet Needs::Sheets() const {
    const std::bitset<kLastKind + 1> kinds = Kinds();
    SlotSet set = 0;
    for (int32_t k = 1; k <= kLastKind; ++k) {
        if (!kinds.test(static_cast<size_t>(k))) continue;
        if (const KindSheets* row = Find(k)) set |= row->sheets;
    }
    return set;
}

namespace {

void AddAreas(const cStageRoot* root, std::vector<int32_t>& areas) {
    if (root == nullptr) return;
    for (int32_t i = 0; i < root->AreaCount(); ++i) {
        const int32_t area = root->AreaNumberAt(i);
        bool known = false;
        for (int32_t a : areas) known = known || a == area;
        if (!known) areas.push_back(area);
    }
}

}  // namespace

Needs StageNeeds(int32_t world, int32_t stage) {
    std::vector<int32_t> areas;
    if (stageList != nullptr) {
        AddAreas(stageList->Find(stage, world), areas);
        AddAreas(stageList->Find(1, 1), areas);
    }
    Needs needs;
    std::vector<char> text;
    for (int32_t area : areas) {
        if (!AreaFiles::ReadFileToBuffer(AreaFiles::ObjectFileName(world, stage, area), &text)) continue;
        AreaFiles::ReadObjectLines(std::string_view(text.data(), text.size() - 1),
                                   [&needs](const AreaFiles::ObjectLine& o) { needs.Place(o.kind, o.p3); });
    }
    return needs;
}

void Prepare(int32_t world, int32_t stage) {
    const SlotSet needed = StageNeeds(world, stage).Sheets() & ObjectSheets();
    for (int32_t slot = 0; slot < 64; ++slot) {
        if ((needed & Slot(slot)) != 0) DecodeSpriteSoon(slot);
    }
}

}  // namespace StageSheets
