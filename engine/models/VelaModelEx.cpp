#include "engine/models/VelaModelEx.h"

namespace VelaModelEx {

namespace {
bool g_started = false;
}

bool Initialize() {
    g_started = true;
    return true;
}

void Uninitialize() { g_started = false; }

bool IsStarted() { return g_started; }

}  // namespace VelaModelEx
