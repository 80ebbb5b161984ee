/*
 * Sets up a fresh folder with the demo data. It builds the stage and area families, writes only
 * their Enemy.dat and Map.dat files under the folder's data directory, loads the stage list from
 * the built tree, and finally enters the folder. The destructor undoes each of these steps that
 * was actually done.
 */
#include "tests/support/DemoStageFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "game/core/cStageList.h"
#include "tests/support/FamilyCache.h"
#include "tools/mkdata/DataTree.h"
#include "tools/mkdata/Families.h"

namespace testsupport {

namespace fs = std::filesystem;

void DemoStageFiles::Make() {
    mkdata::DataTree tree;
    std::string error;
    // A failed assert returns from Make early, before the folder is entered, so the destructor
    // leaves the current folder alone.
    ASSERT_TRUE(testsupport::BuildFamiliesOnce(tree, {"stage", "area"}, &error)) << error;
    for (const auto& [name, bytes] : tree.Files()) {
        if (name.find("Enemy.dat") != std::string::npos || name.find("Map.dat") != std::string::npos) {
            const fs::path p = Path() / "data" / name;
            fs::create_directories(p.parent_path());
            std::ofstream out(p, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(out.good()) << p;
        }
    }
    cStageList::Create();
    stageList->Clear();
    // This is set before loading, so that a list left half loaded is still cleared.
    listLoaded_ = true;
    const std::vector<uint8_t>& list = *tree.Find("stage/stagelist.bin");
    // Each name the list asks for is read from the built tree, and an unknown name reports false.
    stageList->LoadFrom(list.data(), list.size(), [&](const char* name, std::vector<uint8_t>* bytes) {
        const std::vector<uint8_t>* found = tree.Find(name);
        if (found) *bytes = *found;
        return found != nullptr;
    });
    saved_ = fs::current_path();
    fs::current_path(Path());
}

DemoStageFiles::~DemoStageFiles() {
    if (!saved_.empty()) fs::current_path(saved_);
    if (listLoaded_ && stageList) stageList->Clear();
}

}  // namespace testsupport
