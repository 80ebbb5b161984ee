// Feeds arbitrary bytes to the pack file system as a registered archive, then looks up, loads and
// streams the names its directory claims to hold.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"
#include "tests/support/FuzzSupport.h"

namespace {

void Exercise(const std::string& name) {
    void* buffer = nullptr;
    uint32_t size = 0;
    if (VelaFile::Load(name.c_str(), &buffer, &size)) {
        volatile uint8_t sum = 0;
        for (uint32_t i = 0; i < size; ++i) sum = sum + static_cast<const uint8_t*>(buffer)[i];
        Vela::MemoryFree(buffer);
    }
    VelaFile::Load(name.c_str(), nullptr, nullptr);
    char path[VelaFile::kMaxPath];
    VelaFile::GetFilePath(path, name.c_str());
    FileRecord* rec = VelaFile::FileOpen(name.c_str(), true);
    if (!rec) return;
    uint8_t chunk[61];
    while (VelaFile::FileRead(rec, sizeof chunk, chunk) > 0) {
    }
    VelaFile::FileSeek(rec, 0, VelaFile::kSeekEnd);
    VelaFile::FileSeek(rec, 1, VelaFile::kSeekEnd);
    VelaFile::FileSeek(rec, -3, VelaFile::kSeekCurrent);
    VelaFile::FileRead(rec, sizeof chunk, chunk);
    VelaFile::FileSeek(rec, -1, VelaFile::kSeekStart);
    VelaFile::FileClose(rec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One file, rewritten in place for every input.
    const std::string archive = testsupport::WriteFuzzFile("FUZZ.BIN", data, size);
    VelaFile::Initialize();
    VelaFile::SetPackFile(0, (testsupport::FuzzFolder() + "/NONE").c_str(), archive.c_str());
    // Slots 1-15 serve nothing (a registration whose root does not fit is refused), so a name costs
    // the archive slot and the bare name, not fifteen more bare-name tries on the disk.
    static const std::string overlong(VelaFile::kMaxPath, 'x');
    for (uint32_t slot = 1; slot < VelaFile::kSlotCount; ++slot) VelaFile::SetPackFile(slot, overlong.c_str(), "");
    std::vector<std::string> names = {"a", "img/x.png"};
    for (const std::string& name : testsupport::PackDirectoryNames(data, size, 16)) names.push_back(name);
    for (const std::string& name : names) Exercise(name);
    VelaFile::Uninitialize();
    return 0;
}
