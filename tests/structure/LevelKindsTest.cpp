// The demo levels (tools/mkdata's area family and the worlds' plans) place objects by the game's factory
// kinds. A kind written there as a number is a copy of the game's: when the game's kinds move, the level
// goes on placing the old number, and the object that appears is another one or none. So every kind an
// object line places, and every boss an arena holds, comes from the game's headers (ObjectKinds.h,
// ObjectKindTable.h, a class's kKind or kind record). This test reads the level sources and fails on an
// object line whose kind, or an arena whose boss, is a number or a constant set from one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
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

const fs::path kLevelKindsRoot = NURIHA_SOURCE_DIR;

// The map-move markers have a kind record but no class, and the game names their kinds only in
// game/app's rows, which no header shows: the levels write them as numbers, by these names alone.
const std::set<std::string> kNoHeaderNames = {"kMapMoveAcross", "kMapMoveUpDown"};

// The arguments of the call whose "(" stands at `open`, split at the commas of its own level.
std::vector<std::string> Arguments(const std::string& code, size_t open) {
    std::vector<std::string> args;
    std::string current;
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(' || c == '{' || c == '[') {
            if (depth++ == 0) continue;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                args.push_back(current);
                break;
            }
        } else if (c == ',' && depth == 1) {
            args.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    for (std::string& a : args) {
        const size_t first = a.find_first_not_of(" \t\r\n");
        const size_t last = a.find_last_not_of(" \t\r\n");
        a = first == std::string::npos ? "" : a.substr(first, last - first + 1);
    }
    return args;
}

// The kinds written as numbers in one level source: "file:line: text" for each.
std::vector<std::string> BareLevelKinds(const std::string& file, const std::string& source) {
    const std::string code = CodeOnly(source);
    std::set<std::string> numberConstants;
    const std::regex constant(R"(constexpr\s+[\w:]+\s+(k\w+)\s*=\s*-?\d+\s*;)");
    for (std::sregex_iterator m(code.begin(), code.end(), constant), end; m != end; ++m)
        numberConstants.insert((*m)[1]);
    auto bare = [&](const std::string& a) {
        if (a.empty() || a == "0" || kNoHeaderNames.contains(a)) return false;
        return std::isdigit(static_cast<unsigned char>(a[0])) != 0 || numberConstants.contains(a);
    };
    std::vector<std::string> found;
    // An object line's kind is its fourth argument (after the text, x and y); an arena's boss its sixth.
    const std::regex call(R"(\b(ObjectLine|ShotLine|SpeedLine|ArenaArea)\s*\()");
    for (std::sregex_iterator m(code.begin(), code.end(), call), end; m != end; ++m) {
        const size_t open = static_cast<size_t>(m->position(0) + m->length(0)) - 1;
        const std::vector<std::string> args = Arguments(code, open);
        const size_t at = (*m)[1] == "ArenaArea" ? 5 : 3;
        if (args.size() <= at || !bare(args[at])) continue;
        const auto line = 1 + std::count(code.begin(), code.begin() + m->position(0), '\n');
        found.push_back(file + ":" + std::to_string(line) + ": " + m->str(1) + " places kind " + args[at]);
    }
    return found;
}

std::string DescribeLevelKinds(const std::vector<std::string>& found) {
    std::string text;
    for (const std::string& f : found) text += f + "\n";
    return text;
}

TEST(LevelKinds, TheCheckFindsAKindWrittenAsANumberAndPassesANamedOne) {
    struct Case {
        const char* source;
        size_t bare;  // the calls it reports
    };
    const Case cases[] = {
        {"ObjectLine(out, 3, 4, 220);", 1},
        {"constexpr int32_t kDoor = 220;\nvoid F() { ObjectLine(out, 3, 4, kDoor, 2, 19, 16); }", 1},
        {"constexpr int32_t kRail = 24;\nvoid F() { SpeedLine(out, 3, 4, kRail, 4.0f); }", 1},
        {"ShotLine(out, Col(a, 1), Row(b), 400, 14, 2.0f, 1, 3000);", 1},
        {"return {ArenaArea(2, kBack, kMusic, 32, 16, 302)};", 1},
        {"constexpr int32_t kDoor = ObjectKinds::kNormalDoor;\nvoid F() { ObjectLine(out, 3, 4, kDoor); }",
         0},
        {"ShotLine(out, Col(a, 1), Row(b), Boss_Asuka::kKind, 0, 1.0f, 0, 0);", 0},
        {"constexpr int32_t kFirst = 100;\nvoid F() { ObjectLine(out, kFirst, 4, Tatehuda::kKind, 0, 14); }",
         0},
        {"ObjectLine(out, 3, 4, Tatehuda::kFacts.kinds[2].first, 0, 51);", 0},
        {"return ArenaArea(number, kBack, kMusic, 26, 20, 0);", 0},
        {"// ObjectLine(out, 1, 2, 220);\nconst char* s = \"ObjectLine(out, 1, 2, 220)\";", 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> found = BareLevelKinds("case.cpp", c.source);
        EXPECT_EQ(found.size(), c.bare) << c.source << "\n" << DescribeLevelKinds(found);
    }
}

TEST(LevelKinds, TheLevelsPlaceEveryKindByTheGamesNames) {
    std::vector<std::string> found;
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(kLevelKindsRoot / "tools/mkdata")) {
        const std::string name = e.path().filename().string();
        if (name != "AreaData.cpp" && !(name.starts_with("DemoWorld") && e.path().extension() == ".cpp"))
            continue;
        ++files;
        for (const std::string& f : BareLevelKinds("tools/mkdata/" + name, ReadFile(e.path())))
            found.push_back(f);
    }
    ASSERT_EQ(files, 11u);  // the area family, the stage list and the nine worlds' plans
    EXPECT_TRUE(found.empty()) << "kinds written as numbers (name them from game/core/ObjectKinds.h, "
                                  "ObjectKindTable.h or the class's kKind or kind record):\n"
                               << DescribeLevelKinds(found);
}

}  // namespace
