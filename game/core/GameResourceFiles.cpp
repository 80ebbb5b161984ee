/*
 * Path tables that the resource loaders walk by index: sprite slots with their quad capacity and
 * decode timing, fonts, sound effects, voices and event pictures. An entry's position is the id
 * the game uses, so changing the order renumbers everything that plays or draws by number.
 * LoadGameResources loads the common sprites, fonts, every sound effect and each voice entry with
 * a path, and LoadStageSprites loads the stage sheets. EventImageFile is the only function here.
 * It picks an event picture's path and lets the second picture override a few ids.
 */
#include "game/core/GameResourceFiles.h"

#include "game/core/SpriteSlots.h"

namespace {
// Short names that keep table rows readable; a row that names no decode timing takes the struct
// default, kAtLoad.
constexpr SheetDecode kFirstDraw = SheetDecode::kOnFirstDraw;
constexpr SheetDecode kForStage = SheetDecode::kForStage;
}  // namespace

// Loaded in this order at start-up. Only the shop sheet waits for its first draw; the other three
// decode at load.
const SpriteFile kCommonSprites[4] = {
    {SpriteSlots::kWipe, "img/system/wipe.png", 1200},  // the title's first frame fades in through it
    {SpriteSlots::kAddEffect, "img/addeffect.png", 2200},
    {SpriteSlots::kShop, "img/system/shop.png", 600, kFirstDraw},  // drawn by the shop only
    {SpriteSlots::kNuriha, "img/nuriha.png", 900},
};

// The same file may fill several slots with different capacities, as addeffect.png does here and
// in kCommonSprites, and magic.png does twice here; each row still gets its own sprite.
const SpriteFile kStageSprites[29] = {
    {SpriteSlots::kCommonMapChips, "img/mapchip/comon_mapchip.png", 2800},
    {SpriteSlots::kCommonEnemy, "img/commonenemy01.png", 1200, kForStage},
    {SpriteSlots::kUsagi, "img/usagi.png", 1200, kForStage},
    {SpriteSlots::kMahoutukai, "img/mahoutukai.png", 900, kForStage},
    {SpriteSlots::kSabakuEnemy, "img/sabakuenemy.png", 900, kForStage},
    {SpriteSlots::kYukiEnemy, "img/yukienemy.png", 900, kForStage},
    {SpriteSlots::kShiroEnemy, "img/shiroenemy.png", 900, kForStage},
    {SpriteSlots::kMizuumiEnemy, "img/mizuumienemy.png", 900, kForStage},
    {SpriteSlots::kEnemyPanic, "img/enemy_panic.png", 1800, kForStage},
    {SpriteSlots::kTobiusa, "img/tobiusa.png", 900, kForStage},
    {SpriteSlots::kParticle, "img/particle.png", 1500},
    {SpriteSlots::kNurihaItem, "img/Nurihaitem.png", 600},
    {SpriteSlots::kMagic, "img/system/magic.png", 600},
    {SpriteSlots::kMain, "img/system/main.png", 600},
    {SpriteSlots::kMagicIcons, "img/system/magic.png", 300},
    {SpriteSlots::kStageClear, "img/system/stageclear.png", 600},  // also the checkpoint's effect, in play
    {SpriteSlots::kMagicExplain, "img/system/magic_explain.png", 600, kFirstDraw},  // the pause menu's
    {SpriteSlots::kGameOver, "img/system/gameover.png", 300, kFirstDraw},
    {SpriteSlots::kItemSelect, "img/system/itemselect.png", 600, kFirstDraw},  // drawn by no scene yet
    {SpriteSlots::kCommonObj, "img/commonobj.png", 1600, kForStage},
    {SpriteSlots::kFrontObj, "img/frontobj.png", 1800, kForStage},
    {SpriteSlots::kAddEffectSecond, "img/addeffect.png", 1000},
    {SpriteSlots::kAddEffectThird, "img/addeffect.png", 1500},
    {SpriteSlots::kMapName, "img/mapname.png", 600, kFirstDraw},  // drawn by no scene yet
    {SpriteSlots::kAsukaBall, "img/asuka_ball.png", 600},
    {SpriteSlots::kCutin, "img/boss/cutin01.png", 600, kFirstDraw},  // drawn by no scene yet
    {SpriteSlots::kBossSystem, "img/system/boss_system.png", 600,
     kForStage},                                                       // the gauges of bosses and mid-bosses
    {SpriteSlots::kReverseSpr, "img/reversespr.png", 600, kForStage},  // the darkness's masks
    {SpriteSlots::kGenzanSpr, "img/genzanspr.png", 1500},
};

