// The mesh buffers: the eight vertex kinds' packing and declarations, pools by the need for software
// processing, and the same bytes after the device is lost and reset.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Vela3D.h"
#include "engine/models/CIndexBuffer.h"
#include "engine/models/CVertexBuffer.h"
#include "platform/gpu/DeviceRuntime.h"
#include "tests/engine/core/Vela3DFixture.h"

namespace {

using namespace plat::gpu;
using LibModel::CIndexBuffer;
using LibModel::CVertexBuffer;
using LibModel::MeshVertex;

// Builds a record whose every field holds a different value, so any byte a packing moves, drops or
// reorders shows up in a memcmp. By kind 7's declaration, the first 60 bytes are five float3
// fields: two positions, two normals and three blend weights. The 15 floats set here fill all of
// them with base, base + 1, ..., base + 14.
MeshVertex Record(float base) {
    MeshVertex v;
    float* f = reinterpret_cast<float*>(&v);
    for (int i = 0; i < 15; ++i) f[i] = base + static_cast<float>(i);
    v.indices[0] = 1;
    v.indices[1] = 2;
    v.indices[2] = 3;
    v.indices[3] = 250;
    v.color = 0x80FF4020u;
    v.texcoord[0] = base + 0.5f;
    v.texcoord[1] = base + 0.25f;
    return v;
}

// Checks the element list of each vertex kind against a table, checks that each declaration's size
// equals the kind's stride, and checks which bytes of a record PackVertex keeps for kinds 7, 0 and
// 5.
TEST(MeshVertexKinds, DeclarationsAndPacking) {
    struct Expect {
        uint32_t kind;
        // Each inner vector is one element. The stride is the last element's offset plus its size:
        // kind 0 ends with a float2 at 28, so 36 bytes, and kind 7 ends with one at 68, so 76
        // bytes.
        std::vector<std::vector<int>> elements;  // offset, type, usage, usage index
    };
    const Expect table[] = {
        {0, {{0, kDeclFloat3, kUsagePosition, 0}, {12, kDeclFloat3, kUsageNormal, 0}, {24, kDeclD3dColor, kUsageColor, 0},
             {28, kDeclFloat2, kUsageTexcoord, 0}}},
        {1, {{0, kDeclFloat3, kUsagePosition, 0}, {12, kDeclFloat3, kUsageNormal, 0}, {24, kDeclFloat3, kUsagePosition, 1},
             {36, kDeclFloat3, kUsageNormal, 1}, {48, kDeclD3dColor, kUsageColor, 0}, {52, kDeclFloat2, kUsageTexcoord, 0}}},
        {2, {{0, kDeclFloat3, kUsagePosition, 0}, {12, kDeclFloat3, kUsageNormal, 0}, {24, kDeclFloat1, kUsageBlendWeight, 0},
             {28, kDeclD3dColor, kUsageBlendIndices, 0}, {32, kDeclD3dColor, kUsageColor, 0}, {36, kDeclFloat2, kUsageTexcoord, 0}}},
        {3, {{0, kDeclFloat3, kUsagePosition, 0}, {12, kDeclFloat3, kUsageNormal, 0}, {24, kDeclFloat2, kUsageBlendWeight, 0},
             {32, kDeclD3dColor, kUsageBlendIndices, 0}, {36, kDeclD3dColor, kUsageColor, 0}, {40, kDeclFloat2, kUsageTexcoord, 0}}},
        {6, {{0, kDeclFloat3, kUsagePosition, 0}, {12, kDeclFloat3, kUsageNormal, 0}, {24, kDeclFloat3, kUsagePosition, 1},
             {36, kDeclFloat3, kUsageNormal, 1}, {48, kDeclFloat2, kUsageBlendWeight, 0}, {56, kDeclD3dColor, kUsageBlendIndices, 0},
             {60, kDeclD3dColor, kUsageColor, 0}, {64, kDeclFloat2, kUsageTexcoord, 0}}},
        {7, {{0, kDeclFloat3, kUsagePosition, 0}, {12, kDeclFloat3, kUsageNormal, 0}, {24, kDeclFloat3, kUsagePosition, 1},
             {36, kDeclFloat3, kUsageNormal, 1}, {48, kDeclFloat3, kUsageBlendWeight, 0}, {60, kDeclD3dColor, kUsageBlendIndices, 0},
             {64, kDeclD3dColor, kUsageColor, 0}, {68, kDeclFloat2, kUsageTexcoord, 0}}},
    };
    for (const Expect& e : table) {
        // The list ends at an element whose stream is 0xFF, so n counts the elements before that
        // terminator.
        const VertexElement* el = LibModel::VertexKindElements(e.kind);
        ASSERT_NE(el, nullptr);
        size_t n = 0;
        while (el[n].stream != 0xFF) ++n;
        ASSERT_EQ(n, e.elements.size()) << "kind " << e.kind;
        for (size_t i = 0; i < n; ++i) {
            // Every element reads from stream 0; a kind never splits across streams.
            EXPECT_EQ(el[i].stream, 0);
            EXPECT_EQ(el[i].offset, e.elements[i][0]) << "kind " << e.kind << " element " << i;
            EXPECT_EQ(el[i].type, e.elements[i][1]) << "kind " << e.kind << " element " << i;
            EXPECT_EQ(el[i].usage, e.elements[i][2]) << "kind " << e.kind << " element " << i;
            EXPECT_EQ(el[i].usageIndex, e.elements[i][3]) << "kind " << e.kind << " element " << i;
        }
    }
    // The kinds run from 0 to 7, so 8 is the first number past the end and has no list.
    EXPECT_EQ(LibModel::VertexKindElements(8), nullptr);
    // Each kind's declaration ends where its stride says.
    for (uint32_t k = 0; k < LibModel::kVertexKindCount; ++k) {
        DeviceVertexDeclaration* d = nullptr;
        ASSERT_EQ(DeviceVertexDeclaration::Create(LibModel::VertexKindElements(k), &d), kOk);
        // For kind 3 this is 48, the stride that the buffer test below uses for 3 * 48 bytes.
        EXPECT_EQ(d->Size(), LibModel::kVertexKindStride[k]) << "kind " << k;
        d->Release();
    }

    const MeshVertex v = Record(1.0f);
    // 76 bytes is kind 7's stride, the largest here, so one buffer fits every kind packed below.
    uint8_t out[76];
    LibModel::PackVertex(v, 7, out);
    EXPECT_EQ(0, std::memcmp(out, &v, 76)) << "kind 7 is the record byte for byte";
    // Kind 0 keeps only the first position and normal (24 bytes), then the colour at 24 and the
    // texcoord at 28, dropping the second pair, the weights and the indices.
    LibModel::PackVertex(v, 0, out);
    EXPECT_EQ(0, std::memcmp(out, &v, 24));
    EXPECT_EQ(0, std::memcmp(out + 24, &v.color, 4));
    EXPECT_EQ(0, std::memcmp(out + 28, v.texcoord, 8));
    // Kind 5 keeps both positions and normals (48 bytes), then a single 4-byte weight at 48, the
    // index bytes at 52 and the colour at 56.
    LibModel::PackVertex(v, 5, out);
    EXPECT_EQ(0, std::memcmp(out, &v, 48));
    EXPECT_EQ(0, std::memcmp(out + 48, v.weights, 4));
    EXPECT_EQ(0, std::memcmp(out + 52, v.indices, 4)) << "index bytes unchanged";
    EXPECT_EQ(0, std::memcmp(out + 56, &v.color, 4));
}

class MeshBufferTest : public vela3dtest::Vela3DFixture {};

// Copies the first `size` bytes of a device vertex buffer through a lock. A failed lock is only
// recorded by the EXPECT, so the caller still gets a vector.
std::vector<uint8_t> DeviceBytes(DeviceVertexBuffer* b, uint32_t size) {
    void* p = nullptr;
    EXPECT_EQ(b->Lock(0, 0, &p, 0), kOk);
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(p), static_cast<uint8_t*>(p) + size);
    b->Unlock();
    return bytes;
}

