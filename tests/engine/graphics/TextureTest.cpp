// Textures: sizes and texel mapping, sharing by name, images decoded into textures, the colour key,
// locking, filling, copies, device loss and reset, and bad image files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CTextureManager.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace graphicstest {
namespace {

using namespace plat::gpu;

constexpr uint32_t kTextureImageKind = 14;  // what the game asks for its images

std::vector<uint32_t> Solid(size_t n, uint32_t argb) { return std::vector<uint32_t>(n, argb); }

class TextureTest : public GraphicsFixture {};

TEST(TextureSize, PowerOfTwoHalvedToTheDeviceLimit) {
    struct Case {
        uint32_t size, limit, expected;
    };
    const Case cases[] = {{0, 4096, 1},     {1, 4096, 1},     {2, 4096, 2},       {3, 4096, 4},
                          {100, 4096, 128}, {128, 4096, 128}, {3000, 2048, 2048}, {5000, 0, 8192}};
    for (const Case& c : cases) EXPECT_EQ(CTexture::TextureSize(c.size, c.limit), c.expected) << c.size;
}

TEST_F(TextureTest, ImageIsStretchedOverAPowerOfTwoTextureAndAddressedByImagePixels) {
    Start();
    WritePng("img/wide.png", 100, 50, Solid(100 * 50, 0xFF102030));
    CTexture* t = VelaTexture::CreateFromFile("img/wide.png", kTextureImageKind, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetWidth(), 128u);
    EXPECT_EQ(t->GetHeight(), 64u);
    EXPECT_EQ(t->GetImageWidth(), 100u);
    EXPECT_EQ(t->GetImageHeight(), 50u);
    EXPECT_EQ(t->GetFormat(), kFmtA8R8G8B8);
    EXPECT_FLOAT_EQ(VelaTexture::PixelToTexelU(t, 50), 0.5f);
    EXPECT_FLOAT_EQ(VelaTexture::PixelToTexelV(t, 25), 0.5f);
    EXPECT_FLOAT_EQ(VelaTexture::PixelToTexelU(t, 100), 1.0f);
    EXPECT_EQ(VelaTexture::PixelToTexelU(nullptr, 50), 0.0f);
    // The whole texture is covered by the image.
    EXPECT_EQ(Pixels(t), Solid(128 * 64, 0xFF102030));

    // Three columns over four: the outer texture columns take only the outer image columns.
    WritePng("img/three.png", 3, 1, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000});
    CTexture* three = VelaTexture::CreateFromFile("img/three.png", kTextureImageKind, 0);
    ASSERT_NE(three, nullptr);
    const auto px = Pixels(three);
    ASSERT_EQ(px.size(), 4u);
    EXPECT_EQ(px[0], 0xFF0000FFu);
    EXPECT_EQ(px[3], 0xFFFF0000u);
    VelaTexture::Release(three);
    VelaTexture::Release(t);
}

// On a device limited to 2048 texels across.
class NarrowDeviceTest : public GraphicsFixture {
  protected:
    void SetUp() override {
        AdapterConfig cfg = DeviceRuntime::DefaultAdapter();
        cfg.halCaps.maxTextureWidth = 2048;
        DeviceRuntime::SetAdapterConfig(cfg);
        GraphicsFixture::SetUp();
    }
};

TEST_F(NarrowDeviceTest, AnImageWiderThanTheDeviceLimitGetsTheLimit) {
    Start();
    WritePng("img/huge.png", 3000, 2, Solid(3000 * 2, 0xFFFFFFFF));
    CTexture* t = VelaTexture::CreateFromFile("img/huge.png", kTextureImageKind, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetWidth(), 2048u);
    EXPECT_EQ(t->GetHeight(), 2u);
    EXPECT_EQ(t->GetImageWidth(), 3000u);
    VelaTexture::Release(t);
}

