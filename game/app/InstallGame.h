// What the libraries below the program leave for it to fill in: the factory's kind rows (every
// stage-object and boss class), the shop that stage play and the world map open, and the title that
// the other scenes return to. The game's boot (GameBoot) calls InstallGame before anything else; so
// does every harness that runs pieces of the game without the boot. Calling it again changes nothing.
#pragma once

void InstallGame();

// Its parts.
void InstallObjectKinds();  // ObjectKindRows.cpp
void InstallShopScene();    // ShopInstall.cpp
