// The libraries form a graph with one direction. The build files declare each library's links; this
// test reads them, and fails when a source file includes a header of a library that its own library
// does not reach through those links (a header of a library above it, or beside it), or when the
// declared links close a circle.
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

const fs::path kRoot = NURIHA_SOURCE_DIR;

// The folders whose CMakeLists.txt declare the program's libraries (tools may use what they need).
const char* const kLibraryFolders[] = {"platform", "engine", "kantrel", "game"};

// Headers a library folder may include without linking their library. The music library is a shared
// object that links none of the program's code, yet speaks to the mixer through the device interface
// it is handed and uses the header-only lock and event types; the game loads the music library at run
// time and knows only its interface header.
const std::set<std::pair<std::string, std::string>> kHeaderOnly = {
    {"kantrel", "platform/sound/SoundInterface.h"},
    {"kantrel", "platform/win/Sync.h"},
    {"game/core", "kantrel/Kantrel.h"},
};

struct Library {
    std::string folder;  // relative to the root, "/" separated
    std::set<std::string> links;
};

// Every library a CMakeLists.txt below the library folders declares, with its links to other
// libraries of the project.
std::map<std::string, Library> ReadLibraries() {
    std::map<std::string, Library> libs;
    std::map<std::string, std::vector<std::string>> links;
    const std::regex folderLib(R"(nuriha_folder_library\((\w+)\s+DEPS([^)]*)\))");
    const std::regex addLib(R"(add_library\((\w+)\s+(STATIC|OBJECT|SHARED|\$\{NURIHA_LIBRARY_KIND\}))");
    const std::regex linkLib(R"(target_link_libraries\((\w+)\s+(?:PUBLIC|PRIVATE|INTERFACE)?([^)]*)\))");
    for (const char* top : kLibraryFolders) {
        for (const auto& e : fs::recursive_directory_iterator(kRoot / top)) {
            if (e.path().filename() != "CMakeLists.txt") continue;
            const std::string text = ReadFile(e.path());
            const std::string folder = fs::relative(e.path().parent_path(), kRoot).generic_string();
            auto words = [](const std::string& s) {
                std::vector<std::string> out;
                std::istringstream in(s);
                for (std::string w; in >> w;) out.push_back(w);
                return out;
            };
            for (std::sregex_iterator m(text.begin(), text.end(), folderLib), end; m != end; ++m) {
                libs[(*m)[1]].folder = folder;
                for (const auto& w : words((*m)[2])) links[(*m)[1]].push_back(w);
            }
            for (std::sregex_iterator m(text.begin(), text.end(), addLib), end; m != end; ++m) {
                libs[(*m)[1]].folder = folder;
            }
            for (std::sregex_iterator m(text.begin(), text.end(), linkLib), end; m != end; ++m) {
                for (const auto& w : words((*m)[2])) links[(*m)[1]].push_back(w);
            }
        }
    }
    for (auto& [name, ls] : links) {
        if (!libs.count(name)) continue;
        for (const auto& l : ls) {
            if (libs.count(l) && l != name) libs[name].links.insert(l);
        }
    }
    return libs;
}

// The library whose folder holds `path` (the deepest folder wins).
std::string Owner(const std::map<std::string, Library>& libs, const std::string& path) {
    std::string best;
    size_t bestLength = 0;
    for (const auto& [name, lib] : libs) {
        const std::string prefix = lib.folder + "/";
        if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > bestLength) {
            best = name;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::set<std::string> Reach(const std::map<std::string, Library>& libs, const std::string& from) {
    std::set<std::string> seen;
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        const std::string n = todo.back();
        todo.pop_back();
        for (const auto& l : libs.at(n).links) {
            if (seen.insert(l).second) todo.push_back(l);
        }
    }
    return seen;
}

TEST(Layering, TheBuildFilesDeclareTheProgramsLibraries) {
    const auto libs = ReadLibraries();
    for (const char* name : {"platform", "engine_core", "engine_graphics", "engine_models", "engine_runtime",
                             "game_core", "game_objects", "game_bosses", "game_frontend", "game_app"}) {
        EXPECT_TRUE(libs.count(name)) << name;
    }
    EXPECT_TRUE(libs.at("engine_graphics").links.count("engine_core"));
}

TEST(Layering, TheDeclaredLinksCloseNoCircle) {
    const auto libs = ReadLibraries();
    for (const auto& [name, lib] : libs) {
        EXPECT_FALSE(Reach(libs, name).count(name)) << name << " reaches itself through its links";
    }
}

TEST(Layering, EveryIncludeNamesALibraryBelow) {
    const auto libs = ReadLibraries();
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    int checked = 0;
    std::vector<std::string> faults;
    for (const auto& [name, lib] : libs) {
        const auto reach = Reach(libs, name);
        for (const auto& e : fs::recursive_directory_iterator(kRoot / lib.folder)) {
            const auto ext = e.path().extension();
            if (ext != ".cpp" && ext != ".h" && ext != ".inc") continue;
            const std::string file = fs::relative(e.path(), kRoot).generic_string();
            if (Owner(libs, file) != name) continue;  // a deeper folder's own library
            std::istringstream in(ReadFile(e.path()));
            for (std::string line; std::getline(in, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                const std::string header = m[1];
                const std::string target = Owner(libs, header);
                ++checked;
                if (target.empty() || target == name || reach.count(target)) continue;
                if (kHeaderOnly.count({lib.folder, header})) continue;
                faults.push_back(file + " includes " + header + ", but " + name + " does not link " + target);
            }
        }
    }
    EXPECT_GT(checked, 500);  // the walk really read the sources
    for (const auto& f : faults) ADD_FAILURE() << f;
}

}  // namespace
