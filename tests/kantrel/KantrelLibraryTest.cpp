// The built libKantrel.so, loaded at run time as the game loads it, through its four exports.
#include <gtest/gtest.h>

#include "kantrel/Kantrel.h"
#include "platform/win/DynamicLibrary.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/FakeSoundDevice.h"
#include "tools/pack/PackWriter.h"

using musictest::Clip;
using testsupport::TempFolder;
using musictest::WriteFile;

namespace {

// Loads the built library and looks up its four exports by name. A failed load leaves every
// pointer null, which the test asserts against.
struct Library {
    Library() {
        module = plat::win::LoadLibrary(NURIHA_BIN_DIR "/Kantrel.dll");
        if (module == nullptr) return;
        init = reinterpret_cast<BgmInitializeFn>(plat::win::GetProcAddress(module, "BGM_Initialize"));
        setRoot = reinterpret_cast<BgmSetRootPathFn>(plat::win::GetProcAddress(module, "BGM_SetRootPath"));
        create =
            reinterpret_cast<BgmCreateFromFileFn>(plat::win::GetProcAddress(module, "BGM_CreateFromFile"));
        uninit = reinterpret_cast<BgmUninitializeFn>(plat::win::GetProcAddress(module, "BGM_Uninitialize"));
    }
    ~Library() { plat::win::FreeLibrary(module); }
    plat::win::LibraryHandle module = nullptr;
    BgmInitializeFn init = nullptr;
    BgmSetRootPathFn setRoot = nullptr;
    BgmCreateFromFileFn create = nullptr;
    BgmUninitializeFn uninit = nullptr;
};

TEST(KantrelLibrary, ExportsDriveTheDeviceAndTheLookup) {
    Library lib;
    ASSERT_NE(lib.module, nullptr) << "libKantrel.so beside the test program";
    ASSERT_TRUE(lib.init && lib.setRoot && lib.create && lib.uninit);

    TempFolder dir;
    const auto& clip = Clip(1, 8000, 20000);
    // The archive as the game's pack tool writes it (entries sorted by key, names as given).
    pack::PackWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Add("img/title.png", std::vector<uint8_t>(300, 1), &error)) << error;
    ASSERT_TRUE(writer.Add("BGM/w1.ogg", clip.bytes, &error)) << error;
    ASSERT_TRUE(writer.Write(dir / "data2.bin", &error)) << error;
    WriteFile(dir / "data/BGM/W2.ogg", clip.bytes);
    // Slot 0 has the archive; its folder does not exist.
    EXPECT_TRUE(lib.setRoot(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str()));
    // Slot 1 has a folder but no data.bin. It still registers, through the folder holding
    // BGM/W2.ogg.
    EXPECT_TRUE(lib.setRoot(1, (dir / "data").c_str(), (dir / "data.bin").c_str()));

    test::FakeSoundDevice device;
    // Before a device is handed over a found file still gives a player, a silent one.
    IKantrel* silent = lib.create("BGM/w1.ogg", true);
    ASSERT_NE(silent, nullptr);
    EXPECT_TRUE(silent->PlayLoop());
    EXPECT_FALSE(silent->IsPlaying());
    delete silent;
    EXPECT_TRUE(device.Buffers().empty());

    // Init refuses a null pointer to a device pointer.
    EXPECT_FALSE(lib.init(nullptr));
    plat::sound::ISoundDevice* handed = &device;
    device.AddRef();  // the reference the game obtains for the library
    ASSERT_TRUE(lib.init(&handed));
    // The count stays at 2 after init, so the library keeps the handed reference without adding
    // one of its own.
    EXPECT_EQ(device.RefCount(), 2u);

    // A name that is not found gives no player at all, unlike the silent player above.
    EXPECT_EQ(lib.create("bgm/none.ogg", true), nullptr);
    // The second name differs from the file on disk in case and separator, and it is found in slot
    // 1's folder, not an archive.
    for (const char* name : {"BGM/w1.ogg", "bgm\\W2.OGG"}) {
        SCOPED_TRACE(name);
        IKantrel* player = lib.create(name, true);
        ASSERT_NE(player, nullptr);
        test::FakeSoundBuffer* buffer = device.LastBuffer();
        ASSERT_NE(buffer, nullptr);
        ASSERT_TRUE(buffer->WaitForUnlocks(2));
        player->SetVolume(50);
        player->PlayLoop();
        EXPECT_TRUE(player->IsPlaying());
        // 50 percent follows the same volume law as the player tests: −(100 − 50)² = −2500.
        EXPECT_EQ(buffer->Volume(), -2500);
        const std::vector<uint8_t> ref = clip.DecodedBytes();
        EXPECT_EQ(buffer->Render(32000), std::vector<uint8_t>(ref.begin(), ref.begin() + 32000));
        delete player;  // freed inside the library
        EXPECT_FALSE(buffer->Playing());
    }

    lib.uninit();
    // A second uninit must not release again; the count checks that the device was released
    // exactly once.
    lib.uninit();
    EXPECT_EQ(device.RefCount(), 1u);  // released once
}

}  // namespace
