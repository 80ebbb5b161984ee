#include "engine/core/VelaReport.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/VelaChar.h"
#include "platform/win/TextCodec.h"

namespace VelaReport {

void DamagedFile(const char* name, const char* reason) {
    static std::mutex lock;
    static std::set<std::string> told;
    const std::string key = name ? name : "";
    {
        std::lock_guard<std::mutex> hold(lock);
        if (!told.insert(key).second) return;
    }
    // The engine's own separators are backslashes; the line shows the path as this system writes it,
    // minding the Shift-JIS characters whose second byte is a backslash.
    std::string slashed(key.size() + 1, '\0');
    if (!VelaChar::ReplaceChar(slashed.data(), slashed.size(), key.c_str(), '/', '\\')) slashed = key;
    const std::string shown = plat::text::SjisToUtf8(slashed.c_str());
    std::fprintf(stderr, "data file \"%s\": %s\n", shown.c_str(), reason ? reason : "damaged");
}

}  // namespace VelaReport
