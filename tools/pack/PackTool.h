// The archive tool's commands, callable in-process by tests and other tools:
//   create ARCHIVE FOLDER [--lzss PATTERN]...   every file under FOLDER, named by its relative path
//   list ARCHIVE                                one member a line: name, key, offset, size, lzss/plain
//   extract ARCHIVE FOLDER [--raw]              every member, LZSS unwrapped unless --raw
// Returns the exit code: 0 done, 1 failed, 2 bad command line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pack {

int RunPackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Whether create may wrap a member of this name: music (.ogg) is read raw by the music library, and
// sounds (.wav) and LAG image archives (.lag) are streamed raw by the engine.
bool MayWrap(const std::string& name);

}  // namespace pack
