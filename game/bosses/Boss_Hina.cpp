#include "game/bosses/Boss_Hina.h"

#include "game/core/AchievementStates.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/talk/HinaTalks.h"
#include "game/talk/cTalkSystem.h"

const char* const Boss_Hina::kVoiceFiles[kVoiceCount] = {
    "voice/h_jump01.wav",
    "voice/h_jump02.wav",
    "voice/h_magic01.wav",
    "voice/h_magic02.wav",
};

const Boss_Hina::Stop Boss_Hina::kStops[3] = {
    {3760.0f, 640.0f, 3100.0f, ObjectKinds::kChuubosuSaboten, 100.0f, 110.0f, -2.0f, "voice/h_magic01.wav"},
    {7600.0f, 880.0f, 7000.0f, ObjectKinds::kChuubosuUsagi2, 100.0f, -40.0f, -4.0f, "voice/h_magic02.wav"},
    {10280.0f, 880.0f, 9880.0f, 0, 0.0f, 0.0f, 0.0f, nullptr},
};

namespace {

constexpr int32_t kAchievementClear = 8;
constexpr int32_t kAchievementUnhurt = 9;
constexpr float kGravity = 0.1f;

// Her first talk runs over the event picture it shows, which she steps before each call.
void TalkBeforeOverPicture(cTalkSystem& t) {
    DrawEventImages();
    TalkHinaBefore(t);
}

cStandardBoss::Params HinaParams() {
    cStandardBoss::Params p;
    p.phases = 2;
    p.approachDistance = 200.0f;
    p.beforeTalk = &TalkBeforeOverPicture;
    // The rest of her sequence is her own: no after-talk, no achievements at the standard clear.
    return p;
}

void Voice(const char* file) { stageServices.playVoice(file); }

// Her cells in the sheet, the figure Lusha's fight shows of her too.
constexpr BossPose kPoseRows[] = {
    {0, 4, 7, 0, 28, 0, 30, 66, -14, -33},
    {1, 4, 7, 28 * 4, 28, 0, 30, 66, -14, -33},
    {2, 6, 6, 0, 44, 66, 44, 66, -22, -36},
    {3, 6, 6, 0, 44, 132, 44, 66, -22, -36},
    {4, 4, 5, 0, 42, 267, 42, 62, -21, -31},
    {5, 4, 5, 42 * 4, 42, 267, 42, 62, -21, -31},
    {6, 4, 5, 0, 30, 198, 30, 69, -15, -35},
    {7, 4, 5, 30 * 4, 30, 198, 30, 69, -15, -35},
    {8, 4, 4, 0, 40, 329, 40, 66, -20, -33},
    {9, 4, 4, 40 * 4, 40, 329, 40, 66, -20, -33},
    {10, 1, 1, 256, 0, 0, 32, 66, -16, -33},
    {11, 1, 1, 224, 0, 0, 32, 66, -16, -33},
};

}  // namespace

constinit const BossPoseTable Boss_Hina::kPoses{kPoseRows};

Boss_Hina::Boss_Hina() : cStandardBoss(HinaParams()) {
    hp = maxHp = 10.0f;
    halfWidth = 20;
    halfHeight = 30;
    hitRadius = 30;
    maxFall = 3.0f;
    turnAtWall = 1;
}

void Boss_Hina::Update() {
    BeginUpdate();
    if (state == kApproach) {
        anim = 0;
    } else if (state == kStart) {
        maxHp = hp = kChaseHp;
        gameCamera.mode = cGameCamera::kAutoScroll;
        gameCamera.scrollAngle = kScrollAngle;
        gameCamera.scrollSpeed = kScrollSpeed;
        if (frame > kStartFrames) {
            state = kChase;
            pattern = 0;
            frame = 0;
        }
    } else if (state == kChase || state == kLeaving) {
        UpdatePattern();
    }
    if (vy < maxFall) vy += kGravity;
    // Below the map she is thrown back up rather than lost.
    if (y >= static_cast<float>(mapBase.height)) vy = -3.0f;
    prevState = state;
    y += vy;
}

void Boss_Hina::UpdatePattern() {
    if (state == kLeaving) {
        vx = 4.0f;
        if (frame < 340) {
            x += 4.0f;
            y += vy;
        }
        return;
    }
    switch (pattern) {
        case 0:
        case 2:
        case 4: Fly(pattern); break;
        case 1:
        case 3:
        case 5: Wait(pattern); break;
        default: break;
    }
}