TEST_F(TextureTest, ImageFilesAreSharedByTheNameTheyAreFoundUnder) {
    Start();
    WritePng("img/a.png", 2, 2, Solid(4, 0xFFFFFFFF));
    CTextureManager* m = VelaTexture::GetManager();
    CTexture* first = VelaTexture::CreateFromFile("img/a.png", kTextureImageKind, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::string(first->GetName()), ResolvedPath("img/a.png"));
    // Again, differing in case, and asking another kind and key: the same texture.
    CTexture* second = VelaTexture::CreateFromFile("IMG/A.PNG", 0, 0xFFFFFFFF);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->GetReferenceCount(), 2u);
    EXPECT_EQ(m->GetCount(), 1u);
    VelaTexture::AddRef(first);
    EXPECT_EQ(first->GetReferenceCount(), 3u);
    VelaTexture::AddRef(nullptr);

    VelaTexture::Release(second);
    VelaTexture::Release(first);
    EXPECT_EQ(m->GetCount(), 1u) << "still referenced once";
    VelaTexture::Release(first);
    EXPECT_EQ(m->GetCount(), 0u) << "the last release destroys it and empties the list";
    VelaTexture::Release(nullptr);
    // Loaded afresh afterwards, from the file as it is now.
    WritePng("img/a.png", 2, 2, Solid(4, 0xFF000000));
    CTexture* third = VelaTexture::CreateFromFile("img/a.png", kTextureImageKind, 0);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetReferenceCount(), 1u);
    EXPECT_EQ(Pixels(third), Solid(4, 0xFF000000));
    VelaTexture::Release(third);
}

TEST_F(TextureTest, ImagesFromThePackAndEveryReaderDecodeToTheirPixels) {
    Start();
    const std::vector<uint32_t> px = {0xFF112233, 0x80445566, 0x00778899, 0xFFAABBCC};
    const auto png = testsupport::BuildPngArgb(2, 2, px);
    dir.Write("data2.bin", testsupport::BuildPack({{"img/packed.png", png, true}}));
    VelaFile::SetPackFile(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str());
    WriteFile("font/sheet.tga", testsupport::BuildTga(2, 2, px, {true, true, false, false}));
    const struct { const char* name; } files[] = {{"img/packed.png"}, {"font/sheet.tga"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        CTexture* t = VelaTexture::CreateFromFile(f.name, kTextureImageKind, 0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Pixels(t), px);
        VelaTexture::Release(t);
    }
    // The engine's in-memory DDS form, loaded from memory (never shared, no name).
    const auto dds = testsupport::BuildDds(2, 2, px);
    CTexture* t =
        VelaTexture::GetManager()->CreateFromMemory(dds.data(), static_cast<uint32_t>(dds.size()), 0, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::string(t->GetName()), "");
    EXPECT_EQ(t->GetFormat(), kFmtA8R8G8B8) << "kind 0 keeps the image's format";
    EXPECT_EQ(Pixels(t), px);
    t->Release();
}

TEST_F(TextureTest, ColourKeyMakesMatchingPixelsTransparentBlack) {
    Start();
    WritePng("img/key.png", 2, 1, {0xFFFF00FF, 0xFF00FF00});
    CTexture* t = VelaTexture::CreateFromFile("img/key.png", kTextureImageKind, 0xFFFF00FF);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Pixels(t), (std::vector<uint32_t>{0x00000000, 0xFF00FF00}));
    VelaTexture::Release(t);
}

