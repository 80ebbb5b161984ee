// The mid-boss gauge in the top-right corner of the screen: a panel, a bar three pixels per hit point
// of the maximum, and a fill three pixels per hit point left whose shine scrolls along a 521-pixel
// strip of the sheet. The shine moves once per gauge drawn, so two gauges in a frame scroll it twice.
#pragma once

#include <cstdint>

#include "game/core/SpriteSlots.h"

namespace ChuubosuGauge {

constexpr int32_t kSlot = SpriteSlots::kBossSystem;  // "img/system/boss_system.png"
constexpr int32_t kShineStrip = 521;  // the fill's strip on the sheet, from x 269
constexpr int32_t kBarRight = 787;    // the bar's right end on the screen

}  // namespace ChuubosuGauge

// `hp` is the mid-boss's hit points cut to a whole number. A defeat may leave them below zero for the
// length of the death; the bar then shows empty rather than a fill of negative width.
void DrawChuubosuGauge(int32_t hp, int32_t maxHp);
