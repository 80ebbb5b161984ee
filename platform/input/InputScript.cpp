/*
 * Parses and answers a keyboard script: Parse turns text into steps sorted by strictly increasing
 * frame, Load reads a file and hands its whole text to Parse, and KeysAt looks up the step in
 * force at a frame. Steps are only replaced when a parse succeeds in full, so a failed parse or
 * load leaves the script empty rather than half filled.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace plat::input {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Splits a line into whitespace-separated tokens.
std::vector<std::string_view> Tokens(std::string_view line) {
    // Runs of separators collapse, so leading, trailing and repeated whitespace yield no empty
    // tokens; '\r' counts as space, so CRLF lines parse the same as LF lines.
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

template <typename T>
bool ParseNumber(std::string_view token, T* out) {
    // from_chars takes no sign or leading '+' for unsigned types, and requiring the whole token to
    // be consumed rejects input such as "12x".
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), *out);
    return ec == std::errc() && end == token.data() + token.size();
}

}  // namespace

bool InputScript::Parse(std::string_view text, std::string* error) {
    // Cleared first so that every early return from fail leaves the script empty; the new steps
    // are built aside and moved in only at the end.
    steps_.clear();
    std::vector<Step> steps;
    size_t lineNo = 0;
    auto fail = [&](const std::string& why) {
        if (error) *error = "input script line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    while (!text.empty()) {
        ++lineNo;
        size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        std::vector<std::string_view> tokens = Tokens(line);
        // A '#' only counts as the first character of the first token, so "  # note" is skipped as
        // well.
        if (tokens.empty() || tokens[0].front() == '#') continue;
        Step step;
        if (!ParseNumber(tokens[0], &step.frame)) return fail("bad frame number");
        // A repeated frame is refused as well as a lower one, which keeps steps_ sorted for the
        // binary search in KeysAt.
        if (!steps.empty() && step.frame <= steps.back().frame) return fail("frame numbers must increase");
        for (size_t i = 1; i < tokens.size(); ++i) {
            unsigned code = 0;
            // Code 0 is refused along with anything over 255. A code listed twice on one line is
            // kept twice and simply sets the same entry.
            if (!ParseNumber(tokens[i], &code) || code == 0 || code > 255) return fail("bad key code");
            step.keys.push_back(static_cast<uint8_t>(code));
        }
        steps.push_back(std::move(step));
    }
    steps_ = std::move(steps);
    return true;
}

bool InputScript::Load(const char* path, std::string* error) {
    steps_.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = std::string("cannot open input script ") + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), error);
}

std::array<uint8_t, 256> InputScript::KeysAt(uint64_t frame) const {
    std::array<uint8_t, 256> keys{};
    // The last step that has begun by this frame.
    auto after = std::upper_bound(steps_.begin(), steps_.end(), frame,
                                  [](uint64_t f, const Step& s) { return f < s.frame; });
    // A frame before the first step holds no key. With steps at 0, 10 and 40, frame 25 makes
    // upper_bound stop at the step for 40, and its predecessor, the step for 10, gives the keys.
    if (after == steps_.begin()) return keys;
    for (uint8_t code : std::prev(after)->keys) keys[code] = 1;
    return keys;
}

}  // namespace plat::input