// The position is the font number DrawFontText takes (0 is "font.lfd"), and LoadFontSprites reads
// each font's sheet as the name plus ".tga".
const char* const kFontFiles[kFontCount] = {"font.lfd", "font_stage.lfd", "font_shop.lfd"};

// Index equals the SeId value PlaySe receives (9 is tuepoko, 57 is submenuopen), so inserting a
// row shifts every later id. Stardust, charge01, freeze and bomb each appear twice (22 and 34, 35
// and 49, 44 and 47, 38 and 52), and each entry loads as its own handle.
const char* const kSeFiles[kSeCount] = {
    "SE/jump.wav",
    "SE/playerdamage.wav",
    "SE/save.wav",
    "SE/coin.wav",
    "SE/lifeup.wav",
    "SE/bane.wav",
    "SE/magic_fire.wav",
    "SE/floorbrake.wav",
    "SE/ice.wav",
    "SE/tuepoko.wav",
    "SE/menufocus.wav",
    "SE/dooropen.wav",
    "SE/rockbrake.wav",
    "SE/magicget.wav",
    "SE/1UP.wav",
    "SE/stump.wav",
    "SE/stagemove.wav",
    "SE/stagestart.wav",
    "SE/chakuti.wav",
    "SE/menucancel.wav",
    "SE/sword02.wav",
    "SE/sword03.wav",
    "SE/stardust.wav",
    "SE/thunder.wav",
    "SE/worldstop.wav",
    "SE/speedup.wav",
    "SE/slow.wav",
    "SE/floorbrake_first.wav",
    "SE/blockopen.wav",
    "SE/headhit.wav",
    "SE/tueswing.wav",
    "SE/titlefocus.wav",
    "SE/titledecide.wav",
    "SE/menuopen.wav",
    "SE/stardust.wav",
    "SE/charge01.wav",
    "SE/charge03.wav",
    "SE/itembuy.wav",
    "SE/bomb.wav",
    "SE/crash.wav",
    "SE/ball.wav",
    "SE/enemydead.wav",
    "SE/bossdamage.wav",
    "SE/bossbrake.wav",
    "SE/freeze.wav",
    "SE/shot_s.wav",
    "SE/shot_m.wav",
    "SE/freeze.wav",
    "SE/acs.wav",
    "SE/charge01.wav",
    "SE/biribiri.wav",
    "SE/secretmoon.wav",
    "SE/bomb.wav",
    "SE/usagitalk.wav",
    "SE/yamihina_tukinoyamai.wav",
    "SE/darkshot.wav",
    "SE/windshot.wav",
    "SE/submenuopen.wav",
    "SE/submenudecide.wav",
    "SE/puni.wav",
    "SE/gameover.wav",
    "SE/enemyshoukan.wav",
    "SE/darklaser.wav",
    "SE/darkcharge.wav",
    "SE/darkhasira.wav",
};

