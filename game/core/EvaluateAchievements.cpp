/*
 * Raises achievement states from the game data and from the player's lives and money; an entry is
 * only ever set to achieved, never lowered. The order of the steps matters: entry 35 reads the six
 * per-world shard entries after they are evaluated, and entry 47 is evaluated last because it
 * reads the entries before it.
 */
#include "game/core/EvaluateAchievements.h"

#include "game/core/AchievementStates.h"
#include "game/core/cGameData.h"
#include "game/core/cPlayer.h"

namespace {

// A state only rises: a test that holds sets its entry to achieved.
void Achieve(int32_t entry, bool holds) {
    // A test that fails leaves the entry as it was, so an achievement won in an earlier save stays
    // achieved.
    if (holds) achievementStates[entry] = kAchievementAchieved;
}

bool Achieved(int32_t entry) { return achievementStates[entry] == kAchievementAchieved; }

// The moon shards of stages first-last of a world were all taken (a flag counts only when exactly 1).
bool AllShards(int32_t world, int32_t last) {
    for (int32_t stage = 1; stage <= last; ++stage) {
        // Only the value 1 counts, so a flag holding 2 fails the test as 0 does.
        if (gameData.moonShard[cGameData::StageIndex(world, stage)] != 1) return false;
    }
    return true;
}

bool SecretGoal(int32_t world, int32_t stage) {
    return gameData.secretCleared[cGameData::StageIndex(world, stage)] == 1;
}

}  // namespace

void EvaluateAchievements() {
    struct WorldShards {
        int32_t entry, world, lastStage;
    };
    // Each row is an entry, a world and its last stage; worlds 3 to 5 check stages 1-7, the others
    // 1-6.
    static constexpr WorldShards kShards[] = {{2, 1, 6},  {6, 2, 6},  {10, 3, 7},
                                              {14, 4, 7}, {18, 5, 7}, {22, 6, 6}};
    bool allWorlds = true;
    for (const WorldShards& w : kShards) {
        Achieve(w.entry, AllShards(w.world, w.lastStage));
        // Reading the state after Achieve means a world achieved in an earlier save still counts
        // toward entry 35.
        allWorlds = allWorlds && Achieved(w.entry);
    }
    Achieve(35, allWorlds);
    Achieve(38, AllShards(7, 8));

    struct Secret {
        int32_t entry, world, stage;
    };
    static constexpr Secret kSecrets[] = {{3, 1, 4},  {7, 2, 5},  {11, 3, 4},
                                          {15, 4, 5}, {19, 5, 4}, {23, 6, 5}};
    for (const Secret& s : kSecrets) Achieve(s.entry, SecretGoal(s.world, s.stage));

    Achieve(24, player.lives >= 100);
    Achieve(25, player.money >= 5000);

    bool everyMagic = true;
    for (int32_t id = 1; id <= 26; ++id) {
        // Magic ids 1 to 26 are checked, skipping 17; each must have a count of at least 1.
        if (id != 17 && gameData.magicCount[id] < 1) everyMagic = false;
    }
    Achieve(34, everyMagic);
    Achieve(26, gameData.snackCount >= 100);
    Achieve(43, gameData.secretPhotos[0] == 1 && gameData.secretPhotos[1] == 1);

    bool all = true;
    for (int32_t entry = 1; entry <= 46; ++entry) {
        // Entries 10, 20, 30 and 40 are skipped; entries raised earlier in this same call, such as
        // 35 and 43, already count.
        if (entry % 10 != 0 && !Achieved(entry)) all = false;
    }
    Achieve(47, all);
}