TEST_F(TextureTest, BadImagesLeaveNothingBehind) {
    Start();
    auto png = testsupport::BuildPngArgb(8, 8, Solid(64, 0xFF00FF00));
    WriteFile("img/cut.png", std::vector<uint8_t>(png.begin(), png.end() - 20));
    auto tga = testsupport::BuildTga(8, 8, Solid(64, 0xFF00FF00), {});
    WriteFile("img/cut.tga", std::vector<uint8_t>(tga.begin(), tga.end() - 1));
    WriteFile("img/text.png", testsupport::Bytes("not an image at all"));
    for (const char* name : {"img/missing.png", "img/cut.png", "img/cut.tga", "img/text.png"}) {
        EXPECT_EQ(VelaTexture::CreateFromFile(name, kTextureImageKind, 0), nullptr) << name;
    }
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
    // A kind that no format answers makes the device refuse the texture.
    WritePng("img/ok.png", 1, 1, {0xFFFFFFFF});
    EXPECT_EQ(VelaTexture::CreateFromFile("img/ok.png", 4, 0), nullptr);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

// A texture that decodes on first use knows its sizes at once, holds no device memory until it is
// locked, drawn or copied, and then holds exactly what a texture decoded at once holds. A body that
// turns out bad leaves it without a device texture, and it is not decoded again.
TEST_F(TextureTest, AnImageDecodedOnFirstUseEqualsOneDecodedAtOnce) {
    Start();
    std::vector<uint32_t> picture(100 * 50);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    WritePng("img/now.png", 100, 50, picture);
    WritePng("img/later.png", 100, 50, picture);
    constexpr auto kLater = CTextureManager::Decode::kOnFirstUse;
    CTexture* now = VelaTexture::CreateFromFile("img/now.png", kTextureImageKind, 0xFF000000u);
    ASSERT_NE(now, nullptr);
    const size_t bytesBefore = Dev()->TextureBytes();
    CTexture* later = VelaTexture::CreateFromFile("img/later.png", kTextureImageKind, 0xFF000000u, kLater);
    ASSERT_NE(later, nullptr);
    EXPECT_TRUE(later->IsDecodePending());
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore);
    EXPECT_EQ(later->GetWidth(), now->GetWidth());
    EXPECT_EQ(later->GetHeight(), now->GetHeight());
    EXPECT_EQ(later->GetImageWidth(), 100u);
    EXPECT_EQ(later->GetFormat(), now->GetFormat());
    // Shared by name like any file texture, still waiting.
    EXPECT_EQ(VelaTexture::CreateFromFile("img/later.png", kTextureImageKind, 0, kLater), later);
    VelaTexture::Release(later);
    EXPECT_TRUE(later->IsDecodePending());

    EXPECT_EQ(Pixels(later), Pixels(now));  // the lock decodes
    EXPECT_FALSE(later->IsDecodePending());
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore + size_t{128} * 64 * 4);

    // Asking for the device texture (what binding it for a draw does) decodes too.
    CTexture* bound = VelaTexture::CreateFromFile("img/now.png", kTextureImageKind, 0);
    WritePng("img/bound.png", 100, 50, picture);
    CTexture* drawn = VelaTexture::CreateFromFile("img/bound.png", kTextureImageKind, 0xFF000000u, kLater);
    ASSERT_NE(drawn, nullptr);
    DeviceTexture* device = nullptr;
    drawn->GetTexture(&device);
    ASSERT_NE(device, nullptr);
    device->Release();
    EXPECT_EQ(Pixels(drawn), Pixels(now));

    // A header that reads well over a body that does not.
    auto png = testsupport::BuildPngArgb(8, 8, Solid(64, 0xFF00FF00));
    WriteFile("img/cut.png", std::vector<uint8_t>(png.begin(), png.end() - 20));
    CTexture* cut = VelaTexture::CreateFromFile("img/cut.png", kTextureImageKind, 0, kLater);
    ASSERT_NE(cut, nullptr);
    const size_t bytesCut = Dev()->TextureBytes();
    device = nullptr;
    cut->GetTexture(&device);
    EXPECT_EQ(device, nullptr);
    EXPECT_FALSE(cut->IsDecodePending());
    EXPECT_FALSE(cut->Lock(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Dev()->TextureBytes(), bytesCut);

    for (CTexture* t : {cut, drawn, bound, later, now}) VelaTexture::Release(t);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(TextureTest, AWaitingFileLongerThanItsHeaderIsReadWholeAtItsFirstUse) {
    Start();
    // Noise does not pack: the files are far longer than the header read at load.
    std::vector<uint32_t> picture(300 * 200);
    uint32_t seed = 12345;
    for (uint32_t& p : picture) p = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    const std::vector<uint8_t> png = testsupport::BuildPngArgb(300, 200, picture);
    ASSERT_GT(png.size(), 100000u);
    WriteFile("img/eager.png", png);
    WriteFile("img/wrapped.png", testsupport::LzssWrap(png));  // as a pack's members are stored
    WriteFile("img/gone.png", png);
    constexpr auto kLater = CTextureManager::Decode::kOnFirstUse;
    CTexture* eager = VelaTexture::CreateFromFile("img/eager.png", kTextureImageKind, 0);
    ASSERT_NE(eager, nullptr);
    const size_t bytesBefore = Dev()->TextureBytes();
    CTexture* later = VelaTexture::CreateFromFile("img/wrapped.png", kTextureImageKind, 0, kLater);
    CTexture* gone = VelaTexture::CreateFromFile("img/gone.png", kTextureImageKind, 0, kLater);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore);
    for (CTexture* t : {later, gone}) {
        EXPECT_TRUE(t->IsDecodePending());
        EXPECT_EQ(t->GetWidth(), 512u);
        EXPECT_EQ(t->GetHeight(), 256u);
        EXPECT_EQ(t->GetImageWidth(), 300u);
        EXPECT_EQ(t->GetImageHeight(), 200u);
        EXPECT_EQ(t->GetFormat(), eager->GetFormat());
    }
    EXPECT_EQ(Pixels(later), Pixels(eager));
    EXPECT_FALSE(later->IsDecodePending());

    // A file gone by its first use: logged, no device texture, not looked for again.
    std::filesystem::remove(dir / "data2/img/gone.png");
    DeviceTexture* device = nullptr;
    gone->GetTexture(&device);
    EXPECT_EQ(device, nullptr);
    EXPECT_FALSE(gone->IsDecodePending());
    WriteFile("img/gone.png", png);
    gone->GetTexture(&device);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore + size_t{512} * 256 * 4);
    for (CTexture* t : {gone, later, eager}) VelaTexture::Release(t);
}

