// Files as the engine opens them on Windows: by a path that separates folders with "\\" and compares
// names without regard to case, through a handle that reads, seeks and keeps its file times.
//
// On Linux a path is spelled as the disk spells it: "\\" becomes "/", Shift-JIS text becomes UTF-8,
// and each folder or file name is matched without regard to ASCII case against the listing of its
// folder. Listings are cached; a folder is read again only when a name is missing from it and the
// folder has changed since, so files written during the run are found and an open does not walk the
// disk. Sharing modes have no counterpart here (POSIX locks are advisory) and are accepted as given.
#pragma once

#include <cstdint>
#include <string>

namespace plat::win {

// An open file: a descriptor, or kInvalidFileHandle (INVALID_HANDLE_VALUE).
using FileHandle = intptr_t;
constexpr FileHandle kInvalidFileHandle = -1;

// 100-nanosecond intervals since 1601-01-01 UTC, in the Win32 layout.
struct FileTime {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
};

// Access rights and sharing modes (Win32 values).
constexpr uint32_t kGenericRead = 0x80000000u;
constexpr uint32_t kGenericWrite = 0x40000000u;
constexpr uint32_t kFileShareRead = 0x00000001u;
constexpr uint32_t kFileShareWrite = 0x00000002u;

// Seek origins of SetFilePointer (Win32 values).
constexpr uint32_t kFileBegin = 0;
constexpr uint32_t kFileCurrent = 1;
constexpr uint32_t kFileEnd = 2;

// Opens an existing regular file (OPEN_EXISTING); kInvalidFileHandle when there is none or it is a
// folder or device. `access` is kGenericRead, optionally with kGenericWrite.
FileHandle OpenExistingFile(const char* path, uint32_t access, uint32_t share);
void CloseFile(FileHandle handle);

// Reads up to `count` bytes from the current position; fewer only at the end of the file. False on an
// I/O error (`*bytesRead` then holds what was read before it).
bool ReadFile(FileHandle handle, void* buffer, uint32_t count, uint32_t* bytesRead);

// Moves the position; `newPosition` (optional) receives it. False for a bad handle or a position
// before the start.
bool SetFilePointer(FileHandle handle, int64_t distance, uint32_t origin, int64_t* newPosition);
bool GetFileSize(FileHandle handle, uint64_t* size);

// Creation, last-access and last-write times; any pointer may be null. Setting a creation time is not
// possible here and is ignored; a time equal to the file's own (at FILETIME precision) is left alone,
// so putting back what was read changes nothing.
bool GetFileTime(FileHandle handle, FileTime* creation, FileTime* lastAccess, FileTime* lastWrite);
bool SetFileTime(FileHandle handle, const FileTime* creation, const FileTime* lastAccess,
                 const FileTime* lastWrite);

// The path on disk that an engine path names (file or folder), found as the opens find it.
bool ResolvePath(const char* path, std::string* hostPath);
bool FileExists(const char* path);
bool DirectoryExists(const char* path);

// The disk spelling of an engine path without looking at the disk: separators and encoding only.
std::string HostSpelling(const char* path);

// Drops every cached folder listing.
void ForgetFolderListings();

}  // namespace plat::win
