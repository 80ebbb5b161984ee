// The device started as the engine starts it (no window), the surface and texture modules on it, and
// pack slot 0 on a private folder "data2" into which tests write their image files.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/VelaFile.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaSurface.h"
#include "engine/graphics/VelaTexture.h"
#include "tests/engine/core/Vela3DFixture.h"
#include "tests/support/ImageBuilder.h"
#include "tests/support/PackFixture.h"

namespace graphicstest {

class GraphicsFixture : public vela3dtest::Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        ASSERT_TRUE(VelaFile::Initialize());
        VelaFile::SetPackFile(0, (dir / "data2").c_str(), (dir / "data2.bin").c_str());
    }
    void TearDown() override {
        VelaTexture::Uninitialize();
        VelaSurface::Uninitialize();
        VelaFile::Uninitialize();
        Vela3DFixture::TearDown();
    }
    // Starts the device, then the modules in the engine's order.
    void Start() {
        StartDevice();
        ASSERT_TRUE(VelaSurface::Initialize());
        ASSERT_TRUE(VelaTexture::Initialize());
    }
    void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
        dir.Write("data2/" + name, bytes);
    }
    void WritePng(const std::string& name, uint32_t w, uint32_t h, const std::vector<uint32_t>& argb) {
        WriteFile(name, testsupport::BuildPngArgb(w, h, argb));
    }

    // The path under which the file system finds a name (what file textures are named by).
    static std::string ResolvedPath(const char* name) {
        char path[VelaFile::kMaxPath] = {};
        EXPECT_TRUE(VelaFile::GetFilePath(path, name, sizeof path)) << name;
        return path;
    }
    // Level 0 of a texture as 32-bit words (the texture must be A8R8G8B8 or X8R8G8B8), through Lock.
    static std::vector<uint32_t> Pixels(CTexture* t) {
        void* bits = nullptr;
        uint32_t pitch = 0, w = 0, h = 0, format = 0;
        if (!t->Lock(nullptr, &bits, &pitch, &w, &h, &format)) {
            ADD_FAILURE() << "lock failed";
            return {};
        }
        std::vector<uint32_t> out;
        for (uint32_t y = 0; y < h; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(bits) + y * pitch);
            out.insert(out.end(), row, row + w);
        }
        t->Unlock();
        return out;
    }

    testsupport::TempFolder dir;
};

}  // namespace graphicstest
