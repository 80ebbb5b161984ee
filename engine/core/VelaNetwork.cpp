#include "engine/core/VelaNetwork.h"

namespace VelaNetwork {

namespace {
bool g_started = false;
int g_starts = 0;
int g_stops = 0;
}  // namespace

bool Initialize() {
    if (!g_started) {
        g_started = true;
        ++g_starts;
    }
    return true;
}

void Uninitialize() {
    if (g_started) {
        g_started = false;
        ++g_stops;
    }
}

int StartCount() { return g_starts; }
int StopCount() { return g_stops; }

}  // namespace VelaNetwork
