// The stage objects, the bosses and the talks reach the program's services only through the
// stage-services table, so that a test swapping an entry sees every call. This test reads their
// sources and fails when one reaches the sound module behind the table: the engine's sound calls or
// the resource tables' sound handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/structure/SourceText.h"
#include "tests/support/Regex.h"

namespace fs = std::filesystem;

namespace {

using sourcetext::ReadFile;
using sourcetext::CodeOnly;

const fs::path kServicesRoot = NURIHA_SOURCE_DIR;

// The folders whose code calls services through the table only.
const char* const kTableOnlyFolders[] = {"game/objects", "game/bosses", "game/talk"};

// What reaches the sound module without the table: its header, its calls, and the handles of the
// resource tables that only its calls play.
const std::regex kSoundModule(R"(\bVelaSound\b|engine/core/VelaSound\.h|\bseHandles\b|\bvoiceHandles\b)");

std::vector<std::string> SoundModuleUses(const std::string& file, const std::string& text) {
    std::vector<std::string> uses;
    const std::string code = CodeOnly(text);
    // The include's path is a string to the blanking; it is looked for in the raw line.
    std::istringstream raw(text);
    std::istringstream lines(code);
    int number = 0;
    for (std::string rawLine, line; std::getline(raw, rawLine) && std::getline(lines, line);) {
        ++number;
        const bool include = rawLine.find("#include") != std::string::npos &&
                             rawLine.find("engine/core/VelaSound.h") != std::string::npos;
        if (include || std::regex_search(line, kSoundModule)) {
            uses.push_back(file + ":" + std::to_string(number) + ": " + rawLine);
        }
    }
    return uses;
}

TEST(StageServicesRule, TheBlankingLeavesOnlyCode) {
    const std::string text = "a // VelaSound\nb /* seHandles\n */ c \"voiceHandles\" 'v' d\n";
    const std::string code = CodeOnly(text);
    EXPECT_EQ(code.size(), text.size());
    EXPECT_FALSE(std::regex_search(code, kSoundModule)) << code;
    EXPECT_NE(code.find('a'), std::string::npos);
    EXPECT_NE(code.find(" c "), std::string::npos);
    EXPECT_NE(code.find(" d\n"), std::string::npos);
    EXPECT_EQ(std::count(code.begin(), code.end(), '\n'), 3);
}

TEST(StageServicesRule, ASoundCallOrHandleOutsideTheTableIsFound) {
    struct Case {
        const char* text;
        size_t uses;
    };
    const Case cases[] = {
        {"#include \"engine/core/VelaSound.h\"\n", 1},
        {"void F() { VelaSound::Play(h, 0); }\n", 1},
        {"void F() { Play(seHandles[3]); }\n", 1},
        {"x = voiceHandles[87];\n", 1},
        {"// VelaSound::Play would bypass the table\nstageServices.playSe(\"SE/a.wav\");\n", 0},
        {"const char* f = \"voiceHandles\";\n", 0},
        {"int32_t VelaSoundless = 0;\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SoundModuleUses("f.cpp", c.text).size(), c.uses);
    }
}

TEST(StageServicesRule, ObjectsBossesAndTalksPlaySoundsOnlyThroughTheTable) {
    int read = 0;
    std::vector<std::string> faults;
    for (const char* folder : kTableOnlyFolders) {
        for (const auto& e : fs::recursive_directory_iterator(kServicesRoot / folder)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
            ++read;
            const std::string file = fs::relative(e.path(), kServicesRoot).generic_string();
            for (const std::string& use : SoundModuleUses(file, ReadFile(e.path()))) faults.push_back(use);
        }
    }
    EXPECT_GT(read, 300);  // the walk really read the sources
    for (const std::string& f : faults) ADD_FAILURE() << f << "\n  (play it through stageServices instead)";
}

}  // namespace
