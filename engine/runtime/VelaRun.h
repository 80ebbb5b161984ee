// The engine's whole run: the process's life and the order in which every module of the engine starts
// and stops. It sits above the core, the graphics and the models, because it is the one piece that
// knows them all (and the one that calls the game's two hooks, which the program hands it).
#pragma once

namespace Vela {

// The game's two hooks, handed to Run by the program's entry: its settings before the window opens,
// and its own run once the engine has started.
struct GameHooks {
    bool (*boot)();
    void (*main)(int argc, char** argv);
};

// Process entry: the whole life of the program; returns the exit code.
int Run(int argc, char** argv, const GameHooks& game);
// The main window and the modules that need no device, in their fixed order.
bool Initialize();
// The device and every module on it, in their fixed order, then the frame pacing.
bool Start();
// Stops what Start and Initialize started, in their fixed order; also after an early failure.
void End();

}  // namespace Vela
