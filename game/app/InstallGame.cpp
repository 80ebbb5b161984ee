/*
 * Runs the three installers in turn: object kinds, shop, title.
 */
#include "game/app/InstallGame.h"

#include "game/frontend/cTitle.h"

void InstallGame() {
    InstallObjectKinds();
    InstallShopScene();
    InstallTitle();
}
