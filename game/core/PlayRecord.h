// What a run of the program met, for the play-throughs that check a route covers the whole game: how
// many objects of each kind 1-424 the factory constructed (the heroine's start counts when it places
// her; a boss when it comes), which talk scripts showed a line, and which shops opened. The counts
// cost an array increment and are always kept; they are written to a file only when asked (the
// program does at exit when NURIHA_KIND_COUNTS names one).
//
// The file is text, one fact a line, in this order:
//     kind <kind> <count>      every kind constructed at least once, ascending
//     talk <name>              every talk script that showed a line, in the order they first did
//     shop <id>                every shop that opened, ascending
//     end <scene> <world>      the scene of the run's last frame and the world map's world, when noted
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PlayRecord {

constexpr int32_t kLastKind = 424;

// The factory made an object of `kind` (kinds outside 1-424 are not counted).
void CountKind(int32_t kind);
// A talk script showed a line; `name` is its text table's name (a string that lives for the run).
void NoteTalk(const char* name);
// Shop `shopId` opened.
void NoteShop(int32_t shopId);
// Where the run ended: the scene of its last frame and the world the world map shows.
void NoteEnd(int32_t scene, int32_t world);

uint32_t KindCount(int32_t kind);
std::vector<std::string> Talks();
std::vector<int32_t> Shops();

// Forgets everything counted (tests that play several runs in one process).
void Reset();

// The record as the file holds it.
std::string Text();
// Writes Text() to `path`; false when the file cannot be written.
bool Write(const std::string& path);

}  // namespace PlayRecord
