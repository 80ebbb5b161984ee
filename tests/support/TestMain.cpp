// The test programs' main: GoogleTest's own, plus the listing CTest reads to declare the cases.
//
// A test program holds the cases of every group its folder declares (tests/CMakeLists.txt,
// nuriha_test): each group keeps its label, its fixtures and whether its cases share one process. The
// build writes the groups and their source files to a file beside the program; given
// `--ctest-script=GROUPS`, the program prints the CTest commands that declare each of its cases, its
// group found from the file that defines the case, and exits. A case whose file no group names is an
// error, so a new file is never run unlabelled.
//
// The quick cases of a program (tests/CMakeLists.txt) run in shared processes: one CTest test per
// batch of them starts the program once with `--case-results=FOLDER` and the batch's filter, and the
// program leaves in FOLDER one file per case, what GoogleTest prints of it (its failures, its skip,
// its verdict). Each case stays a CTest test of its own name and label that prints its file and fails
// with it; it requires its batch as a fixture, so selecting a case runs its batch first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
    std::map<std::string, double> costs;  // recorded seconds in this kind of build
    std::set<std::string> ownProcess;     // suites never run in a shared process
};

// A case recorded at a second or more runs in its own process: long cases in a shared one would
// run one after another where CTest can spread them over the processors.
constexpr double kSharedBelowSeconds = 1.0;
// Cases per shared process: a batch's filter is one argument, which Linux limits to 128 kB.
constexpr size_t kBatchCases = 150;

// `column` 2 reads the optimised build's times, 3 the sanitised one's.
bool ReadCosts(const std::string& path, int column, std::map<std::string, double>& out) {
    if (column != 2 && column != 3) {
        std::cerr << "no column " << column << " of recorded test times in " << path << "\n";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read the recorded test times " << path << "\n";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        double seconds[2] = {0.0, 0.0};
        if (fields >> name >> seconds[0] >> seconds[1]) out[name] = seconds[column - 2];
    }
    return true;
}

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
        } else if (f.size() == 3 && f[0] == "costs") {
            if (!ReadCosts(f[1], std::atoi(f[2].c_str()), out.costs)) return false;
        } else if (f.size() == 2 && f[0] == "alone") {
            out.ownProcess.insert(f[1]);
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

void Properties(std::ostream& out, const std::string& test, const Groups& all, const Group& group, bool skips,
                const std::string& batch = {}) {
    out << "set_tests_properties(" << Bracket(test) << " PROPERTIES WORKING_DIRECTORY "
        << Bracket(all.workingDirectory);
    if (skips) out << " SKIP_REGULAR_EXPRESSION " << Bracket("\\[  SKIPPED \\]");
    out << " LABELS " << Bracket(group.label);
    std::string fixtures = group.demoData ? "demo_data" : "";
    if (!batch.empty()) fixtures += (fixtures.empty() ? "" : ";") + batch;
    if (!fixtures.empty()) out << " FIXTURES_REQUIRED " << Bracket(fixtures);
    if (!group.environment.empty()) out << " ENVIRONMENT " << Bracket(group.environment);
    out << ")\n";
}

// The file a shared run leaves for a case: its name with the parameter's "/" made "~".
std::string ResultFile(const std::string& folder, std::string name) {
    std::replace(name.begin(), name.end(), '/', '~');
    return folder + "/" + name + ".txt";
}

// A case of a shared run passes when its file ends it as GoogleTest ends a passed or skipped case.
// The shell and cat start in a millisecond, the sanitised program in a few hundred.
constexpr const char* kReadResult =
    "if [ ! -f \"$1\" ]; then echo \"no result: the shared run $2 did not reach this case\"; exit 1; fi; "
    "cat \"$1\"; tail -n 1 \"$1\" | grep -q '^\\[       OK \\]\\|^\\[  SKIPPED \\]'";

// The quick cases of one kind (the same group settings but the label) in the program's order.
struct Batch {
    const Group* settings;
    std::vector<std::pair<std::string, const Group*>> cases;
};

void WriteBatches(std::ostream& out, const Groups& all, const std::vector<Batch>& batches) {
    const std::string program = std::filesystem::path(all.program).filename().string();
    int number = 0;
    for (const Batch& batch : batches) {
        for (size_t first = 0; first < batch.cases.size(); first += kBatchCases) {
            const std::string name = program + "_quick_" + std::to_string(++number);
            const std::string folder = all.workingDirectory + "/case-results/" + name;
            std::string filter;
            std::set<std::string> labels;
            const size_t end = std::min(batch.cases.size(), first + kBatchCases);
            for (size_t i = first; i < end; ++i) {
                filter += (filter.empty() ? "" : ":") + batch.cases[i].first;
                labels.insert(batch.cases[i].second->label);
            }
            out << "add_test(" << Bracket(name) << " " << Bracket(all.program) << " "
                << Bracket("--case-results=" + folder) << " " << Bracket("--gtest_filter=" + filter)
                << " --gtest_also_run_disabled_tests)\n";
            std::string labelList;
            for (const std::string& l : labels) labelList += (labelList.empty() ? "" : ";") + l;
            out << "set_tests_properties(" << Bracket(name) << " PROPERTIES WORKING_DIRECTORY "
                << Bracket(all.workingDirectory) << " LABELS " << Bracket(labelList) << " FIXTURES_SETUP "
                << Bracket(name);
            if (batch.settings->demoData) out << " FIXTURES_REQUIRED demo_data";
            if (!batch.settings->environment.empty())
                out << " ENVIRONMENT " << Bracket(batch.settings->environment);
            out << ")\n";
            for (size_t i = first; i < end; ++i) {
                const auto& [test, group] = batch.cases[i];
                out << "add_test(" << Bracket(test) << " /bin/sh -c " << Bracket(kReadResult) << " "
                    << Bracket(name) << " " << Bracket(ResultFile(folder, test)) << " " << Bracket(name)
                    << ")\n";
                Properties(out, test, all, *group, true, name);
            }
        }
    }
}

// The names are those GoogleTest's own CTest discovery gives without pretty values: "Suite.Case",
// "Prefix/Suite.Case/N" for a parameterised one.
int WriteScript(const char* groupsPath) {
    Groups all;
    if (!ReadGroups(groupsPath, all)) return 2;
    const auto& unit = *testing::UnitTest::GetInstance();
    std::ostringstream out;
    std::vector<Batch> batches;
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
            const auto cost = all.costs.find(name);
            if (all.ownProcess.count(suite.name()) == 0 &&
                (cost == all.costs.end() || cost->second < kSharedBelowSeconds)) {
                auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
                    return b.settings->demoData == group.demoData &&
                           b.settings->environment == group.environment;
                });
                if (batch == batches.end()) batch = batches.insert(batches.end(), Batch{&group, {}});
                batch->cases.emplace_back(name, &group);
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
    WriteBatches(out, all, batches);
    if (unknown != 0) return 1;
    std::cout << out.str();
    return std::cout.good() ? 0 : 1;
}

