// The heroine's damage, gains, voices, stop and stage start.
#include <algorithm>
#include <cstdio>

#include "game/core/AchievementStates.h"
#include "game/core/SaveCounters.h"
#include "game/core/StageServices.h"
#include "game/core/cGameCamera.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

// Twenty is the amount that picks the falling voice when she goes down, and the only amount that
// still hurts her while she is invincible.
constexpr int32_t kFatalDamage = 20;
constexpr int32_t kMagicSnack = 22;
constexpr int32_t kMagicMeteor = 23;
constexpr int32_t kMagicFloat = 17;  // has no pick-up voice

int32_t Random() { return stageServices.random(); }
int32_t RandomAngle() { return 2 * Random(); }
void Effect(float x, float y, int32_t kind, int32_t subKind, int32_t angle = 0) {
    stageServices.spawnEffect(x, y, kind, subKind, angle);
}
void Voice(const char* file) { stageServices.playVoice(file); }

// A category's first count files are used; Random() % count picks one, so count must stay between
// 1 and 3. After the voice plays, cooldown is copied into voiceCooldown.
struct VoiceCategory {
    const char* files[3];
    int32_t count;
    int32_t cooldown;
};

// Indexed by the category that PlayVoice accepts, 0-9. Damage reads row 1 directly for its hurt
// voice.
constexpr VoiceCategory kVoices[10] = {
    {{"voice/ac_01.wav", "voice/ac_02.wav", "voice/ac_03.wav"}, 3, 20},
    {{"voice/ac_04.wav", "voice/ac_05.wav", "voice/ac_06.wav"}, 3, 30},
    {{"voice/ac_07.wav"}, 1, 0},
    {{"voice/ac_08.wav"}, 1, 50},
    {{"voice/kuria_b.wav"}, 1, 60},
    {{"voice/gameover_ok.wav"}, 1, 0},
    {{"voice/gameover_no.wav"}, 1, 0},
    {{"voice/nr_magic01.wav", "voice/nr_magic01_a.wav", "voice/nr_magic01_c.wav"}, 3, 30},
    {{"voice/nr_magic01_c.wav", "voice/nr_magic01_b.wav"}, 2, 30},
    {{"voice/nr_ochiru.wav", "voice/nr_ochiru02.wav"}, 2, 50},
};

// Sets no cooldown itself. The invincible path in Damage sets 50 after the miss starts.
void FallVoice() { Voice(Random() % 2 == 0 ? "voice/nr_ochiru.wav" : "voice/nr_ochiru02.wav"); }

// She goes down: stage play runs the miss, and the game data counts it.
void StartMiss(cPlayer& p, int32_t amount) {
    // Reset before the early return, so a repeated fatal hit still restarts her pose.
    p.animFrame = 0;
    // A second fatal hit in the frame she went down is the same miss, not another.
    if (stagePlay.miss) return;
    stagePlay.miss = 1;
    // Counted without overflowing: a damaged save may hold the largest count already.
    gameData.slotMisses = SaveCounters::CountUp(gameData.slotMisses, 1);
    gameData.totalMisses = SaveCounters::CountUp(gameData.totalMisses, 1);
    // At least, not exactly: a count carried past the mark by an older save still earns them.
    if (gameData.totalMisses >= 100) achievementStates[29] = kAchievementAchieved;
    if (gameData.totalMisses >= 1000) achievementStates[30] = kAchievementAchieved;
    // The miss voice plays only when no other voice is cooling down. StartMiss never sets the
    // cooldown.
    if (p.voiceCooldown == 0) {
        if (amount == kFatalDamage) {
            FallVoice();
        } else {
            Voice("voice/ac_07.wav");
        }
    }
}

}  // namespace

void cPlayer::Damage(int32_t amount) {
    // A normal hit lands only when she is not already hurt, not in a miss, not in game over and
    // not invincible. Only the fatal amount can pass invincibility, and that happens in the second
    // block.
    if (!hurt && !stagePlay.miss && !stagePlay.gameOver && !invincible) {
        // Taking a hit while the meteor timer runs ends the meteor magic, and an effect marks it.
        if (magic == kMagicMeteor && magicTimer >= 1) {
            magic = 0;
            magicClock = magicTimer = castFrames = 0;
            Effect(lastX, lastY, 16, 0);
        }
        vx = 0.0f;
        x = lastX;
        y = lastY;
        // She is knocked upward: a zero or falling vy becomes -1, while a rising vy keeps its
        // speed.
        if (vy >= 0.0f) vy = -1.0f;
        magicFlag = 0;
        magicActive = actionLock = 0;
        magicClock = castFrames = magicTimer = 0;
        stagePlay.slowFrames = 0;
        stagePlay.timeStopFrames = 0;
        unhurt = 0;
        carrying = 0;
        stageServices.cameraShake(1.0f, 5);

        animFrame = 0;
        // Crouching is read before anim is replaced. An even pose turns into the right hurt pose
        // and an odd one into the left (12 gives kPoseHurtRight). The hit box is then refreshed to
        // leave the crouch size.
        const bool crouching = anim == 12 || anim == 13;
        anim = anim % 2 == 0 ? kPoseHurtRight : kPoseHurtLeft;
        if (crouching) stageServices.playerUpdateHitBox();

        life -= amount;
        stageServices.playSe("SE/playerdamage.wav");
        hurt = 1;
        invincibleFrames = invincibleDuration;
        Effect(lastX, lastY, 9, 0);
        for (int i = 0; i < 6; ++i) Effect(lastX, lastY, 11, 17, RandomAngle());

        if (life <= 0) {
            StartMiss(*this, amount);
        } else if (voiceCooldown == 0) {
            // voicePick 0-2 indexes row 1's three files, and 30 matches that row's cooldown.
            voicePick = Random() % 3;
            Voice(kVoices[1].files[voicePick]);
            voiceCooldown = 30;
        }
    }
    if (invincible && amount == kFatalDamage) {
        life -= kFatalDamage;
        stageServices.playSe("SE/playerdamage.wav");
        if (life <= 0) {
            // Read before StartMiss, which sets stagePlay.miss. Example: invincible with life 3, a
            // hit of 20 leaves -17, the miss starts, and the cooldown becomes 50 only if the voice
            // could play.
            const bool speaks = !stagePlay.miss && voiceCooldown == 0;
            StartMiss(*this, kFatalDamage);
            if (speaks) voiceCooldown = 50;
        }
    }
}

