#include "game/app/InstallGame.h"
#include "game/core/ObjectKindTable.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/objects/CaremaScrollChange.h"
#include "game/objects/CaremaStartObj.h"
#include "game/objects/CaremaStopObj.h"
#include "game/objects/ChuukanPoint.h"
#include "game/objects/EnemyBullet.h"
#include "game/objects/EnemyBullet_BoundBall.h"
#include "game/objects/EnemyBullet_BoundBall2.h"
#include "game/objects/EnemyBullet_BoundBall2_asuka.h"
#include "game/objects/EnemyBullet_HanshaBall.h"
#include "game/objects/EnemyBullet_HinaChainMake.h"
#include "game/objects/EnemyBullet_Hinahasira.h"
#include "game/objects/EnemyBullet_Hinayari.h"
#include "game/objects/EnemyBullet_Ice_tubaki02.h"
#include "game/objects/EnemyBullet_LushaEventBullet.h"
#include "game/objects/EnemyBullet_LushaLance.h"
#include "game/objects/EnemyBullet_LushaSlowBullet.h"
#include "game/objects/EnemyBullet_Lushahasira.h"
#include "game/objects/EnemyBullet_OutMove.h"
#include "game/objects/EnemyBullet_SniperCursor.h"
#include "game/objects/EnemyBullet_slow.h"
#include "game/objects/EnemyBullet_wind.h"
#include "game/objects/Kurayami.h"
#include "game/objects/LifeItem.h"
#include "game/objects/MagicGet.h"
#include "game/objects/Medalmaker.h"
#include "game/objects/NormalDoor.h"
#include "game/objects/Okane.h"
#include "game/objects/OneupItem.h"
#include "game/objects/PlayerMuteki.h"
#include "game/objects/SecretStar.h"
#include "game/objects/ShopIriguti.h"
#include "game/objects/StaffRoll01.h"
#include "game/objects/StaffRoll02.h"
#include "game/objects/StaffRoll03.h"
#include "game/objects/StaffRollEnd.h"
#include "game/objects/StageClear.h"
#include "game/objects/StageClear_Secret.h"
#include "game/objects/Tubaki_Drill.h"
#include "game/objects/WorldSelectDoor.h"
// Rabbits, signs, item blocks and arrows.
#include "game/objects/AkaUsagi.h"
#include "game/objects/AoUsagi.h"
#include "game/objects/BigBallUsagi.h"
#include "game/objects/DossunUsagi.h"
#include "game/objects/ItemBlock.h"
#include "game/objects/KiUsagi.h"
#include "game/objects/KuroUsagi.h"
#include "game/objects/MidoriUsagi.h"
#include "game/objects/MurasakiUsagi.h"
#include "game/objects/NormalUsagi.h"
#include "game/objects/PinkUsagi.h"
#include "game/objects/RibonUsagi.h"
#include "game/objects/Tatehuda.h"
#include "game/objects/Tatehuda_Moon.h"
#include "game/objects/Yajirusi.h"
// The lifts, rails, switches, blocks, springs and spikes.
#include "game/objects/ApeearBlock.h"
#include "game/objects/ApeearBlockSwitch.h"
#include "game/objects/Bane.h"
#include "game/objects/BrakeBlock.h"
#include "game/objects/BrakeBlock_acs.h"
#include "game/objects/CareerBlock.h"
#include "game/objects/FallLift.h"
#include "game/objects/HiddenBlock.h"
#include "game/objects/HiddenBlockSwitch.h"
#include "game/objects/JougeLift.h"
#include "game/objects/KakusiBlock.h"
#include "game/objects/Lift_sayuu.h"
#include "game/objects/LineLift.h"
#include "game/objects/LineLift_Line.h"
#include "game/objects/LineLift_Line_Start.h"
#include "game/objects/MoveBlockSwitch.h"
#include "game/objects/OnTimeFallLift.h"
#include "game/objects/SwordBrakeObj.h"
#include "game/objects/Toge_Death.h"
#include "game/objects/Toge_Normal.h"
#include "game/objects/TouchBrakeBlock.h"
#include "game/objects/Tuta_Fire.h"
#include "game/objects/YukkuriFallLift.h"
// The hazards and field gimmicks.
#include "game/objects/Baanaa.h"
#include "game/objects/EnemyMakeObject.h"
#include "game/objects/FieldWind.h"
#include "game/objects/Nobitoge.h"
#include "game/objects/Ryuusa.h"
#include "game/objects/SnowDrop.h"
#include "game/objects/TogeBall.h"
#include "game/objects/Tubaki_Armor.h"
// The talks.
#include "game/talk/TalkEvent.h"
// Wizards and jumping rabbits.
#include "game/objects/AkaMahoutukai.h"
#include "game/objects/AoMahoutukai.h"
#include "game/objects/KiMahoutukai.h"
#include "game/objects/KuroMahoutukai.h"
#include "game/objects/MidoriMahoutukai.h"
#include "game/objects/MizuiroMahoutukai.h"
#include "game/objects/MurasakiMahoutukai.h"
#include "game/objects/PinkMahoutukai.h"
#include "game/objects/SiroMahoutukai.h"
#include "game/objects/Tobiusa_ao.h"
#include "game/objects/Tobiusa_ki.h"
#include "game/objects/Tobiusa_kuro.h"
#include "game/objects/Tobiusa_midori.h"
#include "game/objects/Tobiusa_pink.h"
#include "game/objects/Tobiusa_red.h"
#include "game/objects/Tobiusa_siro.h"
// Castle enemies and fixtures, angels, the sheep butler and the sheep pen.
#include "game/objects/Armor.h"
#include "game/objects/BeltConvear.h"
#include "game/objects/BiriUsa.h"
#include "game/objects/GorstUsagi.h"
#include "game/objects/Hasigo.h"
#include "game/objects/HasigoChain.h"
#include "game/objects/HitujiShituji.h"
#include "game/objects/Hituji_Start.h"
#include "game/objects/Meidosan.h"
#include "game/objects/Patainu_V.h"
#include "game/objects/Prairiedog_BIG.h"
#include "game/objects/Shanderia.h"
#include "game/objects/TeatimeUsagi.h"
#include "game/objects/Tensi_Girl_aka.h"
#include "game/objects/Tensi_Girl_ki.h"
#include "game/objects/Tensi_Girl_kuro.h"
#include "game/objects/Tensi_Girl_siro.h"
#include "game/objects/Tensi_Kimousa_ao.h"
#include "game/objects/Tensi_Kimousa_kuro.h"
#include "game/objects/Tensi_Kimousa_orange.h"
#include "game/objects/Tensi_Kimousa_red.h"
#include "game/objects/Tensi_Kimousa_siro.h"
#include "game/objects/WallHand.h"
// Field enemies and the ice block.
#include "game/objects/ArrowGirl.h"
#include "game/objects/ChangeIce.h"
#include "game/objects/Hebisan.h"
#include "game/objects/HoukiHamu.h"
#include "game/objects/Kobitosan.h"
#include "game/objects/MiniTekkyuu.h"
#include "game/objects/OkimonoSword.h"
#include "game/objects/Patainu.h"
#include "game/objects/Prairiedog.h"
#include "game/objects/PunchUsagi.h"
#include "game/objects/StraightBird.h"
#include "game/objects/StraightBird_Big.h"

