// CD audio, under option bit 16 (which this game never sets). This platform has no CD-audio device and
// nothing opens one, so the module never holds a device or a track table: its end has nothing to stop,
// close or free, and no device notification can be its own.
#pragma once

#include <cstdint>

namespace VelaCDDA {
// Stops and closes the open device and frees its track table: here there never is one.
void Uninitialize();
// The window's device notification (MM_MCINOTIFY: the result flags and the device): a finished track
// would be played again while repetition is on; with no device of its own open, every notification is
// another's and is left alone.
void OnNotify(uintptr_t flags, intptr_t device);
}  // namespace VelaCDDA
