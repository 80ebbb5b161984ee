// Small files read whole, within a bound: the save files and an area's object and map files. These
// come from outside the program and are read at start-up or when an area starts, so a path that names
// something that never ends (a link to a device, a multi-gigabyte damaged file) or never answers (a
// FIFO with no writer) must neither fill the memory nor stop the game; it is refused instead.
#pragma once

#include <cstddef>
#include <string>

namespace plat::win {

enum class WholeFileResult {
    kRead,        // `contents` holds the whole file
    kMissing,     // nothing of that name
    kFolder,      // a folder stands in its place
    kNotRegular,  // a FIFO, a device or a socket: nothing a file of ours can be
    kTooLong,     // longer than the limit: not a file of ours (ReadFileHead keeps its head)
    kError,       // it could not be opened or read (no permission, a link to itself, an I/O error)
};

// Opens `path` for reading without waiting (a FIFO would otherwise block until a writer came) and
// only when it is a regular file: the descriptor, or -1 with `result` (optional) telling why
// (kMissing, kFolder, kNotRegular, kError) and `error` (optional) the system's error number; `size`
// (optional) gets the size the file had as it was opened.
int OpenRegularFile(const std::string& path, WholeFileResult* result = nullptr, int* error = nullptr,
                    unsigned long long* size = nullptr);

// Reads the regular file at `path` (spelled as the disk spells it) into `contents` when it holds at
// most `limit` bytes; `contents` is empty on any other result, and `error` (optional) then holds the
// system's error number for kMissing and kError. The file is opened without waiting (a FIFO would
// otherwise block until a writer came) and is checked to be a regular file before anything is read;
// at most `limit` + 1 bytes are ever read.
WholeFileResult ReadWholeFile(const std::string& path, size_t limit, std::string* contents,
                              int* error = nullptr);

// As ReadWholeFile, but a regular file longer than `limit` is not refused: `contents` holds its first
// `limit` bytes and the result is kTooLong (for a reader that keeps what it understood of a damaged
// file). Every other result is ReadWholeFile's.
WholeFileResult ReadFileHead(const std::string& path, size_t limit, std::string* contents,
                             int* error = nullptr);

// Why a file was not read, for the one line on standard error that tells a person: "a folder stands
// in its place", "not a regular file", "longer than N bytes", or the system's text for `error`.
std::string DescribeWholeFileResult(WholeFileResult result, size_t limit, int error);

}  // namespace plat::win