TEST_F(MeshBufferTest, BuiltFromTheCopyAndRebuiltAfterAReset) {
    StartDevice();
    // Three records in the CPU-side copy that GetData exposes. Create builds the device buffer
    // from this copy, and OnResetDevice rebuilds it from the same copy.
    CVertexBuffer* vb = new CVertexBuffer(3);
    for (uint32_t i = 0; i < 3; ++i) vb->GetData()[i] = Record(10.0f * static_cast<float>(i));
    // The third argument is the vertex kind. The software-processing test below shows that the
    // first two arguments are a shader version that decides the pool.
    ASSERT_TRUE(vb->Create(1, 1, 3));
    EXPECT_EQ(vb->GetDeviceBuffer()->GetPool(), kPoolDefault);
    const std::vector<uint8_t> before = DeviceBytes(vb->GetDeviceBuffer(), 3 * 48);
    uint8_t expect[48];
    // Record 2 starts at 2 * 48 = 96 in kind 3's packing, which is the offset compared next.
    LibModel::PackVertex(vb->GetData()[2], 3, expect);
    EXPECT_EQ(0, std::memcmp(before.data() + 96, expect, 48));
    vb->Bind();
    DeviceVertexDeclaration* bound = nullptr;
    // The device hands back the bound declaration with a reference, which the test drops once it
    // has compared it.
    Dev()->GetVertexDeclaration(&bound);
    EXPECT_EQ(bound, vb->GetDeclaration());
    if (bound) bound->Release();

    CIndexBuffer* ib = new CIndexBuffer(6);
    const uint16_t idx[6] = {0, 1, 2, 2, 1, 0};
    std::memcpy(ib->GetData(), idx, sizeof idx);
    ASSERT_TRUE(ib->Create(1, 1));
    ib->Bind();
    DeviceIndexBuffer* boundIb = nullptr;
    Dev()->GetIndices(&boundIb);
    EXPECT_EQ(boundIb, ib->GetDeviceBuffer());
    if (boundIb) boundIb->Release();

    // Losing the device drops both device buffers while the CPU copies stay. This is why the
    // vertex buffer reports not ready and the index buffer has no device buffer.
    vb->OnLostDevice();
    ib->OnLostDevice();
    EXPECT_FALSE(vb->IsReady());
    EXPECT_EQ(ib->GetDeviceBuffer(), nullptr);
    // Resetting rebuilds both buffers from their copies, so the kind is still 3 and the 144 bytes
    // match those taken before the loss.
    vb->OnResetDevice();
    ib->OnResetDevice();
    ASSERT_TRUE(vb->IsReady());
    EXPECT_EQ(vb->GetKind(), 3u);
    EXPECT_EQ(DeviceBytes(vb->GetDeviceBuffer(), 3 * 48), before);
    void* p = nullptr;
    ASSERT_EQ(ib->GetDeviceBuffer()->Lock(0, 0, &p, 0), kOk);
    EXPECT_EQ(0, std::memcmp(p, idx, sizeof idx));
    ib->GetDeviceBuffer()->Unlock();

    // Create with an unknown kind fails, and the buffer is left not ready rather than keeping its
    // old device buffer.
    EXPECT_FALSE(vb->Create(1, 1, 8)) << "no such kind";
    EXPECT_FALSE(vb->IsReady());
    vb->Release();
    ib->Release();
}

