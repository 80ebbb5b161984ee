// A small device (160 x 120) with a camera, one white light and a depth buffer for drawing meshes,
// and meshes built in code the way the loader hands them over.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaAnimation.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaLight.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/graphics/VelaTexture.h"
#include "engine/models/CMaterial.h"
#include "platform/d3dx/XMesh.h"
#include "platform/gpu/DeviceRuntime.h"
#include "platform/win/MessageBox.h"

namespace meshtest {

// Position, normal, texture coordinate: the loader's usual vertex.
struct Vertex {
    float p[3];
    float n[3];
    float uv[2];
};
constexpr uint32_t kVertexFvf = 0x112;

inline std::shared_ptr<plat::d3dx::Mesh> MakeMesh(const std::vector<Vertex>& v, const std::vector<uint16_t>& idx,
                                                  const std::vector<uint32_t>& attributes = {}) {
    std::shared_ptr<plat::d3dx::Mesh> m;
    const auto faces = static_cast<uint32_t>(idx.size() / 3);
    EXPECT_EQ(plat::d3dx::Mesh::Create(faces, static_cast<uint32_t>(v.size()), plat::d3dx::kMeshSystemMem, kVertexFvf,
                                       &m),
              plat::gpu::kOk);
    if (!m) return m;
    std::memcpy(m->LockVertexBuffer(), v.data(), v.size() * sizeof(Vertex));
    std::memcpy(m->LockIndexBuffer(), idx.data(), idx.size() * 2);
    for (uint32_t f = 0; f < faces; ++f) m->LockAttributeBuffer()[f] = f < attributes.size() ? attributes[f] : 0;
    return m;
}

// A material of the given diffuse colour, made a child of `owner`.
inline LibModel::CMaterial* AddMaterial(CBaseObject* owner, float r, float g, float b) {
    auto* m = new LibModel::CMaterial();
    plat::d3dx::Material9 c{};
    c.diffuse = {r, g, b, 1.0f};
    m->SetMaterial(c);
    owner->AddChild(m);
    return m;
}

inline CMatrix Identity() {
    CMatrix m;
    m.Identity();
    return m;
}

inline CMatrix Translation(float x, float y, float z) {
    CMatrix m = Identity();
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// A quarter turn about z: x goes to y.
inline CMatrix RotationZ90() { return CMatrix(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1); }

class MeshFixture : public ::testing::Test {
  protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override {
        Vela::ResetDefaults();
        plat::win::SetMessageBoxSink([](const std::string&, const std::string&) {});
        Vela::SetScreenInfo(kWidth, kHeight, true);
        ASSERT_TRUE(Vela3D::Initialize());
        ASSERT_TRUE(Vela3D::Start(nullptr, true));
        ASSERT_TRUE(VelaAnimation::Initialize());
        ASSERT_TRUE(VelaCamera::Initialize());
        ASSERT_TRUE(VelaLight::Initialize());
        ASSERT_TRUE(VelaTexture::Initialize());
        // Camera at (0, 0, -5) looking at the origin, 45 degrees high, 4:3.
        camera = VelaCamera::Create();
        VelaCamera::CreateProjection(camera, 0.78539816f, 0.1f, 100.0f, 4.0f / 3.0f);
        const CVector3 up(0, 1, 0);
        VelaCamera::LookAt(camera, CVector3(0, 0, -5), CVector3(0, 0, 0), &up);
        VelaCamera::Update(camera);
        VelaCamera::Apply(camera);
        // One white light travelling away from the camera.
        VelaLight::Light light{};
        light.type = 3;
        light.diffuse = {1, 1, 1, 1};
        light.direction = {0, 0, 1};
        VelaLight::SetLight(0, light, true);
        ASSERT_EQ(Vela3D::GetDevice()->CreateDepthStencilSurface(kWidth, kHeight, plat::gpu::kFmtD16,
                                                                  plat::gpu::kMultisampleNone, 0, false, &depth),
                  plat::gpu::kOk);
        Vela3D::GetDevice()->SetDepthStencilSurface(depth);
    }

    void TearDown() override {
        if (Vela3D::GetDevice()) Vela3D::GetDevice()->SetDepthStencilSurface(nullptr);
        if (depth) depth->Release();
        VelaShaderFx::Uninitialize();
        VelaTexture::Uninitialize();
        VelaCamera::Uninitialize();
        VelaAnimation::Uninitialize();
        Vela3D::Uninitialize();
        plat::gpu::DeviceRuntime::RestoreDefaultAdapter();
        plat::win::SetMessageBoxSink(nullptr);
        Vela::ResetDefaults();
    }

    // Clears to black with depth, and sets the depth test and write and no culling.
    void BeginFrame() {
        Vela3D::Clear(plat::gpu::kClearTarget | plat::gpu::kClearZBuffer, 0xFF000000u, 1.0f, 0);
        ASSERT_TRUE(Vela3D::BeginScene());
        Vela3D::SetRenderState(plat::gpu::kRsCullMode, plat::gpu::kCullNone);
        Vela3D::SetRenderState(plat::gpu::kRsZEnable, 1);
        Vela3D::SetRenderState(plat::gpu::kRsZWriteEnable, 1);
        // The vertex colour alone (the programs put the lit colour there).
        Vela3D::SetTextureStageState(0, 1, 2);
        Vela3D::SetTextureStageState(0, 2, 0);
        Vela3D::SetTextureStageState(0, 4, 2);
        Vela3D::SetTextureStageState(0, 5, 0);
    }

    // The pixel a point of the z = 0 plane lands on.
    static int PixelX(float x) { return static_cast<int>(std::lround(kWidth / 2.0 + x * (kHeight / 2.0) / std::tan(0.39269908)  / 5.0)); }
    static int PixelY(float y) { return static_cast<int>(std::lround(kHeight / 2.0 - y * (kHeight / 2.0) / std::tan(0.39269908) / 5.0)); }

    CameraHandle camera = kNoCamera;
    plat::gpu::DeviceSurface* depth = nullptr;
};

}  // namespace meshtest
