/*
 * Looks up one integer in an ini-style text. GetPrivateProfileInt reads at most kMaxProfileBytes
 * of a regular file through OpenRegularFile and hands the bytes to GetProfileIntFromText. That
 * function walks the lines once, tracks whether the current section matches, and parses the first
 * matching key's value with ToInt. Names are compared with ASCII-only case folding.
 * WriteProfileFile only checks the path and passes the text to WriteFileAtomic.
 */
#include "platform/win/Profile.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/win/AtomicFile.h"
#include "platform/win/WholeFile.h"

namespace plat::win {
namespace {

// A key map is a few hundred bytes; a file past this is not one, and the rest is not looked at.
constexpr size_t kMaxProfileBytes = 1 << 20;

// Only space and tab count as blanks; line ends are split off before anything is trimmed.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Folds ASCII only, so bytes past 0x7F (Shift-JIS or UTF-8 lead bytes) compare as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Only a regular file is read, as the file of that name missing otherwise: opening a FIFO for reading
// waited for a writer (the key map's FIFO stopped the program before its first frame), so it is opened
// without waiting and looked at first.
bool ReadFile(const char* path, std::string* out) {
    const int fd = OpenRegularFile(path);
    if (fd < 0) return false;
    char buf[4096];
    // Can overshoot the cap by up to one block of 4096 bytes, which the resize below takes back. A
    // read error ends the reading with what was read so far, and that still counts as success.
    while (out->size() < kMaxProfileBytes) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out->append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    if (out->size() > kMaxProfileBytes) out->resize(kMaxProfileBytes);
    return true;
}

int32_t ToInt(std::string_view v) {
    // A value in matching quotes is read from inside them, so "'12'" gives 12.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = Trim(v.substr(1, v.size() - 2));
    bool negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    int64_t n = 0;
    for (char c : v) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
        // The magnitude is held at 2^31 rather than INT32_MAX so that "-2147483648" negates to
        // INT32_MIN, while "+99999999999" stops at 2^31 and is brought down to INT32_MAX below.
        if (n > int64_t{INT32_MAX} + 1) n = int64_t{INT32_MAX} + 1;
    }
    if (negative) n = -n;
    if (n > INT32_MAX) n = INT32_MAX;
    return static_cast<int32_t>(n);
}

}  // namespace

int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue, const char* path) {
    if (!section || !key || !path) return defaultValue;
    std::string text;
    if (!ReadFile(path, &text)) return defaultValue;
    return GetProfileIntFromText(text, section, key, defaultValue);
}

int32_t GetProfileIntFromText(std::string_view text, const char* section, const char* key,
                              int32_t defaultValue) {
    if (!section || !key) return defaultValue;
    std::string_view rest = text.substr(0, kMaxProfileBytes);
    // A leading UTF-8 byte-order mark would otherwise stick to the first line and hide a section
    // header there.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    bool inSection = false;
    while (!rest.empty()) {
        size_t end = rest.find_first_of("\r\n");
        std::string_view line = Trim(rest.substr(0, end));
        if (end == std::string_view::npos) {
            rest = {};
        } else {
            rest.remove_prefix(end);
            // CR LF is one break, and a lone CR or LF is one too. So "a\r\rb" yields an empty line
            // between a and b, which is skipped.
            if (rest.substr(0, 2) == "\r\n")
                rest.remove_prefix(2);
            else
                rest.remove_prefix(1);
        }
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            size_t close = line.find(']');
            // Without a closing bracket the rest of the line is the name; "[ Keys ]" names Keys. A
            // later header with the same name switches matching back on.
            std::string_view name =
                Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            inSection = SameName(name, section);
            continue;
        }
        if (!inSection) continue;
        size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        // Only the first '=' splits, so "a = b = c" has key a and value "b = c", which reads 0.
        if (SameName(Trim(line.substr(0, eq)), key)) return ToInt(Trim(line.substr(eq + 1)));
    }
    return defaultValue;
}

bool WriteProfileFile(const char* path, std::string_view text) {
    if (!path || !*path) return false;
    return WriteFileAtomic(path, text);
}

}  // namespace plat::win
