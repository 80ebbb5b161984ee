// The stage list: every stage of "stage/stagelist.bin" with its stage root, read once at start-up
// through the pack file system and kept for the whole run. The area loader takes an area's settings
// from it, the world map a stage's caption.
//
// "stage/stagelist.bin" is a sequence of 8-byte records (i32 world, i32 stage, little-endian), no header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "game/core/cStageRoot.h"

class cStageList {
  public:
    static constexpr uint32_t kRecordSize = 8;
    static constexpr const char* kListFile = "stage/stagelist.bin";

    // Makes the empty global list when there is none.
    static void Create();

    // Appends every stage of the list file, in file order, with its root. A missing list leaves the
    // list as it was; a missing root still makes an entry, which then matches nothing.
    void Load();

    // The same from the bytes of a list file; `readRoot` hands out a root file's bytes by name and
    // returns false when there is no such file.
    using RootReader = std::function<bool(const char* name, std::vector<uint8_t>* bytes)>;
    void LoadFrom(const uint8_t* list, size_t size, const RootReader& readRoot);

    // The first entry, in list order, whose header holds this stage and this world number.
    cStageRoot* Find(int32_t stage, int32_t world) const;

    // Frees every entry; the list object stays.
    void Clear();

    size_t Count() const { return entries_.size(); }
    const std::list<std::unique_ptr<cStageRoot>>& Entries() const { return entries_; }

  private:
    std::list<std::unique_ptr<cStageRoot>> entries_;
};

// The one stage list; null until cStageList::Create.
extern cStageList* stageList;