// Writes each case of a shared run to its file as GoogleTest prints it: the start, every failure and
// skip with its place, the verdict and the time.
class CaseResults : public testing::EmptyTestEventListener {
  public:
    explicit CaseResults(std::string folder) : folder_(std::move(folder)) {}

  private:
    void OnTestStart(const testing::TestInfo& info) override { text_ = "[ RUN      ] " + Name(info) + "\n"; }
    void OnTestPartResult(const testing::TestPartResult& part) override {
        std::ostringstream line;
        if (part.file_name() != nullptr) line << part.file_name() << ":" << part.line_number() << ": ";
        line << (part.skipped() ? "Skipped" : "Failure") << "\n" << part.message() << "\n";
        text_ += line.str();
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        const testing::TestResult& result = *info.result();
        const char* verdict = result.Skipped()  ? "[  SKIPPED ] "
                              : result.Passed() ? "[       OK ] "
                                                : "[  FAILED  ] ";
        text_ += verdict + Name(info) + " (" + std::to_string(result.elapsed_time()) + " ms)\n";
        std::ofstream(ResultFile(folder_, Name(info))) << text_;
    }
    static std::string Name(const testing::TestInfo& info) {
        return std::string(info.test_suite_name()) + "." + info.name();
    }

    std::string folder_;
    std::string text_;
};

}  // namespace

int main(int argc, char** argv) {
    // Registers the parameterised cases too, and leaves the program's own flag in place.
    testing::InitGoogleTest(&argc, argv);
    std::string results;
    for (int i = 1; i < argc; ++i) {
        constexpr const char* kScript = "--ctest-script=";
        constexpr const char* kResults = "--case-results=";
        if (std::strncmp(argv[i], kScript, std::strlen(kScript)) == 0) {
            return WriteScript(argv[i] + std::strlen(kScript));
        }
        if (std::strncmp(argv[i], kResults, std::strlen(kResults)) == 0)
            results = argv[i] + std::strlen(kResults);
    }
    if (results.empty()) return RUN_ALL_TESTS();
    // A shared run: the results of an earlier run must not stand for cases this one did not reach.
    std::error_code ignored;
    std::filesystem::remove_all(results, ignored);
    std::filesystem::create_directories(results);
    testing::UnitTest::GetInstance()->listeners().Append(new CaseResults(results));
    // The cases' own tests report their failures; this run fails only where no case's file can tell:
    // a failure outside any case (a suite's or the whole run's set-up), or a crash, after which CTest
    // runs none of the batch's cases' tests and counts them failed (the run's output names the case it
    // stopped in).
    if (RUN_ALL_TESTS() == 0) return 0;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    bool outside = unit.ad_hoc_test_result().Failed();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        outside = outside || unit.GetTestSuite(s)->ad_hoc_test_result().Failed();
    }
    return outside ? 1 : 0;
}
