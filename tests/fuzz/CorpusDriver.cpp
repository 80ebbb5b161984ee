// Runs a fuzz target over every file of its seed corpus (a folder or single files), so the target
// is exercised by the ordinary test run, sanitizers included, without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static int RunFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        return 1;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return 0;
}

int main(int argc, char** argv) {
    int failures = 0;
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p)) {
                if (e.is_regular_file()) {
                    failures += RunFile(e.path());
                    ++runs;
                }
            }
        } else {
            failures += RunFile(p);
            ++runs;
        }
    }
    // Empty and tiny inputs are the classic crashers; always try them.
    const uint8_t zero[4] = {0, 0, 0, 0};
    for (size_t n = 0; n <= sizeof zero; ++n) LLVMFuzzerTestOneInput(zero, n);
    std::printf("%d corpus inputs run\n", runs);
    return (failures || runs == 0) ? 1 : 0;
}
