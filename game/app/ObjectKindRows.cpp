#include "game/core/ObjectKindTable.h"

#include "game/core/cEnemyObjectBase.h"
#include "game/objects/bossparts/EnemyBullet_BoundBall.h"
#include "game/objects/bossparts/EnemyBullet_BoundBall2_asuka.h"
#include "game/objects/bossparts/EnemyBullet_HanshaBall.h"
#include "game/objects/bossparts/EnemyBullet_HinaChainMake.h"
#include "game/objects/bossparts/EnemyBullet_Hinahasira.h"
#include "game/objects/bossparts/EnemyBullet_Hinayari.h"
#include "game/objects/bossparts/EnemyBullet_Ice_tubaki02.h"
#include "game/objects/bossparts/EnemyBullet_LushaEventBullet.h"
#include "game/objects/bossparts/EnemyBullet_LushaLance.h"
#include "game/objects/bossparts/EnemyBullet_LushaSlowBullet.h"
#include "game/objects/bossparts/EnemyBullet_Lushahasira.h"
#include "game/objects/bossparts/EnemyBullet_OutMove.h"
#include "game/objects/bossparts/Tubaki_Drill.h"
#include "game/objects/bullets/EnemyBullet.h"
#include "game/objects/bullets/EnemyBullet_BoundBall2.h"
#include "game/objects/bullets/EnemyBullet_SniperCursor.h"
#include "game/objects/bullets/EnemyBullet_slow.h"
#include "game/objects/bullets/EnemyBullet_wind.h"
#include "game/objects/goals/ChuukanPoint.h"
#include "game/objects/goals/NormalDoor.h"
#include "game/objects/goals/SecretStar.h"
#include "game/objects/goals/ShopIriguti.h"
#include "game/objects/goals/StageClear.h"
#include "game/objects/goals/StageClear_Secret.h"
#include "game/objects/goals/WorldSelectDoor.h"
#include "game/objects/items/LifeItem.h"
#include "game/objects/items/MagicGet.h"
#include "game/objects/items/Medalmaker.h"
#include "game/objects/items/Okane.h"
#include "game/objects/items/OneupItem.h"
#include "game/objects/items/PlayerMuteki.h"
#include "game/objects/scene/CaremaScrollChange.h"
#include "game/objects/scene/CaremaStartObj.h"
#include "game/objects/scene/CaremaStopObj.h"
#include "game/objects/scene/Kurayami.h"
#include "game/objects/scene/StaffRoll01.h"
#include "game/objects/scene/StaffRoll02.h"
#include "game/objects/scene/StaffRoll03.h"
#include "game/objects/scene/StaffRollEnd.h"
// Rabbits, signs, item blocks and arrows.
#include "game/objects/items/ItemBlock.h"
#include "game/objects/rabbits/AkaUsagi.h"
#include "game/objects/rabbits/AoUsagi.h"
#include "game/objects/rabbits/BigBallUsagi.h"
#include "game/objects/rabbits/DossunUsagi.h"
#include "game/objects/rabbits/KiUsagi.h"
#include "game/objects/rabbits/KuroUsagi.h"
#include "game/objects/rabbits/MidoriUsagi.h"
#include "game/objects/rabbits/MurasakiUsagi.h"
#include "game/objects/rabbits/NormalUsagi.h"
#include "game/objects/rabbits/PinkUsagi.h"
#include "game/objects/rabbits/RibonUsagi.h"
#include "game/objects/signs/Tatehuda.h"
#include "game/objects/signs/Tatehuda_Moon.h"
#include "game/objects/signs/Yajirusi.h"
// The lifts, rails, switches, blocks, springs and spikes.
#include "game/objects/gimmicks/ApeearBlock.h"
#include "game/objects/gimmicks/ApeearBlockSwitch.h"
#include "game/objects/gimmicks/Bane.h"
#include "game/objects/gimmicks/BrakeBlock.h"
#include "game/objects/gimmicks/BrakeBlock_acs.h"
#include "game/objects/gimmicks/CareerBlock.h"
#include "game/objects/gimmicks/FallLift.h"
#include "game/objects/gimmicks/HiddenBlock.h"
#include "game/objects/gimmicks/HiddenBlockSwitch.h"
#include "game/objects/gimmicks/JougeLift.h"
#include "game/objects/gimmicks/KakusiBlock.h"
#include "game/objects/gimmicks/Lift_sayuu.h"
#include "game/objects/gimmicks/LineLift.h"
#include "game/objects/gimmicks/LineLift_Line.h"
#include "game/objects/gimmicks/LineLift_Line_Start.h"
#include "game/objects/gimmicks/MoveBlockSwitch.h"
#include "game/objects/gimmicks/OnTimeFallLift.h"
#include "game/objects/gimmicks/SwordBrakeObj.h"
#include "game/objects/gimmicks/Toge_Death.h"
#include "game/objects/gimmicks/Toge_Normal.h"
#include "game/objects/gimmicks/TouchBrakeBlock.h"
#include "game/objects/gimmicks/Tuta_Fire.h"
#include "game/objects/gimmicks/YukkuriFallLift.h"
// The hazards and field gimmicks.
#include "game/objects/bossparts/Tubaki_Armor.h"
#include "game/objects/hazards/Baanaa.h"
#include "game/objects/hazards/EnemyMakeObject.h"
#include "game/objects/hazards/FieldWind.h"
#include "game/objects/hazards/Nobitoge.h"
#include "game/objects/hazards/Ryuusa.h"
#include "game/objects/hazards/SnowDrop.h"
#include "game/objects/hazards/TogeBall.h"
// The talks.
#include "game/talk/TalkEvent.h"
// Wizards and jumping rabbits.
#include "game/objects/casters/AkaMahoutukai.h"
#include "game/objects/casters/AoMahoutukai.h"
#include "game/objects/casters/KiMahoutukai.h"
#include "game/objects/casters/KuroMahoutukai.h"
#include "game/objects/casters/MidoriMahoutukai.h"
#include "game/objects/casters/MizuiroMahoutukai.h"
#include "game/objects/casters/MurasakiMahoutukai.h"
#include "game/objects/casters/PinkMahoutukai.h"
#include "game/objects/casters/SiroMahoutukai.h"
#include "game/objects/casters/Tobiusa_ao.h"
#include "game/objects/casters/Tobiusa_ki.h"
#include "game/objects/casters/Tobiusa_kuro.h"
#include "game/objects/casters/Tobiusa_midori.h"
#include "game/objects/casters/Tobiusa_pink.h"
#include "game/objects/casters/Tobiusa_red.h"
#include "game/objects/casters/Tobiusa_siro.h"
// Castle enemies and fixtures, angels, the sheep butler and the sheep pen.
#include "game/objects/angels/Tensi_Girl_aka.h"
#include "game/objects/angels/Tensi_Girl_ki.h"
#include "game/objects/angels/Tensi_Girl_kuro.h"
#include "game/objects/angels/Tensi_Girl_siro.h"
#include "game/objects/angels/Tensi_Kimousa_ao.h"
#include "game/objects/angels/Tensi_Kimousa_kuro.h"
#include "game/objects/angels/Tensi_Kimousa_orange.h"
#include "game/objects/angels/Tensi_Kimousa_red.h"
#include "game/objects/angels/Tensi_Kimousa_siro.h"
#include "game/objects/castle/Armor.h"
#include "game/objects/castle/BeltConvear.h"
#include "game/objects/castle/BiriUsa.h"
#include "game/objects/castle/GorstUsagi.h"
#include "game/objects/castle/Hasigo.h"
#include "game/objects/castle/HasigoChain.h"
#include "game/objects/castle/Meidosan.h"
#include "game/objects/castle/Patainu_V.h"
#include "game/objects/castle/Prairiedog_BIG.h"
#include "game/objects/castle/Shanderia.h"
#include "game/objects/castle/TeatimeUsagi.h"
#include "game/objects/castle/WallHand.h"
#include "game/objects/sheep/HitujiShituji.h"
#include "game/objects/sheep/Hituji_Start.h"
// Field enemies and the ice block.
#include "game/objects/field/ArrowGirl.h"
#include "game/objects/field/ChangeIce.h"
#include "game/objects/field/Hebisan.h"
#include "game/objects/field/HoukiHamu.h"
#include "game/objects/field/Kobitosan.h"
#include "game/objects/field/MiniTekkyuu.h"
#include "game/objects/field/OkimonoSword.h"
#include "game/objects/field/Patainu.h"
#include "game/objects/field/Prairiedog.h"
#include "game/objects/field/PunchUsagi.h"
#include "game/objects/field/StraightBird.h"
#include "game/objects/field/StraightBird_Big.h"