void cPlayer::AddLife() {
    // Capped at 3. The effect uses the new life, so life 2 appears at camera x + 160.
    life = std::min(life + 1, 3);
    Effect(gameCamera.x + 100.0f + 30.0f * static_cast<float>(life),
           gameCamera.y - 17.0f, 61, 0, RandomAngle());
}

void cPlayer::AddLives(int32_t n) {
    lives = std::min(lives + n, 999);
    Effect(gameCamera.x + 105.0f, gameCamera.y + 10.0f, 61, 2);
}

void cPlayer::AddMoney(int32_t n) {
    // Summed without overflowing: money + n once wrapped a damaged save's 2147483647 to a negative sum.
    money = SaveCounters::CountUp(money, n, SaveCounters::kMaxMoney);
    Effect(gameCamera.x + 170.0f, gameCamera.y + 10.0f, 61, 1);
}

void cPlayer::GetMagic(int32_t id) {
    // The id comes from stage data and indexes the pick-up counters.
    if (id < 1 || id > 26) return;
    if (magic == kMagicSmall) stageServices.playerLeaveSmallForm();
    stagePlay.slowFrames = 0;
    if (magic == kMagicHighSpeed) magicActive = 0;

    stageServices.playSe("SE/magicget.wav");
    animFrame = 0;
    savedAnim = anim;
    anim = kPoseTakeMagic;
    stagePlay.eventLock = 1;
    magicActive = actionLock = 0;
    magicClock = magicTimer = castFrames = 0;

    Effect(lastX, lastY, 35, 0);
    for (int32_t k = 1; k <= 6; ++k) Effect(lastX + 30.0f, lastY, 41, 17, 10922 * k);

    // The magic she held becomes the stock. With none held, the old stock stays.
    if (magic != 0) stockMagic = magic;
    magic = id;
    gameData.magicCount[id] =
        SaveCounters::CountUp(gameData.magicCount[id], 1, SaveCounters::kMaxMagicPickups);

    if (id != kMagicFloat) {
        char file[32];
        // Two digits: id 5 plays voice/nr_get05.wav.
        std::snprintf(file, sizeof file, "voice/nr_get%02d.wav", id);
        Voice(file);
    }
    if (id == kMagicSnack) {
        invincibleFrames = 0;
        hurt = 0;
    }
}

void cPlayer::PlayVoice(int32_t category) {
    // Rejected calls play nothing and leave the cooldown as it is. Category 2's cooldown of 0 lets
    // the next voice play at once.
    if (category < 0 || category > 9 || voiceCooldown != 0) return;
    const VoiceCategory& c = kVoices[category];
    voicePick = Random() % c.count;
    Voice(c.files[voicePick]);
    voiceCooldown = c.cooldown;
}

// Clears motion and state but keeps life, magic, stock and invincibleFrames. ResetForStage clears
// those as well.
void cPlayer::Stop() {
    vx = vy = 0.0f;
    magicFlag = 0;
    magicActive = actionLock = 0;
    hurt = 0;
    onLadder = inAir = onGround = carrying = 0;
    invincible = 0;
    onSlopeUpLeft = onSlopeUpRight = blockedX = blockedRight = blockedLeft = 0;
    airMinVx = -maxRun;
    airMaxVx = maxRun;
    anim = 0;
    magicClock = castFrames = magicTimer = inputLockFrames = 0;
}

void cPlayer::ResetForStage() {
    vx = vy = 0.0f;
    anim = 0;
    animFrame = 0;
    magicActive = actionLock = hurt = invincible = 0;
    invincibleFrames = 0;
    inAir = onGround = carrying = onSlopeUpLeft = onSlopeUpRight = onLadder = 0;
    magicClock = castFrames = 0;
    magic = stockMagic = 0;
    inputLockFrames = 0;
    // Each stage starts her at one life out of one.
    life = 1;
    maxLife = 1;
}
