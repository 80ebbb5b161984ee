/*
 * Shared machinery for mid-bosses 250 to 259. A table row per kind says how a defeat opens the way
 * on. CheckDefeat reads that row once, on the killing frame, to scroll the camera, drop coins,
 * open a door, play the burst sound and advance the live boss. DrawBody puts the gauge under the
 * body cell, and AimFrom gives shots their heading.
 */
#include "game/objects/midbosses/ChuubosuBase.h"

#include "engine/core/VelaMath.h"
#include "game/core/FloatConvert.h"
#include "game/core/cBossBase.h"
#include "game/core/cGameCamera.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/objects/ObjectHelpers.h"
#include "game/objects/goals/NormalDoor.h"
#include "game/objects/items/Okane.h"
#include "game/objects/midbosses/ChuubosuGauge.h"

namespace {

// The speed given to the camera for kinds whose ending restarts auto-scroll (252 and 253 in the
// table).
constexpr float kScrollSpeed = 2.0f;

using Ending = ChuubosuBase::Ending;

// clang-format off
//                 rise  speed door   doorX    doorY  area col row  sound  scroll angle  boss
const Ending kEndings[] = {
    /* 250 */ {  0.0f, -7, true,   520.0f, 1060.0f, 3,  2, 19, false, false,   0, false},
    /* 251 */ {  0.0f, -4, true,   600.0f,  660.0f, 4,  1, 17, false, false,   0, false},
    /* 252 */ {120.0f, -4, false,    0.0f,    0.0f, 0,  0,  0, false, true,  500, false},
    /* 253 */ {  0.0f, -4, false,    0.0f,    0.0f, 0,  0,  0, false, true,    0, false},
    /* 254 */ {  0.0f,  0, false,    0.0f,    0.0f, 0,  0,  0, false, false,   0, true},
    /* 255 */ {  0.0f, -4, true,  1120.0f,  580.0f, 3,  1, 20, false, false,   0, false},
    /* 256 */ {  0.0f, -4, true,  1400.0f,  660.0f, 4,  2, 12, false, false,   0, false},
    /* 257 */ {  0.0f, -4, true,   840.0f,  660.0f, 3, 10, 12, false, false,   0, false},
    /* 258 */ {  0.0f, -4, true,   840.0f,  660.0f, 5, 10, 12, true,  false,   0, false},
    /* 259 */ {  0.0f, -4, true,   480.0f, 1060.0f, 7,  2, 16, false, false,   0, false},
};
// clang-format on

}  // namespace

// Rows are indexed by kind − 250, so they must stay in kind order. For example, kind 256 gets row
// 6: a door at (1400, 660) into area 4, cell (2, 12).
const ChuubosuBase::Ending* ChuubosuBase::EndingOf(int32_t kind) {
    if (kind < kFirstKind || kind > kLastKind) return nullptr;
    return &kEndings[kind - kFirstKind];
}

// maxHp keeps the starting hit points so the gauge can still show full width while hp falls.
ChuubosuBase::ChuubosuBase(int32_t kindNumber, int32_t hitPoints, int32_t radius, int32_t width,
                           int32_t height, int32_t magic) {
    kind = kindNumber;
    hp = static_cast<float>(hitPoints);
    maxHp = hitPoints;
    hitRadius = radius;
    halfWidth = width;
    halfHeight = height;
    magicId = magic;
    angle = 0;
    stompable = 0;
    solid = 0;
    killable = 1;
    carriesMagic = 1;
    look = 1;
    harmful = 1;
    bounceTop = 1;
}

void ChuubosuBase::CheckDefeat() {
    if (hp > 0.0f || frame != 0) return;
    frame = 1;
    // Dereferenced without a check, so only kinds 250 to 259 may reach this.
    const Ending& e = *EndingOf(kind);
    if (e.autoScroll) {
        gameCamera.mode = cGameCamera::kAutoScroll;
        gameCamera.scrollSpeed = kScrollSpeed;
        gameCamera.scrollAngle = e.scrollAngle;
    }
    // Only kind 254 has coinSpeed 0 and drops nothing; every other kind drops kDefeatCoins coins.
    if (e.coinSpeed != 0) {
        for (int32_t i = 0; i < kDefeatCoins; ++i) {
            // A remainder of 0 to 9 minus 5, times 0.4, gives a horizontal speed from −2.0 to 1.6
            // in steps of 0.4.
            const float speed = static_cast<float>(ObjectHelpers::Random() % 10 - 5) * 0.4f;
            objectManager.CreateObject(x, y - e.coinRise, Okane::kKind, 2, speed, e.coinSpeed, 0);
        }
    }
    ObjectHelpers::Effect(x, y, 50, 0, 0);
    // Every kind except 258 plays the burst sound before its door is made; 258 plays it after.
    if (!e.soundAfterDoor) ObjectHelpers::Sound("SE/bossbrake.wav");
    if (e.door) {
        ObjectHelpers::Effect(e.doorX, e.doorY + 20.0f, 10, 0, 0);
        objectManager.CreateObject(e.doorX, e.doorY, NormalDoor::kKind, e.area, 0.0f, e.column, e.row);
    }
    if (e.soundAfterDoor) ObjectHelpers::Sound("SE/bossbrake.wav");
    // Only a boss that is there hears of it.
    if (e.nextBossState && stagePlay.bossPresent && currentBoss != nullptr) ++currentBoss->state;
}

void ChuubosuBase::DrawBody(int32_t slot, float u, float v, float sw, float sh, float ox, float oy, float w,
                            float h) {
    // The gauge is drawn before the body cell on every draw, using hp cut to a whole number.
    DrawChuubosuGauge(FloatConvert::ToInt(hp), maxHp);
    ObjectHelpers::QueueCellScaled(slot, u, v, sw, sh, x - ox, y - oy, w, h);
}

int32_t ChuubosuBase::AimFrom(float fromX, float fromY) {
    return VelaMath::Atan2(player.lastX - fromX, player.lastY - fromY);
}
