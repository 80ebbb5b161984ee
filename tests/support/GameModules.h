// The engine's picture and sound modules and the game's resource tables, started as the game starts
// them once its device and file system are up: for tests of the game's screens and resources
// (test_game_support).
#pragma once

namespace testsupport {

// Textures, sprites, font sprites, sound on the manual mixer with the game's 240 voices, then the
// resource tables and the game's pieces as its boot installs them (InstallGame). A failure is fatal to
// the caller (wrap it in ASSERT_NO_FATAL_FAILURE).
void StartGameModules();
// Releases what the tables hold (the sprite table's log kept off the output), then stops the modules
// in the reverse order.
void StopGameModules();

}  // namespace testsupport
