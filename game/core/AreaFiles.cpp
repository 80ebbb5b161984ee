#include "game/core/AreaFiles.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <set>

#include "platform/win/WholeFile.h"

namespace AreaFiles {
namespace {

std::string AreaFileName(int32_t world, int32_t stage, int32_t area, const char* suffix) {
    return "./data/stage/" + std::to_string(world) + "_" + std::to_string(stage) + "_" +
           std::to_string(area) + suffix;
}

// Says once per file on standard error why an area file that is there was not read; the area then
// goes on without what the file would have placed, as with a damaged file.
void TellAreaFileUnreadable(const std::string& path, plat::win::WholeFileResult result, int error) {
    static std::mutex mutex;
    static std::set<std::string> told;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!told.insert(path).second) return;
    std::fprintf(stderr, "area file not read: %s: %s; the area goes on without it\n", path.c_str(),
                 plat::win::DescribeWholeFileResult(result, kAreaFileLimit, error).c_str());
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The fields of an object line, consumed as scanf's "%f" and "%d" would: leading blanks skipped,
// the longest number prefix taken. Integers beyond the 32-bit range saturate.
class FieldReader {
  public:
    explicit FieldReader(const char* text) : at_(text) {}

    // A number that is not finite ("nan", "inf", or beyond the float range) reads as 0: a speed or a
    // position that is not a number would spread from the object into the heroine and the camera.
    bool Float(float* out) {
        char* end = nullptr;
        const float v = std::strtof(at_, &end);
        if (end == at_) return false;
        *out = std::isfinite(v) ? v : 0.0f;
        at_ = end;
        return true;
    }

    bool Int(int32_t* out) {
        char* end = nullptr;
        const long long v = std::strtoll(at_, &end, 10);
        if (end == at_) return false;
        if (v > std::numeric_limits<int32_t>::max()) {
            *out = std::numeric_limits<int32_t>::max();
        } else if (v < std::numeric_limits<int32_t>::min()) {
            *out = std::numeric_limits<int32_t>::min();
        } else {
            *out = static_cast<int32_t>(v);
        }
        at_ = end;
        return true;
    }

  private:
    const char* at_;
};

bool ParseObjectLine(const std::string& line, ObjectLine* out) {
    FieldReader r(line.c_str());  // an embedded NUL ends the line, as for the C string it was
    return r.Float(&out->x) && r.Float(&out->y) && r.Int(&out->kind) && r.Int(&out->p1) &&
           r.Float(&out->p2) && r.Int(&out->p3) && r.Int(&out->p4);
}

// A map token as the decimal integer it starts with (optional sign, digits). A token without digits
// is an empty cell (0), and so is a number that does not fit 32 bits: it names no chip either way.
int32_t MapTokenValue(std::string_view token) {
    size_t i = 0;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
        negative = token[i] == '-';
        ++i;
    }
    int64_t value = 0;
    bool digits = false;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        digits = true;
        value = value * 10 + (token[i] - '0');
        if (value > std::numeric_limits<int32_t>::max()) return 0;
    }
    if (!digits) return 0;
    return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace

std::string ObjectFileName(int32_t world, int32_t stage, int32_t area) {
    return AreaFileName(world, stage, area, "Enemy.dat");
}

std::string MapFileName(int32_t world, int32_t stage, int32_t area) {
    return AreaFileName(world, stage, area, "Map.dat");
}

bool ReadFileToBuffer(const std::string& path, std::vector<char>* buffer) {
    using plat::win::WholeFileResult;
    buffer->clear();
    std::string text;
    int error = 0;
    // Bounded, and only a regular file: a map file linked to a device that never ends was read until
    // the memory ran out (an abort when the stage started), and a FIFO blocked the stage's start.
    const WholeFileResult result = plat::win::ReadWholeFile(path, kAreaFileLimit, &text, &error);
    if (result != WholeFileResult::kRead) {
        if (result != WholeFileResult::kMissing) TellAreaFileUnreadable(path, result, error);
        return false;
    }
    buffer->assign(text.begin(), text.end());
    buffer->push_back('\0');
    return true;
}

void ReadObjectLines(std::string_view text, const std::function<void(const ObjectLine&)>& object) {
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        const size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        at = next;

        if (line.size() > kMaxObjectLine) return;
        if (line.empty() || line.front() == '#') continue;
        ObjectLine parsed{};
        // The data holds complete lines; one with fewer than seven fields would hand the factory
        // undefined values, so it makes nothing.
        if (!ParseObjectLine(std::string(line), &parsed)) continue;
        if (parsed.kind < 1) continue;
        object(parsed);
    }
}

void ReadMapValues(std::string_view text, int32_t width, int32_t height,
                   const std::function<void(int32_t value, int32_t column, int32_t row)>& chip) {
    if (width <= 0 || height <= 0) return;
    const size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);

    int32_t column = 0;
    int32_t row = 0;
    size_t at = 0;
    for (;;) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at == text.size()) return;  // no further value
        size_t end = at;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        const std::string_view token = text.substr(at, end - at);
        at = end;

        if (column >= width) {
            column = 0;
            ++row;
            if (row >= height) return;
        }
        const int32_t value = MapTokenValue(token);
        if (value >= kFirstChipValue && value <= kLastChipValue) chip(value, column, row);
        ++column;
    }
}

int32_t CellsToPixels(int32_t cells) {
    if (cells > kMaxMapCells) cells = kMaxMapCells;
    if (cells < -kMaxMapCells) cells = -kMaxMapCells;
    return cells * kCellSize;
}

float CellToMapPixel(float cells) {
    if (std::isnan(cells)) return 0.0f;
    const float pixel = cells * static_cast<float>(kCellSize) - 20.0f;
    if (pixel > kCoordinateLimit) return kCoordinateLimit;
    if (pixel < -kCoordinateLimit) return -kCoordinateLimit;
    return pixel;
}

}  // namespace AreaFiles