// Desert and snow enemies.
#include "game/objects/desert/SabakuArijigoku.h"
#include "game/objects/desert/SabakuKaijuu.h"
#include "game/objects/desert/SabakuSaboten.h"
#include "game/objects/desert/SabakuTori.h"
#include "game/objects/snow/Turara.h"
#include "game/objects/snow/YukiKaijuu.h"
#include "game/objects/snow/Yukidama.h"
#include "game/objects/snow/Yukidaruma.h"
#include "game/objects/snow/Yukinko.h"
// Mid-bosses.
#include "game/objects/midbosses/ChuubosuKaijuu.h"
#include "game/objects/midbosses/ChuubosuKimokuro.h"
#include "game/objects/midbosses/ChuubosuMeido.h"
#include "game/objects/midbosses/ChuubosuPanchi.h"
#include "game/objects/midbosses/ChuubosuSaboten.h"
#include "game/objects/midbosses/ChuubosuSiroma.h"
#include "game/objects/midbosses/ChuubosuUsagi.h"
#include "game/objects/midbosses/ChuubosuUsagi3.h"
#include "game/objects/midbosses/ChuubosuYukinko.h"
// Bosses.
#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
// What the bosses release: the bat, the crystal and the dark copies.
#include "game/objects/bossparts/DarkAsuka.h"
#include "game/objects/bossparts/DarkHina.h"
#include "game/objects/bossparts/DarkLusha.h"
#include "game/objects/bossparts/DarkTubaki.h"
#include "game/objects/bossparts/EnemyBullet_LushaCrystal.h"
#include "game/objects/bossparts/Koumori.h"
// The chase after Hina.
#include "game/bosses/Boss_Hina.h"
// The dark Hina and Falilina.
#include "game/bosses/Boss_Falilina.h"
#include "game/bosses/Boss_Hina02.h"
// The sheep butler's game.
#include "game/bosses/Boss_Hituji.h"

