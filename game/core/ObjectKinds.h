// The object kinds that code below or beside the stage objects must name: the libraries that make
// enemy shots, a boss's helpers and dark copies, items and doors cannot include the classes'
// headers, so each such kind is written once here and the class's own `kKind` is defined from it.
// Code inside game/objects names `Class::kKind` instead.
#pragma once

#include <cstdint>

namespace ObjectKinds {

// Field objects and items.
constexpr int32_t kNormalUsagi = 1;
constexpr int32_t kMurasakiUsagi = 5;
// The factory's kind of the moving-chip switch, which crawling shots and the heroine's shots meet as a
// wall even when it is not solid; the switch itself then carries MoveBlockSwitch::kKind (28).
constexpr int32_t kMoveBlockSwitch = 30;
constexpr int32_t kChangeIce = 34;
constexpr int32_t kOkimonoSword = 74;
constexpr int32_t kRyuusa = 95;
constexpr int32_t kOkane = 100;
constexpr int32_t kOneupItem = 101;
constexpr int32_t kLifeItem = 102;
constexpr int32_t kMeidosan = 118;
constexpr int32_t kHitujiShituji = 160;
constexpr int32_t kMagicGet = 200;
constexpr int32_t kChuubosuUsagi = 250;
constexpr int32_t kChuubosuPanchi = 251;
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
