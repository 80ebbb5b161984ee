#include "tools/mkdata/Fonts.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "tools/fonttool/FontGenerator.h"
#include "tools/mkdata/Families.h"

namespace fs = std::filesystem;

namespace mkdata {
namespace {

const FamilyRegistration kFontsFamily{"fonts", &BuildFonts};

// Talk rows of up to 58 bytes from x 65 fit the 24-pixel font; the world-map captions sit beside a
// 33-pixel stage label; the shop's names fill 200-pixel columns.
const std::vector<FontFile> kFonts = {
    {"font", 24, "font"}, {"font_stage", 28, "font_stage"}, {"font_shop", 24, "font"}};

// A scratch folder for the generator, which writes files; removed when done.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "mkdata-fonts-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

const std::vector<FontFile>& FontFiles() { return kFonts; }

bool BuildFonts(DataTree& tree, std::string* error) {
    ScratchFolder scratch;
    if (scratch.path().empty()) {
        *error = "cannot make a scratch folder";
        return false;
    }
    // One job per set of sheets, half a second each, on their own threads.
    struct Job {
        fontgen::FontOptions options;
        std::string error;
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const FontFile& font : kFonts) {
        if (font.name != std::string(font.sheets)) continue;
        Job job;
        job.options.size = font.size;
        job.options.name = font.sheets;
        job.options.outDir = (scratch.path() / font.sheets).string();
        job.options.rle = true;
        jobs.push_back(job);
    }
    std::vector<std::thread> threads;
    for (Job& job : jobs) {
        threads.emplace_back([&job] {
            fontgen::FontReport report;
            job.ok = fontgen::FontGenerator::Generate(job.options, &report, &job.error);
        });
    }
    for (std::thread& t : threads) t.join();
    for (const Job& job : jobs) {
        if (!job.ok) {
            *error = job.options.name + ".lfd: " + job.error;
            return false;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(job.options.outDir)) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            if (!tree.Add(file.filename().string(), ReadFile(file), error)) return false;
        }
    }
    // Fonts that share another's sheets get a copy of its font data under their own name.
    for (const FontFile& font : kFonts) {
        if (font.name == std::string(font.sheets)) continue;
        const std::vector<uint8_t>* data = tree.Find(std::string(font.sheets) + ".lfd");
        if (data == nullptr) {
            *error = std::string("no font data ") + font.sheets + ".lfd for " + font.name + ".lfd";
            return false;
        }
        if (!tree.Add(std::string(font.name) + ".lfd", *data, error)) return false;
    }
    return true;
}

}  // namespace mkdata