namespace {

template <class T>
cEnemyObjectBase* Make() {
    return new T;
}

template <class T>
cBossBase* MakeBoss() {
    return new T;
}

// The map-move markers have no class body of their own: plain stage objects that only take a place
// in the list.
cEnemyObjectBase* MakeMapMoveH() {
    auto* o = new cEnemyObjectBase;
    o->halfWidth = 20;
    o->halfHeight = 40;
    o->kind = 201;
    return o;
}

cEnemyObjectBase* MakeMapMoveV() {
    auto* o = new cEnemyObjectBase;
    o->halfWidth = 40;
    o->halfHeight = 40;
    o->kind = 202;
    return o;
}

// clang-format off
constexpr ObjectKind kRows[] = {
    {1, 1, "NormalUsagi", &Make<NormalUsagi>, nullptr},
    {2, 2, "KuroUsagi", &Make<KuroUsagi>, nullptr},
    {3, 3, "AkaUsagi", &Make<AkaUsagi>, nullptr},
    {4, 4, "PinkUsagi", &Make<PinkUsagi>, nullptr},
    {5, 5, "MurasakiUsagi", &Make<MurasakiUsagi>, nullptr},
    {6, 6, "AoUsagi", &Make<AoUsagi>, nullptr},
    {7, 7, "RibonUsagi", &Make<RibonUsagi>, nullptr},
    {8, 8, "MidoriUsagi", &Make<MidoriUsagi>, nullptr},
    {9, 9, "KiUsagi", &Make<KiUsagi>, nullptr},
    {10, 10, "BigBallUsagi", &Make<BigBallUsagi>, nullptr},
    {11, 11, "DossunUsagi", &Make<DossunUsagi>, nullptr},
    {20, 20, "Lift_sayuu", &Make<Lift_sayuu>, nullptr},
    {21, 21, "FallLift", &Make<FallLift>, nullptr},
    {22, 22, "JougeLift", &Make<JougeLift>, nullptr},
    {23, 23, "OnTimeFallLift", &Make<OnTimeFallLift>, nullptr},
    {24, 24, "LineLift", &Make<LineLift>, nullptr},
    {25, 25, "LineLift_Line", &Make<LineLift_Line>, nullptr},
    {26, 26, "ApeearBlockSwitch", &Make<ApeearBlockSwitch>, nullptr},
    {27, 27, "ApeearBlock", &Make<ApeearBlock>, nullptr},
    {28, 28, "HiddenBlockSwitch", &Make<HiddenBlockSwitch>, nullptr},
    {29, 29, "HiddenBlock", &Make<HiddenBlock>, nullptr},
    {30, 31, "MoveBlockSwitch", &Make<MoveBlockSwitch>, nullptr},
    {32, 32, "TouchBrakeBlock", &Make<TouchBrakeBlock>, nullptr},
    {33, 33, "ArrowGirl", &Make<ArrowGirl>, nullptr},
    {34, 34, "ChangeIce", &Make<ChangeIce>, nullptr},
    {35, 35, "HoukiHamu", &Make<HoukiHamu>, nullptr},
    {36, 36, "Patainu", &Make<Patainu>, nullptr},
    {37, 37, "Prairiedog", &Make<Prairiedog>, nullptr},
    {38, 38, "MiniTekkyuu", &Make<MiniTekkyuu>, nullptr},
    {40, 40, "AkaMahoutukai", &Make<AkaMahoutukai>, nullptr},
    {41, 41, "AoMahoutukai", &Make<AoMahoutukai>, nullptr},
    {42, 42, "KiMahoutukai", &Make<KiMahoutukai>, nullptr},
    {43, 43, "PinkMahoutukai", &Make<PinkMahoutukai>, nullptr},
    {44, 44, "MurasakiMahoutukai", &Make<MurasakiMahoutukai>, nullptr},
    {45, 45, "MidoriMahoutukai", &Make<MidoriMahoutukai>, nullptr},
    {46, 46, "MizuiroMahoutukai", &Make<MizuiroMahoutukai>, nullptr},
    {47, 47, "KuroMahoutukai", &Make<KuroMahoutukai>, nullptr},
    {48, 48, "SiroMahoutukai", &Make<SiroMahoutukai>, nullptr},
    {50, 55, "LineLift_Line", &Make<LineLift_Line>, nullptr},
    {56, 59, "LineLift_Line_Start", &Make<LineLift_Line_Start>, nullptr},
    {60, 60, "LineLift_Line", &Make<LineLift_Line>, nullptr},
    {61, 63, "Bane", &Make<Bane>, nullptr},
    {64, 67, "Toge_Normal", &Make<Toge_Normal>, nullptr},
    {68, 71, "Toge_Death", &Make<Toge_Death>, nullptr},
    {72, 72, "Baanaa", &Make<Baanaa>, nullptr},
    {74, 74, "OkimonoSword", &Make<OkimonoSword>, nullptr},
    {75, 75, "StraightBird", &Make<StraightBird>, nullptr},
    {76, 76, "StraightBird_Big", &Make<StraightBird_Big>, nullptr},
    {78, 78, "Kobitosan", &Make<Kobitosan>, nullptr},
    {79, 79, "PunchUsagi", &Make<PunchUsagi>, nullptr},
    {81, 81, "Hebisan", &Make<Hebisan>, nullptr},
    {82, 82, "SabakuTori", &Make<SabakuTori>, nullptr},
    {83, 85, "SabakuKaijuu", &Make<SabakuKaijuu>, nullptr},
    {86, 86, "SabakuArijigoku", &Make<SabakuArijigoku>, nullptr},
    {87, 90, "SabakuSaboten", &Make<SabakuSaboten>, nullptr},
    {91, 94, "Nobitoge", &Make<Nobitoge>, nullptr},
    {95, 95, "Ryuusa", &Make<Ryuusa>, nullptr},
    {98, 99, "Yukidaruma", &Make<Yukidaruma>, nullptr},
    {100, 100, "Okane", &Make<Okane>, nullptr},
    {101, 101, "OneupItem", &Make<OneupItem>, nullptr},
    {102, 102, "LifeItem", &Make<LifeItem>, nullptr},
    {105, 106, "Yukinko", &Make<Yukinko>, nullptr},
    {107, 107, "YukiKaijuu", &Make<YukiKaijuu>, nullptr},
    {110, 111, "Turara", &Make<Turara>, nullptr},
    {112, 112, "Yukidama", &Make<Yukidama>, nullptr},
    {113, 113, "SnowDrop", &Make<SnowDrop>, nullptr},
    {115, 116, "Armor", &Make<Armor>, nullptr},
    {117, 117, "GorstUsagi", &Make<GorstUsagi>, nullptr},
    {118, 118, "Meidosan", &Make<Meidosan>, nullptr},
    {119, 119, "WallHand", &Make<WallHand>, nullptr},
    {120, 120, "Hasigo", &Make<Hasigo>, nullptr},
    {121, 121, "BrakeBlock", &Make<BrakeBlock>, nullptr},
    {122, 122, "HasigoChain", &Make<HasigoChain>, nullptr},
    {123, 123, "Shanderia", &Make<Shanderia>, nullptr},
    {124, 124, "Tuta_Fire", &Make<Tuta_Fire>, nullptr},
    {125, 125, "Patainu_V", &Make<Patainu_V>, nullptr},
    {126, 128, "BeltConvear", &Make<BeltConvear>, nullptr},
    {129, 129, "Prairiedog_BIG", &Make<Prairiedog_BIG>, nullptr},
    {130, 130, "CareerBlock", &Make<CareerBlock>, nullptr},
    {131, 131, "YukkuriFallLift", &Make<YukkuriFallLift>, nullptr},
    {132, 132, "SwordBrakeObj", &Make<SwordBrakeObj>, nullptr},
    {133, 133, "EnemyMakeObject", &Make<EnemyMakeObject>, nullptr},
    {134, 134, "KakusiBlock", &Make<KakusiBlock>, nullptr},
    {135, 135, "FieldWind", &Make<FieldWind>, nullptr},
    {136, 136, "BiriUsa", &Make<BiriUsa>, nullptr},
    {137, 137, "TeatimeUsagi", &Make<TeatimeUsagi>, nullptr},
    {138, 138, "BrakeBlock_acs", &Make<BrakeBlock_acs>, nullptr},
    {140, 140, "Tobiusa_red", &Make<Tobiusa_red>, nullptr},
    {141, 141, "Tobiusa_ki", &Make<Tobiusa_ki>, nullptr},
    {142, 142, "Tobiusa_ao", &Make<Tobiusa_ao>, nullptr},
    {143, 143, "Tobiusa_midori", &Make<Tobiusa_midori>, nullptr},
    {144, 144, "Tobiusa_pink", &Make<Tobiusa_pink>, nullptr},
    {145, 145, "Tobiusa_kuro", &Make<Tobiusa_kuro>, nullptr},
    {146, 146, "Tobiusa_siro", &Make<Tobiusa_siro>, nullptr},
    {148, 148, "Medalmaker", &Make<Medalmaker>, nullptr},
    {149, 149, "TogeBall", &Make<TogeBall>, nullptr},
    {150, 150, "Tensi_Kimousa_siro", &Make<Tensi_Kimousa_siro>, nullptr},
    {151, 151, "Tensi_Kimousa_kuro", &Make<Tensi_Kimousa_kuro>, nullptr},
    {152, 152, "Tensi_Kimousa_ao", &Make<Tensi_Kimousa_ao>, nullptr},
    {153, 153, "Tensi_Kimousa_orange", &Make<Tensi_Kimousa_orange>, nullptr},
    {154, 154, "Tensi_Kimousa_red", &Make<Tensi_Kimousa_red>, nullptr},
    {155, 155, "Tensi_Girl_siro", &Make<Tensi_Girl_siro>, nullptr},
    {156, 156, "Tensi_Girl_aka", &Make<Tensi_Girl_aka>, nullptr},
    {157, 157, "Tensi_Girl_ki", &Make<Tensi_Girl_ki>, nullptr},
    {158, 158, "Tensi_Girl_kuro", &Make<Tensi_Girl_kuro>, nullptr},
    {160, 160, "HitujiShituji", &Make<HitujiShituji>, nullptr},
    {161, 161, "Hituji_Start", &Make<Hituji_Start>, nullptr},
    {200, 200, "MagicGet", &Make<MagicGet>, nullptr},
    {201, 201, "MapMove_H", &MakeMapMoveH, nullptr},
    {202, 202, "MapMove_V", &MakeMapMoveV, nullptr},
    {203, 205, "Tatehuda", &Make<Tatehuda>, nullptr},
    {206, 206, "Yajirusi", &Make<Yajirusi>, nullptr},
    {207, 207, "ItemBlock", &Make<ItemBlock>, nullptr},
    {209, 209, "ChuukanPoint", &Make<ChuukanPoint>, nullptr},
    {210, 210, "StageClear", &Make<StageClear>, nullptr},
    {211, 211, "StageClear_Secret", &Make<StageClear_Secret>, nullptr},
    {212, 212, "SecretStar", &Make<SecretStar>, nullptr},
    {213, 213, "ShopIriguti", &Make<ShopIriguti>, nullptr},
    {214, 214, "Tatehuda", &Make<Tatehuda>, nullptr},
    {215, 215, "Tatehuda_Moon", &Make<Tatehuda_Moon>, nullptr},
    {216, 216, "Tatehuda", &Make<Tatehuda>, nullptr},
    {220, 220, "NormalDoor", &Make<NormalDoor>, nullptr},
    {221, 221, "WorldSelectDoor", &Make<WorldSelectDoor>, nullptr},
    {222, 222, "CaremaStartObj", &Make<CaremaStartObj>, nullptr},
    {223, 223, "CaremaStopObj", &Make<CaremaStopObj>, nullptr},
    {224, 224, "CaremaScrollChange", &Make<CaremaScrollChange>, nullptr},
    {225, 225, "Kurayami", &Make<Kurayami>, nullptr},
    {226, 226, "StaffRollEnd", &Make<StaffRollEnd>, nullptr},
    {227, 227, "PlayerMuteki", &Make<PlayerMuteki>, nullptr},
    {228, 228, "StaffRoll01", &Make<StaffRoll01>, nullptr},
    {229, 229, "StaffRoll02", &Make<StaffRoll02>, nullptr},
    {230, 230, "StaffRoll03", &Make<StaffRoll03>, nullptr},
    {250, 250, "ChuubosuUsagi", &Make<ChuubosuUsagi>, nullptr},
    {251, 251, "ChuubosuPanchi", &Make<ChuubosuPanchi>, nullptr},
    {252, 252, "ChuubosuSaboten", &Make<ChuubosuSaboten>, nullptr},
    {253, 253, "ChuubosuUsagi2", &Make<ChuubosuUsagi2>, nullptr},
    {254, 254, "ChuubosuKaijuu", &Make<ChuubosuKaijuu>, nullptr},
    {255, 255, "ChuubosuYukinko", &Make<ChuubosuYukinko>, nullptr},
    {256, 256, "ChuubosuMeido", &Make<ChuubosuMeido>, nullptr},
    {257, 257, "ChuubosuSiroma", &Make<ChuubosuSiroma>, nullptr},
    {258, 258, "ChuubosuUsagi3", &Make<ChuubosuUsagi3>, nullptr},
    {259, 259, "ChuubosuKimokuro", &Make<ChuubosuKimokuro>, nullptr},
    {270, 270, "TalkEvent", &Make<TalkEvent>, nullptr},
    {300, 300, "(player start)", nullptr, nullptr},
    {301, 301, "Boss_Asuka", nullptr, &MakeBoss<Boss_Asuka>},
    {302, 302, "Boss_Tubaki", nullptr, &MakeBoss<Boss_Tubaki>},
    {303, 303, "Boss_Hina", nullptr, &MakeBoss<Boss_Hina>},
    {304, 304, "Boss_Asuka02", nullptr, &MakeBoss<Boss_Asuka02>},
    {305, 305, "Boss_Tubaki02", nullptr, &MakeBoss<Boss_Tubaki02>},
    {306, 306, "Boss_Hina02", nullptr, &MakeBoss<Boss_Hina02>},
    {307, 307, "Boss_Lusha", nullptr, &MakeBoss<Boss_Lusha>},
    {308, 308, "Boss_Hituji", nullptr, &MakeBoss<Boss_Hituji>},
    {309, 309, "Boss_Falilina", nullptr, &MakeBoss<Boss_Falilina>},
    {400, 400, "EnemyBullet", &Make<EnemyBullet>, nullptr},
    {401, 401, "EnemyBullet_wind", &Make<EnemyBullet_wind>, nullptr},
    {402, 402, "EnemyBullet_SniperCursor", &Make<EnemyBullet_SniperCursor>, nullptr},
    {403, 403, "EnemyBullet_slow", &Make<EnemyBullet_slow>, nullptr},
    {404, 404, "EnemyBullet_HanshaBall", &Make<EnemyBullet_HanshaBall>, nullptr},
    {405, 405, "EnemyBullet_BoundBall", &Make<EnemyBullet_BoundBall>, nullptr},
    {406, 406, "Tubaki_Armor", &Make<Tubaki_Armor>, nullptr},
    {407, 407, "Tubaki_Drill", &Make<Tubaki_Drill>, nullptr},
    {408, 408, "Koumori", &Make<Koumori>, nullptr},
    {409, 409, "EnemyBullet_BoundBall2", &Make<EnemyBullet_BoundBall2>, nullptr},
    {410, 410, "EnemyBullet_BoundBall2_asuka", &Make<EnemyBullet_BoundBall2_asuka>, nullptr},
    {411, 411, "EnemyBullet_Ice_tubaki02", &Make<EnemyBullet_Ice_tubaki02>, nullptr},
    {412, 412, "EnemyBullet_OutMove", &Make<EnemyBullet_OutMove>, nullptr},
    {413, 413, "EnemyBullet_Hinayari", &Make<EnemyBullet_Hinayari>, nullptr},
    {414, 414, "EnemyBullet_Hinahasira", &Make<EnemyBullet_Hinahasira>, nullptr},
    {415, 415, "EnemyBullet_HinaChainMake", &Make<EnemyBullet_HinaChainMake>, nullptr},
    {416, 416, "EnemyBullet_Lushahasira", &Make<EnemyBullet_Lushahasira>, nullptr},
    {417, 417, "EnemyBullet_LushaCrystal", &Make<EnemyBullet_LushaCrystal>, nullptr},
    {418, 418, "EnemyBullet_LushaEventBullet", &Make<EnemyBullet_LushaEventBullet>, nullptr},
    {419, 419, "EnemyBullet_LushaLance", &Make<EnemyBullet_LushaLance>, nullptr},
    {420, 420, "EnemyBullet_LushaSlowBullet", &Make<EnemyBullet_LushaSlowBullet>, nullptr},
    {421, 421, "DarkAsuka", &Make<DarkAsuka>, nullptr},
    {422, 422, "DarkTubaki", &Make<DarkTubaki>, nullptr},
    {423, 423, "DarkHina", &Make<DarkHina>, nullptr},
    {424, 424, "DarkLusha", &Make<DarkLusha>, nullptr},
};
// clang-format on

// The factory in game/core knows no class; the rows are handed to it as the program starts.
[[maybe_unused]] const bool rowsInstalled = (ObjectKindTable::Install(kRows), true);

}  // namespace
