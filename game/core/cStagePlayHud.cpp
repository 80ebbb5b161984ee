// What sits over the stage: the HUD, the pause menu, the miss and the game over.
#include "game/core/AchievementStates.h"
#include "game/core/GameInput.h"
#include "game/core/SaveCounters.h"
#include "game/core/SpriteSlots.h"
#include "game/core/StageServices.h"
#include "game/core/Wipe.h"
#include "game/core/cAreaInfo.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"
#include "game/core/cStagePlay.h"

namespace {

bool Pressed(uint16_t button) { return (pressedButtons & button) != 0; }
void Se(const char* file) { stageServices.playSe(file); }

// A magic id's icon cell; an id outside the icon sheet shows the staff's.
int32_t IconCell(int32_t magic) { return magic >= 0 && magic < 30 ? magic : 0; }

// The icon is cut from a grid of 86-pixel cells, ten per row; for example, magic 23 is read from
// (258, 172).
void LargeIcon(int32_t magic, float x, float y) {
    const int32_t m = IconCell(magic);
    Quad(SpriteSlots::kMagicIcons, static_cast<float>(m % 10 * 86), static_cast<float>(m / 10 * 86), 86, 86,
         x, y, 86, 86);
}

// The small icons sit in a grid of 66-pixel cells below the three rows of large ones, which end at
// y 258; for example, magic 23 is read from (198, 390).
void SmallIcon(int32_t magic, float x, float y) {
    const int32_t m = IconCell(magic);
    Quad(SpriteSlots::kMagicIcons, static_cast<float>(m % 10 * 66), static_cast<float>(258 + m / 10 * 66), 66,
         66, x, y, 66, 66);
}

// Each digit is a 12-pixel cell of a strip starting at x 304, drawn on the HUD row at y 43;
// callers pass 0 to 9.
void Digit(int32_t d, float x) {
    Quad(SpriteSlots::kMain, static_cast<float>(304 + 12 * d), 0, 12, 20, x, 43, 12, 20);
}

// Both cursors and the frame count go back to 0, so the next opening starts on resume, outside the
// quit confirmation.
void ClosePause(cStagePlay& sp) {
    Se("SE/menucancel.wav");
    sp.confirmCursor = sp.pauseCursor = sp.pauseFrames = 0;
    sp.pauseOpen = sp.quitConfirm = 0;
}

}  // namespace

// The empty heart slots are drawn from the fourth up to maxLife, then one filled heart per life
// over the same 30-pixel spacing; for example, life 2 with maxLife 5 gives containers at x 247 and
// 277 and hearts at x 157 and 187.
void cStagePlay::DrawHud() {
    Quad(SpriteSlots::kMain, 0, 0, 304, 100, 1, 1, 304, 100);
    for (int32_t i = 3; i < player.maxLife; ++i) {
        Quad(SpriteSlots::kMain, 332, 20, 28, 28, static_cast<float>(157 + 30 * i), 10, 28, 28);
    }
    for (int32_t i = 0; i < player.life; ++i) {
        Quad(SpriteSlots::kMain, 304, 20, 28, 28, static_cast<float>(157 + 30 * i), 11, 28, 28);
    }
    SmallIcon(player.stockMagic, 58, 33);
    LargeIcon(player.magic, 3, 3);

    // The angle grows by 500 per draw and wraps once past 65536, so it stays between 0 and 65536.
    hudShineAngle += 500;
    if (hudShineAngle > 65536) hudShineAngle -= 65536;
    Quad(SpriteSlots::kAddEffectSecond, 482, 60, 115, 115, -10, -10, 115, 115, 0xD2FFFFFF, hudShineAngle);

    // A count outside its range draws no digit rather than a wrong one.
    const int32_t money = player.money;
    // A thousands digit moves the other three 10 pixels right, and leading zeros are dropped; for
    // example, 1205 draws 1, 2, 0, 5 at x 220, 233, 246, 259, while 42 draws 4, 2 at x 236, 249.
    if (money >= 0 && money <= 9999) {
        float base = 210.0f;
        if (money >= 1000) {
            Digit(money / 1000, 220.0f);
            base = 220.0f;
        }
        const int32_t rest = money % 1000;
        if (money >= 100) Digit(rest / 100, base + 13.0f);
        if (rest >= 10 || money >= 100) Digit(rest / 10 % 10, base + 26.0f);
        Digit(rest % 10, base + 39.0f);
    }
    const int32_t lives = player.lives;
    // For example, 105 lives draw 1, 0, 5 at x 157, 170, 183, while 7 draws a single digit at 183.
    if (lives >= 0 && lives <= 999) {
        if (lives >= 100) Digit(lives / 100, 157.0f);
        const int32_t rest = lives % 100;
        if (rest >= 10 || lives >= 100) Digit(rest / 10, 170.0f);
        Digit(rest % 10, 183.0f);
    }
    DrawSwitchTimers();
}

