// The stage family: "stage/stagelist.bin" and a stage root "stage/<world>_<stage>Root.bml" for every
// stage of the demo world, in the game's formats (see game/core/cStageRoot.h; written here from the
// format, not from the reader, so a test of one against the other means something).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/DemoWorld.h"

namespace mkdata {

bool BuildStageData(DataTree& tree, std::string* error);

// "stage/<world>_<stage>Root.bml".
std::string StageRootName(int32_t world, int32_t stage);

// The list file: one (world, stage) record per stage, in order.
std::vector<uint8_t> EncodeStageList(const std::vector<DemoStage>& stages);

// A stage root. False with a message when the caption does not fit its 256 bytes with the NUL.
bool EncodeStageRoot(const DemoStage& stage, std::vector<uint8_t>* bytes, std::string* error);

}  // namespace mkdata
