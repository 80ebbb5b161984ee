// The program's entry: the engine runs the whole life of the process around the game's two hooks.
#include "engine/runtime/VelaRun.h"
#include "game/app/GameMain.h"

int main(int argc, char** argv) { return Vela::Run(argc, argv, {&GameBoot, &GameMain}); }
