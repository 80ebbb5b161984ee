/*
 * Writes the stage family's binary files. EncodeStageList packs one 8-byte record per stage.
 * EncodeStageRoot lays out a stage root as an 8-byte head starting with "BML", then a 268-byte
 * header holding the Shift-JIS caption and the stage, world and area count, then one 292-byte
 * record per area. Integers are stored little-endian by PutI32, and floats as their raw bits by
 * PutF32. BuildStageData adds the list and then each root, stopping at the first error.
 */
#include "tools/mkdata/StageData.h"

#include <cstring>

#include "platform/win/TextCodec.h"
#include "tools/mkdata/Families.h"

namespace mkdata {
namespace {

constexpr size_t kHeadSize = 8;
constexpr size_t kHeaderSize = 268;
constexpr size_t kAreaSize = 292;
constexpr size_t kCaptionSize = 256;

// Little-endian: byte i holds bits 8i to 8i + 7. out must already hold at + 4 bytes.
void PutI32(std::vector<uint8_t>& out, size_t at, int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

void PutF32(std::vector<uint8_t>& out, size_t at, float value) {
    int32_t bits;
    // memcpy takes the float's bit pattern as an integer, so the float is stored byte for byte,
    // not converted to a whole number.
    std::memcpy(&bits, &value, sizeof bits);
    PutI32(out, at, bits);
}

const FamilyRegistration kStageDataFamily{"stage", &BuildStageData};

}  // namespace

// World 1, stage 2 gives "stage/1_2Root.bml".
std::string StageRootName(int32_t world, int32_t stage) {
    return "stage/" + std::to_string(world) + "_" + std::to_string(stage) + "Root.bml";
}

std::vector<uint8_t> EncodeStageList(const std::vector<DemoStage>& stages) {
    // World then stage in each record; the third stage sits at bytes 16-23.
    std::vector<uint8_t> out(stages.size() * 8, 0);
    for (size_t i = 0; i < stages.size(); ++i) {
        PutI32(out, i * 8, stages[i].world);
        PutI32(out, i * 8 + 4, stages[i].stage);
    }
    return out;
}

bool EncodeStageRoot(const DemoStage& stage, std::vector<uint8_t>* bytes, std::string* error) {
    const std::string caption = plat::text::Utf8ToSjis(stage.caption);
    // The length is measured after conversion to Shift-JIS. At most 255 bytes fit, so the 256-byte
    // field keeps a terminating zero, which the zero fill supplies.
    if (caption.size() >= kCaptionSize) {
        *error = "caption of stage " + std::to_string(stage.world) + "-" + std::to_string(stage.stage) +
                 " is longer than 255 bytes in Shift-JIS";
        return false;
    }
    std::vector<uint8_t>& out = *bytes;
    // Bytes the game does not read (head 3-7, area record 4-259 and 288-291) stay zero.
    out.assign(kHeadSize + kHeaderSize + kAreaSize * stage.areas.size(), 0);
    std::memcpy(out.data(), "BML", 3);
    const size_t header = kHeadSize;
    std::memcpy(out.data() + header, caption.data(), caption.size());
    // The root stores the stage before the world, the opposite of the list file's order.
    PutI32(out, header + 256, stage.stage);
    PutI32(out, header + 260, stage.world);
    PutI32(out, header + 264, static_cast<int32_t>(stage.areas.size()));
    for (size_t i = 0; i < stage.areas.size(); ++i) {
        const DemoArea& a = stage.areas[i];
        // Area i starts right after the header, 292 bytes past area i - 1.
        const size_t at = kHeadSize + kHeaderSize + kAreaSize * i;
        PutI32(out, at + 0, a.number);
        PutI32(out, at + 260, a.backgroundId);
        PutI32(out, at + 264, a.bgmId);
        PutI32(out, at + 268, a.width);
        PutI32(out, at + 272, a.height);
        PutI32(out, at + 276, a.scrollAngle);
        PutF32(out, at + 280, a.scrollSpeed);
        PutI32(out, at + 284, a.chipsetId);
    }
    return true;
}

bool BuildStageData(DataTree& tree, std::string* error) {
    const std::vector<DemoStage>& stages = DemoStages();
    // The list is added first; each root is then moved into the tree, and the first failure ends
    // the build.
    if (!tree.Add("stage/stagelist.bin", EncodeStageList(stages), error)) return false;
    for (const DemoStage& stage : stages) {
        std::vector<uint8_t> root;
        if (!EncodeStageRoot(stage, &root, error) ||
            !tree.Add(StageRootName(stage.world, stage.stage), std::move(root), error)) {
            return false;
        }
    }
    return true;
}

}  // namespace mkdata
