// The device, the texture module and every batch module started as the engine starts them, without a
// window; helpers read back what a batch queued and what reached the device.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/graphics/CBasePrimitive2D.h"
#include "engine/graphics/CBasePrimitive3D.h"
#include "engine/graphics/VelaLine.h"
#include "engine/graphics/VelaLine3D.h"
#include "engine/graphics/VelaPoint.h"
#include "engine/graphics/VelaPoint3D.h"
#include "engine/graphics/VelaPrimitive.h"
#include "engine/graphics/VelaPrimitive3D.h"
#include "engine/graphics/VelaSprite.h"
#include "engine/graphics/VelaSprite3D.h"
#include "engine/graphics/VelaTexture.h"
#include "platform/gpu/DeviceVertexBuffer.h"
#include "tests/engine/core/Vela3DFixture.h"

namespace batchtest {

// The base fixture supplies the device without a window. This fixture then starts the device
// module, the textures and all eight batch modules, and records every draw the device performs.
class BatchFixture : public vela3dtest::Vela3DFixture {
  protected:
    void SetUp() override {
        Vela3DFixture::SetUp();
        // The 800 by 600 screen comes from the fields at the bottom of the fixture. It is set
        // before the device module is initialised and started.
        Vela::SetScreenInfo(screenWidth, screenHeight, true);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela3D::Start(nullptr, true));
        ASSERT_TRUE(VelaTexture::Initialize());
        ASSERT_TRUE(VelaPoint::Initialize());
        ASSERT_TRUE(VelaPoint3D::Initialize());
        ASSERT_TRUE(VelaLine::Initialize());
        ASSERT_TRUE(VelaLine3D::Initialize());
        ASSERT_TRUE(VelaPrimitive::Initialize());
        ASSERT_TRUE(VelaPrimitive3D::Initialize());
        ASSERT_TRUE(VelaSprite::Initialize());
        ASSERT_TRUE(VelaSprite3D::Initialize());
        // Each draw's vertex bytes are copied when the draw happens: vertexCount * stride bytes.
        // For example, 3 vertices with a 28-byte stride copy 84 bytes. The record therefore keeps
        // what was drawn even after the batch's buffer changes.
        Dev()->SetDrawObserver([this](const plat::gpu::RasterState&, const plat::gpu::DrawCall& c) {
            Drawn d;
            d.call = c;
            d.bytes.assign(c.vertices, c.vertices + static_cast<size_t>(c.vertexCount) * c.stride);
            draws.push_back(std::move(d));
        });
    }
    // Every module started in SetUp is ended here, and the base teardown runs last, after all of
    // them.
    void TearDown() override {
        VelaSprite3D::Uninitialize();
        VelaPoint::Uninitialize();
        VelaPoint3D::Uninitialize();
        VelaLine::Uninitialize();
        VelaLine3D::Uninitialize();
        VelaPrimitive3D::Uninitialize();
        VelaSprite::Uninitialize();
        VelaPrimitive::Uninitialize();
        VelaTexture::Uninitialize();
        Vela3DFixture::TearDown();
    }

    // The records behind `bytes`, `stride` bytes each, widened to full records (absent texture
    // coordinates read 0).
    template <class Vertex>
    static std::vector<Vertex> Records(const uint8_t* bytes, uint32_t count, uint32_t stride) {
        // One zero-initialised record is made per stored vertex.
        std::vector<Vertex> out(count);
        for (uint32_t i = 0; i < count; ++i) {
            Vertex v{};
            // Only `stride` bytes are copied, so when the stride is shorter than the record, the
            // trailing fields keep their zeros. The stride must not exceed sizeof(Vertex).
            std::memcpy(&v, bytes + static_cast<size_t>(i) * stride, stride);
            out[i] = v;
        }
        return out;
    }
    // What the batch hands the device: End, then the vertex buffer's contents.
    static std::vector<PrimitiveVertex2D> Queued(CBasePrimitive2D* b) {
        // End comes first so the stored count is final. A batch with no buffer, such as one whose
        // device is lost, yields an empty list instead of being read.
        b->End();
        if (!b->GetVertexBuffer()) return {};
        return Records<PrimitiveVertex2D>(b->GetVertexBuffer()->Data(), b->GetStoredVertexCount(),
                                          b->GetVertexSize());
    }
    static std::vector<PrimitiveVertex3D> Queued(CBasePrimitive3D* b) {
        b->End();
        if (!b->GetVertexBuffer()) return {};
        return Records<PrimitiveVertex3D>(b->GetVertexBuffer()->Data(), b->GetStoredVertexCount(),
                                          b->GetVertexSize());
    }

    // This pairs a draw call with its own copy of the vertex bytes. The call's vertex pointer is
    // not used after the observer returns.
    struct Drawn {
        plat::gpu::DrawCall call;
        std::vector<uint8_t> bytes;
    };
    // Filled in the order the device draws.
    std::vector<Drawn> draws;
    int32_t screenWidth = 800, screenHeight = 600;
};

// A screen-space vertex as the drawers make them: rhw 1, no texture coordinates.
inline PrimitiveVertex2D V2(float x, float y, float z = 0.0f, uint32_t color = 0xFFFFFFFFu) {
    // The record is zero-initialised, so the texture coordinates are 0.
    PrimitiveVertex2D v{};
    v.x = x;
    v.y = y;
    v.z = z;
    v.rhw = 1.0f;
    v.color = color;
    return v;
}

// The world-space record has no rhw field.
inline PrimitiveVertex3D V3(float x, float y, float z, uint32_t color = 0xFFFFFFFFu) {
    PrimitiveVertex3D v{};
    v.x = x;
    v.y = y;
    v.z = z;
    v.color = color;
    return v;
}

}  // namespace batchtest
