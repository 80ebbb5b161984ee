// The per-area files of a stage, read only as loose files from "./data/stage/" (never from the pack
// archives):
//
// - Object file "<w>_<s>_<a>Enemy.dat": text lines of at most 255 characters. A line that is empty or
//   starts with "#" is a comment. Every other line holds seven blank-separated fields read as by
//   "%f %f %d %d %f %d %d": x and y in cells (the cell centre counted from 1), the object kind, p1,
//   p2, p3, p4. A line longer than 255 characters ends the file.
// - Map file "<w>_<s>_<a>Map.dat": whitespace-separated decimal values, row after row, `width` values
//   a row and `height` rows (from the area's stage-root record). Values 1-207 are map chips; 0 and
//   anything else are empty cells.
//
// Both files come from outside the program and are read defensively: a file is read only when it is a
// regular file of at most kAreaFileLimit bytes, a line with fewer than seven fields makes nothing, a
// token that is not a number is an empty cell, and nothing here can loop without consuming input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace AreaFiles {

constexpr size_t kMaxObjectLine = 255;
constexpr int32_t kCellSize = 40;
constexpr int32_t kFirstChipValue = 1;
constexpr int32_t kLastChipValue = 207;
// Map coordinates from files are kept within this many pixels of the origin before anything turns
// them into integers (floats are still exact integers there).
constexpr float kCoordinateLimit = 16777216.0f;

// "./data/stage/<world>_<stage>_<area>Enemy.dat" and "...Map.dat".
std::string ObjectFileName(int32_t world, int32_t stage, int32_t area);
std::string MapFileName(int32_t world, int32_t stage, int32_t area);

// An area file of the demo data is tens of kilobytes; one past this limit is taken as damaged.
constexpr size_t kAreaFileLimit = 16u << 20;

// The whole file with a NUL after it (so its size is the file size + 1); false, and the buffer empty,
// when there is no such file or it cannot be read: a folder or a FIFO or a device of that name, a file
// longer than kAreaFileLimit, an I/O error. Each of these but a missing file is told once on standard
// error ("area file not read: ..."); the area then goes on without what the file would have placed.
bool ReadFileToBuffer(const std::string& path, std::vector<char>* buffer);

// One object line, positions still in cells.
struct ObjectLine {
    float x;
    float y;
    int32_t kind;
    int32_t p1;
    float p2;
    int32_t p3;
    int32_t p4;
};

// Every object line of the text, in order; comments, incomplete lines and lines whose kind is below 1
// are passed over. Stops at the first over-long line.
void ReadObjectLines(std::string_view text, const std::function<void(const ObjectLine&)>& object);

// Every chip value (1-207) of the text with its column and row (from 0), in order. Reading stops at the
// end of the text (or a NUL) and once `height` rows of `width` values are used; a width or height of 0
// or less gives nothing.
void ReadMapValues(std::string_view text, int32_t width, int32_t height,
                   const std::function<void(int32_t value, int32_t column, int32_t row)>& chip);

// A map size in cells (from a stage root) as pixels. Sizes beyond +-kMaxMapCells are cut to it, so
// the pixel size and everything computed from it stay far from the integer limits.
constexpr int32_t kMaxMapCells = 1 << 20;
int32_t CellsToPixels(int32_t cells);

// The map pixel of a cell position counted from 1 (the cell's centre: cells x 40 - 20), kept within
// +-kCoordinateLimit; a NaN gives 0.
float CellToMapPixel(float cells);

}  // namespace AreaFiles
