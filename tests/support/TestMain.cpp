// The test programs' main: GoogleTest's own, plus the listing CTest reads to declare the cases.
//
// A test program holds the cases of every group its folder declares (tests/CMakeLists.txt,
// nuriha_test): each group keeps its label, its fixtures and whether its cases share one process. The
// build writes the groups and their source files to a file beside the program; given
// `--ctest-script=GROUPS`, the program prints the CTest commands that declare each of its cases, its
// group found from the file that defines the case, and exits. A case whose file no group names is an
// error, so a new file is never run unlabelled.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Group {
    std::string name;
    std::string label;
    bool demoData = false;
    bool oneProcess = false;
    std::string environment;  // CTest's ENVIRONMENT list, empty for none
    std::vector<std::string> cases;
};

struct Groups {
    std::string program;
    std::string workingDirectory;
    std::vector<Group> groups;
    std::map<std::string, std::vector<size_t>> bySource;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

bool ReadGroups(const char* path, Groups& out) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read the test groups " << path << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        const auto f = SplitTabs(line);
        if (f.size() == 2 && f[0] == "program") {
            out.program = f[1];
        } else if (f.size() == 2 && f[0] == "directory") {
            out.workingDirectory = f[1];
        } else if ((f.size() == 5 || f.size() == 6) && f[0] == "group") {
            out.groups.push_back({f[1], f[2], f[3] == "1", f[4] == "1", f.size() == 6 ? f[5] : "", {}});
        } else if (f.size() == 2 && f[0] == "source" && !out.groups.empty()) {
            out.bySource[f[1]].push_back(out.groups.size() - 1);
        } else if (!line.empty()) {
            std::cerr << path << ": a line not understood: " << line << "\n";
            return false;
        }
    }
    return !out.program.empty();
}

// A CMake bracket argument holding `text` whatever it contains.
std::string Bracket(const std::string& text) {
    std::string eq;
    // The text followed by the closing bracket must not close it early (a text ending in "]" would).
    while ((text + "]" + eq + "]").find("]" + eq + "]") != text.size()) eq += "=";
    return "[" + eq + "[" + text + "]" + eq + "]";
}

void Properties(std::ostream& out, const std::string& test, const Groups& all, const Group& group, bool skips) {
    out << "set_tests_properties(" << Bracket(test) << " PROPERTIES WORKING_DIRECTORY "
        << Bracket(all.workingDirectory);
    if (skips) out << " SKIP_REGULAR_EXPRESSION " << Bracket("\\[  SKIPPED \\]");
    out << " LABELS " << Bracket(group.label);
    if (group.demoData) out << " FIXTURES_REQUIRED demo_data";
    if (!group.environment.empty()) out << " ENVIRONMENT " << Bracket(group.environment);
    out << ")\n";
}

// The names are those GoogleTest's own CTest discovery gives without pretty values: "Suite.Case",
// "Prefix/Suite.Case/N" for a parameterised one.
int WriteScript(const char* groupsPath) {
    Groups all;
    if (!ReadGroups(groupsPath, all)) return 2;
    const auto& unit = *testing::UnitTest::GetInstance();
    std::ostringstream out;
    int unknown = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& info = *suite.GetTestInfo(t);
            const std::string name = std::string(suite.name()) + "." + info.name();
            if (info.type_param() != nullptr || std::strncmp(suite.name(), "DISABLED_", 9) == 0 ||
                std::strncmp(info.name(), "DISABLED_", 9) == 0) {
                std::cerr << name << ": typed and disabled cases are not declared to CTest\n";
                ++unknown;
                continue;
            }
            const auto found = all.bySource.find(info.file());
            if (found == all.bySource.end() || found->second.size() != 1) {
                std::cerr << name << ": its file " << info.file() << " is in "
                          << (found == all.bySource.end() ? 0 : found->second.size())
                          << " of the program's groups, not one\n";
                ++unknown;
                continue;
            }
            Group& group = all.groups[found->second.front()];
            if (group.oneProcess) {
                group.cases.push_back(name);
                continue;
            }
            out << "add_test(" << Bracket(name) << " " << Bracket(all.program) << " "
                << Bracket("--gtest_filter=" + name) << " --gtest_also_run_disabled_tests)\n";
            Properties(out, name, all, group, true);
        }
    }
    // A group run in one process is one test of the group's name over all its cases.
    for (const auto& group : all.groups) {
        if (!group.oneProcess) continue;
        std::string filter;
        for (const auto& name : group.cases) filter += (filter.empty() ? "" : ":") + name;
        if (filter.empty()) {
            std::cerr << group.name << ": a group without cases\n";
            ++unknown;
            continue;
        }
        out << "add_test(" << Bracket(group.name) << " " << Bracket(all.program) << " "
            << Bracket("--gtest_filter=" + filter) << ")\n";
        Properties(out, group.name, all, group, false);
    }
    if (unknown != 0) return 1;
    std::cout << out.str();
    return std::cout.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Registers the parameterised cases too, and leaves the program's own flag in place.
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        constexpr const char* kScript = "--ctest-script=";
        if (std::strncmp(argv[i], kScript, std::strlen(kScript)) == 0) {
            return WriteScript(argv[i] + std::strlen(kScript));
        }
    }
    return RUN_ALL_TESTS();
}