TEST_F(TextureTest, OfTwoAsksForOneSharedFileTheEagerOneDecides) {
    Start();
    std::vector<uint32_t> picture(60 * 20);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u);
    WritePng("img/sheet.png", 60, 20, picture);
    WritePng("img/reference.png", 60, 20, picture);
    CTexture* reference = VelaTexture::CreateFromFile("img/reference.png", kTextureImageKind, 0);
    ASSERT_NE(reference, nullptr);
    using D = CTextureManager::Decode;
    struct Case {
        D first, second;
        bool pendingAfterFirst, pendingAfterSecond;
    };
    const Case cases[] = {
        {D::kOnFirstUse, D::kAtOnce, true, false},     // the eager ask decodes the waiting texture now
        {D::kAtOnce, D::kOnFirstUse, false, false},    // a waiting ask never undoes a decode
        {D::kOnFirstUse, D::kOnFirstUse, true, true},  // both may wait: it waits for its first use
    };
    for (const Case& c : cases) {
        const size_t bytesBefore = Dev()->TextureBytes();
        CTexture* a = VelaTexture::CreateFromFile("img/sheet.png", kTextureImageKind, 0, c.first);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->IsDecodePending(), c.pendingAfterFirst);
        CTexture* b = VelaTexture::CreateFromFile("img/sheet.png", kTextureImageKind, 0, c.second);
        ASSERT_EQ(b, a) << "one texture for the file";
        EXPECT_EQ(a->GetReferenceCount(), 2u);
        EXPECT_EQ(a->IsDecodePending(), c.pendingAfterSecond);
        EXPECT_EQ(Dev()->TextureBytes(), bytesBefore + (c.pendingAfterSecond ? 0 : size_t{64} * 32 * 4));
        EXPECT_EQ(Pixels(a), Pixels(reference));
        VelaTexture::Release(a);
        VelaTexture::Release(b);
        EXPECT_EQ(Dev()->TextureBytes(), bytesBefore);
    }

    // A waiting texture whose body turns out bad, asked for again at once: logged, no device texture,
    // and the reference is still the caller's to release.
    auto png = testsupport::BuildPngArgb(8, 8, Solid(64, 0xFF00FF00));
    WriteFile("img/cut.png", std::vector<uint8_t>(png.begin(), png.end() - 20));
    CTexture* waiting = VelaTexture::CreateFromFile("img/cut.png", kTextureImageKind, 0, D::kOnFirstUse);
    ASSERT_NE(waiting, nullptr);
    CTexture* eager = VelaTexture::CreateFromFile("img/cut.png", kTextureImageKind, 0);
    EXPECT_EQ(eager, waiting);
    EXPECT_FALSE(waiting->IsDecodePending());
    EXPECT_FALSE(waiting->Lock(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    VelaTexture::Release(eager);
    VelaTexture::Release(waiting);
    VelaTexture::Release(reference);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(TextureTest, ASecondLockFailsAndALostTextureAnswersWithTheLockedFlag) {
    Start();
    CTexture* t = VelaTexture::Create(4, 4, 12);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(std::string(t->GetName()), "OFFSCREEN [4x4] A8R8G8B8");
    void* bits = nullptr;
    uint32_t pitch = 0, w = 0, h = 0, format = 0;
    const Rect inner{1, 1, 3, 4};
    ASSERT_TRUE(t->Lock(&inner, &bits, &pitch, &w, &h, &format));
    EXPECT_EQ(w, 2u);
    EXPECT_EQ(h, 3u);
    EXPECT_EQ(format, kFmtA8R8G8B8);
    void* bits2 = reinterpret_cast<void*>(0x1);
    uint32_t pitch2 = 77;
    EXPECT_FALSE(t->Lock(nullptr, &bits2, &pitch2, nullptr, nullptr, nullptr));
    EXPECT_EQ(bits2, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(pitch2, 77u);
    t->Unlock();
    EXPECT_TRUE(t->Lock(nullptr, &bits, &pitch, &w, &h, nullptr));
    EXPECT_EQ(w, 4u);
    t->Unlock();
    VelaTexture::Release(t);

    // A default-pool texture is locked on its system copy, which outlives the device texture: once
    // that is lost, a lock answers whether one is still held.
    CTexture* rt = VelaTexture::GetManager()->CreateRenderTarget(4, 4, 12);
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(rt->Lock(nullptr, &bits, &pitch, &w, &h, nullptr));
    rt->OnLostDevice();
    DeviceTexture* gone = nullptr;
    rt->GetTexture(&gone);
    ASSERT_EQ(gone, nullptr);
    EXPECT_TRUE(rt->Lock(nullptr, &bits2, &pitch2, nullptr, nullptr, nullptr)) << "still locked";
    EXPECT_EQ(bits2, reinterpret_cast<void*>(0x1));
    rt->Unlock();
    EXPECT_FALSE(rt->Lock(nullptr, &bits2, &pitch2, nullptr, nullptr, nullptr)) << "nothing to lock";
    EXPECT_EQ(pitch2, 77u);
    rt->OnResetDevice();
    EXPECT_TRUE(rt->Lock(nullptr, &bits, &pitch, &w, &h, nullptr));
    rt->Unlock();
    VelaTexture::Release(rt);
}

TEST_F(TextureTest, FillConvertsTheColourToTheTextureFormat) {
    Start();
    struct Case {
        Format format;
        uint32_t color, word;
    };
    const Case cases[] = {
        {kFmtA1R5G5B5, 0x80FF0000, 0xFC00FC00},  // alpha above 127: the top bit
        {kFmtA1R5G5B5, 0x7FFF0000, 0x7C007C00}, {kFmtR5G6B5, 0xFF00FF00, 0x07E007E0},
        {kFmtA4R4G4B4, 0x8040C0F0, 0x84CF84CF}, {kFmtA8R8G8B8, 0x12345678, 0x12345678},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Vela3D::GetFormatText(c.format));
        CTexture* t = VelaTexture::GetManager()->CreateEx(4, 2, 1, 0, c.format, kPoolManaged);
        ASSERT_NE(t, nullptr);
        t->Fill(c.color);
        void* bits = nullptr;
        uint32_t pitch = 0, h = 0;
        ASSERT_TRUE(t->Lock(nullptr, &bits, &pitch, nullptr, &h, nullptr));
        for (uint32_t y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(bits) + y * pitch);
            for (uint32_t i = 0; i < pitch / 4; ++i) EXPECT_EQ(row[i], c.word) << y << "," << i;
        }
        t->Unlock();
        t->Release();
    }
}

TEST_F(TextureTest, LostAndResetKeepImagesAndCopiesEmptyRenderTargets) {
    Start();
    const std::vector<uint32_t> px = {0xFF010203, 0xFF040506, 0xFF070809, 0xFF0A0B0C};
    WritePng("img/keep.png", 2, 2, px);
    CTexture* image = VelaTexture::CreateFromFile("img/keep.png", kTextureImageKind, 0);
    CTexture* target = VelaTexture::GetManager()->CreateRenderTarget(2, 2, 9);
    ASSERT_NE(image, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetDeviceKind(), CTexture::kKindRenderTarget);
    target->Fill(0xFF336699);
    EXPECT_EQ(Pixels(target), Solid(4, 0xFF336699));
    CTexture* copy = VelaTexture::GetManager()->CreateFromTexture(target);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::string(copy->GetName()), "RENDER_TARGET [2x2] A8R8G8B8");
    EXPECT_EQ(Pixels(copy), Solid(4, 0xFF336699));

    // The whole reset protocol: every default-pool resource must be let go, or the reset fails.
    Vela3D::ResetDevice(true);
    EXPECT_TRUE(boxes.empty()) << "the device reset failed";
    EXPECT_FALSE(Dev()->IsLost());
    EXPECT_EQ(Pixels(image), px) << "managed: untouched";
    EXPECT_EQ(Pixels(target), Solid(4, 0)) << "a render target comes back empty";
    EXPECT_EQ(Pixels(copy), Solid(4, 0xFF336699)) << "restored from its system-memory copy";
    // The device's own copy holds the pixels too, not just the system-memory one.
    DeviceTexture* dt = nullptr;
    copy->GetTexture(&dt);
    ASSERT_NE(dt, nullptr);
    EXPECT_EQ(*reinterpret_cast<const uint32_t*>(dt->Level(0)->Image().bits), 0xFF336699u);
    dt->Release();

    // A loss reported by presentation goes through the same hooks.
    Dev()->SimulateLoss();
    Vela3D::Refresh();
    EXPECT_FALSE(Dev()->IsLost());
    EXPECT_EQ(Pixels(copy), Solid(4, 0xFF336699));
    VelaTexture::Release(copy);
    VelaTexture::Release(target);
    VelaTexture::Release(image);
}

