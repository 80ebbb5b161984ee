// The factory kinds that are named outside their own class: what the stage objects and bosses make
// (their records' lists of made kinds and their spawn calls) and what libraries below or beside the
// stage objects meet. game/bosses, game/talk and game/core cannot include the stage objects' headers,
// so each such kind is written once here; a class whose objects carry their factory kind defines its
// own `kKind` from it.
#pragma once

#include <cstdint>

namespace ObjectKinds {

// The rabbits, made by the rabbit mid-bosses, the dark Hina and the second Tubaki.
constexpr int32_t kNormalUsagi = 1;
constexpr int32_t kKuroUsagi = 2;
constexpr int32_t kAkaUsagi = 3;
constexpr int32_t kPinkUsagi = 4;
constexpr int32_t kMurasakiUsagi = 5;
constexpr int32_t kAoUsagi = 6;
constexpr int32_t kRibonUsagi = 7;
constexpr int32_t kMidoriUsagi = 8;
constexpr int32_t kKiUsagi = 9;
constexpr int32_t kBigBallUsagi = 10;

// Field objects, enemies and items.
// The factory's kind of the moving-chip switch, which crawling shots and the heroine's shots meet as a
// wall even when it is not solid; the switch itself then carries MoveBlockSwitch::kKind (28).
constexpr int32_t kMoveBlockSwitch = 30;
constexpr int32_t kChangeIce = 34;
constexpr int32_t kMiniTekkyuu = 38;
constexpr int32_t kOkimonoSword = 74;
constexpr int32_t kStraightBird = 75;
constexpr int32_t kRyuusa = 95;
constexpr int32_t kOkane = 100;
constexpr int32_t kOneupItem = 101;
constexpr int32_t kLifeItem = 102;
constexpr int32_t kGorstUsagi = 117;
constexpr int32_t kMeidosan = 118;
constexpr int32_t kFieldWind = 135;
constexpr int32_t kTobiusaRed = 140;
constexpr int32_t kTobiusaKuro = 145;
constexpr int32_t kTogeBall = 149;
constexpr int32_t kTensiKimousaSiro = 150;
constexpr int32_t kTensiKimousaAo = 152;
constexpr int32_t kTensiKimousaOrange = 153;
constexpr int32_t kHitujiShituji = 160;
constexpr int32_t kMagicGet = 200;
constexpr int32_t kNormalDoor = 220;
// The credits' second picture, whose sheet the factory loads as it makes it.
constexpr int32_t kStaffRoll02 = 229;

// The mid-bosses that a talk or Hina's chase brings in.
constexpr int32_t kChuubosuUsagi = 250;
constexpr int32_t kChuubosuPanchi = 251;
constexpr int32_t kChuubosuSaboten = 252;
constexpr int32_t kChuubosuUsagi2 = 253;
constexpr int32_t kChuubosuKaijuu = 254;

// The enemy shots and the bosses' helpers.
constexpr int32_t kEnemyBullet = 400;
constexpr int32_t kEnemyBulletWind = 401;
constexpr int32_t kEnemyBulletSniperCursor = 402;
constexpr int32_t kEnemyBulletSlow = 403;
constexpr int32_t kEnemyBulletHanshaBall = 404;
constexpr int32_t kEnemyBulletBoundBall = 405;
constexpr int32_t kTubakiArmor = 406;
constexpr int32_t kTubakiDrill = 407;
constexpr int32_t kKoumori = 408;
constexpr int32_t kEnemyBulletBoundBall2 = 409;
constexpr int32_t kEnemyBulletBoundBall2Asuka = 410;
constexpr int32_t kEnemyBulletIceTubaki02 = 411;
constexpr int32_t kEnemyBulletOutMove = 412;
constexpr int32_t kEnemyBulletHinayari = 413;
constexpr int32_t kEnemyBulletHinahasira = 414;
constexpr int32_t kEnemyBulletHinaChainMake = 415;
constexpr int32_t kEnemyBulletLushahasira = 416;
constexpr int32_t kEnemyBulletLushaCrystal = 417;
constexpr int32_t kEnemyBulletLushaEventBullet = 418;
constexpr int32_t kEnemyBulletLushaLance = 419;
constexpr int32_t kEnemyBulletLushaSlowBullet = 420;

// Falilina's dark copies of the rivals.
constexpr int32_t kDarkAsuka = 421;
constexpr int32_t kDarkTubaki = 422;
constexpr int32_t kDarkHina = 423;
constexpr int32_t kDarkLusha = 424;

}  // namespace ObjectKinds
