// The sprite slots the game draws from, named by the picture each holds. Some pictures sit in more
// than one slot so that they are drawn in different batches; a few slots are reloaded with the picture
// a scene or fight needs (the title's pictures, the map layers, the rivals' sheets, the event pictures).
#pragma once

#include <cstdint>

namespace SpriteSlots {

// The title and its screens.
constexpr int32_t kTitle = 0;       // "img/system/title.png" (or "title02.png"): background, logo, menu
constexpr int32_t kTitleGlow = 1;   // "img/system/title.png" again, for the glowing layer
constexpr int32_t kConfig = 2;      // "img/system/config.png": options and key configuration
constexpr int32_t kCollection = 3;  // "img/system/collection.png": achievements
constexpr int32_t kSpecial = 4;     // "img/system/special.png": archive room

// The area: its background layers and map chips.
constexpr int32_t kMapBack = 5;
constexpr int32_t kMapMiddle = 6;
constexpr int32_t kMapFront = 7;
constexpr int32_t kMapChips = 8;  // the area's "img/mapchip/chipset_NN.png"

constexpr int32_t kWipe = 9;             // "img/system/wipe.png"
constexpr int32_t kShop = 10;            // "img/system/shop.png"
constexpr int32_t kCommonMapChips = 11;  // "img/mapchip/comon_mapchip.png"

// The enemies' sheets.
constexpr int32_t kCommonEnemy = 12;   // "img/commonenemy01.png": field enemies, gimmicks, the bat
constexpr int32_t kUsagi = 13;         // "img/usagi.png": the rabbits
constexpr int32_t kMahoutukai = 14;    // "img/mahoutukai.png": the casters
constexpr int32_t kTobiusa = 15;       // "img/tobiusa.png": the flying rabbits
constexpr int32_t kSabakuEnemy = 16;   // "img/sabakuenemy.png": the desert
constexpr int32_t kYukiEnemy = 17;     // "img/yukienemy.png": the snow
constexpr int32_t kShiroEnemy = 18;    // "img/shiroenemy.png": the castle
constexpr int32_t kMizuumiEnemy = 19;  // "img/mizuumienemy.png": the lake's angels
constexpr int32_t kEnemyPanic = 20;    // "img/enemy_panic.png": the sheep

constexpr int32_t kMagic = 21;            // "img/system/magic.png"
constexpr int32_t kCommonObj = 22;        // "img/commonobj.png": lifts, items, signs, the goal's pole
constexpr int32_t kFrontObj = 23;         // "img/frontobj.png": quicksand, the goal's gate
constexpr int32_t kNuriha = 24;           // "img/nuriha.png": the heroine
constexpr int32_t kNurihaItem = 25;       // "img/Nurihaitem.png": her shots and items
constexpr int32_t kMain = 26;             // "img/system/main.png": the HUD, balloons
constexpr int32_t kMagicIcons = 27;       // "img/system/magic.png": the HUD's magic icons
constexpr int32_t kMagicExplain = 28;     // "img/system/magic_explain.png"
constexpr int32_t kBossSystem = 29;       // "img/system/boss_system.png": bosses' and mid-bosses' gauges
constexpr int32_t kStageClear = 30;       // "img/system/stageclear.png"
constexpr int32_t kGameOver = 31;         // "img/system/gameover.png"
constexpr int32_t kItemSelect = 33;       // "img/system/itemselect.png"
constexpr int32_t kAddEffectSecond = 34;  // "img/addeffect.png" again, drawn in its own batch
constexpr int32_t kAddEffect = 35;        // "img/addeffect.png"
constexpr int32_t kAddEffectThird = 36;   // "img/addeffect.png" a third time
constexpr int32_t kMapName = 37;          // "img/mapname.png"
constexpr int32_t kTalkSystem = 38;       // "img/talk/talksystem.png": the talk window, name plates

// The rivals: the stage's own rival, and the others a fight loads beside it.
constexpr int32_t kRival = 39;         // the stage's rival: "img/asuka.png", "img/tubaki.png", ...
constexpr int32_t kAsuka = 40;         // "img/asuka.png"
constexpr int32_t kTubaki = 41;        // "img/tubaki.png"
constexpr int32_t kHina = 42;          // "img/hina.png"
constexpr int32_t kLusha = 43;         // "img/lusha.png"
constexpr int32_t kFalilina = 44;      // "img/falilina.png"
constexpr int32_t kAsukaBall = 45;     // "img/asuka_ball.png"
constexpr int32_t kParticle = 46;      // "img/particle.png"
constexpr int32_t kCutin = 48;         // "img/boss/cutin01.png"
constexpr int32_t kReverseSpr = 49;    // "img/reversespr.png": the darkness's masks
constexpr int32_t kStageSelect = 50;   // "img/stageselect/stageselect.png"
constexpr int32_t kWorldPicture = 51;  // the current world's "img/stageselect/worldNN.png"
constexpr int32_t kGenzanSpr = 52;     // "img/genzanspr.png"

// The talk portraits, "img/talk/st_*.png".
constexpr int32_t kStNuriha = 53;
constexpr int32_t kStNuriha2 = 54;
constexpr int32_t kStAsuka = 55;
constexpr int32_t kStTubaki = 56;
constexpr int32_t kStTubaki2 = 57;
constexpr int32_t kStHina = 58;
constexpr int32_t kStHina2 = 59;
constexpr int32_t kStFalilina = 60;
constexpr int32_t kStLusha = 62;
constexpr int32_t kStLusha2 = 63;
constexpr int32_t kStHituji = 64;

constexpr int32_t kEventImage1 = 65;  // the story's event pictures, "img/event/*.png"
constexpr int32_t kEventImage2 = 66;
constexpr int32_t kStaffRoll = 68;  // "img/system/exstaffroll.png" and the staff roll's sheets

// A set of the slots below 64, one bit each: the sheets a kind of stage object draws from.
using Set = uint64_t;
constexpr Set Bit(int32_t slot) { return slot >= 0 && slot < 64 ? Set{1} << slot : 0; }
template <class... Slots>
constexpr Set Of(Slots... slots) {
    return (Set{0} | ... | Bit(slots));
}

}  // namespace SpriteSlots
