/*
 * Builds the rows that ObjectKindTable::Install receives: each row pairs the address of a class's
 * static kFacts record with a function that allocates that class. Stage-object classes fill the
 * second slot through Make, and bosses fill the third through MakeBoss, so no row here sets both;
 * the player-start row sets neither. The two map-move markers have no class, so their records and
 * makers are written by hand and build a bare cEnemyObjectBase with a fixed box and kind. A list
 * of kind ranges that no row serves goes with the rows. Both arrays have static storage, so
 * pointers into them stay valid.
 */
#include "game/app/InstallGame.h"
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

// Each instantiation is a separate plain function, so its address fits the row's maker slot
// without any capture. The return type requires T to convert to cEnemyObjectBase*, or the row
// naming T does not compile. The new object goes to whoever calls the maker; nothing here keeps or
// deletes it.
template <class T>
cEnemyObjectBase* Make() {
    // T is default-constructed, so the class's own constructor alone sets the object's starting
    // state; the maker adds nothing to it.
    return new T;
}

// The boss counterpart of Make, returning through cBossBase so the row's boss slot gets a pointer
// of the type it holds; the caller of the maker owns the new boss.
template <class T>
cBossBase* MakeBoss() {
    return new T;
}

// A class's row: its own record and its maker.
template <class T>
constexpr ObjectKind Row() {
    // Being constexpr, the row is built at compile time inside kRows, which needs T::kFacts to be
    // a static object whose address is a constant. The third slot stays null, so a class listed
    // through Row gets only the stage-object maker.
    return {&T::kFacts, &Make<T>, nullptr};
}

template <class T>
constexpr ObjectKind BossRow() {
    // The mirror of Row: the stage-object slot is null and the boss maker is set, which is how the
    // boss classes in kRows are listed.
    return {&T::kFacts, nullptr, &MakeBoss<T>};
}

// The map-move markers have no class body of their own: plain stage objects that only take a place
// in the list.
constexpr ObjectKindFacts kMapMoveH{.name = "MapMove_H", .kinds = {{201, 201}}};
// Each marker's record holds one range of a single kind, 201 above and 202 here. The makers read
// that value back from the record, so changing the kind in the record changes the made object's
// kind too, and the two cannot drift apart.
constexpr ObjectKindFacts kMapMoveV{.name = "MapMove_V", .kinds = {{202, 202}}};

// Allocates the base class itself rather than a subclass, so the marker has only the base class's
// behaviour; as with Make, the caller of the maker owns the object.
cEnemyObjectBase* MakeMapMoveH() {
    auto* o = new cEnemyObjectBase;
    // With half sizes 20 and 40, the horizontal marker's box comes to 40 wide by 80 tall.
    o->halfWidth = 20;
    o->halfHeight = 40;
    // kMapMoveH.kinds[0].first is 201, the first value of its one range; the row that lists this
    // maker points at the same record.
    o->kind = kMapMoveH.kinds[0].first;
    return o;
}

// Same as MakeMapMoveH, but with a square box and the vertical marker's kind.
cEnemyObjectBase* MakeMapMoveV() {
    auto* o = new cEnemyObjectBase;
    // Half sizes 40 and 40 give an 80 by 80 box, twice the horizontal marker's width at the same
    // height.
    o->halfWidth = 40;
    o->halfHeight = 40;
    // Reads 202 from kMapMoveV, the record that this maker's row points at.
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
