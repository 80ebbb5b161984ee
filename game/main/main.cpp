// The program's entry: the engine runs the whole life of the process.
#include "engine/runtime/VelaRun.h"

int main(int argc, char** argv) { return Vela::Run(argc, argv); }
