#include "game/frontend/TitleServices.h"

#include "engine/core/Vela.h"
#include "game/frontend/EvaluateAchievements.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"

TitleServices titleServices;

namespace {

// The entries whose screen is not part of the program yet do nothing.
void Nothing() {}

struct Install {
    Install() { titleServices.Reset(); }
} install;

}  // namespace

void TitleServices::Reset() {
    updateOptions = UpdateOptions;
    drawOptions = Nothing;
    openOptions = Nothing;
    updateKeyConfig = UpdateKeyConfig;
    drawKeyConfig = Nothing;
    resetAchievementsCursor = Nothing;
    evaluateAchievements = EvaluateAchievements;
    updateAchievements = Nothing;
    drawAchievements = Nothing;
    openArchive = Nothing;
    updateArchive = Nothing;
    drawArchive = Nothing;
    loadWorldMapSprites = Nothing;
    exitProgram = Vela::Exit;
}
