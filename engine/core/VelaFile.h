// The engine's read-only file system. Up to 16 pack slots, each a loose-file root folder with a PACK
// archive; a name is found as a loose file under a slot's root, inside that slot's archive, slot by
// slot, and last beside the program. Names are compared without regard to case or slash direction.
//
// PACK archive (little-endian): "PACK", u32 entry count N, N PackEntry records sorted by key
// (unsigned), then member data at the offsets the entries give. The key is the CRC-32 of the name
// after VelaChar::NormalizePackPath.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/win/Files.h"

namespace VelaFile {

constexpr uint32_t kSlotCount = 16;
constexpr uint32_t kMaxPath = 260;
constexpr uint32_t kPackMagic = 0x4B434150;  // "PACK"
constexpr uint32_t kPackHeaderSize = 8;

// Seek origins of FileSeek.
constexpr uint32_t kSeekCurrent = 0;
constexpr uint32_t kSeekStart = 1;
constexpr uint32_t kSeekEnd = 2;

struct PackEntry {
    char name[64];    // NUL-terminated path relative to the slot root; only the music library reads it
    uint32_t key;     // CRC-32 of the normalised name
    uint32_t unused;  // read by no lookup
    uint32_t offset;  // data offset from the start of the archive
    uint32_t size;    // data size as stored
};
static_assert(sizeof(PackEntry) == 80);

}  // namespace VelaFile

// An open file: a loose file or an archive member. Allocated by FileOpen, freed by FileClose.
struct FileRecord {
    plat::win::FileHandle handle;
    uint32_t inPack;       // 0 loose file, 1 archive member
    uint32_t startOffset;  // 0 for a loose file, the member's data offset otherwise
    uint32_t size;         // the file size or the member's data size
    plat::win::FileTime creationTime;
    plat::win::FileTime lastAccessTime;
    plat::win::FileTime lastWriteTime;
    bool timesRead;  // the three times above were read at open and are put back at close
    char path[VelaFile::kMaxPath];  // the normalised path of a loose file, the archive path of a member
};

namespace VelaFile {

// Every slot empty. Called before GameBoot.
bool Initialize();
// Closes every archive and frees every directory.
void Uninitialize();

// Registers (or re-registers) slot 0-15: a root folder for loose files and an archive, both relative
// to the program's folder. A missing, foreign or damaged archive leaves the slot serving loose files
// only and says so in one line on standard error.
void SetPackFile(uint32_t slot, const char* rootFolder, const char* archiveFile);

// Loads a whole file, LZSS unwrapped, into a zero-filled buffer from Vela::MemoryAlloc that the caller
// frees with Vela::MemoryFree. With a null `buffer` it only tells whether the file exists.
bool Load(const char* name, void** buffer, uint32_t* size);

// The first bytes of a file as Load would give them, found as Load finds it, without reading or
// unwrapping the rest: up to `want` bytes into `out`, their count in *got, and in *whole whether they
// are the whole file. Only as much of an LZSS stream is decoded as the head needs. False when the
// file is not found or cannot be read, or when a wrapped file is damaged within its head (damage
// past the head is found by Load only).
bool LoadHead(const char* name, void* out, uint32_t want, uint32_t* got, bool* whole);
// The path under which the name is found: root + name for a loose file, the name itself for an
// archive member, the bare name beside the program. `path` holds pathSize bytes.
bool GetFilePath(char* path, const char* name, size_t pathSize = kMaxPath);

// Opens a file for streaming reads (members are handed out raw, not unwrapped). Null when not found.
FileRecord* FileOpen(const char* name, bool readOnly);
// Puts the file's times back (when they could be read at open), closes it and frees the record;
// null is ignored.
void FileClose(FileRecord* record);
uint32_t FileGetSize(const FileRecord* record);
// Reads up to count bytes, never past the end of the file or member; returns the bytes read.
uint32_t FileRead(FileRecord* record, uint32_t count, void* buffer);
// Origin kSeekCurrent, kSeekStart or kSeekEnd (any other keeps the position). A target outside the
// file or member is refused and the position is kept.
bool FileSeek(FileRecord* record, int32_t offset, uint32_t origin);

// The memory the file system holds for its archives (their directories), for memory figures.
size_t HeldBytes();

// The key of a name: CRC-32 of its normalised form.
uint32_t GetPackKey(const char* name);
// Binary search over a directory sorted by key, linear below six entries. `normalizedName` is already
// normalised. Null when absent.
const PackEntry* FindPackEntry(const PackEntry* directory, uint32_t count, const char* normalizedName);
// Replaces a wrapped buffer by its decoded form; an unwrapped one is left as it is. On failure both
// buffers are freed, *buffer is null and *size 0.
bool UnwrapLzss(void** buffer, uint32_t* size);

}  // namespace VelaFile
