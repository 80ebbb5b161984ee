#include "game/bosses/Boss_Hituji.h"

#include <cstdio>
#include <string>

#include "game/core/StageServices.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/HitujiTalks.h"
#include "game/talk/cTalkSystem.h"
#include "platform/win/TextCodec.h"

namespace {

constexpr int32_t kCounterFont = 0;
constexpr uint32_t kWhite = 0xFFFFFFFF;

cStandardBoss::Params HitujiParams() {
    cStandardBoss::Params p;
    p.phases = 1;
    p.approachDistance = 120.0f;
    p.beforeTalk = &TalkHitujiBefore;
    p.afterTalk = &TalkHitujiAfter;
    return p;
}

}  // namespace

Boss_Hituji::Boss_Hituji() : cStandardBoss(HitujiParams()) {
    hp = maxHp = 9999.0f;
    hitRadius = 0;
    maxFall = 0.0f;
    halfWidth = 20;
    halfHeight = 30;
}

void Boss_Hituji::FormatCount(int32_t count, char* out, size_t size) {
    if (out == nullptr || size == 0) return;
    std::snprintf(out, size, "%d", count);
}

// No frame counting and no gravity: the butler stands where the stage put him. Counting runs only in the
// game itself, so the closing talk, once begun, is not begun again by the count standing at 1000.
void Boss_Hituji::Update() {
    if (subState >= kCounterOn && state == kCounting) Count();
}

void Boss_Hituji::Count() {
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o == nullptr || o->kind != kSheepKind || o->param3 != kSheepJustKnockedOut) continue;
        ++hitCount;
        if (hitCount % kChimeEvery == 0) stageServices.playSe("SE/1UP.wav");
    }
    if (hitCount >= kGoal) {
        // Begin also puts away her shots and the effects.
        talkSystem.Begin();
        state = kClosingTalk;
    }
}

void Boss_Hituji::Collide() {
    if (state == kApproach && player.onGround == 1) stagePlay.eventLock = 1;
}

void Boss_Hituji::DrawCounter() const {
    static const std::string title = plat::text::Utf8ToSjis("ぽこぽこヒツジさん");
    static const std::string unit = plat::text::Utf8ToSjis("HITsuji");
    char count[32];
    FormatCount(hitCount, count, sizeof count);
    stageServices.queueText(kCounterFont, title.c_str(), kTitleX, kCounterY, kWhite);
    stageServices.queueText(kCounterFont, count, kCountX, kCounterY, kWhite);
    stageServices.queueText(kCounterFont, unit.c_str(), kUnitX, kCounterY, kWhite);
}

void Boss_Hituji::DrawFrame() {
    if (subState >= kCounterOn) DrawCounter();
    if (state == kApproach) {
        // The standard frame's walk-in; it begins the talk at this boss's distance.
        cStandardBoss::DrawFrame();
    } else if (state == kTalk) {
        // The view follows her through the opening talk, as it did through the walk-in.
        stageServices.cameraUpdate();
        stagePlay.talkMode = 1;
        TalkHitujiBefore(talkSystem);
        if (talkSystem.finished == 1) {
            player.unhurt = 1;
            stagePlay.eventLock = 0;
            state = kCounting;
            subState = kCounterOn;
        }
    } else if (state == kClosingTalk) {
        stagePlay.talkMode = 1;
        TalkHitujiAfter(talkSystem);
        if (talkSystem.finished == 1) {
            // The clear as every boss's, with no achievement of its own.
            Clear();
            state = kDone;
        }
    }
}
