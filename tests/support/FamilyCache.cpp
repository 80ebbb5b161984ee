#include "tests/support/FamilyCache.h"

#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/win/WholeFile.h"
#include "tools/mkdata/DataSet.h"
#include "tools/mkdata/Families.h"
#include "tools/mkdata/Images.h"

namespace testsupport {

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kFnvStart = 14695981039346656037ull;
constexpr char kTreeMagic[] = "nuriha family tree 1\n";

uint64_t Fnv(uint64_t h, const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

template <typename T>
uint64_t FnvValue(uint64_t h, const T& value) {
    return Fnv(h, &value, sizeof value);
}

std::string Hex(uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

// Folds in the program's own file and each of the build's libraries it loaded, by path, size and time
// of change: the code that makes the data, wherever the build put it (one static program, or shared
// libraries).
int AddLoadedObject(dl_phdr_info* info, size_t, void* data) {
    auto* h = static_cast<uint64_t*>(data);
    std::string path = info->dlpi_name ? info->dlpi_name : "";
    if (path.empty()) {
        path = "/proc/self/exe";
    } else if (path.rfind(NURIHA_BIN_DIR "/", 0) != 0) {
        return 0;  // the system's libraries
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;  // the kernel's own object has no file
    *h = Fnv(*h, path.data(), path.size() + 1);
    *h = FnvValue(*h, st.st_ino);
    *h = FnvValue(*h, st.st_size);
    *h = FnvValue(*h, st.st_mtim.tv_sec);
    *h = FnvValue(*h, st.st_mtim.tv_nsec);
    return 0;
}

// Taken as the program starts, before a case loads a library of its own (the music library, say):
// every process of one build of a program then finds the same folder, and none removes another's.
const uint64_t kCodeStamp = [] {
    uint64_t stamp = kFnvStart;
    dl_iterate_phdr(AddLoadedObject, &stamp);
    return stamp;
}();

}  // namespace

// This program's entries: tests/family-cache/<program>/<its code's stamp>. The entries of the same
// program's earlier builds can be found by nothing any more and are removed.
const fs::path& FamilyCacheFolder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        const fs::path root = fs::path(NURIHA_FAMILY_CACHE_DIR) / (ec ? "program" : exe.filename().string());
        const fs::path mine = root / Hex(kCodeStamp);
        std::vector<fs::path> stale;
        for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
            if (e.path() != mine) stale.push_back(e.path());
        }
        for (const fs::path& p : stale) fs::remove_all(p, ec);
        fs::create_directories(mine, ec);
        return mine;
    }();
    return folder;
}

