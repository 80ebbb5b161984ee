// A whole-file write that fails tells the step that failed and the system's reason, and still leaves
// the old file as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/win/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

// A file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFileReason, AFailedWriteSaysWhy) {
    testsupport::TempFolder dir;
    const std::string kept = dir / "kept.dat";
    // Seeds the file with "old", so the check after the loop shows that none of the failures
    // touched it.
    ASSERT_TRUE(plat::win::WriteFileAtomic(kept, "old"));
    struct Case {
        const char* what;
        std::string path;
        int64_t fault;  // -1: no full disk
        std::string reason;
    };
    const Case cases[] = {
        {"a full disk", kept, 2, "cannot write: No space left on device"},
        {"a missing folder", dir / "no/such/folder.dat", -1,
         "cannot create a temporary file beside it: No such file or directory"},
        {"a folder in the file's place", dir.Path().string(), -1, "cannot replace the old file: Is a directory"},
        {"no name", "", -1, "no file name"},
    };
    for (const Case& c : cases) {
        plat::win::SetWriteFaultForTesting(c.fault);
        // Set to a value no failure reports, so a reason left unwritten fails the check.
        std::string why = "unset";
        EXPECT_FALSE(plat::win::WriteFileAtomic(c.path, "new contents", &why)) << c.what;
        EXPECT_EQ(why, c.reason) << c.what;
    }
    // Disarms the fault so that the final write and the read back are not cut.
    plat::win::SetWriteFaultForTesting(-1);
    EXPECT_EQ(Read(kept), "old");
    std::string why = "unset";
    EXPECT_TRUE(plat::win::WriteFileAtomic(kept, "new", &why));
    EXPECT_EQ(why, "unset") << "a write that succeeds leaves the reason alone";
}

}  // namespace