TEST_F(MeshBufferTest, SoftwareProcessingWhenTheHardwareLacksTheShaderVersion) {
    AdapterConfig config = DeviceRuntime::DefaultAdapter();
    // The hardware reports vertex shaders only up to 1.1, so a request for 2.0 needs software
    // processing.
    config.halCaps.vertexShaderVersion = VertexShaderVersion(1, 1);
    DeviceRuntime::SetAdapterConfig(config);
    StartDevice();
    EXPECT_FALSE(Vela3D::NeedSoftwareVertexShader(1, 1));
    EXPECT_TRUE(Vela3D::NeedSoftwareVertexShader(2, 0));
    CVertexBuffer* vb = new CVertexBuffer(1);
    CIndexBuffer* ib = new CIndexBuffer(3);
    // A 2.0 request puts both buffers in system memory.
    ASSERT_TRUE(vb->Create(2, 0, 0));
    ASSERT_TRUE(ib->Create(2, 0));
    EXPECT_EQ(vb->GetDeviceBuffer()->GetPool(), kPoolSystemMem);
    EXPECT_EQ(ib->GetDeviceBuffer()->GetPool(), kPoolSystemMem);
    // Calling Create again on the same buffer with a 1.1 request moves it back to the default
    // pool.
    ASSERT_TRUE(vb->Create(1, 1, 0));
    EXPECT_EQ(vb->GetDeviceBuffer()->GetPool(), kPoolDefault);
    vb->Release();
    ib->Release();
}

}  // namespace
