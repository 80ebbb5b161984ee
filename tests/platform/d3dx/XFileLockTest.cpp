// An X-file object's data lock: every Lock stays in force until its own Unlock, and an Unlock
// without a Lock is refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/d3dx/XFile.h"

namespace {

// Vector's three FLOAT members pack to 3 × 4 = 12 bytes. The test checks that each Lock is
// counted, that each Unlock only takes back one Lock, and that an Unlock with no Lock in force
// changes nothing.
TEST(XFileDataLock, LocksNestAndEachNeedsItsUnlock) {
    plat::d3dx::XFile xfile;
    ASSERT_EQ(xfile.RegisterTemplates(plat::d3dx::StandardTemplates(), plat::d3dx::StandardTemplatesSize()),
              plat::gpu::kOk);
    const std::string text = "xof 0303txt 0032\nVector Up { 0.0; 1.0; 0.0; }\n";
    std::unique_ptr<plat::d3dx::XFileEnumObject> file;
    ASSERT_EQ(xfile.CreateEnumObject(text.data(), text.size(), &file), plat::gpu::kOk);
    ASSERT_EQ(file->GetChildren(), 1u);
    const plat::d3dx::XFileData& up = *file->GetChild(0);

    EXPECT_FALSE(up.IsLocked());
    EXPECT_EQ(up.Unlock(), plat::gpu::kErrInvalidCall) << "nothing to unlock";
    size_t size = 0;
    const void* data = nullptr;
    up.Lock(&size, &data);
    EXPECT_EQ(size, 12u);
    EXPECT_NE(data, nullptr);
    // The second Lock nests inside the first, so after one Unlock the object is still locked. It
    // unlocks only when the second Unlock arrives.
    up.Lock(&size, &data);
    EXPECT_TRUE(up.IsLocked());
    EXPECT_EQ(up.Unlock(), plat::gpu::kOk);
    EXPECT_TRUE(up.IsLocked()) << "the first Lock is still in force";
    EXPECT_EQ(up.Unlock(), plat::gpu::kOk);
    EXPECT_FALSE(up.IsLocked());
    EXPECT_EQ(up.Unlock(), plat::gpu::kErrInvalidCall) << "an extra Unlock must not unbalance the next Lock";
    // After the refused extra Unlock, a single Lock/Unlock pair balances again. This shows that
    // the refusal left the count at zero.
    up.Lock(&size, &data);
    EXPECT_TRUE(up.IsLocked());
    EXPECT_EQ(up.Unlock(), plat::gpu::kOk);
}

}  // namespace
