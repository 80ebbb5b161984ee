/*
 * Runs Lusha's boss fight from her walk-in to the door out of the stage. Update moves the frame's
 * state: in a fill state it refills the gauge and, after the fill's frame count, steps to a phase
 * state, and in a phase state it runs the current pattern. Collide ends a phase when her hit
 * points reach zero, and EndPhase then moves to the next fill or to the second scene. DrawFrame
 * runs the talks, the two white scenes and the leaving, and DrawSprite draws her, her magic
 * circle, Falilina and Hina each frame. Shared fields such as frame, pattern, anim and the
 * companions' positions link all four.
 */
#include "game/bosses/Boss_Lusha.h"

#include <algorithm>
#include <cmath>

#include "engine/core/VelaMath.h"
#include "game/bosses/BossWalkIn.h"
#include "game/bosses/Boss_Hina.h"
#include "game/core/AchievementStates.h"
#include "game/core/GameResources.h"
#include "game/core/ObjectKinds.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cEnemyObjectBase.h"
#include "game/core/cEventImages.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cMapBase.h"
#include "game/core/cObjectManager.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"
#include "game/core/cStageRoot.h"
#include "game/talk/LushaTalks.h"
#include "game/talk/cTalkSystem.h"

// LoadVoices puts these files, in this order, into the voice entries starting at kFirstVoiceEntry.
// The static_asserts below pin index 14 to the Hina line and index 17 to Falilina's ending line
// that the talks play.
const char* const Boss_Lusha::kVoiceFiles[kVoiceCount] = {
    "voice/l_eishou01b.wav", "voice/l_eishou02.wav", "voice/l_eishou03.wav",  "voice/l_eishou04b.wav",
    "voice/l_magic01.wav",   "voice/l_magic02b.wav", "voice/l_magic03.wav",   "voice/l_magic04b.wav",
    "voice/l_magic05.wav",   "voice/l_stan01.wav",   "voice/l_damage01.wav",  "voice/l_damage01b.wav",
    "voice/l_damage02.wav",  "voice/l_damage03.wav", "voice/h2_serihu01.wav", "voice/f_action01.wav",
    "voice/f_action02.wav",  "voice/f_ed01.wav",
};

// Update reads each row as its fill state, the gauge, the hit points added per update, the frame
// count after which it moves on, and the phase state it leads to. For example, in state 4 her hit
// points rise 2 a frame up to 60, and once frame passes 70 she enters state 5, which is phase 1.
const Boss_Lusha::Fill Boss_Lusha::kFills[5] = {
    {4, 60.0f, 2.0f, 70, 5},   {6, 90.0f, 2.0f, 70, 7},    {8, 150.0f, 3.0f, 70, 9},
    {13, 240.0f, 5.0f, 80, 14}, {15, 300.0f, 5.0f, 80, 16},
};

namespace {

// The talk lines' voice entries are hers.
static_assert(kLushaHinaVoiceEntry == Boss_Lusha::kFirstVoiceEntry + 14);
// If the voice list is reordered, these checks stop the build, so the talk scripts cannot play a
// wrong entry.
static_assert(kLushaFalilinaEdVoiceEntry == Boss_Lusha::kFirstVoiceEntry + 17);

// The fade quad in Scene is stretched over this whole screen size.
constexpr int32_t kScreenW = 800;
constexpr int32_t kScreenH = 600;
// Hints of the extra world that its end opens.
constexpr int32_t kHintAchievements[] = {28, 31, 34, 38, 40, 41, 43, 44, 45};
// Indices into achievementStates, where Leave writes 2 to earn an achievement and Hint raises 0 to
// 1.
constexpr int32_t kClearAchievement = 36;
constexpr int32_t kUnhurtAchievement = 37;
constexpr int32_t kTimeAchievement = 39;
constexpr int32_t kMissAchievement = 42;
// Compared against slotPlayTime divided by 3600, so the slot's play time must come out below 8 in
// those units.
constexpr int32_t kTimeHours = 8;
// Misses are compared with "<", so a slot with at most 100 misses earns the achievement.
constexpr int32_t kMissLimit = 101;
// Blow adds to a velocity component only while it is below this value, so one push can take it
// past 15 by at most the push's own size.
constexpr float kBlowLimit = 15.0f;

int32_t Rand() { return stageServices.random(); }
// Twice the generator's value, used wherever a random effect or spin angle is wanted.
int32_t RandomAngle() { return 2 * stageServices.random(); }

void Voice(const char* file) { stageServices.playVoice(file); }
void Se(const char* file) { stageServices.playSe(file); }

// Clamps first because spriteAlpha can go negative in CounterStance. For example, 300 gives
// 0xFFFFFFFF and -40 gives 0x00FFFFFF, which is fully transparent white.
uint32_t White(int32_t alpha) {
    const int32_t a = std::clamp(alpha, 0, 255);
    return (static_cast<uint32_t>(a) << 24) | 0x00FFFFFFu;
}

// A hint only rises from nothing.
void Hint(int32_t entry) {
    // An entry already earned (2) or already hinted (1) is left alone.
    if (achievementStates[entry] == 0) achievementStates[entry] = 1;
}

// Her aims and teleports all read the heroine's last position rather than her current x and y.
float Px() { return player.lastX; }
float Py() { return player.lastY; }

}  // namespace

// phaseCount counts five phases although PhaseOf knows six. Phase 3 ends by capture without
// EndPhase, so only the other five decrease phasesLeft. The 50 hit points last only until the
// first fill sets maxHp to 60.
Boss_Lusha::Boss_Lusha() {
    hp = maxHp = 50.0f;
    hitRadius = 38;
    halfWidth = 20;
    halfHeight = 30;
    maxFall = 0.0f;
    phaseCount = phasesLeft = 5;
    turnAtWall = 1;
    animFrame = 0;
}

