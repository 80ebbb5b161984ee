// Media (video) playback, under option bit 8 (which this game never sets). This platform has no media
// player and nothing creates an entry: the module is its table of 64 entries, allocated at start and
// freed at the end, and the window's media message finds no entry to serve.
#pragma once

#include <cstdint>

namespace VelaMedia {
constexpr uint32_t kEntryCount = 64;
constexpr uint32_t kEntryBytes = 320;
// Allocates the zero-filled table (a second call keeps the first table); false when the allocation
// fails, which stops start-up.
bool Initialize();
// Frees the table; nothing when there is none. No entry was ever created, so none needs releasing.
void Uninitialize();
bool IsAllocated();
// The window's media message (WM_USER + 2): the playback events of the entries in use, of which there
// are none; it may come before the start or after the end as well.
void OnNotify();
}  // namespace VelaMedia
