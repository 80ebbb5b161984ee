// Feeds arbitrary bytes to the stage list and the stage roots. Input: a u16 (little-endian) length L,
// L bytes of list file, then the bytes served as every root file the list names.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/cStageList.h"
#include "game/core/cStageRoot.h"
#include "platform/win/MessageBox.h"

namespace {

int32_t ReadI32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Every getter for the area number; results only have to be computable.
int64_t Touch(const cStageRoot* root, int32_t area) {
    return static_cast<int64_t>(cStageRoot::GetBackgroundId(root, area)) + cStageRoot::GetBgmId(root, area) +
           cStageRoot::GetMapWidth(root, area) + cStageRoot::GetMapHeight(root, area) +
           cStageRoot::GetChipsetId(root, area) + cStageRoot::GetScrollAngle(root, area) +
           static_cast<int64_t>(cStageRoot::GetScrollSpeed(root, area) != 0.0f) +
           cStageRoot::HasArea(root, area);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        plat::win::SetMessageBoxSink([](const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    cStageList::Create();
    stageList->Clear();

    size_t listSize = size >= 2 ? (data[0] | data[1] << 8) : 0;
    const uint8_t* list = data + (size >= 2 ? 2 : size);
    const size_t rest = size - (list - data);
    if (listSize > rest) listSize = rest;
    const std::vector<uint8_t> root(list + listSize, list + rest);

    stageList->LoadFrom(list, listSize, [&](const char*, std::vector<uint8_t>* bytes) {
        *bytes = root;
        return true;
    });
    volatile int64_t sink = 0;
    for (const auto& entry : stageList->Entries()) {
        const cStageRoot* found = stageList->Find(entry->StageNumber(), entry->WorldNumber());
        sink = sink + cStageRoot::GetCaption(found).size();
        // Area numbers as the records hold them, plus some that are not there.
        for (size_t at = 276; at + 4 <= root.size(); at += 292)
            sink = sink + Touch(found, ReadI32(&root[at]));
        sink = sink + Touch(entry.get(), 1) + Touch(entry.get(), -1);
    }
    stageList->Clear();
    return 0;
}
