/*
 * Parses a stage-root file held in memory into a cStageRoot and answers lookups on it. Read checks
 * the three-byte "BML" mark, then copies the head, the stage header and as many whole area records
 * as the file holds into the entry's vectors. The getters then read from those bytes. Area lookups
 * go through FindArea, which scans the records in file order for a matching area number; AreaField
 * or ReadF32 then read a little-endian value at a fixed offset in that record. Until a Read
 * succeeds, the getters return -1, 0 or empty.
 */
#include "game/core/cStageRoot.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Vela.h"
#include "platform/win/TextCodec.h"

namespace {

// Builds the value from four bytes, little-endian whatever the host order: bytes 01 02 00 00 give
// 513. Shifting as uint32_t keeps a high top byte defined until the final cast.
int32_t ReadI32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Takes the same four little-endian bytes as a float's bit pattern; memcpy copies the bits without
// the aliasing trouble of a pointer cast.
float ReadF32(const uint8_t* p) {
    const int32_t bits = ReadI32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

}  // namespace

void cStageRoot::Read(cStageRoot* entry, const uint8_t* data, size_t size) {
    if (!entry) return;
    // A null data pointer is treated as an empty file, which then fails the mark check below.
    if (!data) size = 0;
    // A head cut short is zero-filled, so it can never pass for "BML" by chance.
    entry->head_.assign(kHeadSize, 0);
    // copy_n of zero bytes copies nothing, so null or empty input leaves the head all zero.
    std::copy_n(data, std::min<size_t>(size, kHeadSize), entry->head_.begin());
    if (entry->head_[0] != 'B' || entry->head_[1] != 'M' || entry->head_[2] != 'L') {
        Vela::MessageBox(Vela::kMbOk, plat::text::Utf8ToSjis("エラー").c_str(), "%s",
                         plat::text::Utf8ToSjis("ステージファイルが不正です。").c_str());
        return;
    }
    // Cleared only once the mark matched. A valid head with nothing behind it leaves no header, no
    // records and a count of 0.
    entry->header_.clear();
    entry->areas_.clear();
    entry->areaCount_ = 0;
    if (size <= kHeadSize) return;

    // A header cut short keeps what was read; the rest stays zero rather than undefined.
    const size_t afterHead = size - kHeadSize;
    entry->header_.assign(kHeaderSize, 0);
    std::copy_n(data + kHeadSize, std::min<size_t>(afterHead, kHeaderSize), entry->header_.begin());

    // The count is untrusted: multiplying it out could overflow or ask for memory the file never
    // fills. Only the whole records the file actually holds are kept.
    const int32_t claimed = ReadI32(entry->header_.data() + kAreaCountAt);
    // A count of zero or less, or no bytes after the header, leaves the entry with no records.
    if (claimed <= 0 || afterHead <= kHeaderSize) return;
    // For size 960: afterHead is 952, and (952 - 268) / 292 gives 2 whole records. A claimed 5 is
    // cut to 2 and the trailing 100 bytes are dropped.
    const size_t present = (afterHead - kHeaderSize) / kAreaSize;
    const size_t count = std::min(static_cast<size_t>(claimed), present);
    if (count == 0) return;
    const uint8_t* records = data + kHeadSize + kHeaderSize;
    entry->areas_.assign(records, records + count * kAreaSize);
    // count is at most the positive int32 claimed, so casting it back cannot overflow.
    entry->areaCount_ = static_cast<int32_t>(count);
}

// Records sit back to back at multiples of kAreaSize. If an area number appears twice, the earlier
// record wins.
const uint8_t* cStageRoot::FindArea(const cStageRoot* entry, int32_t area) {
    if (!entry || entry->header_.empty() || entry->areaCount_ < 1) return nullptr;
    for (int32_t i = 0; i < entry->areaCount_; ++i) {
        const uint8_t* record = entry->areas_.data() + static_cast<size_t>(i) * kAreaSize;
        if (ReadI32(record + kAreaNumberAt) == area) return record;
    }
    return nullptr;
}

int32_t cStageRoot::AreaNumberAt(int32_t index) const {
    // The index is checked against areaCount_, so the read stays inside areas_.
    if (index < 0 || index >= areaCount_) return -1;
    return ReadI32(areas_.data() + static_cast<size_t>(index) * kAreaSize + kAreaNumberAt);
}

int32_t cStageRoot::AreaField(const cStageRoot* entry, int32_t area, uint32_t offset) {
    const uint8_t* record = FindArea(entry, area);
    // -1 marks a missing area; a stored -1 cannot be told apart from it.
    return record ? ReadI32(record + offset) : -1;
}

int32_t cStageRoot::GetBackgroundId(const cStageRoot* entry, int32_t area) {
    return AreaField(entry, area, kBackgroundIdAt);
}

int32_t cStageRoot::GetBgmId(const cStageRoot* entry, int32_t area) {
    return AreaField(entry, area, kBgmIdAt);
}

int32_t cStageRoot::GetMapWidth(const cStageRoot* entry, int32_t area) {
    return AreaField(entry, area, kMapWidthAt);
}

int32_t cStageRoot::GetMapHeight(const cStageRoot* entry, int32_t area) {
    return AreaField(entry, area, kMapHeightAt);
}

int32_t cStageRoot::GetChipsetId(const cStageRoot* entry, int32_t area) {
    return AreaField(entry, area, kChipsetIdAt);
}

int32_t cStageRoot::GetScrollAngle(const cStageRoot* entry, int32_t area) {
    return AreaField(entry, area, kScrollAngleAt);
}

float cStageRoot::GetScrollSpeed(const cStageRoot* entry, int32_t area) {
    const uint8_t* record = FindArea(entry, area);
    // -1.0f marks a missing area, distinct from a stored speed of 0.
    return record ? ReadF32(record + kScrollSpeedAt) : -1.0f;
}

bool cStageRoot::HasArea(const cStageRoot* entry, int32_t area) { return FindArea(entry, area) != nullptr; }

std::string cStageRoot::GetCaption(const cStageRoot* entry) {
    if (!entry || entry->header_.empty()) return {};
    const char* text = reinterpret_cast<const char*>(entry->header_.data());
    // The search is bounded to the caption's 256 bytes, which lie inside the 268-byte header.
    const void* nul = std::memchr(text, '\0', kCaptionSize);
    const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text) : kCaptionSize;
    return std::string(text, length);
}

int32_t cStageRoot::StageNumber() const {
    // 0 for no header, and also for a header cut short, whose missing bytes were zero-filled.
    return header_.empty() ? 0 : ReadI32(header_.data() + kStageNumberAt);
}

int32_t cStageRoot::WorldNumber() const {
    return header_.empty() ? 0 : ReadI32(header_.data() + kWorldNumberAt);
}