// Desert and snow enemies.
#include "game/objects/SabakuArijigoku.h"
#include "game/objects/SabakuKaijuu.h"
#include "game/objects/SabakuSaboten.h"
#include "game/objects/SabakuTori.h"
#include "game/objects/Turara.h"
#include "game/objects/YukiKaijuu.h"
#include "game/objects/Yukidama.h"
#include "game/objects/Yukidaruma.h"
#include "game/objects/Yukinko.h"
// Mid-bosses.
#include "game/objects/ChuubosuKaijuu.h"
#include "game/objects/ChuubosuKimokuro.h"
#include "game/objects/ChuubosuMeido.h"
#include "game/objects/ChuubosuPanchi.h"
#include "game/objects/ChuubosuSaboten.h"
#include "game/objects/ChuubosuSiroma.h"
#include "game/objects/ChuubosuUsagi.h"
#include "game/objects/ChuubosuUsagi3.h"
#include "game/objects/ChuubosuYukinko.h"
// Bosses.
#include "game/bosses/Boss_Asuka.h"
#include "game/bosses/Boss_Asuka02.h"
#include "game/bosses/Boss_Lusha.h"
#include "game/bosses/Boss_Tubaki.h"
#include "game/bosses/Boss_Tubaki02.h"
// What the bosses release: the bat, the crystal and the dark copies.
#include "game/objects/DarkAsuka.h"
#include "game/objects/DarkHina.h"
#include "game/objects/DarkLusha.h"
#include "game/objects/DarkTubaki.h"
#include "game/objects/EnemyBullet_LushaCrystal.h"
#include "game/objects/Koumori.h"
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

// A class's row: its own record and its maker.
template <class T>
constexpr ObjectKind Row() {
    return {&T::kFacts, &Make<T>, nullptr};
}