TEST_F(TextureTest, BlitScalesImagePixelsToEachTexture) {
    Start();
    CTexture* src = VelaTexture::GetManager()->CreateRenderTarget(48, 48, 9);  // 64 x 64 texture
    CTexture* dst = VelaTexture::GetManager()->CreateRenderTarget(8, 8, 9);    // 8 x 8 texture
    ASSERT_NE(src, nullptr);
    ASSERT_NE(dst, nullptr);
    src->Fill(0xFFFF0000);
    dst->Fill(0xFF0000FF);
    // Image pixels (0, 0)-(24, 24) of the source are texture pixels (0, 0)-(32, 32).
    const Rect to{0, 0, 4, 4}, from{0, 0, 24, 24};
    ASSERT_TRUE(dst->Blit(&to, src, &from, true));
    const auto px = Pixels(dst);
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[3 * 8 + 3], 0xFFFF0000u);
    EXPECT_EQ(px[4], 0xFF0000FFu);
    EXPECT_FALSE(dst->Blit(nullptr, src, &from, false)) << "both rectangles are required";

    // An image of size 0 has no scale: refused rather than divided by.
    CTexture* empty = VelaTexture::GetManager()->CreateRenderTarget(0, 0, 9);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetWidth(), 1u);
    const Rect one{0, 0, 1, 1};
    EXPECT_FALSE(empty->Blit(&one, src, &from, true));
    EXPECT_FALSE(dst->Blit(&to, empty, &one, true));
    EXPECT_TRUE(empty->Blit(&one, src, &one, false));
    EXPECT_EQ(VelaTexture::PixelToTexelU(empty, 1), 0.0f);
    VelaTexture::Release(empty);
    VelaTexture::Release(dst);
    VelaTexture::Release(src);
}

TEST_F(TextureTest, TexturesOutlivingTheirManagerAreCutLoose) {
    Start();
    WritePng("img/held.png", 1, 1, {0xFFFFFFFF});
    CTexture* held = VelaTexture::CreateFromFile("img/held.png", kTextureImageKind, 0);
    ASSERT_NE(held, nullptr);
    held->AddRef();
    VelaTexture::Uninitialize();  // releases the manager's reference; one is left
    EXPECT_EQ(held->GetManager(), nullptr);
    EXPECT_EQ(VelaTexture::CreateFromFile("img/held.png", kTextureImageKind, 0), nullptr) << "no manager";
    VelaTexture::Release(held);  // must not touch the ended manager
}

TEST_F(TextureTest, TexelOffsetFollowsTheFilterSwitch) {
    Start();
    Vela3D::SetFilterEnable(true);
    EXPECT_EQ(VelaTexture::GetTexelOffset(), 0.5f);
    Vela3D::SetFilterEnable(false);
    EXPECT_EQ(VelaTexture::GetTexelOffset(), 0.0f);
}

}  // namespace
}  // namespace graphicstest