// Only entries 0-86 are written out; C++ sets the remaining elements to null, which gives entries
// 87-115 that LoadGameResources skips. VoiceFile falls back to BossVoiceFile for null entries, and
// entry 43 stays empty.
const char* const kVoiceFiles[kVoiceCount] = {
    "voice/ac_01.wav",
    "voice/ac_02.wav",
    "voice/ac_03.wav",
    "voice/ac_04.wav",  // 0-3
    "voice/ac_05.wav",
    "voice/ac_06.wav",
    "voice/ac_07.wav",
    "voice/ac_08.wav",    // 4-7
    "voice/kuria_b.wav",  // 8
    "voice/gameover_no.wav",
    "voice/gameover_ok.wav",  // 9, 10
    "voice/shop_01.wav",
    "voice/shop_02.wav",
    "voice/shop_03.wav",
    "voice/shop_04.wav",  // 11-14
    "voice/shop2_01.wav",
    "voice/shop2_02.wav",
    "voice/shop2_03.wav",
    "voice/shop2_04.wav",  // 15-18
    "voice/nr_ochiru.wav",
    "voice/nr_ochiru02.wav",  // 19, 20
    nullptr,                  // 21: a boss's
    "voice/nr_magic01.wav",
    "voice/nr_magic01_a.wav",
    "voice/nr_magic01_b.wav",  // 22-24
    "voice/nr_magic01_c.wav",
    "voice/nr_checkpoint.wav",  // 25, 26
    "voice/nr_get01.wav",
    "voice/nr_get02.wav",
    "voice/nr_get03.wav",
    "voice/nr_get04.wav",  // 27-30
    "voice/nr_get05.wav",
    "voice/nr_get06.wav",
    "voice/nr_get07.wav",
    "voice/nr_get08.wav",  // 31-34
    "voice/nr_get09.wav",
    "voice/nr_get10.wav",
    "voice/nr_get11.wav",
    "voice/nr_get12.wav",  // 35-38
    "voice/nr_get13.wav",
    "voice/nr_get14.wav",
    "voice/nr_get15.wav",
    "voice/nr_get16.wav",  // 39-42
    nullptr,               // 43: never
    "voice/nr_get18.wav",
    "voice/nr_get19.wav",
    "voice/nr_get20.wav",
    "voice/nr_get21.wav",  // 44-47
    "voice/nr_get22.wav",
    "voice/nr_get22_d.wav",
    "voice/nr_get22_b.wav",  // 48-50
    "voice/nr_get23.wav",
    "voice/nr_get24.wav",
    "voice/nr_get25.wav",
    "voice/nr_get26.wav",  // 51-54
    "voice/tu_eishou01.wav",
    "voice/tu_eishou02.wav",
    "voice/tu_eishou03.wav",
    "voice/tu_eishou04.wav",  // 55-58
    "voice/tu_magic01.wav",
    "voice/tu_magic02.wav",
    "voice/tu_magic03.wav",
    "voice/tu_magic04.wav",  // 59-62
    "voice/tu_damage01.wav",
    "voice/tu_damage02.wav",
    "voice/tu_damage03.wav",  // 63-65
    "voice/a_jump01.wav",
    "voice/a_jump01a.wav",
    "voice/a_jump02.wav",
    "voice/a_jump02a.wav",  // 66-69
    "voice/a_eisyou01a.wav",
    "voice/a_eisyou02.wav",
    "voice/a_eisyou03a.wav",
    "voice/a_eisyou04.wav",  // 70-73
    "voice/a_magic01.wav",
    "voice/a_magic01a.wav",
    "voice/a_magic02.wav",
    "voice/a_magic03.wav",  // 74-77
    "voice/a_magic03a.wav",
    "voice/a_magic04.wav",
    "voice/a_magic04a.wav",  // 78-80
    "voice/a_damage01a.wav",
    "voice/a_damage02.wav",  // 81, 82
    "voice/h_jump01.wav",
    "voice/h_jump02.wav",
    "voice/h_magic01.wav",
    "voice/h_magic02.wav",  // 83-86
    // 87-115: the bosses'.
};

namespace {

// Picture ids 0-30; ids 16-28 load nothing.
const char* const kEventImages[31] = {
    "img/event/asuka01.png",
    "img/event/tubaki01.png",
    "img/event/hina01.png",
    "img/event/asuka02.png",
    "img/event/tubaki02.png",
    "img/event/hina02.png",
    "img/event/nurihina.png",
    "img/event/normalend01.png",
    "img/event/normalend02.png",
    "img/event/falilu.png",
    "img/event/tou.png",
    "img/event/lusha01.png",
    "img/event/hina03.png",
    "img/event/falilu02.png",
    "img/event/exend.png",
    "img/system/result.png",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "img/event/white.png",
    "img/event/black.png",
};

}  // namespace

// The `second` flag selects between the first and second picture tables; only ids 10, 12, 14 and
// 15 differ between the two.
const char* EventImageFile(int32_t id, bool second) {
    // Rejected before indexing, since kEventImages holds exactly 31 entries; an id of -1 or 31
    // returns null instead of reading past the array.
    if (id < 0 || id > 30) return nullptr;
    // Overrides apply only to the second picture. For example, id 10 gives "img/event/tou.png" as
    // the first picture and "img/event/nurihina.png" as the second.
    if (second) {
        // The second picture has its own entries for these ids.
        if (id == 10) return "img/event/nurihina.png";
        // Likewise, id 12 gives hina03 as the first picture but lusha03 as the second.
        if (id == 12) return "img/event/lusha03.png";
        // Ids 14 and 15 have first pictures, exend and the result screen, but load nothing as the
        // second.
        if (id == 14 || id == 15) return nullptr;
    }
    // For every other id both pictures use the same table entry, so ids 16-28 return null either
    // way, and 29 and 30 give white and black.
    return kEventImages[id];
}
