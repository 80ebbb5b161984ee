// The engine's whole run: the process's life and the order in which every module of the engine starts
// and stops. It sits above the core, the graphics and the models, because it is the one piece that
// knows them all (and the one that calls the game's two hooks).
#pragma once

// The game's hooks, called by the engine by name.
bool GameBoot();
void GameMain(int argc, char** argv);

namespace Vela {

// Process entry: the whole life of the program; returns the exit code.
int Run(int argc, char** argv);
// The main window and the modules that need no device, in their fixed order.
bool Initialize();
// The device and every module on it, in their fixed order, then the frame pacing.
bool Start();
// Stops what Start and Initialize started, in their fixed order; also after an early failure.
void End();

}  // namespace Vela
