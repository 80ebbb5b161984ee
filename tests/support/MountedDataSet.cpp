/*
 * Mounts a demo data set written to the fixture's temporary folder the way the game uses it, in
 * the order its parts depend on each other. Unmount releases sprites and the stage list, restores
 * the folder and closes the file system.
 */
#include "tests/support/MountedDataSet.h"

#include <gtest/gtest.h>

#include "engine/core/VelaFile.h"
#include "game/core/GameResources.h"
#include "game/core/StageServices.h"
#include "game/core/cStageList.h"
#include "tests/support/FamilyCache.h"

namespace testsupport {

namespace fs = std::filesystem;

void MountedDataSet::Mount(const std::vector<std::string>& families) {
    std::string error;
    // The builder's message comes back in `error`; a failing ASSERT returns from Mount at once.
    ASSERT_TRUE(MakeDataSetOnce(dir_.path(), families, &error)) << error;
    ASSERT_TRUE(VelaFile::Initialize());
    VelaFile::SetPackFile(0, (dir_ / "data2").c_str(), (dir_ / "data2.bin").c_str());
    VelaFile::SetPackFile(1, (dir_ / "data").c_str(), (dir_ / "data.bin").c_str());
    saved_ = fs::current_path();
    fs::current_path(dir_.path());
    cStageList::Create();
    stageList->Clear();
    stageList->Load();
    stageServices.Reset();
    CreateResourceTables();
}

void MountedDataSet::Unmount() {
    // The loop stays inside both the sprite count and the table's real size, and releases only
    // slots that hold a sprite.
    for (int32_t slot = 0; slot < kSpriteCount && static_cast<size_t>(slot) < spriteTable.size(); ++slot) {
        if (spriteTable[static_cast<size_t>(slot)].sprite) releaseSprite(slot);
    }
    if (stageList) stageList->Clear();
    // Going back only when Mount got as far as saving the folder.
    if (!saved_.empty()) fs::current_path(saved_);
    VelaFile::Uninitialize();
}

}  // namespace testsupport
