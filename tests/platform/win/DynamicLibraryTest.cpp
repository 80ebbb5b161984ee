// The library name the game writes (a Windows name relative to its folder) and the file loaded.
#include "platform/win/DynamicLibrary.h"

#include <gtest/gtest.h>

#include "platform/win/Process.h"

namespace {

TEST(DynamicLibrary, WindowsNamesMapToSharedObjectsBesideTheProgram) {
    // Relative names are resolved against the test program's own folder, not the working folder.
    const std::string here = plat::win::GetExecutableFolder();
    const std::pair<const char*, std::string> cases[] = {
        {".\\Kantrel.dll", here + "/libKantrel.so"},
        {"Kantrel.DLL", here + "/libKantrel.so"},
        {".\\plugins\\Suzuran.dll", here + "/plugins/libSuzuran.so"},
        {"libKantrel.so", here + "/libKantrel.so"},
        {"/opt/x/libKantrel.so", "/opt/x/libKantrel.so"},
        {"/opt/x/Kantrel.dll", "/opt/x/libKantrel.so"},
        {"", ""},
    };
    for (const auto& [name, path] : cases) EXPECT_EQ(plat::win::MapLibraryName(name), path) << name;
    // A null name maps to an empty path, the same as an empty one.
    EXPECT_EQ(plat::win::MapLibraryName(nullptr), "");
}

TEST(DynamicLibrary, LoadFindAndFree) {
    // Goes through MapLibraryName, so libKantrel.so must sit beside the test program.
    plat::win::ModuleHandle m = plat::win::LoadLibrary(".\\Kantrel.dll");
    ASSERT_NE(m, nullptr);
    EXPECT_NE(plat::win::GetProcAddress(m, "BGM_CreateFromFile"), nullptr);
    // A name that the library does not export gives null.
    EXPECT_EQ(plat::win::GetProcAddress(m, "CKantrel"), nullptr);
    EXPECT_EQ(plat::win::GetProcAddress(nullptr, "BGM_CreateFromFile"), nullptr);
    EXPECT_TRUE(plat::win::FreeLibrary(m));
    EXPECT_FALSE(plat::win::FreeLibrary(nullptr));
    EXPECT_EQ(plat::win::LoadLibrary(".\\NoSuchLibrary.dll"), nullptr);
}

}  // namespace