void cStagePlay::DrawSwitchTimers() {
    // A bar is half its timer wide, capped at 400 pixels; for example, a timer of 500 gives 250.
    auto bar = [](int32_t timer, float sy, float dy) {
        const float w = static_cast<float>(timer / 2 < 400 ? timer / 2 : 400);
        Quad(SpriteSlots::kMain, 496, sy, w, 14, 500, dy, w, 14, 0xF0FFFFFF);
    };
    if (appearBlockTimer > 1) bar(appearBlockTimer, 0, 9);
    if (hiddenBlockTimer > 1) bar(hiddenBlockTimer, 14, 25);
}

void cStagePlay::UpdatePauseMenu() {
    // The menu counts its opening frame as its first: MENU closes it from the fourth frame on.
    if (!pauseOpen) {
        // No pause in world 7, stage 8, area 7, nor in any world from 10 on.
        const bool allowed =
            !(areaInfo.world == 7 && areaInfo.stage == 8 && areaInfo.area == 7) && areaInfo.world < 10;
        if (allowed && (Pressed(kButtonMenu) || stageServices.escapeDown())) {
            pauseOpen = 1;
            Se("SE/menuopen.wav");
        }
        if (!pauseOpen) return;
    }
    // JUMP closes the menu as well. The check comes before the count, so the frame that opened the
    // menu can't close it, and the cap at 1000 keeps the count bounded.
    if ((Pressed(kButtonMenu) || Pressed(kButtonJump)) && pauseFrames > 2) {
        ClosePause(*this);
        return;
    }
    if (pauseFrames < 1000) ++pauseFrames;

    if (!quitConfirm) {
        if (Pressed(kButtonDown)) {
            // Adding 2 modulo 3 steps back with wrap, so 0 goes to 2.
            pauseCursor = (pauseCursor + 1) % 3;
            Se("SE/submenuopen.wav");
        }
        if (Pressed(kButtonUp)) {
            pauseCursor = (pauseCursor + 2) % 3;
            Se("SE/submenuopen.wav");
        }
        // Without MAGIC the frame ends here; only the cursor moved.
        if (!Pressed(kButtonMagic)) return;
        if (pauseCursor == 0) {
            ClosePause(*this);
        } else if (pauseCursor == 1) {
            // The pause menu's retry is the counter's only writer; a restart after a miss is no retry.
            gameData.retryCount = SaveCounters::CountUp(gameData.retryCount, 1);
            // The life is paid before the restart. Because StartStage zeroes gameOver and miss,
            // the game over has to be raised after it.
            --player.lives;
            StartStage();
            if (player.lives < 0) {
                missTimer = 0;
                miss = 0;
                gameOver = 1;
            }
        } else {
            // With the count back at 0, the MAGIC press that opened the confirmation can't answer
            // it; an answer needs pauseFrames above 2.
            quitConfirm = 1;
            pauseFrames = 0;
            Se("SE/submenudecide.wav");
        }
        return;
    }

    // Up or down toggles between the two answers.
    if (Pressed(kButtonDown) || Pressed(kButtonUp)) {
        confirmCursor ^= 1;
        Se("SE/submenuopen.wav");
    }
    if (Pressed(kButtonMagic) && pauseFrames > 2) {
        if (confirmCursor == 1) {
            ClosePause(*this);
        } else {
            // ExitToTitle counts exitTimer up from here through its wait.
            exitTimer = 0;
            StartWipe(1);
            toTitle = 1;
            Se("SE/submenudecide.wav");
        }
    }
}

void cStagePlay::DrawPauseMenu() {
    if (!pauseOpen) return;
    Quad(SpriteSlots::kMain, 0, 100, 448, 461, 170, 80, 448, 461);
    const int32_t m = IconCell(player.magic);
    Quad(SpriteSlots::kMagicExplain, static_cast<float>(m % 5 * 400), static_cast<float>(m / 5 * 150), 400,
         150, 200, 377, 400, 150);
    LargeIcon(player.magic, 188, 368);
    if (!quitConfirm) {
        Quad(SpriteSlots::kMain, 448, 260, 330, 50, 240, static_cast<float>(170 + 66 * pauseCursor), 330, 50);
        Quad(SpriteSlots::kMain, 448, 100, 229, 160, 280, 160, 229, 160);
    } else {
        Quad(SpriteSlots::kMain, 448, 260, 330, 50, 240, static_cast<float>(236 + 66 * confirmCursor), 330,
             50);
        Quad(SpriteSlots::kMain, 677, 100, 150, 160, 280, 160, 150, 160);
    }
}

// At frame 40 the life and the secret star are lost; with lives below 0 the miss ends there and
// the game over takes over. Otherwise the stage restarts once the timer passes 80.
void cStagePlay::UpdateMiss() {
    if (!miss) return;
    ++missTimer;
    // The current pose's parity is kept: an odd pose becomes 23 and an even one 22.
    player.anim = player.anim % 2 != 0 ? 23 : 22;
    if (missTimer == 40) {
        --player.lives;
        areaInfo.secretStarTaken = 0;
        if (player.lives < 0) {
            missTimer = 0;
            miss = 0;
            gameOver = 1;
            return;
        }
    }
    if (missTimer > 80) StartStage();
}

