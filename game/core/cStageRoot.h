// One stage of the stage list: the stage-root file "stage/<world>_<stage>Root.bml" of a (world, stage)
// pair, holding the stage's caption and the settings of each of its areas.
//
// File layout (little-endian): an 8-byte head beginning with "BML"; a 268-byte stage header (caption,
// 256 bytes of NUL-terminated Shift-JIS; stage number; world number; area count); then 292-byte area
// records (area number at 0; background set 260; BGM track 264; map width 268 and height 272 in
// cells; auto-scroll angle 276 (16-bit turn) and speed 280 (f32, 0 = the camera follows the player);
// map-chip sheet 284, 0 = keep the current one).
//
// The files are untrusted: only the area records actually present are kept, whatever the header's
// count claims, and every byte behind the getters is either read from the file or zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class cStageRoot {
  public:
    static constexpr uint32_t kHeadSize = 8;
    static constexpr uint32_t kHeaderSize = 268;
    static constexpr uint32_t kAreaSize = 292;
    static constexpr uint32_t kCaptionSize = 256;

    // Header offsets.
    static constexpr uint32_t kStageNumberAt = 256;
    static constexpr uint32_t kWorldNumberAt = 260;
    static constexpr uint32_t kAreaCountAt = 264;

    // Area record offsets.
    static constexpr uint32_t kAreaNumberAt = 0;
    static constexpr uint32_t kBackgroundIdAt = 260;
    static constexpr uint32_t kBgmIdAt = 264;
    static constexpr uint32_t kMapWidthAt = 268;
    static constexpr uint32_t kMapHeightAt = 272;
    static constexpr uint32_t kScrollAngleAt = 276;
    static constexpr uint32_t kScrollSpeedAt = 280;
    static constexpr uint32_t kChipsetIdAt = 284;

    // Reads the whole bytes of a stage-root file into the entry. A file whose head is not "BML" shows
    // the error box and leaves the entry's header and records as they were.
    static void Read(cStageRoot* entry, const uint8_t* data, size_t size);

    // Area settings by area number, from the first record (in file order) that has it. Each is -1 when
    // the entry is null or has no header, no records or no such area.
    static int32_t GetBackgroundId(const cStageRoot* entry, int32_t area);
    static int32_t GetBgmId(const cStageRoot* entry, int32_t area);
    static int32_t GetMapWidth(const cStageRoot* entry, int32_t area);
    static int32_t GetMapHeight(const cStageRoot* entry, int32_t area);
    static int32_t GetChipsetId(const cStageRoot* entry, int32_t area);
    // The auto-scroll direction (-1 without a record) and speed (-1.0 without a record).
    static int32_t GetScrollAngle(const cStageRoot* entry, int32_t area);
    static float GetScrollSpeed(const cStageRoot* entry, int32_t area);
    static bool HasArea(const cStageRoot* entry, int32_t area);

    // The caption as stored (Shift-JIS), up to its NUL or its 256th byte; empty without a header.
    static std::string GetCaption(const cStageRoot* entry);

    bool HasHeader() const { return !header_.empty(); }
    bool HasHead() const { return !head_.empty(); }
    // The header's keys; 0 without a header.
    int32_t StageNumber() const;
    int32_t WorldNumber() const;
    // The area records held: the header's count cut to the whole records the file holds.
    int32_t AreaCount() const { return areaCount_; }
    // The area number of the record at `index` (file order); -1 outside 0..AreaCount()-1.
    int32_t AreaNumberAt(int32_t index) const;

  private:
    // The first record with that area number, or null.
    static const uint8_t* FindArea(const cStageRoot* entry, int32_t area);
    static int32_t AreaField(const cStageRoot* entry, int32_t area, uint32_t offset);

    std::vector<uint8_t> head_;    // empty = none
    std::vector<uint8_t> header_;  // kHeaderSize bytes or none
    std::vector<uint8_t> areas_;   // areaCount_ records or none
    int32_t areaCount_ = 0;
};
