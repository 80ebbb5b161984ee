/*
 * Gives a test folder the shared demo data set. `data` and `data.bin` are symlinked, `data2.bin`
 * is copied so that writes to it stay in the test's folder, and an empty `data2` folder is made.
 */
#include "tests/support/SharedDemoData.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace fs = std::filesystem;

fs::path SharedDemoData() { return NURIHA_DEMO_DATA_DIR; }

void LinkSharedDemoData(const fs::path& folder) {
    const fs::path from = SharedDemoData();
    ASSERT_TRUE(fs::exists(from / "data.bin")) << from << " holds no data set (the demo_data fixture makes it)";
    std::error_code ec;
    fs::create_directories(folder / "data2", ec);
    ASSERT_FALSE(ec) << ec.message();
    for (const char* name : {"data", "data.bin"}) {
        // create_symlink fails when the name already exists, so a folder can be linked only once.
        fs::create_symlink(from / name, folder / name, ec);
        ASSERT_FALSE(ec) << name << ": " << ec.message();
    }
    fs::copy_file(from / "data2.bin", folder / "data2.bin", fs::copy_options::overwrite_existing, ec);
    ASSERT_FALSE(ec) << "data2.bin: " << ec.message();
}

}  // namespace testsupport
