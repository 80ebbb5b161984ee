// A picture that cannot be made into a texture is named on standard error with the reason, once,
// whether it is decoded at once or when first used; the texture is refused (or stays empty) as before.
#include <gtest/gtest.h>

#include "engine/graphics/CTextureManager.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace graphicstest {
namespace {

class TextureReport : public GraphicsFixture {};

TEST_F(TextureReport, DamagedPicturesAreNamedOnce) {
    Start();
    std::vector<uint8_t> png = testsupport::BuildPngArgb(64, 64, std::vector<uint32_t>(64 * 64, 0xFF336699u));
    WriteFile("good.png", png);
    std::vector<uint8_t> cut(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() / 2));
    WriteFile("cut.png", cut);
    WriteFile("late.png", cut);
    WriteFile("text.png", std::vector<uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'});

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(VelaTexture::CreateFromFile("cut.png", 14, 0), nullptr);
    EXPECT_EQ(VelaTexture::CreateFromFile("cut.png", 14, 0), nullptr);
    EXPECT_EQ(VelaTexture::CreateFromFile("text.png", 14, 0), nullptr);
    CTexture* good = VelaTexture::CreateFromFile("good.png", 14, 0);
    EXPECT_NE(good, nullptr);
    // Kept for its first use: the header reads, the pixels fail when they are wanted.
    CTexture* late = VelaTexture::CreateFromFile("late.png", 14, 0, CTextureManager::Decode::kOnFirstUse);
    ASSERT_NE(late, nullptr);
    late->DecodeNow();
    late->DecodeNow();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "data file \"cut.png\": its picture data cannot be decoded (damaged)\n"
                    "data file \"text.png\": not a picture this program reads, or its header is damaged\n"
                    "data file \"" + (dir / "data2/late.png") + "\": its picture data cannot be decoded (damaged)\n");
    VelaTexture::Release(good);
    VelaTexture::Release(late);
}

}  // namespace
}  // namespace graphicstest
