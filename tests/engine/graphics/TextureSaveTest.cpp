// Textures saved to image files: which kinds can be saved and in which file formats (a refusal
// leaves no file and, where the writing itself fails, a line in the engine log), and a render
// target's pixels read back from its file as the device holds them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/CTextureManager.h"
#include "platform/d3dx/ImageTypes.h"
#include "platform/png/PngCodec.h"
#include "platform/win/TextCodec.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace texturesavetest {
namespace {

using namespace plat::gpu;
using plat::d3dx::ImageFileFormat;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string LogText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class TextureSaveTest : public graphicstest::GraphicsFixture {
  protected:
    // Closing the log here also covers a test that stopped early on a failed assertion with the
    // log still open.
    void TearDown() override {
        VelaLog::Close();
        GraphicsFixture::TearDown();
    }
};

TEST_F(TextureSaveTest, OnlyTexturesWithASystemMemoryCopySaveAndOnlyAsPng) {
    Start();
    CTextureManager* m = VelaTexture::GetManager();
    const std::string saved = dir / "saved.png";
    const std::string missingFolder = dir / "missing/saved.png";
    struct Row {
        const char* name;
        std::function<CTexture*()> make;
        bool lost;  // the texture's lost hook ran: no device texture
        ImageFileFormat format;
        const char* file;
        bool result;
        bool logged;
    };
    // Only a live render target and its copy save, and only as PNG; each other row is refused, and
    // only the lost render target is refused without a log line.
    const Row rows[] = {
        {"render target", [&] { return m->CreateRenderTarget(8, 4, 9); }, false, plat::d3dx::kIffPng,
         saved.c_str(), true, false},
        {"copy of a render target",
         [&] {
             // The copy must still save after its source is released, so it cannot depend on the
             // source.
             CTexture* source = m->CreateRenderTarget(8, 4, 9);
             CTexture* copy = m->CreateFromTexture(source);
             VelaTexture::Release(source);
             return copy;
         },
         false, plat::d3dx::kIffPng, saved.c_str(), true, false},
        {"managed", [&] { return m->Create(8, 4, 12); }, false, plat::d3dx::kIffPng, saved.c_str(), false,
         true},
        {"system memory", [&] { return m->CreateEx(8, 4, 1, 0, kFmtA8R8G8B8, kPoolSystemMem); }, false,
         plat::d3dx::kIffPng, saved.c_str(), false, true},
        {"default pool without copy", [&] { return m->CreateEx(8, 4, 1, 0, kFmtA8R8G8B8, kPoolDefault); },
         false, plat::d3dx::kIffPng, saved.c_str(), false, true},
        {"render target, released on loss", [&] { return m->CreateRenderTarget(8, 4, 9); }, true,
         plat::d3dx::kIffPng, saved.c_str(), false, false},
        {"render target as BMP", [&] { return m->CreateRenderTarget(8, 4, 9); }, false, plat::d3dx::kIffBmp,
         saved.c_str(), false, true},
        {"render target as DDS", [&] { return m->CreateRenderTarget(8, 4, 9); }, false, plat::d3dx::kIffDds,
         saved.c_str(), false, true},
        {"render target into a missing folder", [&] { return m->CreateRenderTarget(8, 4, 9); }, false,
         plat::d3dx::kIffPng, missingFolder.c_str(), false, true},
        {"render target without a file name", [&] { return m->CreateRenderTarget(8, 4, 9); }, false,
         plat::d3dx::kIffPng, nullptr, false, true},
    };
    // The failure text is converted to Shift JIS, because the log is searched as raw bytes.
    const std::string failure = plat::text::Utf8ToSjis("テクスチャの保存に失敗しました");
    int index = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removing the file first makes the existence check reflect this row's save alone.
        std::filesystem::remove(saved);
        // Each row gets its own log file, so a line logged by one row cannot satisfy the next.
        const std::string log = dir / ("save" + std::to_string(index++) + ".html");
        ASSERT_TRUE(VelaLog::Open(log.c_str(), "t", false));
        CTexture* t = row.make();
        ASSERT_NE(t, nullptr);
        // The lost hook drops the device texture, and the save then fails without logging.
        if (row.lost) t->OnLostDevice();
        EXPECT_EQ(t->SaveToFile(row.file, row.format), row.result);
        // The log is closed before it is read back, so the read sees what the save wrote.
        VelaLog::Close();
        EXPECT_EQ(std::filesystem::exists(saved), row.result);
        // A save into a missing folder must not create the folder.
        EXPECT_FALSE(std::filesystem::exists(missingFolder));
        EXPECT_EQ(LogText(log).find(failure) != std::string::npos, row.logged);
        VelaTexture::Release(t);
    }
}

TEST_F(TextureSaveTest, ASavedRenderTargetReadsBackAsTheDeviceHoldsIt) {
    Start();
    struct Row {
        uint32_t kind;
        Format format;
        uint32_t corner;  // what the corner painted 0x80FF0000 reads back as
    };
    // Kind 9 gives A8R8G8B8, which keeps alpha 0x80; kind 7 gives X8R8G8B8, which stores no alpha,
    // so the corner reads back with alpha 0xFF.
    const Row rows[] = {{9, kFmtA8R8G8B8, 0x80FF0000}, {7, kFmtX8R8G8B8, 0xFFFF0000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(Vela3D::GetFormatText(row.format));
        CTexture* target = VelaTexture::GetManager()->CreateRenderTarget(8, 4, row.kind);
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->GetFormat(), static_cast<uint32_t>(row.format));
        target->Fill(0xFF336699);
        // Painted on the device texture alone: only the read-back before the writing brings it into
        // the system-memory copy that is written.
        DeviceSurface* level = nullptr;
        target->GetSurface(&level);
        ASSERT_NE(level, nullptr);
        // Columns 0..2 of row 0 only, so the expected image is the corner colour there and the
        // fill colour elsewhere.
        const Rect corner{0, 0, 3, 1};
        ASSERT_TRUE(Succeeded(Dev()->ColorFill(level, &corner, 0x80FF0000)));
        level->Release();

        const std::string file = dir / "target.png";
        ASSERT_TRUE(target->SaveToFile(file.c_str(), plat::d3dx::kIffPng));
        plat::png::ArgbImage back;
        ASSERT_TRUE(plat::png::ReadPngFile(file.c_str(), &back));
        ASSERT_EQ(back.width, 8u);
        ASSERT_EQ(back.height, 4u);
        for (uint32_t y = 0; y < 4; ++y) {
            for (uint32_t x = 0; x < 8; ++x) {
                EXPECT_EQ(back.At(x, y), y == 0 && x < 3 ? row.corner : 0xFF336699u) << x << "," << y;
            }
        }
        // The same pixels a lock of the texture reads.
        std::vector<uint32_t> locked = Pixels(target);
        // In X8R8G8B8 the top byte of a locked word is not alpha; setting it to 0xFF matches what
        // the PNG reads back.
        if (row.format == kFmtX8R8G8B8) {
            for (uint32_t& p : locked) p |= 0xFF000000u;
        }
        EXPECT_EQ(locked, back.pixels);
        VelaTexture::Release(target);
    }
}

}  // namespace
}  // namespace texturesavetest
