// The test tools' players meet the game's objects by their factory kind. A kind they write as a number
// is a copy of the game's: when the game's kinds move, the player loses a fight instead of naming the
// number that moved. So every kind they name comes from the game's headers (ObjectKinds.h, a class's
// kKind). This test reads the players' sources and fails on a kind written as a number: compared with
// something called a kind, counted from one, a case of a switch on one, or a constant set from a
// number that is used as a kind or called one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/structure/SourceText.h"
#include "tests/support/Regex.h"

namespace fs = std::filesystem;

namespace {

using sourcetext::ReadFile;
using sourcetext::CodeOnly;

const fs::path kToolKindsRoot = NURIHA_SOURCE_DIR;

// The players' folders: what they read of the game must be the game's names. (tools/mkdata writes the
// demo levels, whose object lines are data; their kinds are not these players'.)
const char* const kPlayerFolders[] = {"tools/gamehost", "tools/recordroute", "tools/trywalk"};

struct BareKind {
    std::string file;
    int line;
    std::string text;
};

int LineOf(const std::string& s, size_t offset) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The constants set from a bare number in `code` ("constexpr int32_t kDoor = 220;"), by name.
std::set<std::string> NumberConstants(const std::string& code) {
    std::set<std::string> names;
    const std::regex constant(R"(constexpr\s+[\w:]+\s+(k\w+)\s*=\s*-?\d+\s*[;,])");
    for (std::sregex_iterator m(code.begin(), code.end(), constant), end; m != end; ++m) names.insert((*m)[1]);
    return names;
}

// The kinds written as numbers in one source, given every number constant of the players' sources.
std::vector<BareKind> BareKinds(const std::string& file, const std::string& source,
                                const std::set<std::string>& numberConstants) {
    const std::string code = CodeOnly(source);
    std::vector<BareKind> found;
    std::set<size_t> seen;
    auto add = [&](size_t at, const std::string& text) {
        const int line = LineOf(code, at);
        if (seen.insert(static_cast<size_t>(line)).second) found.push_back({file, line, text});
    };
    // A value counts as bare when it is a number (0 is no kind at all) or a constant set from one.
    auto bare = [&](const std::string& operand) {
        if (operand == "0") return false;
        return std::isdigit(static_cast<unsigned char>(operand[0])) != 0 || numberConstants.contains(operand);
    };
    // Something called a kind: a name holding "kind" (o->kind, kind_, firstKind, KindOf(o)...).
    const std::string kindName = R"([A-Za-z_]\w*[Kk]ind\w*|[Kk]ind\w*)";
    const std::string cmp = R"((==|!=|<=|>=|<(?!<)|>(?!>)))";
    const std::regex kindFirst("(" + kindName + R"()\s*(?:\(\s*\))?\s*)" + cmp + R"(\s*([A-Za-z_]\w*|\d+)\b)");
    const std::regex kindLast(R"(\b([A-Za-z_]\w*|\d+)\s*)" + cmp + R"(\s*(?:[\w.]+(?:->|\.))?()" + kindName + ")");
    const std::regex counted("(" + kindName + R"()\s*[-+]\s*(\d+|[A-Za-z_]\w*)\b)");
    for (std::sregex_iterator m(code.begin(), code.end(), kindFirst), end; m != end; ++m) {
        const std::string operand = (*m)[3];
        if (operand.find("kKind") == std::string::npos && bare(operand))
            add(static_cast<size_t>(m->position(0)), m->str(0));
    }
    for (std::sregex_iterator m(code.begin(), code.end(), kindLast), end; m != end; ++m) {
        const std::string operand = (*m)[1];
        // "x->kind" read as "x - >kind" is no comparison.
        const size_t at = static_cast<size_t>(m->position(0)) + m->str(0).find((*m)[2].str());
        if (code.compare(at - 1, 1, "-") == 0 && (*m)[2] == ">") continue;
        if (bare(operand)) add(static_cast<size_t>(m->position(0)), m->str(0));
    }
    for (std::sregex_iterator m(code.begin(), code.end(), counted), end; m != end; ++m) {
        // A kind counted from a named one (a class's kinds in a row) names its first.
        const std::string from = (*m)[1];
        const bool named = from.size() > 1 && from[0] == 'k' && std::isupper(static_cast<unsigned char>(from[1]));
        if (!named && bare((*m)[2])) add(static_cast<size_t>(m->position(0)), m->str(0));
    }
    // A constant called a kind, set from a number.
    const std::regex kindConstant(R"(constexpr\s+[\w:]+\s+(k\w*Kind\w*|k\w*Kinds?)\s*=\s*-?\d+)");
    for (std::sregex_iterator m(code.begin(), code.end(), kindConstant), end; m != end; ++m) {
        if ((*m)[1] != "kKind") add(static_cast<size_t>(m->position(0)), m->str(0));
    }
    // The cases of a switch on a kind.
    const std::regex kindSwitch(R"(switch\s*\([^)]*[Kk]ind[^)]*\)\s*\{)");
    for (std::sregex_iterator m(code.begin(), code.end(), kindSwitch), end; m != end; ++m) {
        size_t i = static_cast<size_t>(m->position(0) + m->length(0));
        int depth = 1;
        const size_t from = i;
        while (i < code.size() && depth > 0) depth += code[i] == '{' ? 1 : code[i] == '}' ? -1 : 0, ++i;
        const std::string body = code.substr(from, i - from);
        const std::regex label(R"(\bcase\s+([A-Za-z_]\w*|\d+)\s*:)");
        for (std::sregex_iterator c(body.begin(), body.end(), label), e; c != e; ++c) {
            if (bare((*c)[1])) add(from + static_cast<size_t>(c->position(0)), c->str(0));
        }
    }
    return found;
}

std::string Describe(const std::vector<BareKind>& found) {
    std::string text;
    for (const BareKind& b : found) text += b.file + ":" + std::to_string(b.line) + ": " + b.text + "\n";
    return text;
}

TEST(ToolKinds, TheCheckFindsAKindWrittenAsANumberAndPassesANamedOne) {
    struct Case {
        const char* source;
        size_t bare;  // the lines it reports
    };
    const Case cases[] = {
        {"if (o->kind == 417) return;", 1},
        {"if (o->kind >= 250 && o->kind <= 259) n++;", 1},
        {"if (417 == o->kind) return;", 1},
        {"constexpr int32_t kCrystal = 417;\nbool C(const O& o) { return o.kind != kCrystal; }", 1},
        {"constexpr int32_t kDoorKind = 220;", 1},
        {"static constexpr int32_t kAsuka02 = 304;\nif (kind_ == kAsuka02) x();", 1},
        {"switch (o->kind) {\n case 203: break;\n case Sign::kKind: break;\n}", 1},
        {"return kBossSheets[kind - 301];", 1},
        {"// kind == 417 in a comment\nconst char* s = \"kind == 417\";", 0},
        {"if (o->kind == ObjectKinds::kEnemyBulletLushaCrystal) return;", 0},
        {"if (o->kind >= Nobitoge::kKind && o->kind <= Nobitoge::kKind + 3) n++;", 0},
        {"if (o->kind == Armor::kKind || kind_ != Boss_Tubaki::kKind) n++;", 0},
        {"constexpr int32_t kIceLast = 369;\nif (frame > kIceLast) n++;", 0},
        {"if (o->frame >= 30 && p->kind == k) n++;", 0},
        {"if (a->x > b->kind) n++;", 0},
        {"ok = kind > 0 && kind <= ObjectKindTable::kLastKind;", 0},
        {"ok = kind >= 1 && kind <= ObjectKindTable::kLastKind;", 1},
    };
    for (const Case& c : cases) {
        const std::vector<BareKind> found = BareKinds("case.cpp", c.source, NumberConstants(CodeOnly(c.source)));
        EXPECT_EQ(found.size(), c.bare) << c.source << "\n" << Describe(found);
    }
}

TEST(ToolKinds, ThePlayersNameEveryKindTheyMeetByTheGamesNames) {
    std::map<fs::path, std::string> sources;
    for (const char* folder : kPlayerFolders) {
        for (const auto& e : fs::recursive_directory_iterator(kToolKindsRoot / folder)) {
            const std::string ext = e.path().extension().string();
            if (ext == ".cpp" || ext == ".h") sources[e.path()] = ReadFile(e.path());
        }
    }
    ASSERT_FALSE(sources.empty());
    std::set<std::string> constants;
    for (const auto& [path, text] : sources) {
        for (const std::string& c : NumberConstants(CodeOnly(text))) constants.insert(c);
    }
    std::vector<BareKind> found;
    for (const auto& [path, text] : sources) {
        for (const BareKind& b :
             BareKinds(fs::relative(path, kToolKindsRoot).generic_string(), text, constants))
            found.push_back(b);
    }
    EXPECT_TRUE(found.empty()) << "kinds written as numbers (name them from game/core/ObjectKinds.h or the "
                                  "class's kKind):\n"
                               << Describe(found);
}

}  // namespace
