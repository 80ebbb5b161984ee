// The mid-bosses' gauge on "img/system/boss_system.png": the panel (0, 0, 269, 72) with a recess where
// the bar lies, the bar's frame (caps and body at y 16-36 from x 269), and the fill strip (y 0-16 from
// x 269) whose shine repeats every 521 pixels all the way to the sheet's right edge, so that any
// window the gauge reads (up to 520 + 800 pixels from the strip's start) shows one seamless band.
// The mid-bosses' bodies draw from cells the rabbits', wizards', desert, snow, castle and lake
// enemies' art already paints.
#pragma once

#include <cstdint>
#include <string_view>

#include "tools/mkdata/Picture.h"

namespace mkdata {

inline constexpr std::string_view kMidBossGaugeSheet = "img/system/boss_system.png";
inline constexpr int32_t kGaugeShinePeriod = 521;

// Paints the gauge over the sheet's placeholder.
void PaintMidBossGauge(Picture& sheet);

}  // namespace mkdata
