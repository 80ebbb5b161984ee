// A byte window of a file (a whole loose file, or one member of a PACK archive), read through the
// stdio-shaped callbacks the Ogg decoder hands to libvorbisfile.
#pragma once

#include <cstdint>
#include <cstdio>

struct SubFile {
    FILE* file = nullptr;
    uint32_t start = 0;     // window start in the file
    uint32_t position = 0;  // read position relative to start
    uint32_t length = 0;    // window length
};

// Opens `path` and positions it at `offset`. A `size` of 0 takes the rest of the file. Null when the
// file cannot be opened or the window does not lie inside it.
SubFile* SubFileOpen(const char* path, uint32_t offset, uint32_t size);
// Items read (never past the window).
size_t SubFileRead(void* buffer, size_t itemSize, size_t itemCount, void* window);
// 0, or -1 for an unknown origin (nothing moves) or a target outside the window (clamped to its edge).
int SubFileSeek(void* window, int64_t offset, int whence);
long SubFileTell(void* window);
// Closes the file and frees the window; always 0.
int SubFileClose(void* window);
