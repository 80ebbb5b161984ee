/*
 * Defines the global TitleServices and points each entry at the program's real sub-screen,
 * world-map and exit operations. A namespace-scope object calls Reset during this file's static
 * initialisation, so the entries are filled before the title uses them; a test can overwrite
 * entries and call Reset to restore them.
 */
#include "game/frontend/TitleServices.h"

#include "engine/core/Vela.h"
#include "game/core/EvaluateAchievements.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/AchievementScreen.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"
#include "game/frontend/cArchiveRoom.h"
#include "game/frontend/cTitle.h"

TitleServices titleServices;

namespace {

struct Install {
    Install() { titleServices.Reset(); }
} install;

}  // namespace

void TitleServices::Reset() {
    updateOptions = UpdateOptions;
    drawOptions = DrawOptions;
    // Opening options only puts its cursor back on the first item.
    openOptions = [] { optionsCursor = 0; };
    updateKeyConfig = [] { UpdateKeyConfig(); };
    drawKeyConfig = DrawKeyConfig;
    resetAchievementsCursor = ResetAchievementsCursor;
    evaluateAchievements = EvaluateAchievements;
    updateAchievements = UpdateAchievements;
    drawAchievements = DrawAchievements;
    openArchive = [] { archiveRoom.Open(); };
    updateArchive = [] { archiveRoom.Update(); };
    drawArchive = [] { archiveRoom.Draw(); };
    loadWorldMapSprites = [] { worldMap.LoadSprites(); };
    exitProgram = Vela::Exit;
}
