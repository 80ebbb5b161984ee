// Music that cannot be played is named on standard error once, while the player it gives is the same
// silent one as before; playable music says nothing.
#include <gtest/gtest.h>

#include "kantrel/Kantrel.h"
#include "tests/kantrel/MusicFixtures.h"
#include "tests/support/TempDir.h"

namespace {

TEST(KantrelReport, MusicThatCannotBePlayedIsNamedOnce) {
    testsupport::TempFolder dir;
    std::vector<uint8_t> damaged = musictest::Clip(1, 8000, 20000).bytes;
    for (size_t i = 0; i < 64 && i < damaged.size(); ++i) damaged[i] ^= 0x5A;  // the stream's first page
    musictest::WriteFile(dir / "music/bad.ogg", damaged);
    musictest::WriteFile(dir / "music/good.ogg", musictest::Clip(1, 8000, 20000).bytes);
    ASSERT_TRUE(BGM_SetRootPath(0, (dir / "music").c_str(), (dir / "none.bin").c_str()));

    ::testing::internal::CaptureStderr();
    IKantrel* bad = BGM_CreateFromFile("bad.ogg", true);
    IKantrel* again = BGM_CreateFromFile("bad.ogg", true);
    IKantrel* good = BGM_CreateFromFile("good.ogg", true);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "music file \"bad.ogg\": not an Ogg Vorbis stream this library can play, or damaged\n");
    ASSERT_NE(bad, nullptr) << "still a player, a silent one";
    EXPECT_FALSE(bad->IsPlaying());
    ASSERT_NE(good, nullptr);
    delete bad;
    delete again;
    delete good;
}

}  // namespace