void cStagePlay::UpdateGameOver() {
    if (!gameOver) return;
    ++gameOverTimer;
    // The logo phase ends early on MAGIC, which also skips the fade to full alpha, or otherwise
    // after 120 frames.
    if (gameOverState == 0) {
        if (gameOverTimer == 1) {
            stageServices.stopMusic();
            Se("SE/gameover.wav");
            // Counted without overflowing: a damaged save may hold the largest count already.
            gameData.slotGameOvers = SaveCounters::CountUp(gameData.slotGameOvers, 1);
            gameData.totalGameOvers = SaveCounters::CountUp(gameData.totalGameOvers, 1);
            // Checked right after the count, so these fire from the fifth and the twentieth game
            // over on.
            if (gameData.totalGameOvers > 4) achievementStates[27] = kAchievementAchieved;
            if (gameData.totalGameOvers > 19) achievementStates[28] = kAchievementAchieved;
        }
        if (Pressed(kButtonMagic)) {
            gameOverAlpha = 255;
            gameOverState = 1;
            gameOverTimer = 0;
        } else if (gameOverTimer > 120) {
            gameOverState = 1;
            gameOverTimer = 0;
        }
        stageServices.stopAllEffects();
    } else if (gameOverState == 1) {
        if (Pressed(kButtonDown) || Pressed(kButtonUp)) {
            gameOverCursor ^= 1;
            Se("SE/menufocus.wav");
        }
        // The timer was zeroed on entering the choice, so the press that ended the logo phase
        // can't also pick an answer.
        if (Pressed(kButtonMagic) && gameOverTimer > 2) {
            Se("SE/1UP.wav");
            gameOverTimer = 0;
            gameOverState = 2;
        }
    }
    // The leaving state starts in the frame the choice is made, so its wipe and voice always run.
    if (gameOverState == 2) {
        if (gameOverTimer == 0) {
            StartWipe(1);
            if (player.voiceCooldown == 0) {
                stageServices.playVoice(gameOverCursor == 0 ? "voice/gameover_ok.wav"
                                                            : "voice/gameover_no.wav");
            }
        }
        // The logo, cursor and fade go back to their starting values before the title exit is
        // requested.
        if (gameOverTimer > 60) {
            gameOverCursor = 1;
            logoY = -200.0f;
            gameOverState = 0;
            gameOverTimer = 0;
            logoSpeed = 0.0f;
            gameOverAlpha = 0;
            toTitle = 1;
        }
    }
}

void cStagePlay::DrawGameOver() {
    if (!gameOver) return;
    // The fade rises 2 per draw and stops at 254, reached after 127 draws from 0; a skip's 255 is
    // kept.
    if (gameOverAlpha < 254) gameOverAlpha += 2;
    const uint32_t alpha = static_cast<uint32_t>(gameOverAlpha > 255 ? 255 : gameOverAlpha);
    Quad(SpriteSlots::kGameOver, 0, 0, 800, 489, 0, 55, 800, 489, (alpha << 24) | 0xFFFFFFu);

    // The logo falls faster by 0.1 per frame up to 8 and bounces at y 130 with 70% of its speed,
    // settling once below 1.6. While leaving with "stop" chosen, the net change of -0.9 per frame
    // lifts it away.
    if (gameOverTimer < 600) {
        if (gameOverState == 2 && gameOverCursor == 1) logoSpeed -= 1.0f;
        if (logoSpeed < 8.0f) logoSpeed += 0.1f;
        if (logoY >= 130.0f) {
            if (logoSpeed < 1.6f) {
                logoSpeed = 0.0f;
            } else {
                logoSpeed *= -0.7f;
                logoY -= 8.0f;
            }
        } else {
            logoY += logoSpeed;
        }
    } else {
        logoSpeed = 0.0f;
    }
    Quad(SpriteSlots::kGameOver, 0, 773, 506, 118, 170, logoY, 506, 118);

    // The choice panel's cursor bar sits at y 355 or 427. The leaving picture is cut at x 264 for
    // continue and 528 for stop.
    if (gameOverState == 0) {
        Quad(SpriteSlots::kGameOver, 0, 489, 264, 162, 43, 350, 264, 162);
    } else if (gameOverState == 1) {
        Quad(SpriteSlots::kGameOver, 536, 651, 353, 189, 397, 307, 353, 189);
        Quad(SpriteSlots::kGameOver, 251, 651, 285, 23, 425, static_cast<float>(355 + 72 * gameOverCursor),
             285, 23);
        Quad(SpriteSlots::kGameOver, 0, 651, 251, 122, 445, 340, 251, 122);
        Quad(SpriteSlots::kGameOver, 0, 489, 264, 162, 43, 350, 264, 162);
    } else if (gameOverState == 2) {
        Quad(SpriteSlots::kGameOver, gameOverCursor == 0 ? 264.0f : 528.0f, 489, 264, 162, 43, 350, 264, 162);
    }
}
