// A music library that lacks BGM_Uninitialize. The game must refuse it whole: calling any of the
// three functions it has ends the test program.
#include <cstdlib>

#include "kantrel/Kantrel.h"

extern "C" __attribute__((visibility("default"))) bool BGM_Initialize(plat::sound::ISoundDevice**) {
    std::abort();
}
extern "C" __attribute__((visibility("default"))) bool BGM_SetRootPath(unsigned, const char*, const char*) {
    std::abort();
}
extern "C" __attribute__((visibility("default"))) IKantrel* BGM_CreateFromFile(const char*, bool) {
    std::abort();
}
