// Decode batches: a scene's pictures kept while it loads and decoded together on the render threads
// give the same textures as pictures decoded one by one at once, whatever the thread count; a use
// before the batch closes decodes at once; bad bodies are found at the close and spare the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CTextureManager.h"
#include "tests/engine/graphics/GraphicsFixture.h"

namespace graphicstest {
namespace {

using namespace plat::gpu;

constexpr uint32_t kBatchImageKind = 14;  // what the game asks for its images
using D = CTextureManager::Decode;

std::vector<uint32_t> Noise(uint32_t w, uint32_t h, uint32_t seed) {
    std::vector<uint32_t> p(size_t{w} * h);
    for (uint32_t& v : p) v = 0xFF000000u | ((seed = seed * 1664525u + 1013904223u) >> 8);
    return p;
}

struct Picture {
    const char* name;  // "img/<name>" in and out of the batch
    uint32_t width, height;
    bool tga, wrapped;
    uint32_t colorKey;
};

// Sizes that stretch, that fit, of one pixel and of odd widths; a TGA; a member stored packed; a
// colour key that hits.
const Picture kPictures[] = {
    {"wide.png", 700, 300, false, false, 0},      {"fits.png", 256, 128, false, false, 0},
    {"dot.png", 1, 1, false, false, 0},           {"odd.png", 513, 17, false, false, 0},
    {"keyed.png", 100, 50, false, false, 0xFF000000u}, {"sheet.tga", 90, 70, true, false, 0},
    {"packed.png", 300, 200, false, true, 0},
};

class TextureBatchTest : public GraphicsFixture {
  protected:
    void WritePicture(const std::string& name, const Picture& p, uint32_t seed) {
        std::vector<uint32_t> pixels = Noise(p.width, p.height, seed);
        if (p.colorKey != 0) {
            for (size_t i = 0; i < pixels.size(); i += 3) pixels[i] = p.colorKey;
        }
        std::vector<uint8_t> bytes =
            p.tga ? testsupport::BuildTga(p.width, p.height, pixels, {}) : testsupport::BuildPngArgb(p.width, p.height, pixels);
        WriteFile(name, p.wrapped ? testsupport::LzssWrap(bytes) : bytes);
    }
    // Each picture written twice: once for the batch, once as the reference decoded at once.
    void WriteAll() {
        uint32_t seed = 7;
        for (const Picture& p : kPictures) {
            WritePicture(std::string("img/") + p.name, p, seed);
            WritePicture(std::string("ref/") + p.name, p, seed);
            seed += 101;
        }
    }
};

TEST_F(TextureBatchTest, ABatchDecodesWhatDecodingAtOnceWouldOnAnyNumberOfThreads) {
    Start();
    WriteAll();
    WritePng("img/waits.png", 40, 30, Noise(40, 30, 99));
    WritePng("img/asked.png", 40, 30, Noise(40, 30, 98));
    WritePng("ref/asked.png", 40, 30, Noise(40, 30, 98));
    for (int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        Dev()->SetRenderThreads(threads);
        std::vector<CTexture*> reference, batched;
        for (const Picture& p : kPictures) {
            reference.push_back(VelaTexture::CreateFromFile((std::string("ref/") + p.name).c_str(),
                                                            kBatchImageKind, p.colorKey));
            ASSERT_NE(reference.back(), nullptr) << p.name;
        }
        CTexture* askedRef = VelaTexture::CreateFromFile("ref/asked.png", kBatchImageKind, 0);
        // Waiting before the batch; the batch's eager ask takes it in, the waiting ask does not.
        CTexture* asked = VelaTexture::CreateFromFile("img/asked.png", kBatchImageKind, 0, D::kOnFirstUse);
        CTexture* waits = VelaTexture::CreateFromFile("img/waits.png", kBatchImageKind, 0, D::kOnFirstUse);
        const size_t bytesBefore = Dev()->TextureBytes();
        {
            VelaTexture::DecodeBatch batch;
            for (const Picture& p : kPictures) {
                batched.push_back(VelaTexture::CreateFromFile((std::string("img/") + p.name).c_str(),
                                                              kBatchImageKind, p.colorKey));
                ASSERT_NE(batched.back(), nullptr) << p.name;
                EXPECT_TRUE(batched.back()->IsDecodePending()) << p.name;
                EXPECT_EQ(batched.back()->GetWidth(), reference[batched.size() - 1]->GetWidth()) << p.name;
            }
            EXPECT_EQ(VelaTexture::CreateFromFile("img/asked.png", kBatchImageKind, 0), asked);
            EXPECT_EQ(VelaTexture::CreateFromFile("img/waits.png", kBatchImageKind, 0, D::kOnFirstUse),
                      waits);
            EXPECT_EQ(Dev()->TextureBytes(), bytesBefore);
        }
        for (size_t i = 0; i < batched.size(); ++i) {
            EXPECT_FALSE(batched[i]->IsDecodePending()) << kPictures[i].name;
            EXPECT_EQ(Pixels(batched[i]), Pixels(reference[i])) << kPictures[i].name;
        }
        EXPECT_FALSE(asked->IsDecodePending());
        EXPECT_EQ(Pixels(asked), Pixels(askedRef));
        EXPECT_TRUE(waits->IsDecodePending());
        for (std::vector<CTexture*>* list : {&reference, &batched}) {
            for (CTexture* t : *list) VelaTexture::Release(t);
        }
        for (CTexture* t : {askedRef, asked, asked, waits, waits}) VelaTexture::Release(t);
        EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
    }
}

// Batches nest, and only the outermost decodes; a texture locked or bound inside a batch decodes then
// and is left alone by the close; one released inside the batch is simply gone.
TEST_F(TextureBatchTest, AUseInsideABatchDecodesAtOnceAndOnlyTheOutermostCloseDecodes) {
    Start();
    WriteAll();
    Dev()->SetRenderThreads(3);
    CTexture* ref = VelaTexture::CreateFromFile("ref/wide.png", kBatchImageKind, 0);
    CTexture* ref2 = VelaTexture::CreateFromFile("ref/odd.png", kBatchImageKind, 0);
    CTexture *used = nullptr, *inner = nullptr;
    {
        VelaTexture::DecodeBatch outer;
        {
            VelaTexture::DecodeBatch nested;
            inner = VelaTexture::CreateFromFile("img/odd.png", kBatchImageKind, 0);
            CTexture* dropped = VelaTexture::CreateFromFile("img/fits.png", kBatchImageKind, 0);
            ASSERT_NE(dropped, nullptr);
            VelaTexture::Release(dropped);
        }
        ASSERT_NE(inner, nullptr);
        EXPECT_TRUE(inner->IsDecodePending());
        used = VelaTexture::CreateFromFile("img/wide.png", kBatchImageKind, 0);
        ASSERT_NE(used, nullptr);
        DeviceTexture* device = nullptr;
        used->GetTexture(&device);  // what binding it for a draw does
        ASSERT_NE(device, nullptr);
        device->Release();
        EXPECT_FALSE(used->IsDecodePending());
        EXPECT_EQ(Pixels(used), Pixels(ref));
        // Written over through a lock: the close must not decode it again.
        void* bits = nullptr;
        uint32_t pitch = 0;
        ASSERT_TRUE(used->Lock(nullptr, &bits, &pitch, nullptr, nullptr, nullptr));
        *static_cast<uint32_t*>(bits) = 0x12345678u;
        used->Unlock();
    }
    EXPECT_FALSE(inner->IsDecodePending());
    EXPECT_EQ(Pixels(inner), Pixels(ref2));
    EXPECT_EQ(Pixels(used).front(), 0x12345678u);
    for (CTexture* t : {ref, ref2, used, inner}) VelaTexture::Release(t);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

TEST_F(TextureBatchTest, ABadBodyIsFoundAtTheCloseAndSparesTheOthers) {
    Start();
    WriteAll();
    Dev()->SetRenderThreads(4);
    auto png = testsupport::BuildPngArgb(64, 64, Noise(64, 64, 5));
    WriteFile("img/cut.png", std::vector<uint8_t>(png.begin(), png.end() - 40));
    WriteFile("img/text.png", testsupport::Bytes("not an image at all"));
    CTexture* ref = VelaTexture::CreateFromFile("ref/packed.png", kBatchImageKind, 0);
    CTexture *cut = nullptr, *good = nullptr;
    const size_t bytesBefore = Dev()->TextureBytes();
    {
        VelaTexture::DecodeBatch batch;
        // What the header already tells fails at once, as outside a batch.
        EXPECT_EQ(VelaTexture::CreateFromFile("img/missing.png", kBatchImageKind, 0), nullptr);
        EXPECT_EQ(VelaTexture::CreateFromFile("img/text.png", kBatchImageKind, 0), nullptr);
        cut = VelaTexture::CreateFromFile("img/cut.png", kBatchImageKind, 0);
        good = VelaTexture::CreateFromFile("img/packed.png", kBatchImageKind, 0);
    }
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(good, nullptr);
    EXPECT_FALSE(cut->IsDecodePending());
    DeviceTexture* device = nullptr;
    cut->GetTexture(&device);
    EXPECT_EQ(device, nullptr);
    EXPECT_FALSE(cut->Lock(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(Pixels(good), Pixels(ref));
    EXPECT_EQ(Dev()->TextureBytes(), bytesBefore + size_t{512} * 256 * 4);
    for (CTexture* t : {ref, cut, good}) VelaTexture::Release(t);
    EXPECT_EQ(VelaTexture::GetManager()->GetCount(), 0u);
}

}  // namespace
}  // namespace graphicstest