// Maps a frame state to its fighting phase. For example, state 12 gives phase 4. Fills, talks and
// scenes give 0, which Collide and Update use to mean "not fighting".
int32_t Boss_Lusha::PhaseOf(int32_t s) {
    switch (s) {
        case 5: return 1;
        case 7: return 2;
        case 9: return 3;
        case 12: return 4;
        case 14: return 5;
        case 16: return 6;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// The frame.

void Boss_Lusha::Update() {
    BeginUpdate();
    // States are unique across kFills, so at most one row matches. A null fill means the state is
    // not a refill.
    const Fill* fill = nullptr;
    for (const Fill& f : kFills) {
        if (f.state == state) fill = &f;
    }
    if (state == kApproach) {
        anim = 3;
    } else if (fill != nullptr) {
        maxHp = fill->gauge;
        // The gauge's size is set at once, but the hit points climb step by step. Starting from -1
        // in the 60 gauge, hp reaches 60 after 31 updates, because min() stops the climb there.
        hp = std::min(hp + fill->step, fill->gauge);
        if (frame > fill->frames) {
            frame = 0;
            // Pattern 0 is where every phase starts: Idle, or the set-up part of Capture and
            // Phase6.
            pattern = 0;
            state = fill->next;
        }
    } else if (PhaseOf(state) > 0) {
        UpdatePattern();
    } else if (state == kScene2 && frame == 1) {
        stageServices.stopPlayerShots();
        stageServices.stopAllEffects();
        DestroyAllEnemies();
    }
    // Vertical speed is applied here for every state. Horizontal moves are added by Idle, Capture
    // and Phase6 themselves.
    prevState = state;
    y += vy;
}

void Boss_Lusha::Collide() {
    HitShots();
    // Approach waits for this lock before walking, so the walk-in starts only once the heroine
    // stands on the ground.
    if (state == kApproach && player.onGround == 1) stagePlay.eventLock = 1;
    // Phase 3 is not among them: it ends by her capture, whatever its hit points.
    const int32_t phase = PhaseOf(state);
    // An hp at or below zero outside a phase state is ignored. Refill states raise it again
    // through Update.
    if (hp <= 0.0f && phase > 0 && phase != 3) EndPhase();
}

// Advancing the state with ++ lands on the next refill: 5 goes to 6, 7 to 8, 12 to 13 and 14 to
// 15, each a kFills row. Phase 6 is the only phase that leaves by the second scene instead.
void Boss_Lusha::EndPhase() {
    const int32_t phase = PhaseOf(state);
    frame = 0;
    switch (phase) {
        case 1: Voice("voice/l_damage01.wav"); break;
        case 2: Voice("voice/l_damage01b.wav"); break;
        case 6: Voice("voice/l_damage03.wav"); break;
        default: Voice("voice/l_damage02.wav"); break;
    }
    if (phase == 6) {
        talkSystem.Begin();
        state = kScene2;
    } else {
        ++state;
    }
    --phasesLeft;
    // The defeated pose faces the heroine: 12 when she is at or to the right of Lusha, 13
    // otherwise.
    anim = x <= player.lastX ? 12 : 13;
    Se("SE/bossbrake.wav");
    stageServices.spawnEffect(x, y, 10, 0, 3000);
    for (int32_t i = 0; i < 9; ++i) {
        // Nine sparkles spread from -50 to +49 pixels around Falilina's x.
        stageServices.spawnEffect(falilinaX - 50.0f + static_cast<float>(Rand() % 100), falilinaY, 28, 2, 0);
    }
    // From phase 4 on Hina throws a life item.
    if (phase >= 4) Make(hinaX, hinaY - 20.0f, kLifeItemKind, 2, 0.1f, -5, 0);
}

void Boss_Lusha::DrawFrame() {
    // The gauge shows from the first fill through phase 6, including the talks and scenes in
    // between.
    if (state >= 4 && state <= 16) DrawHpGauge();
    // A pose change restarts the pose at its first cell, fully opaque. This undoes a vanish pose's
    // invisibility when she next changes pose.
    if (anim != prevAnim) {
        animFrame = 0;
        spriteAlpha = 255;
        prevAnim = anim;
    }
    ++animFrame;
    DrawEventImages();
    switch (state) {
        case kApproach: Approach(); break;
        case kArrivalTalk:
            stagePlay.talkMode = 1;
            TalkLushaArrival(talkSystem);
            if (talkSystem.finished == 1) {
                // State 4 is the first kFills row, so the fight begins with the gauge filling.
                state = 4;
                frame = 0;
                stagePlay.eventLock = 0;
            }
            break;
        case kScene1: Scene(false); break;
        case kMiddleTalk: MiddleTalk(); break;
        case kScene2: Scene(true); break;
        case kAfterTalk:
            stagePlay.talkMode = 1;
            TalkLushaAfter(talkSystem);
            // After the step line, Falilina walks 3 pixels a frame until she is within 20 pixels
            // of Lusha's x.
            if (talkSystem.lineIndex > kLushaStepAfterLine && falilinaX < x + 20.0f) falilinaX += 3.0f;
            if (talkSystem.finished == 1) {
                state = kEpilogue;
                frame = 0;
                // The epilogue script is started fresh before it is run for the first time.
                talkSystem.Begin();
                // The epilogue's first line already runs in the frame the talk before it ends.
                Epilogue();
            }
            break;
        case kEpilogue: Epilogue(); break;
        case kLeaving:
            stagePlay.eventLock = 1;
            // frame is counted only here in this state, so Leave runs exactly once, on frame
            // kLeaveFrame.
            if (++frame == kLeaveFrame) Leave();
            break;
        default: break;
    }
    DrawSprite();
}

void Boss_Lusha::Epilogue() {
    stagePlay.talkMode = 1;
    TalkLushaEpilogue(talkSystem);
    if (talkSystem.finished == 1) {
        state = kLeaving;
        frame = 0;
    }
}

// Once she stands on the ground play is held and she is walked in.
void Boss_Lusha::Approach() {
    // Not before she stands and play is held: the walk would add to her own moves, and a talk begun
    // in the air would hold her there (BossWalkIn.h).
    if (stagePlay.eventLock != 1) return;
    BossWalkIn::Step(x);
    if (std::fabs(x - player.lastX) <= kApproachDistance) {
        talkSystem.Begin();
        frame = 0;
        const int32_t facing = BossWalkIn::StandingPose();
        // The standing pose is read before the heroine is stopped, and is then set on her. unhurt
        // starts at 1 here, and Leave checks it for the no-damage achievement.
        player.Stop();
        player.anim = facing;
        player.unhurt = 1;
        state = kArrivalTalk;
    }
}

// The two scenes: play frozen, the screen fades to white, everyone is placed anew behind the full fade,
// and the fade clears again before the talk.
void Boss_Lusha::Scene(bool second) {
    anim = second ? 15 : 11;
    if (second) player.anim = 16;
    stagePlay.eventLock = 1;
    ++frame;
    // The white rises 2 per frame and is full from frame 128. From frame 301 it falls 2 a frame,
    // so 255 reaches 0 by about frame 428, before the talk begins after frame 450.
    if (frame < 301) {
        fadeAlpha = std::min(2 * frame, 255);
    } else {
        fadeAlpha = std::max(fadeAlpha - 2, 0);
    }
    StageQuad q;
    q.slot = kFadeSheet;
    // The two scenes stretch different parts of the fade sheet over the screen.
    q.src = second ? StageRect{400.0f, 300.0f, 400.0f, 300.0f} : StageRect{0.0f, 0.0f, 40.0f, 40.0f};
    q.dst = {0.0f, 0.0f, static_cast<float>(kScreenW), static_cast<float>(kScreenH)};
    q.color = White(fadeAlpha);
    stageServices.queueQuad(q);
    // Frame 260 lies well inside the full white, so everyone jumps to their new places unseen.
    if (frame == 260) {
        if (second) {
            x = 520.0f;
            y = 1450.0f;
        } else {
            anim = 13;
            x = 680.0f;
            y = 1290.0f;
        }
        player.anim = second ? 16 : 0;
        player.x = player.lastX = 360.0f;
        player.y = player.lastY = 1450.0f;
        player.vx = player.vy = 0.0f;
        // The camera is updated right after the heroine is placed, so it is already at her new
        // place before the white clears.
        stageServices.cameraUpdate();
        if (second) {
            falilinaX = player.lastX - 80.0f;
            falilinaY = 1445.0f;
            hinaAnim = 8;
            hinaX = player.lastX - 60.0f;
            hinaY = 1450.0f;
            stageServices.stopPlayerShots();
            stageServices.stopAllEffects();
            for (cEnemyObjectBase* o : objectManager.objects) {
                // Anything killable, and every object at or past the enemy-bullet kind, vanishes
                // with five sparkles. Orbs, coins and life items are removed quietly.
                if (o->killable != 0 || o->kind >= ObjectKinds::kEnemyBullet) {
                    for (int32_t i = 0; i < 5; ++i) {
                        stageServices.spawnEffect(o->x - 50.0f + static_cast<float>(Rand() % 100), o->y, 28, 2, 0);
                    }
                    o->remove = 1;
                } else if (o->kind == kOrbKind || o->kind == ObjectKinds::kOkane ||
                           o->kind == kLifeItemKind) {
                    o->remove = 1;
                }
            }
            // The area's background is loaded again for the area it is found in.
            LoadStageBackground(cStageRoot::GetBackgroundId(areaInfo.FindAreaRoot(), areaInfo.area));
        } else {
            // The first scene parks Falilina and Hina off the left edge, and MiddleTalk later
            // walks them in from there.
            falilinaX = -100.0f;
            falilinaY = 1445.0f;
            hinaX = -100.0f;
            hinaY = 1440.0f;
        }
    }
    // Leaving the scene state here means Scene is not called again, so the talk is begun only
    // once.
    if (frame > 450) {
        state = second ? kAfterTalk : kMiddleTalk;
        talkSystem.Begin();
    }
}

void Boss_Lusha::MiddleTalk() {
    stagePlay.talkMode = 1;
    // Line 11 jumps on within its own frame, so it is looked at before the script runs.
    if (talkSystem.lineIndex == kLushaClearLine) {
        stageServices.stopPlayerShots();
        stageServices.stopAllEffects();
        DestroyAllEnemies();
    }
    TalkLushaBefore(talkSystem);
    // Sparkles fall around the heroine every 6 anim frames throughout the middle talk.
    if (animFrame % 6 == 0) {
        stageServices.spawnEffect(Px() - 50.0f + static_cast<float>(Rand() % 100),
                                   Py() + static_cast<float>(Rand() % 60), 58, 2, -16384);
    }
    if (talkSystem.lineIndex > kLushaWalkInAfterLine) {
        // After the walk-in line, Hina runs 6 pixels a frame until she stands 50 pixels right of
        // the heroine. Falilina creeps 1 pixel a frame toward 190 pixels left of her.
        if (hinaX < Px() + 50.0f) {
            hinaAnim = 2;
            hinaX += 6.0f;
        } else {
            hinaAnim = 8;
        }
        hinaY = 1448.0f;
        if (falilinaX < Px() - 190.0f) falilinaX += 1.0f;
    }
    if (talkSystem.finished == 1) {
        // Both are snapped to their final places in case the talk ended before the walks did.
        hinaX = Px() + 50.0f;
        falilinaX = Px() - 150.0f;
        // State 12 is phase 4 by PhaseOf. No kFills row leads into it, so the phase starts with
        // the hit points the gauge already holds.
        state = 12;
        frame = 0;
        stagePlay.eventLock = 0;
    }
}

// The end: the stage and her achievements recorded, the slot saved, her life refilled, and the
// heroine out through a door into the next area.
void Boss_Lusha::Leave() {
    // The stage entry is (world - 1) * 10 + stage. For example, world 2 stage 3 gives 13.
    // Out-of-range values record no clear and no shard.
    const int32_t entry = (areaInfo.world - 1) * 10 + areaInfo.stage;
    if (areaInfo.world >= 1 && areaInfo.stage >= 0 && areaInfo.stage <= 9 && entry < cGameData::kStageEntries) {
        gameData.stageCleared[entry] = 1;
        if (areaInfo.secretStarTaken == 1) gameData.moonShard[entry] = 1;
    }
    achievementStates[kClearAchievement] = 2;
    if (player.unhurt == 1) {
        achievementStates[kUnhurtAchievement] = 2;
    } else {
        Hint(kUnhurtAchievement);
    }
    const int32_t slot = gameData.currentSlot;
    const bool validSlot = slot >= 0 && slot < cGameData::kSlotCount;
    // An invalid slot is treated like a time over the limit, and only hints the achievement.
    if (validSlot && gameData.slotPlayTime[slot] / 3600 < kTimeHours) {
        achievementStates[kTimeAchievement] = 2;
    } else {
        Hint(kTimeAchievement);
    }
    if (gameData.slotMisses < kMissLimit) {
        achievementStates[kMissAchievement] = 2;
    } else {
        Hint(kMissAchievement);
    }
    // Hint never lowers an entry, so achievements already earned among these stay earned.
    for (int32_t e : kHintAchievements) Hint(e);
    // The save comes after all achievement writes, so the slot stores them.
    gameData.SaveSlot();
    state = kDone;
    // Her life is refilled to maxLife when it is above 3, otherwise to baseLife.
    player.life = player.maxLife > 3 ? player.maxLife : player.baseLife;
    areaInfo.targetArea = areaInfo.area + 1;
    areaInfo.targetX = kDoorTargetX;
    areaInfo.targetY = kDoorTargetY;
    // The door entry sends the heroine to the next area at the door target. Play is unlocked after
    // the wipe starts.
    stagePlay.enterDoor = 1;
    stagePlay.doorTimer = 0;
    player.anim = cPlayer::kPoseStandLeft;
    StartWipe(kWipeSecondPicture);
    stagePlay.eventLock = 0;
}

void Boss_Lusha::LoadVoices() { LoadVoiceEntries(kFirstVoiceEntry, kVoiceFiles, kVoiceCount); }

// ---------------------------------------------------------------------------------------------
// Drawing.

namespace {

// Her cells in the sheet; 6 and 7 are her vanishing, 8 and 9 her appearing.
constexpr BossPose kPoseRows[] = {
    {0, 9, 5, 0.0f, 100.0f, 100.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {1, 9, 5, 0.0f, 100.0f, 0.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {2, 9, 5, 0.0f, 100.0f, 300.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {3, 9, 5, 0.0f, 100.0f, 200.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {4, 9, 5, 0.0f, 100.0f, 500.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {5, 9, 5, 0.0f, 100.0f, 400.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {6, 7, 5, 420.0f, 70.0f, 600.0f, 70.0f, 120.0f, -35.0f, -60.0f},
    {7, 7, 5, 420.0f, 70.0f, 600.0f, 70.0f, 120.0f, -35.0f, -60.0f},
    {8, 7, 5, 420.0f, 70.0f, 720.0f, 70.0f, 120.0f, -35.0f, -60.0f},
    {9, 7, 5, 420.0f, 70.0f, 720.0f, 70.0f, 120.0f, -35.0f, -60.0f},
    {10, 9, 3, 0.0f, 100.0f, 940.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {11, 9, 3, 0.0f, 100.0f, 840.0f, 100.0f, 100.0f, -50.0f, -50.0f},
    {12, 1, 1, 952.0f, 0.0f, 0.0f, 52.0f, 93.0f, -26.0f, -46.0f},
    {13, 1, 1, 900.0f, 0.0f, 0.0f, 52.0f, 93.0f, -26.0f, -46.0f},
    {14, 9, 7, 440.0f, 49.0f, 1975.0f, 49.0f, 72.0f, -24.0f, -36.0f},
    {15, 9, 7, 0.0f, 49.0f, 1975.0f, 49.0f, 72.0f, -24.0f, -36.0f},
};
// DrawSprite looks her poses up in this table through Find, CycleFrames and HeldCellOf.
constexpr BossPoseTable kPoses{kPoseRows};

}  // namespace

// Returns false when the pose or frame gives no cell, and DrawSprite then draws nothing for her
// that frame.
bool Boss_Lusha::CellOf(int32_t a, int32_t f, BossCell* out) { return kPoses.HeldCellOf(a, f, out); }

bool Boss_Lusha::HinaCellOf(int32_t a, int32_t f, BossCell* out) {
    // Hina's cells come from Boss_Hina's own table, so she is drawn with the same cells as in her
    // own fight.
    return Boss_Hina::kPoses.HeldCellOf(a, f, out);
}

void Boss_Lusha::Draw(int32_t slot, const StageRect& src, float dx, float dy, float w, float h, uint32_t color,
                      int32_t angle) const {
    StageQuad q;
    q.slot = slot;
    q.src = src;
    // The position is in world space. Subtracting the camera makes it a screen position.
    q.dst = {dx - gameCamera.x, dy - gameCamera.y, w, h};
    q.color = color;
    q.angle = angle;
    stageServices.queueQuad(q);
}

void Boss_Lusha::DrawSprite() {
    // Her pose: the vanishing poses hold their last cell invisible, the appearing ones hand over to
    // floating, the rest cycle.
    if (anim == 6 || anim == 7) {
        // A vanish pose freezes on frame 31 with alpha 0. It stays unseen until anim changes and
        // DrawFrame restores full alpha.
        if (animFrame > 30) {
            animFrame = 31;
            spriteAlpha = 0;
        }
    } else if (anim == 8 || anim == 9) {
        if (animFrame > 30) {
            spriteAlpha = 255;
            // An appearing pose turns into floating after 30 frames, 8 into 2 and 9 into 3.
            // Counter and Spiral rely on this to tell her facing.
            anim = anim == 8 ? 2 : 3;
        }
    }
    const BossPose* pose = kPoses.Find(anim);
    const bool vanishing = anim == 6 || anim == 7;
    // Only cycling poses with more than one cell wrap back to frame 0.
    if (pose != nullptr && pose->cells > 1 && !vanishing && animFrame >= kPoses.CycleFrames(anim)) {
        animFrame = 0;
    }
    const uint32_t color = White(spriteAlpha);
    BossCell c;
    if (CellOf(anim, animFrame, &c)) Draw(kSheet, c.src, x + c.dst.x, y + c.dst.y, c.dst.w, c.dst.h, color);

    // The magic circle behind her, two rings turning against each other.
    circleAngle -= 200;
    // The outer ring loses 200 a frame and wraps at -131072. The inner one uses minus half of that
    // angle, so at -200 it stands at +100 and turns the other way at half speed.
    if (circleAngle < -131072) circleAngle += 131072;
    const StageRect circle{726.0f, 158.0f, 216.0f, 216.0f};
    // Both rings are centred on her: 324 pixels wide with offset -162, and 162 wide with offset
    // -81.
    Draw(kCircleSheet, circle, x - 162.0f, y - 162.0f, 324.0f, 324.0f, color, circleAngle);
    Draw(kCircleSheet, circle, x - 81.0f, y - 81.0f, 162.0f, 162.0f, color,
         static_cast<int32_t>(std::lround(-static_cast<double>(circleAngle) / 2.0)));

    // Her aura, until the second half.
    if (state < kMiddleTalk) {
        // auxCounter runs 0 to 11, and /4 picks one of three 110-pixel cells, each held for 4
        // frames.
        if (++auxCounter > 11) auxCounter = 0;
        Draw(kAuraSheet, {64.0f + 110.0f * static_cast<float>(auxCounter / 4), 815.0f, 110.0f, 40.0f}, x - 55.0f,
             y + 10.0f, 110.0f, 40.0f, color);
        if (frame % 6 == 0) {
            stageServices.spawnEffect(x - 50.0f + static_cast<float>(Rand() % 100), y + static_cast<float>(Rand() % 60),
                                       58, 2, -16384);
        }
    }

    // Falilina.
    if (++falilinaAnimFrame > 41) falilinaAnimFrame = 0;
    Draw(kFalilinaSheet, {65.0f * static_cast<float>(falilinaAnimFrame / 7), 0.0f, 65.0f, 80.0f}, falilinaX - 32.0f,
         falilinaY - 47.0f, 65.0f, 80.0f, 0xFFFFFFFFu);
    if (falilinaAnimFrame % 15 == 0) stageServices.spawnEffect(falilinaX, falilinaY, 28, 0, RandomAngle());

    // Hina, and the ring around her.
    if (++hinaAnimFrame >= Boss_Hina::kPoses.CycleFrames(hinaAnim)) hinaAnimFrame = 0;
    if (HinaCellOf(hinaAnim, hinaAnimFrame, &c)) {
        Draw(kHinaSheet, c.src, hinaX + c.dst.x, hinaY + c.dst.y, c.dst.w, c.dst.h, 0xFFFFFFFFu);
    }
    // The ring gains 2500 a frame. Three copies offset by 9000 and 18000 turn together.
    ringAngle += 2500;
    if (ringAngle > 65536) ringAngle -= 65536;
    const StageRect ring{79.0f, 392.0f, 97.0f, 13.0f};
    for (int32_t turn : {0, 9000, 18000}) {
        Draw(kAuraSheet, ring, hinaX - 50.0f, hinaY - 12.0f, 97.0f, 13.0f, 0xF0FFFFB4u, ringAngle + turn);
    }
}

// ---------------------------------------------------------------------------------------------
// The building blocks of her patterns.

void Boss_Lusha::Carry(int32_t magic) {
    // Idle, Capture and Phase6 clear holdsMagic, so a pattern's magic lasts only until she idles
    // again.
    magicId = magic;
    holdsMagic = 1;
}

// The vanish pose follows her motion: 6 while vx is positive, 7 otherwise. Appear picks 8 or 9 the
// same way.
void Boss_Lusha::Turn() { anim = vx > 0.0f ? 6 : 7; }

void Boss_Lusha::Appear() { anim = vx > 0.0f ? 8 : 9; }

// Here the vanish pose follows the heroine's side instead: 7 when she is at or left of Lusha.
void Boss_Lusha::VanishFacing() { anim = Px() <= x ? 7 : 6; }

void Boss_Lusha::Teleport(float tx, float ty) {
    x = tx;
    y = ty;
}

// Only x is kept in range. Too far left puts her at 40, and past the map width puts her 40 short
// of it.
void Boss_Lusha::ClampToMap() {
    const float w = static_cast<float>(mapBase.width);
    if (x < -20.0f) x = 40.0f;
    if (x > w) x = w - 40.0f;
}

void Boss_Lusha::Effect(int32_t kind, int32_t subKind, int32_t angle) const {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}

void Boss_Lusha::EffectRingAt(float ex, float ey, int32_t kind, int32_t subKind, int32_t count, int32_t step) const {
    // Angles run step, 2·step, up to count·step. With 8 and 8192 that ends at 65536, and 12 × 5461
    // = 65532, so these calls make a nearly full ring.
    for (int32_t k = 1; k <= count; ++k) stageServices.spawnEffect(ex, ey, kind, subKind, step * k);
}

void Boss_Lusha::Make(float ox, float oy, int32_t kind, int32_t p1, float p2, int32_t p3, int32_t p4) {
    objectManager.CreateObject(ox, oy, kind, p1, p2, p3, p4);
}

// The angle from her to the heroine, which Blow and the aimed chains use.
int32_t Boss_Lusha::Aim() const { return VelaMath::Atan2(Px() - x, Py() - y); }

void Boss_Lusha::Blow(float factor) const {
    const auto a = static_cast<uint16_t>(Aim());
    // Pushing along her aim drives the heroine away from her. Each axis is pushed only while it is
    // below kBlowLimit.
    if (player.vx < kBlowLimit) player.vx += VelaMath::Cos(a) * factor;
    if (player.vy < kBlowLimit) player.vy += VelaMath::Sin(a) * factor;
}

bool Boss_Lusha::Exists(int32_t kind) {
    // Objects already marked for removal do not count, so a dying crystal does not stop new ones.
    return std::any_of(objectManager.objects.begin(), objectManager.objects.end(),
                       [kind](const cEnemyObjectBase* o) { return o->kind == kind && o->remove == 0; });
}

void Boss_Lusha::EndPattern() {
    // Pattern 0 with frame 0 sends the phase back to its idle or set-up part on the next update.
    pattern = 0;
    frame = 0;
}

void Boss_Lusha::DropMagic() {
    orbCount = 0;
    for (const cEnemyObjectBase* o : objectManager.objects) {
        if (o->kind == kOrbKind && o->dir == kOrbMagic) ++orbCount;
    }
    // Falilina throws a new orb only when none with this magic is on the field and the heroine
    // does not already hold it.
    if (orbCount != 0 || player.magic == kOrbMagic) return;
    Voice("voice/f_action02.wav");
    const float ox = falilinaX + 80.0f;
    const float oy = falilinaY + 5.0f;
    // Eight bursts 8192 apart, starting at 11192.
    for (int32_t k = 0; k < 8; ++k) stageServices.spawnEffect(ox, oy, 62, 3, 11192 + 8192 * k);
    Make(ox, oy, kOrbKind, kOrbMagic, 0.0f, 10, 0);
}

// ---------------------------------------------------------------------------------------------
// The phases.

void Boss_Lusha::UpdatePattern() {
    const int32_t phase = PhaseOf(state);
    // From phase 4 on, frames 0, 60, 120 and so on check whether a new orb is needed.
    if (phase >= 4 && frame % 60 == 0) DropMagic();
    switch (phase) {
        case 1: Phase1(); break;
        case 2: Phase2(); break;
        case 3: Capture(); break;
        case 4: Phase4(); break;
        case 5: Phase5(); break;
        case 6: Phase6(); break;
        default: break;
    }
}

// She drifts toward the heroine a pixel a frame, rises or sinks toward her height, then draws the next
// pattern (never the last one, as far as three redraws go).
void Boss_Lusha::Idle(int32_t phase) {
    const int32_t f = frame;
    const bool fourth = phase == 4;
    maxFall = 0.0f;
    holdsMagic = 0;
    // Phase 4 approaches for 70 frames and the others for 30. Except in phase 1, she only moves
    // when more than 30 pixels away horizontally, and otherwise keeps her old vx.
    if (f < (fourth ? 70 : 30)) {
        const float toward = Px() < x ? -1.0f : 1.0f;
        if (phase == 1 || std::fabs(Px() - x) > 30.0f) vx = toward;
    }
    if (f < (fourth ? 70 : 80)) {
        if (y <= Py() - (fourth ? 80.0f : 40.0f)) {
            vy = 1.0f;
        } else {
            vy = fourth ? -2.0f : -1.0f;
        }
    } else {
        vy = 0.0f;
    }
    anim = vx > 0.0f ? 2 : 3;
    x += vx;
    if (f >= (fourth ? 70 : 80)) {
        const int32_t n = phase == 5 ? 4 : 3;
        // The draw is 1 to 3, or 1 to 4 in phase 5. It is redrawn at most three times while it
        // equals the last pattern, so a repeat is still possible.
        pattern = Rand() % n + 1;
        for (int32_t i = 0; i < 3 && pattern == lastPattern; ++i) pattern = Rand() % n + 1;
        lastPattern = pattern;
        frame = 0;
    }
}

void Boss_Lusha::Phase1() {
    const int32_t f = frame;
    switch (MoveOf(1, pattern)) {
        case Move::kIdle: Idle(1); break;
        case Move::kPillars:  // pillars from both sides
            if (f == 1) Carry(16);
            if (f == 30) Turn();
            if (f == 70) {
                Voice("voice/l_magic02b.wav");
                Teleport(Px(), Py() - 200.0f);
                Appear();
            }
            if (f == 120) {
                Se("SE/freeze.wav");
                for (float dy : {0.0f, -100.0f, 100.0f}) {
                    Make(0.0f, Py() + dy, ObjectKinds::kEnemyBulletLushahasira, 0, 0.0f, 0, 0);
                    Make(960.0f, Py() + dy, ObjectKinds::kEnemyBulletLushahasira, 0, 0.0f, 32768, 0);
                }
            }
            if (f > 280) EndPattern();
            break;
        case Move::kChainRing:  // a ring of chains
            if (f == 1) {
                Carry(13);
                Voice("voice/l_eishou02.wav");
            }
            if (f == 120) {
                Se("SE/darkshot.wav");
                for (int32_t k = 1; k <= 6; ++k)
                    Make(x, y, ObjectKinds::kEnemyBulletHinaChainMake, 0, 2.5f, 10922 * k, 2);
            }
            if (f > 240) EndPattern();
            break;
        case Move::kCounterStance: CounterStance(1); break;
        case Move::kCounter: Counter(); break;
        default: EndPattern(); break;
    }
}

// She shows herself open; a hit while she does turns into her counter.
void Boss_Lusha::CounterStance(int32_t phase) {
    const int32_t f = frame;
    const bool first = phase == 1;
    if (first && f == 1) {
        Carry(4);
        Voice("voice/l_eishou04b.wav");
    }
    if (!first && f == 20) Voice("voice/l_eishou04b.wav");
    if (invincibleFrames > 0) {
        Turn();
        spriteAlpha -= 40;
        if (spriteAlpha < 1) {
            // The stance hands over to pattern 4 in phase 1 or 5 in phase 5, numbers Idle's draw
            // there never yields.
            pattern = first ? 4 : 5;
            frame = 0;
            return;
        }
        if (spriteAlpha > 200) {
            Effect(35, 0, 0);
            EffectRingAt(x, y, 64, 18, 12, 5461);
        }
    }
    if (first ? f > 240 : f >= 220) EndPattern();
}

void Boss_Lusha::Counter() {
    const int32_t f = frame;
    if (f == 1) {
        stageServices.stopVoice("voice/l_eishou04b.wav");
        Voice("voice/l_magic01.wav");
        // She reappears 200 pixels on the side she was on, in the pose whose floating form faces
        // the heroine. For example, pose 9 becomes 3 by frame 60, which picks 11 and the leftward
        // volley.
        if (Px() <= x) {
            x = Px() - 200.0f;
            anim = 8;
        } else {
            x = Px() + 200.0f;
            anim = 9;
        }
        ClampToMap();
        spriteAlpha = 255;
    }
    if (f % 6 == 0) Effect(58, 7, RandomAngle());
    if (f == 50) EffectRingAt(x, y, 12, 8, 8, 8192);
    if (f == 60) {
        Se("SE/darklaser.wav");
        anim = anim == 3 ? 11 : 10;
    }
    // A volley of three every 5 frames from 60 to 120, thirteen volleys in all.
    if (f % 5 == 0 && f >= 60 && f <= 120) {
        if (anim != 11) {
            for (int32_t a : {0, -8000, 8000}) Make(x + 40.0f, y, ObjectKinds::kEnemyBullet, 24, 16.0f, a, 0);
        } else {
            for (int32_t a : {32768, 24768, 40768})
                Make(x - 40.0f, y, ObjectKinds::kEnemyBullet, 24, 16.0f, a, 0);
        }
    }
    if (f > 200) EndPattern();
}

void Boss_Lusha::Phase2() {
    const int32_t f = frame;
    const float cx = gameCamera.x;
    const float cy = gameCamera.y;
    switch (MoveOf(2, pattern)) {
        case Move::kIdle: Idle(2); break;
        case Move::kRisingShots:  // shots rising from below the screen
            if (f == 1) Carry(1);
            if (f == 30) Turn();
            if (f == 70) {
                Teleport(Px(), Py() - 160.0f);
                Appear();
                Voice("voice/l_magic03.wav");
            }
            // From frame 60 to 220, shots rise from 680 pixels below the camera top: every 21
            // frames at a random x, and every 70 at the heroine's x.
            if (f > 59 && f < 221) {
                if (f % 21 == 0) {
                    Se("SE/shot_m.wav");
                    Make(cx - 500.0f + static_cast<float>(Rand() % 1000), cy + 680.0f,
                         ObjectKinds::kEnemyBullet, 30, 0.06f, -16384, 0);
                }
                if (f % 70 == 0) {
                    Se("SE/shot_m.wav");
                    Make(Px(), cy + 680.0f, ObjectKinds::kEnemyBullet, 30, 0.04f, -16384, 0);
                }
            }
            if (f > 280) EndPattern();
            break;
        case Move::kPillarsInTurn:  // pillars from left and right in turn
            if (f == 1) Carry(3);
            if (f == 30) {
                Voice("voice/l_eishou03.wav");
                Turn();
            }
            // Left of the heroine at 60, 160 and 260, with a pillar from the screen's left edge 10
            // frames later. Right at 120 and 220, with a pillar from the right edge at 130 and
            // 230.
            if (f == 60 || f == 160 || f == 260) {
                Teleport(Px() - 300.0f, Py());
                anim = 8;
            }
            if (f == 70 || f == 170 || f == 270) {
                Se("SE/freeze.wav");
                Make(cx - 100.0f, Py(), ObjectKinds::kEnemyBulletLushahasira, 0, 0.0f, 0, 0);
            }
            if (f == 120 || f == 220) {
                Teleport(Px() + 300.0f, Py());
                if (f != 120 || vx <= 0.0f) anim = 9;
            }
            if (f == 130 || f == 230) {
                Se("SE/freeze.wav");
                Make(cx + 900.0f, Py(), ObjectKinds::kEnemyBulletLushahasira, 0, 0.0f, 32768, 0);
            }
            if (f > 330) EndPattern();
            break;
        case Move::kSummonedRabbits:  // three black rabbits summoned
            if (f == 1) Carry(4);
            if (f == 30) Turn();
            if (f == 60) {
                Teleport(Px(), Py() - 200.0f);
                anim = 8;
            }
            if (f == 100 || f == 140) {
                // The three points are taken from her place anew on each of the two frames. The
                // warning effects at 100 and the rabbits at 140 appear at her place at that
                // moment.
                const float points[3][2] = {{x - 100.0f, y - 100.0f}, {x + 100.0f, y - 100.0f}, {x, y - 150.0f}};
                if (f == 100) {
                    Voice("voice/l_magic01.wav");
                    for (const auto& p : points) stageServices.spawnEffect(p[0], p[1], 42, 0, 32768);
                } else {
                    Se("SE/enemyshoukan.wav");
                    for (const auto& p : points) {
                        Make(p[0], p[1], ObjectKinds::kTobiusaKuro, 0, 0.2f, 16384, 0);
                    }
                }
            }
            if (f > 230) EndPattern();
            break;
        default: EndPattern(); break;
    }
}

// She floats to the middle and raises two crystals; the first hit the heroine takes ends the phase.
void Boss_Lusha::Capture() {
    const int32_t f = frame;
    if (pattern == 0) {
        maxFall = 0.0f;
        holdsMagic = 0;
        if (f < 30) {
            // She closes on x = 440 at 3 pixels a frame for up to 30 frames and stops within 10
            // pixels of it.
            if (x - 10.0f > 440.0f) {
                vx = -3.0f;
            } else if (x + 10.0f < 440.0f) {
                vx = 3.0f;
            } else {
                vx = 0.0f;
            }
            x += vx;
        }
        if (f < 80) {
            vy = y <= Py() - 40.0f ? 1.0f : -1.0f;
        } else {
            vy = 0.0f;
        }
        if (f == 60) Voice("voice/l_stan01.wav");
        if (f >= 80) {
            pattern = lastPattern = 1;
            frame = 0;
        }
        return;
    }
    if (f == 20) {
        Make(x - 150.0f, y, ObjectKinds::kEnemyBulletLushaCrystal, 0, 0.0f, 0, 0);
        Make(x + 150.0f, y, ObjectKinds::kEnemyBulletLushaCrystal, 0, 0.0f, 0, 0);
        Se("SE/darklaser.wav");
    }
    if (f % 3 == 0) {
        for (int32_t i = 0; i < 3; ++i) Effect(64, 18, RandomAngle());
    }
    // The phase's only end. Stepping the state past phase 3 skips EndPhase, so no damage voice
    // plays and phasesLeft stays as it was.
    if (player.invincibleFrames > 0) {
        ++state;
        frame = 0;
    }
}

void Boss_Lusha::Phase4() {
    const int32_t f = frame;
    switch (MoveOf(4, pattern)) {
        case Move::kIdle: Idle(4); break;
        case Move::kTwoCrystals:  // two crystals below her
            if (f < 30) {
                if (Px() < x - 30.0f) {
                    anim = 2;
                    vx = -1.0f;
                } else {
                    anim = 3;
                    vx = 1.0f;
                }
            }
            if (f == 20) Voice("voice/l_magic03.wav");
            if (f == 60) EffectRingAt(x, y, 57, 4, 8, 8192);
            // New crystals are made only when none remain from before.
            if (f == 80 && !Exists(ObjectKinds::kEnemyBulletLushaCrystal)) {
                Make(x - 150.0f, y + 40.0f, ObjectKinds::kEnemyBulletLushaCrystal, 0, 0.0f, 0, 1);
                Make(x + 150.0f, y + 40.0f, ObjectKinds::kEnemyBulletLushaCrystal, 0, 0.0f, 0, 1);
                Se("SE/darklaser.wav");
            }
            if (f >= 200) EndPattern();
            break;
        case Move::kClosingRing:  // a ring of shots closing on the heroine
            if (f == 30) {
                Turn();
                Voice("voice/l_eishou02.wav");
            }
            if (f == 60 || f == 70) stageServices.spawnEffect(Px(), Py(), 42, 0, 32768);
            if (f == 70) {
                Teleport(Px(), Py() - 160.0f);
                Appear();
            }
            if (f == 80) {
                Se("SE/darkshot.wav");
                // Thirty-six shots 1820 apart (36 · 1820 = 65520), placed on a 340-pixel circle
                // around the heroine.
                for (int32_t k = 1; k <= 36; ++k) {
                    const int32_t a = 1820 * k;
                    const auto u = static_cast<uint16_t>(a);
                    Make(Px() + VelaMath::Cos(u) * 340.0f, Py() + VelaMath::Sin(u) * 340.0f,
                         ObjectKinds::kEnemyBullet, 33, -1.2f, a, 210);
                }
            }
            if (f >= 320) EndPattern();
            break;
        case Move::kAimedChains:  // chains aimed at her
            if (f == 30) {
                Turn();
                Voice("voice/l_eishou01b.wav");
            }
            if (f == 50 || f == 70) {
                stageServices.spawnEffect(Px(), Py(), 42, 0, 32768);
                EffectRingAt(x, y, 64, 18, 12, 5461);
            }
            if (f == 70) {
                Teleport(420.0f, Py() - 160.0f);
                Appear();
            }
            // Chains at frames 120, 160, 200, 240 and 280, each aimed anew, five in all.
            if (f > 100 && f % 40 == 0) {
                Se("SE/darkshot.wav");
                Make(x, y, ObjectKinds::kEnemyBulletHinaChainMake, 0, 14.0f, Aim(), 3);
            }
            if (f >= 310) EndPattern();
            break;
        default: EndPattern(); break;
    }
}

void Boss_Lusha::Phase5() {
    switch (MoveOf(5, pattern)) {
        case Move::kIdle: Idle(5); break;
        case Move::kGale: Gale(); break;
        case Move::kLances: Lances(); break;
        case Move::kSweep: Sweep(); break;
        case Move::kCounterStance: CounterStance(5); break;
        case Move::kSpiral: Spiral(); break;
        default: EndPattern(); break;
    }
}

// Pillars fall from both sides toward the middle while each hit on her blows the heroine away.
void Boss_Lusha::Gale() {
    const int32_t f = frame;
    if (f == 30) Turn();
    if (f == 70) {
        Teleport(480.0f, Py() - 160.0f);
        Appear();
        Voice("voice/l_magic02b.wav");
    }
    if (f > 99 && f < 241) {
        // She rises slowly while the pillars fall, and the later hit checks use her invincible
        // frames.
        vy = -0.2f;
        if (invincibleFrames > 0) {
            if (invincibleFrames == 5 || invincibleFrames == 3) Effect(65, 0, 0);
            stageServices.cameraShake(4.0f, 9);
            Blow(1.4f);
        }
        if (f % 20 == 0) {
            const float cy = gameCamera.y;
            Se("SE/freeze.wav");
            // Each pair closes in by 60 pixels. At frame 100 the left pillar starts at -80 and the
            // right at the map width. By frame 240 they reach 340 and the width minus 420, eight
            // pairs in all.
            Make(static_cast<float>(3 * f - 380), cy - 200.0f, ObjectKinds::kEnemyBulletHinahasira, 0, 0.0f,
                 0, 0);
            Make(static_cast<float>(mapBase.width + (100 - f) * 3), cy - 200.0f,
                 ObjectKinds::kEnemyBulletHinahasira, 0, 0.0f, 0, 0);
        }
    }
    if (f >= 320) EndPattern();
}

// Three lances from the right at her height, then three from the left.
void Boss_Lusha::Lances() {
    const int32_t f = frame;
    if (f == 1) {
        Carry(13);
        EffectRingAt(x, y, 64, 18, 7, 9362);
    }
    if (f == 30 || f == 220) {
        Voice(f == 30 ? "voice/l_magic05.wav" : "voice/l_magic01.wav");
        VanishFacing();
    }
    if (f == 70 || f == 250) {
        const bool right = f == 70;
        // At 70 she stands 300 pixels right of the heroine and fires leftward (32768). At 250 she
        // stands 300 pixels left and fires at angle 0.
        Teleport(Px() + (right ? 300.0f : -300.0f), Py());
        anim = 9;
        static constexpr int32_t kFans[2][3] = {{32768, 34768, 30768}, {0, 2000, -2000}};
        for (int32_t a : kFans[right ? 0 : 1]) Effect(64, 18, a);
    }
    const bool fromRight = f == 110 || f == 140 || f == 170;
    const bool fromLeft = f == 290 || f == 315 || f == 340;
    if (fromRight || fromLeft) {
        // The first of each three leaves from her, the others from her place at the heroine's height.
        const float ly = f == 110 || f == 290 ? y : Py();
        Se("SE/darkshot.wav");
        stageServices.spawnEffect(x, ly, 42, 0, RandomAngle());
        Make(x, ly, ObjectKinds::kEnemyBulletLushaLance, 0, 15.0f, fromRight ? 32768 : 0, 0);
    }
    if (f >= 400) EndPattern();
}

// Down the arena's left side and up again, four shots across at every fifth frame.
void Boss_Lusha::Sweep() {
    const int32_t f = frame;
    auto burst = [this] {
        Make(x - 120.0f, y - 80.0f, ObjectKinds::kEnemyBullet, 33, 12.0f, 0, 210);
        Make(x + 120.0f, y - 80.0f, ObjectKinds::kEnemyBullet, 33, 12.0f, 32768, 210);
        Make(x - 120.0f, y + 80.0f, ObjectKinds::kEnemyBullet, 33, 12.0f, 0, 210);
        Make(x + 120.0f, y + 80.0f, ObjectKinds::kEnemyBullet, 33, 12.0f, 32768, 210);
    };
    // Update applies vy, so she climbs 7 pixels a frame before vanishing.
    if (f < 30) vy = -7.0f;
    if (f == 30) {
        VanishFacing();
        vy = 0.0f;
        Voice("voice/l_eishou03.wav");
    }
    if (f == 70) {
        Teleport(420.0f, 80.0f);
        anim = 9;
        Se("SE/darklaser.wav");
    }
    // She goes down at 3.8 a frame from y = 80. Bursts come on frames 95 to 345, 51 of them, with
    // four shots each.
    if (f > 90 && f < 350) {
        vy = 3.8f;
        anim = Px() <= x ? 5 : 4;
        if (f % 5 == 0) burst();
    }
    if (f == 380) {
        VanishFacing();
        vy = 0.0f;
    }
    if (f == 410) {
        Teleport(420.0f, static_cast<float>(mapBase.height) - 80.0f);
        anim = 8;
        Se("SE/darklaser.wav");
    }
    // She climbs at 4 a frame from near the map's bottom, again with 51 bursts on frames 445 to
    // 695.
    if (f > 440 && f < 700) {
        vy = -4.0f;
        if (f % 5 == 0) burst();
    }
    if (f >= 800) EndPattern();
}

// After the counter stance: a double spiral of shots.
void Boss_Lusha::Spiral() {
    const int32_t f = frame;
    if (f == 1) {
        aimAngle = 0;
        spriteAlpha = 255;
        // She appears 160 pixels to a random side of the heroine and is then kept inside the map.
        if (Rand() % 2 == 0) {
            x = Px() + 160.0f;
            anim = 9;
        } else {
            x = Px() - 160.0f;
            anim = 8;
        }
        ClampToMap();
    }
    if (f == 10) {
        EffectRingAt(x, y, 12, 8, 8, 8192);
        stageServices.stopVoice("voice/l_eishou04b.wav");
        Voice("voice/l_magic01.wav");
    }
    if (f == 20) {
        Se("SE/darklaser.wav");
        anim = anim == 3 ? 11 : 10;
    }
    if (f > 29 && f < 101) {
        if (f % 3 == 0) {
            // Every 3 frames from 30 to 99, 24 steps in all. The two arms mirror each other: the
            // first step fires at 19384 and -19384.
            aimAngle += 3000;
            Make(x, y, ObjectKinds::kEnemyBullet, 34, 8.0f, aimAngle + 16384, 30);
            Make(x, y, ObjectKinds::kEnemyBullet, 34, 8.0f, -16384 - aimAngle, 30);
        }
        if (f % 6 == 0) Se("SE/windshot.wav");
    }
    if (f >= 200) EndPattern();
}

void Boss_Lusha::Phase6() {
    const int32_t f = frame;
    if (pattern == 0) {
        maxFall = 0.0f;
        holdsMagic = 0;
        if (f >= 80) vy = 0.0f;
        anim = vx > 0.0f ? 2 : 3;
        x += vx;
        // The set-up lasts 120 frames, and the phase never leaves pattern 1 or 2. When the second
        // crescent ends, the phase returns here and starts the first again.
        if (f >= 120) {
            // The generator is drawn as a choice would draw it, and the draws are thrown away.
            (void)Rand();
            if (lastPattern == 1) {
                for (int32_t i = 0; i < 3; ++i) (void)Rand();
            }
            pattern = lastPattern = 1;
            frame = 0;
            if (!Exists(ObjectKinds::kEnemyBulletLushaCrystal)) {
                // Crystals 250 pixels to each side and 280 below her, only when none remain.
                Make(x - 250.0f, y + 280.0f, ObjectKinds::kEnemyBulletLushaCrystal, 0, 0.0f, 0, 1);
                Make(x + 250.0f, y + 280.0f, ObjectKinds::kEnemyBulletLushaCrystal, 0, 0.0f, 0, 1);
                Se("SE/darklaser.wav");
            }
        }
        return;
    }
    Crescent();
}

// Slow bullets rain from above, then all of them burst outward at once: from her (pattern 1) or away
// from the heroine (pattern 2).
void Boss_Lusha::Crescent() {
    const int32_t f = frame;
    const bool first = pattern == 1;
    if (f == 20) {
        Turn();
        Voice(first ? "voice/l_eishou02.wav" : "voice/l_magic02b.wav");
    }
    if (f == 60) {
        Teleport(460.0f, 180.0f);
        Appear();
    }
    if (f % 4 == 0) {
        Effect(11, 23, RandomAngle());
        Effect(64, 18, RandomAngle());
    }
    // On every second frame from 100 to 250, five bullets fall in. Their start height is y - 2400
    // + 20·f plus up to 99, so at f = 120 they begin near her own height. The effects use separate
    // random draws from the bullets.
    if (f > 99 && f < 251) {
        if (f % 4 == 0) Se("SE/darkshot.wav");
        if (f % 2 == 0) {
            static constexpr float kOffsets[5] = {-200.0f, 80.0f, 0.0f, -400.0f, 280.0f};
            auto at = [this, f](float d, float* px, float* py) {
                *px = x + d + static_cast<float>(Rand() % 120);
                *py = y - 2400.0f + static_cast<float>(Rand() % 100) + 20.0f * static_cast<float>(f);
            };
            float ex = 0.0f;
            float ey = 0.0f;
            for (float d : kOffsets) {
                at(d, &ex, &ey);
                stageServices.spawnEffect(ex, ey, 26, 0, 0);
            }
            for (float d : kOffsets) {
                at(d, &ex, &ey);
                Make(ex, ey, ObjectKinds::kEnemyBulletLushaSlowBullet, 0, 0.0f, 0, 0);
            }
        }
    }
    if (f == 310 || f == 315) Effect(65, 0, 0);
    // For frames 310 to 340 the heroine is pushed away from her.
    if (f > 309 && f < 341) Blow(1.2f);
    if (f == 340) {
        Se("SE/yamihina_tukinoyamai.wav");
        if (first) Voice("voice/l_magic01.wav");
        for (cEnemyObjectBase* o : objectManager.objects) {
            if (o->kind != ObjectKinds::kEnemyBulletLushaSlowBullet) continue;
            o->param4 = 1;
            // Setting param4 releases each slow bullet. In pattern 1 it aims away from Lusha. In
            // pattern 2 it takes the direction from the heroine to the bullet turned by a half
            // turn, which points the bullet at the heroine.
            o->angle = first ? VelaMath::Atan2(o->x - x, o->y - y) : VelaMath::Atan2(o->x - Px(), o->y - Py()) + 32768;
        }
        stageServices.cameraShake(3.0f, 20);
    }
    // Pattern 1 runs straight into pattern 2 with the frame reset. Only the end of pattern 2 ends
    // the pattern.
    if (f >= 400) {
        if (first) {
            pattern = 2;
            frame = 0;
        } else {
            Voice("voice/l_magic04b.wav");
            EndPattern();
        }
    }
}
