/*
 * Writes a built DataTree to disk as the game's data set. Files placed loose go under data/. The
 * rest go into data.bin: members that need LZSS wrapping are compressed first, on up to four
 * threads, then all members are stored under their Shift-JIS names. An empty data2.bin is written
 * for the override slot. Any failure stops the run and leaves a message in `error`.
 */
#include "tools/mkdata/DataSet.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "tools/mkdata/Families.h"
#include "tools/mkdata/Placement.h"
#include "tools/pack/ArchiveName.h"
#include "tools/pack/LzssEncoder.h"
#include "tools/pack/PackWriter.h"

namespace fs = std::filesystem;

namespace mkdata {
namespace {

bool WriteFile(const fs::path& path, const std::vector<uint8_t>& data, std::string* error) {
    std::error_code ec;
    // Any error here is ignored; a missing folder then shows up as the open failing below, which
    // is reported.
    fs::create_directories(path.parent_path(), ec);
    // Writing to a .tmp file and renaming it afterwards means a failed write never leaves a
    // partial file at `path`.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.close();
        if (!out) {
            *error = "cannot write " + temp.string();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        *error = "cannot write " + path.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool MakeFolder(const fs::path& path, std::string* error) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (ec || !fs::is_directory(path, ec)) {
        *error = "cannot make the folder " + path.string();
        return false;
    }
    return true;
}

}  // namespace

bool WriteDataSet(const DataTree& tree, const std::string& folder, std::string* error) {
    const fs::path root(folder);
    if (!MakeFolder(root / "data", error) || !MakeFolder(root / "data2", error)) return false;

    // Wrapping is the slow part (megabytes of font sheets): do it first, on a few threads.
    std::vector<const std::pair<const std::string, std::vector<uint8_t>>*> toWrap;
    for (const auto& file : tree.Files()) {
        if (PlacementOf(file.first) == Placement::kArchiveLzss) toWrap.push_back(&file);
    }
    std::map<std::string, std::vector<uint8_t>> wrapped;
    {
        std::vector<std::vector<uint8_t>> out(toWrap.size());
        std::atomic<size_t> next{0};
        auto work = [&] {
            // The shared atomic counter hands each index to exactly one thread. Each thread writes
            // only its own out[i], so no lock is needed.
            for (size_t i = next++; i < toWrap.size(); i = next++)
                out[i] = pack::LzssEncoder::Wrap(toWrap[i]->second.data(), toWrap[i]->second.size());
        };
        // hardware_concurrency may return 0, and the clamp then gives 1 thread. The calling thread
        // also does work, so only threads - 1 extra threads are started.
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::vector<std::thread> pool;
        for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
        work();
        for (std::thread& t : pool) t.join();
        for (size_t i = 0; i < toWrap.size(); ++i) wrapped.emplace(toWrap[i]->first, std::move(out[i]));
    }

    pack::PackWriter data;
    for (const auto& [name, bytes] : tree.Files()) {
        const Placement placement = PlacementOf(name);
        if (placement == Placement::kLoose) {
            if (!WriteFile(root / "data" / name, bytes, error)) return false;
            continue;
        }
        std::string stored;
        if (!pack::ArchiveName::FromUtf8(name, &stored)) {
            *error = "\"" + name + "\" has no Shift-JIS spelling";
            return false;
        }
        // Wrapped bytes are moved out of the map, since each name is met only once. Unwrapped
        // members are copied from the tree.
        std::vector<uint8_t> member = placement == Placement::kArchiveLzss ? std::move(wrapped[name]) : bytes;
        if (!data.Add(stored, std::move(member), error)) return false;
    }
    // The override slot: an archive without members.
    const pack::PackWriter data2;
    // The && stops data2.bin from being written when data.bin fails.
    return data.Write((root / "data.bin").string(), error) &&
           data2.Write((root / "data2.bin").string(), error);
}

bool MakeDataSet(const std::string& folder, const std::vector<std::string>& families, std::string* error) {
    DataTree tree;
    // Writing only happens if every family built without error.
    return BuildFamilies(tree, families, error) && WriteDataSet(tree, folder, error);
}

}  // namespace mkdata