// A flight moves her by her speed itself, on top of the fall Update adds: she climbs twice as fast
// as her vy says.
void Boss_Hina::Fly(int32_t step) {
    const int32_t f = frame;
    if (step == 0) {
        const bool slow = stagePlay.slowFrames != 0;
        holdsMagic = 0;
        maxFall = 1.0f;
        // In slow motion she flies three times as fast and climbs harder, so she keeps her lead.
        vx = slow ? 12.0f : 4.0f;
        if (f == 30) {
            vy = slow ? -8.0f : -4.0f;
            Voice(kVoiceFiles[0]);
        }
        if (f < 121 && slow) vy = -6.0f;
        if (f == 140) vy = slow ? -14.0f : -5.0f;
    } else {
        vx = 4.0f;
        if (f == 10) {
            vy = -4.0f;
            if (step == 4) Voice(kVoiceFiles[0]);
        }
        if (step == 2 && f == 140) {
            vy = -5.0f;
            Voice(kVoiceFiles[1]);
        }
    }
    x += vx;
    y += vy;
    if (step != 4) anim = onGround != 0 ? 2 : 6;
    if (f > (step == 0 ? 289 : 339)) {
        const Stop& s = kStops[step / 2];
        pattern = step + 1;
        frame = 0;
        x = s.x;
        y = s.y;
    }
}

void Boss_Hina::Wait(int32_t step) {
    const Stop& s = kStops[step / 2];
    if (frame == 1 && step != 5) anim = 2;
    if (frame == 1 && step == 3) maxFall = 0.0f;
    // A view that stands still keeps her waiting for as long as it stands.
    if (gameCamera.x < s.cameraX) return;
    if (s.kind == 0) {
        state = kTalkAfter;
        talkSystem.Begin();
        frame = 0;
        player.Stop();
        player.anim = 0;
        return;
    }
    Voice(s.voice);
    objectManager.CreateObject(x + s.dx, y + s.dy, s.kind, 0, s.speed, 0, 0);
    StopCamera();
    pattern = step + 1;
    frame = 0;
}

void Boss_Hina::StopCamera() {
    gameCamera.mode = cGameCamera::kAutoScroll;
    gameCamera.scrollSpeed = 0.0f;
    gameCamera.scrollAngle = 0;
}

// Shots hit her in every state; her hit points end a phase only while she flies (which 9990 points
// never allow in play).
void Boss_Hina::Collide() {
    HitMap();
    HitShots();
    if (state == kApproach && player.onGround == 1) stagePlay.eventLock = 1;
    if (hp <= 0.0f && (state == kChase || state == kLeaving)) {
        --phasesLeft;
        ++state;
        frame = 0;
        anim = x <= player.lastX ? 11 : 10;
        stageServices.playSe("SE/bossbrake.wav");
        stageServices.spawnEffect(x, y, 10, 0, 0);
    }
}

void Boss_Hina::DrawFrame() {
    if (anim != prevAnim) animFrame = 0;
    ++animFrame;
    if (state == kApproach || state == kTalk) {
        // The walk-in and the first talk are the standard ones (which draw her as well).
        cStandardBoss::DrawFrame();
        prevAnim = anim;
        return;
    }
    switch (state) {
        case kStart:
            OnGaugeFill();
            stagePlay.eventLock = 0;
            break;
        case kTalkAfter:
            stagePlay.talkMode = 1;
            TalkHinaAfter(talkSystem);
            gameCamera.scrollSpeed = 0.0f;
            if (talkSystem.finished == 1) {
                state = kLeaving;
                stagePlay.eventLock = 0;
                Voice(kVoiceFiles[2]);
                objectManager.CreateObject(x + kLastMidBossDx, y + kLastMidBossDy, kLastMidBoss, 0, -4.0f, 0, 0);
                StopCamera();
                pattern = 0;
                frame = 0;
            }
            break;
        case kLeaving:
            // She keeps flying right until the last mid-boss's defeat raises her state.
            stagePlay.eventLock = 0;
            frame = 0;
            break;
        case kPause:
            ++frame;
            if (frame > kPauseFrames) {
                frame = 0;
                state = kMonologue;
                talkSystem.Begin();
                StopCamera();
                stageServices.stopPlayerShots();
                stageServices.stopAllEffects();
                DestroyAllEnemies();
            }
            break;
        case kMonologue:
            stagePlay.talkMode = 1;
            TalkHinaAlone(talkSystem);
            if (talkSystem.finished == 1) {
                state = kClearing;
                stagePlay.eventLock = 0;
                achievementStates[kAchievementClear] = 2;
                if (player.unhurt == 1) {
                    achievementStates[kAchievementUnhurt] = 2;
                } else if (achievementStates[kAchievementUnhurt] == 0) {
                    achievementStates[kAchievementUnhurt] = 1;
                }
            }
            break;
        case kClearing:
            Clear();  // her achievements are already set
            state = kDone;
            break;
        default: break;
    }
    DrawSprite();
    prevAnim = anim;
}

void Boss_Hina::DrawSprite() { kPoses.DrawCycling(kSheet, anim, animFrame, x, y); }

void Boss_Hina::LoadVoices() { LoadVoiceEntries(kFirstVoiceEntry, kVoiceFiles, kVoiceCount); }
