#include "game/objects/scene/StaffRoll01.h"

#include <array>

#include "game/core/AchievementStates.h"
#include "game/objects/ObjectHelpers.h"

namespace {

// clang-format off
constexpr std::array<StaffRoll01::Picture, 19> kPictures = {{
    {1, 125, 65, 100, 0, 0, 250, 130, 125, 65},
    {4, 60, 20, 140, 870, 0, 344, 264, 80, 239},
    {15, 145, 105, 100, 0, 130, 290, 210, 145, 105},
    {24, 125, 65, 100, 250, 0, 250, 130, 125, 65},
    {13, 60, 20, 140, 1214, 0, 344, 264, 80, 239},
    {8, 145, 105, 100, 290, 130, 290, 210, 145, 105},
    {10, 125, 65, 80, 500, 0, 250, 130, 125, 65},
    {18, 145, 105, 100, 580, 130, 290, 210, 145, 105},
    {20, 60, 20, 140, 1558, 0, 344, 264, 80, 239},
    {12, 205, 125, 120, 0, 340, 410, 250, 205, 125},
    {23, 205, 125, 120, 410, 340, 410, 250, 205, 125},
    {6, 205, 125, 120, 820, 340, 410, 250, 205, 125},
    {3, 205, 125, 150, 1230, 340, 410, 250, 205, 125},
    {5, 205, 125, 150, 1640, 340, 410, 250, 205, 125},
    {14, 205, 125, 150, 0, 590, 410, 250, 205, 125},
    {7, 205, 125, 150, 410, 590, 410, 250, 205, 125},
    {2, 205, 125, 170, 1268, 591, 410, 250, 205, 125},
    {22, 224, 158, 150, 820, 590, 448, 316, 224, 168},
    {26, 205, 125, 170, 0, 840, 410, 250, 205, 125},
}};
// clang-format on

}  // namespace

std::span<const StaffRoll01::Picture> StaffRoll01::Pictures() { return kPictures; }

StaffRoll01::StaffRoll01() {
    kind = kKind;
    hp = 10.0f;
    coins = 20.0f;
    hitRadius = 20;
    solid = 1;
    killable = 1;
    carriesMagic = 1;
}

void StaffRoll01::Move() {
    // With no fall limit no gravity is added: the picture keeps drifting at its spawn speed.
    maxFall = 0.0f;
    MoveFall();
    UpdateBox();
}

// "The devil's staff roll destroyed" (entry 46, which the last entry needs) had nothing to earn it: it is
// earned by the first credit picture she breaks, with her shots or her staff.
void StaffRoll01::Die() {
    if (dieFrame == 0) achievementStates[kBrokenAchievement] = kAchievementAchieved;
    cEnemyObjectBase::Die();
}

void StaffRoll01::DrawSprite() {
    if (param4 < 0 || static_cast<size_t>(param4) >= kPictures.size()) return;
    const Picture& p = kPictures[static_cast<size_t>(param4)];
    magicId = p.magic;
    halfWidth = p.halfWidth;
    halfHeight = p.halfHeight;
    hitRadius = p.hitRadius;
    if (param4 == kOpenPicture) solid = 0;
    ObjectHelpers::QueueCell(kSheetSlot, static_cast<float>(p.cellX), static_cast<float>(p.cellY),
                             static_cast<float>(p.cellW), static_cast<float>(p.cellH),
                             x - static_cast<float>(p.anchorX), y - static_cast<float>(p.anchorY));
}
