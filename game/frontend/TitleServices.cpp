#include "game/frontend/TitleServices.h"

#include "engine/core/Vela.h"
#include "game/core/EvaluateAchievements.h"
#include "game/core/GameInput.h"
#include "game/core/cWorldMap.h"
#include "game/frontend/KeyConfig.h"
#include "game/frontend/Options.h"
#include "game/frontend/cTitle.h"

TitleServices titleServices;

namespace {

// The entries whose screen is not part of the program yet do nothing.
void Nothing() {}

// A sub-screen whose own screen is not in the program yet: the cancel button closes it again, so the
// title never traps the player on an empty screen.
void CloseOnCancel(uint8_t& open) {
    if (pressedButtons & kButtonJump) open = 0;
}

struct Install {
    Install() { titleServices.Reset(); }
} install;

}  // namespace

void TitleServices::Reset() {
    updateOptions = UpdateOptions;
    drawOptions = DrawOptions;
    openOptions = [] { optionsCursor = 0; };
    updateKeyConfig = [] { UpdateKeyConfig(); };
    drawKeyConfig = DrawKeyConfig;
    resetAchievementsCursor = Nothing;
    evaluateAchievements = EvaluateAchievements;
    updateAchievements = [] { CloseOnCancel(titleScreen.achievementsOpen); };
    drawAchievements = Nothing;
    openArchive = Nothing;
    updateArchive = [] { CloseOnCancel(titleScreen.archiveOpen); };
    drawArchive = Nothing;
    loadWorldMapSprites = [] { worldMap.LoadSprites(); };
    exitProgram = Vela::Exit;
}