template <class T>
constexpr ObjectKind BossRow() {
    return {&T::kFacts, nullptr, &MakeBoss<T>};
}

// The map-move markers have no class body of their own: plain stage objects that only take a place
// in the list.
constexpr ObjectKindFacts kMapMoveH{.name = "MapMove_H", .kinds = {{201, 201}}};
constexpr ObjectKindFacts kMapMoveV{.name = "MapMove_V", .kinds = {{202, 202}}};

cEnemyObjectBase* MakeMapMoveH() {
    auto* o = new cEnemyObjectBase;
    o->halfWidth = 20;
    o->halfHeight = 40;
    o->kind = kMapMoveH.kinds[0].first;
    return o;
}

cEnemyObjectBase* MakeMapMoveV() {
    auto* o = new cEnemyObjectBase;
    o->halfWidth = 40;
    o->halfHeight = 40;
    o->kind = kMapMoveV.kinds[0].first;
    return o;
}

// The player start has a row but no object: the factory places the heroine there.
constexpr ObjectKindFacts kPlayerStart{
    .name = "(player start)", .kinds = {{ObjectKindTable::kPlayerStart, ObjectKindTable::kPlayerStart}}};

// Every class's row, in the order of its first kind.
constexpr ObjectKind kRows[] = {
    Row<NormalUsagi>(),
    Row<KuroUsagi>(),
    Row<AkaUsagi>(),
    Row<PinkUsagi>(),
    Row<MurasakiUsagi>(),
    Row<AoUsagi>(),
    Row<RibonUsagi>(),
    Row<MidoriUsagi>(),
    Row<KiUsagi>(),
    Row<BigBallUsagi>(),
    Row<DossunUsagi>(),
    Row<Lift_sayuu>(),
    Row<FallLift>(),
    Row<JougeLift>(),
    Row<OnTimeFallLift>(),
    Row<LineLift>(),
    Row<LineLift_Line>(),
    Row<ApeearBlockSwitch>(),
    Row<ApeearBlock>(),
    Row<HiddenBlockSwitch>(),
    Row<HiddenBlock>(),
    Row<MoveBlockSwitch>(),
    Row<TouchBrakeBlock>(),
    Row<ArrowGirl>(),
    Row<ChangeIce>(),
    Row<HoukiHamu>(),
    Row<Patainu>(),
    Row<Prairiedog>(),
    Row<MiniTekkyuu>(),
    Row<AkaMahoutukai>(),
    Row<AoMahoutukai>(),
    Row<KiMahoutukai>(),
    Row<PinkMahoutukai>(),
    Row<MurasakiMahoutukai>(),
    Row<MidoriMahoutukai>(),
    Row<MizuiroMahoutukai>(),
    Row<KuroMahoutukai>(),
    Row<SiroMahoutukai>(),
    Row<LineLift_Line_Start>(),
    Row<Bane>(),
    Row<Toge_Normal>(),
    Row<Toge_Death>(),
    Row<Baanaa>(),
    Row<OkimonoSword>(),
    Row<StraightBird>(),
    Row<StraightBird_Big>(),
    Row<Kobitosan>(),
    Row<PunchUsagi>(),
    Row<Hebisan>(),
    Row<SabakuTori>(),
    Row<SabakuKaijuu>(),
    Row<SabakuArijigoku>(),
    Row<SabakuSaboten>(),
    Row<Nobitoge>(),
    Row<Ryuusa>(),
    Row<Yukidaruma>(),
    Row<Okane>(),
    Row<OneupItem>(),
    Row<LifeItem>(),
    Row<Yukinko>(),
    Row<YukiKaijuu>(),
    Row<Turara>(),
    Row<Yukidama>(),
    Row<SnowDrop>(),
    Row<Armor>(),
    Row<GorstUsagi>(),
    Row<Meidosan>(),
    Row<WallHand>(),
    Row<Hasigo>(),
    Row<BrakeBlock>(),
    Row<HasigoChain>(),
    Row<Shanderia>(),
    Row<Tuta_Fire>(),
    Row<Patainu_V>(),
    Row<BeltConvear>(),
    Row<Prairiedog_BIG>(),
    Row<CareerBlock>(),
    Row<YukkuriFallLift>(),
    Row<SwordBrakeObj>(),
    Row<EnemyMakeObject>(),
    Row<KakusiBlock>(),
    Row<FieldWind>(),
    Row<BiriUsa>(),
    Row<TeatimeUsagi>(),
    Row<BrakeBlock_acs>(),
    Row<Tobiusa_red>(),
    Row<Tobiusa_ki>(),
    Row<Tobiusa_ao>(),
    Row<Tobiusa_midori>(),
    Row<Tobiusa_pink>(),
    Row<Tobiusa_kuro>(),
    Row<Tobiusa_siro>(),
    Row<Medalmaker>(),
    Row<TogeBall>(),
    Row<Tensi_Kimousa_siro>(),
    Row<Tensi_Kimousa_kuro>(),
    Row<Tensi_Kimousa_ao>(),
    Row<Tensi_Kimousa_orange>(),
    Row<Tensi_Kimousa_red>(),
    Row<Tensi_Girl_siro>(),
    Row<Tensi_Girl_aka>(),
    Row<Tensi_Girl_ki>(),
    Row<Tensi_Girl_kuro>(),
    Row<HitujiShituji>(),
    Row<Hituji_Start>(),
    Row<MagicGet>(),
    {&kMapMoveH, &MakeMapMoveH, nullptr},
    {&kMapMoveV, &MakeMapMoveV, nullptr},
    Row<Tatehuda>(),
    Row<Yajirusi>(),
    Row<ItemBlock>(),
    Row<ChuukanPoint>(),
    Row<StageClear>(),
    Row<StageClear_Secret>(),
    Row<SecretStar>(),
    Row<ShopIriguti>(),
    Row<Tatehuda_Moon>(),
    Row<NormalDoor>(),
    Row<WorldSelectDoor>(),
    Row<CaremaStartObj>(),
    Row<CaremaStopObj>(),
    Row<CaremaScrollChange>(),
    Row<Kurayami>(),
    Row<StaffRollEnd>(),
    Row<PlayerMuteki>(),
    Row<StaffRoll01>(),
    Row<StaffRoll02>(),
    Row<StaffRoll03>(),
    Row<ChuubosuUsagi>(),
    Row<ChuubosuPanchi>(),
    Row<ChuubosuSaboten>(),
    Row<ChuubosuUsagi2>(),
    Row<ChuubosuKaijuu>(),
    Row<ChuubosuYukinko>(),
    Row<ChuubosuMeido>(),
    Row<ChuubosuSiroma>(),
    Row<ChuubosuUsagi3>(),
    Row<ChuubosuKimokuro>(),
    Row<TalkEvent>(),
    {&kPlayerStart, nullptr, nullptr},
    BossRow<Boss_Asuka>(),
    BossRow<Boss_Tubaki>(),
    BossRow<Boss_Hina>(),
    BossRow<Boss_Asuka02>(),
    BossRow<Boss_Tubaki02>(),
    BossRow<Boss_Hina02>(),
    BossRow<Boss_Lusha>(),
    BossRow<Boss_Hituji>(),
    BossRow<Boss_Falilina>(),
    Row<EnemyBullet>(),
    Row<EnemyBullet_wind>(),
    Row<EnemyBullet_SniperCursor>(),
    Row<EnemyBullet_slow>(),
    Row<EnemyBullet_HanshaBall>(),
    Row<EnemyBullet_BoundBall>(),
    Row<Tubaki_Armor>(),
    Row<Tubaki_Drill>(),
    Row<Koumori>(),
    Row<EnemyBullet_BoundBall2>(),
    Row<EnemyBullet_BoundBall2_asuka>(),
    Row<EnemyBullet_Ice_tubaki02>(),
    Row<EnemyBullet_OutMove>(),
    Row<EnemyBullet_Hinayari>(),
    Row<EnemyBullet_Hinahasira>(),
    Row<EnemyBullet_HinaChainMake>(),
    Row<EnemyBullet_Lushahasira>(),
    Row<EnemyBullet_LushaCrystal>(),
    Row<EnemyBullet_LushaEventBullet>(),
    Row<EnemyBullet_LushaLance>(),
    Row<EnemyBullet_LushaSlowBullet>(),
    Row<DarkAsuka>(),
    Row<DarkTubaki>(),
    Row<DarkHina>(),
    Row<DarkLusha>(),
};

// The kinds of 1-424 that no class serves: the factory makes nothing of them.
constexpr KindRange kHoles[] = {
    {12, 19},   {39, 39},   {49, 49},   {73, 73},   {77, 77},   {80, 80},   {96, 97},
    {103, 104}, {108, 109}, {114, 114}, {139, 139}, {147, 147}, {159, 159}, {162, 199},
    {208, 208}, {217, 219}, {231, 249}, {260, 269}, {271, 299}, {310, 399},
};

}  // namespace

// The factory in game/core knows no class; the boot hands it the rows.
void InstallObjectKinds() { ObjectKindTable::Install(kRows, kHoles); }