namespace {

std::string Recipe(const std::vector<std::string>& families, const std::vector<std::string>& pictures) {
    std::string recipe = "families:";
    for (const std::string& f : families) recipe += " " + f;
    recipe += "\npictures:";
    for (const std::string& p : pictures) recipe += " " + p;
    return recipe + "\n";
}

std::string EntryName(const std::string& recipe) { return Hex(Fnv(kFnvStart, recipe.data(), recipe.size())); }

// A file or folder made under a name of this process's and then renamed into place, so that no
// reader sees an entry half written; when two processes make one entry, either's is the same.
fs::path PartName(const fs::path& entry) { return entry.string() + ".part" + std::to_string(::getpid()); }

void PutSize(std::ostream& out, uint64_t n) { out.write(reinterpret_cast<const char*>(&n), sizeof n); }

bool GetSize(const std::string& bytes, size_t& at, uint64_t& n) {
    if (bytes.size() - at < sizeof n) return false;
    bytes.copy(reinterpret_cast<char*>(&n), sizeof n, at);
    at += sizeof n;
    return true;
}

void KeepTree(const fs::path& entry, const std::string& recipe, const mkdata::DataTree& tree) {
    const fs::path part = PartName(entry);
    std::error_code ec;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << kTreeMagic << recipe;
        PutSize(out, tree.Files().size());
        for (const auto& [name, bytes] : tree.Files()) {
            out.put(tree.IsPlaceholder(name) ? 'P' : 'F');
            PutSize(out, name.size());
            out.write(name.data(), static_cast<std::streamsize>(name.size()));
            PutSize(out, bytes.size());
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        out.flush();
        if (!out) {
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, entry, ec);
    if (ec) fs::remove(part, ec);
}

// An entry's bytes, or nothing when it cannot be read whole. The bound only guards against a file
// that is no entry of ours: the largest tree kept is tens of megabytes.
std::string ReadEntry(const fs::path& file) {
    std::string bytes;
    return plat::win::ReadWholeFile(file, size_t{1} << 31, &bytes) == plat::win::WholeFileResult::kRead
               ? bytes
               : std::string();
}

// The kept tree into the empty `tree`; false (and `tree` to be thrown away) when the entry is
// missing, cut short or of another recipe.
bool ReadTree(const fs::path& entry, const std::string& recipe, mkdata::DataTree& tree) {
    const std::string bytes = ReadEntry(entry);
    const std::string head = std::string(kTreeMagic) + recipe;
    if (bytes.compare(0, head.size(), head) != 0) return false;
    size_t at = head.size();
    uint64_t count = 0;
    if (!GetSize(bytes, at, count)) return false;
    std::string error;
    for (uint64_t i = 0; i < count; ++i) {
        if (at == bytes.size()) return false;
        const char kind = bytes[at++];
        uint64_t nameSize = 0;
        uint64_t dataSize = 0;
        if (!GetSize(bytes, at, nameSize) || bytes.size() - at < nameSize) return false;
        const std::string name = bytes.substr(at, nameSize);
        at += nameSize;
        if (!GetSize(bytes, at, dataSize) || bytes.size() - at < dataSize) return false;
        std::vector<uint8_t> data(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(at + dataSize));
        at += dataSize;
        const bool added = kind == 'P' ? tree.AddPlaceholder(name, std::move(data), &error)
                                       : kind == 'F' && tree.Add(name, std::move(data), &error);
        if (!added) return false;
    }
    return at == bytes.size();
}

}  // namespace

bool BuildFamiliesOnce(mkdata::DataTree& tree, const std::vector<std::string>& families, std::string* error) {
    // A family may read what the tree already holds: only a build from nothing is kept.
    if (!tree.Files().empty()) return mkdata::BuildFamilies(tree, families, error);
    const std::string recipe = Recipe(families, {});
    const fs::path entry = FamilyCacheFolder() / (EntryName(recipe) + ".tree");
    {
        mkdata::DataTree kept;
        if (ReadTree(entry, recipe, kept)) {
            tree = std::move(kept);
            return true;
        }
    }
    if (!mkdata::BuildFamilies(tree, families, error)) return false;
    KeepTree(entry, recipe, tree);
    return true;
}

bool MakeDataSetOnce(const fs::path& folder, const std::vector<std::string>& families, std::string* error,
                     const std::vector<std::string>& pictures) {
    const std::string recipe = Recipe(families, pictures);
    const fs::path entry = FamilyCacheFolder() / (EntryName(recipe) + ".set");
    mkdata::DataTree tree;
    auto build = [&] {
        return BuildFamiliesOnce(tree, families, error) &&
               (pictures.empty() || mkdata::BuildImages(tree, pictures, error));
    };
    std::error_code ec;
    if (!fs::is_directory(entry, ec)) {
        if (!build()) return false;
        const fs::path part = PartName(entry);
        fs::remove_all(part, ec);
        if (!mkdata::WriteDataSet(tree, part.string(), error)) {
            fs::remove_all(part, ec);
            return false;
        }
        std::ofstream(part / "recipe") << recipe;
        fs::rename(part, entry, ec);
        if (ec) fs::remove_all(part, ec);  // another process put the same set there first
    }
    if (ReadEntry(entry / "recipe") != recipe) {  // not there after all, or two recipes of one name: made here
        return (!tree.Files().empty() || build()) && mkdata::WriteDataSet(tree, folder.string(), error);
    }
    fs::create_directories(folder, ec);
    for (const fs::directory_entry& e : fs::directory_iterator(entry, ec)) {
        if (e.path().filename() == "recipe") continue;
        fs::copy(e.path(), folder / e.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        if (ec) {
            if (error) *error = "copying the kept data set " + e.path().string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

}  // namespace testsupport
