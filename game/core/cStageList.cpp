#include "game/core/cStageList.h"

#include <cstdio>

#include "engine/core/Vela.h"
#include "engine/core/VelaFile.h"

cStageList* stageList = nullptr;

namespace {

int32_t ReadI32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// A whole file through the pack slots (LZSS unwrapped); false when it is nowhere to be found.
bool LoadWhole(const char* name, std::vector<uint8_t>* bytes) {
    void* buffer = nullptr;
    uint32_t size = 0;
    if (!VelaFile::Load(name, &buffer, &size)) return false;
    const uint8_t* data = static_cast<const uint8_t*>(buffer);
    bytes->assign(data, data + (data ? size : 0));
    if (buffer) Vela::MemoryFree(buffer);
    return true;
}

}  // namespace

void cStageList::Create() {
    // Destroyed with the program's other statics, after the teardown has cleared it.
    static cStageList instance;
    if (!stageList) stageList = &instance;
}

void cStageList::Load() {
    std::vector<uint8_t> list;
    if (!LoadWhole(kListFile, &list)) return;
    LoadFrom(list.data(), list.size(), LoadWhole);
}

void cStageList::LoadFrom(const uint8_t* list, size_t size, const RootReader& readRoot) {
    if (!list) size = 0;
    // The data holds whole records; a few stray bytes at the end are not a stage.
    for (size_t at = 0; at + kRecordSize <= size; at += kRecordSize) {
        const int32_t world = ReadI32(list + at);
        const int32_t stage = ReadI32(list + at + 4);
        auto entry = std::make_unique<cStageRoot>();
        char name[VelaFile::kMaxPath];
        std::snprintf(name, sizeof name, "stage/%d_%dRoot.bml", world, stage);
        std::vector<uint8_t> root;
        if (readRoot && readRoot(name, &root)) cStageRoot::Read(entry.get(), root.data(), root.size());
        entries_.push_back(std::move(entry));
    }
}

cStageRoot* cStageList::Find(int32_t stage, int32_t world) const {
    for (const auto& entry : entries_) {
        if (entry->HasHeader() && entry->StageNumber() == stage && entry->WorldNumber() == world) {
            return entry.get();
        }
    }
    return nullptr;
}

void cStageList::Clear() { entries_.clear(); }
