// The batch managers and modules: the zoom, perspective and scissor fan-out, the engine's start and
// end, and batches that keep what they queued through the loss and reset of the device.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/runtime/VelaRun.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/CLine2DManager.h"
#include "engine/graphics/CPoint2DManager.h"
#include "engine/graphics/CPrimitive2DManager.h"
#include "engine/graphics/CPrimitive3DManager.h"
#include "engine/graphics/CSprite2D.h"
#include "engine/graphics/CSprite2DManager.h"
#include "tests/engine/graphics/BatchFixture.h"

namespace batchtest {
namespace {

using plat::gpu::Rect;

// Adds a raw-byte view of a 2D batch's buffer, used to compare buffers before and after the device
// is lost.
class BatchModuleTest : public BatchFixture {
  protected:
    // The buffer must exist. The reset test asserts that before calling this.
    static std::vector<uint8_t> BufferBytes(CBasePrimitive2D* b) {
        const uint8_t* d = b->GetVertexBuffer()->Data();
        return std::vector<uint8_t>(d, d + b->GetStoredVertexCount() * b->GetVertexSize());
    }
};

// Three sprites differing in their second and third arguments all pass through the same manager.
// This checks that the manager's settings reach every kind of sprite.
TEST_F(BatchModuleTest, ManagersPassZoomPerspectiveAndScissoringToEveryBatch) {
    CSprite2D* s[3] = {VelaSprite::Create(6, 1, false), VelaSprite::Create(6, 1, true),
                       VelaSprite::Create(6, 0, false)};
    for (CSprite2D* x : s) ASSERT_NE(x, nullptr);
    // Zoom by 2 about (0, 0). The square (10, 10, 5, 5) spans 10 to 15, so it becomes 20 to 30.
    // Each queued x is 0.5 lower, giving 19.5 and 29.5.
    VelaSprite::SetZoom(true, 0, 0, 2.0f);
    const SpriteRect dst{10, 10, 5, 5};
    for (CSprite2D* x : s) {
        x->Begin();
        x->DrawSquare(&dst, 0, nullptr, 0xFFFFFFFFu, 1);
        const std::vector<PrimitiveVertex2D> q = Queued(x);
        ASSERT_EQ(q.size(), 6u);
        // (10, 10, 5, 5) doubled about the origin: 20 to 30 (the sorted sprite holds the quad's
        // second triangle first).
        for (const PrimitiveVertex2D& v : q) EXPECT_TRUE(v.x == 19.5f || v.x == 29.5f) << v.x;
    }
    const Rect r{0, 0, 25, 25};
    // A scissor that ends at x = 25, set on the manager rather than on each sprite.
    VelaSprite::GetManager()->SetScissoring(&r);
    VelaSprite::SetZoom(false, 0, 0, 2.0f);
    VelaSprite::SetPerspective(true, 0, 0, 1.0f);
    for (CSprite2D* x : s) {
        x->Begin();
        x->DrawSquare(&dst, 32767, nullptr, 0xFFFFFFFFu, 1);
        const std::vector<PrimitiveVertex2D> q = Queued(x);
        ASSERT_FALSE(q.empty());
        // rhw is exactly 1 without perspective, so any other value shows the perspective setting
        // was applied.
        EXPECT_NE(q[0].rhw, 1.0f) << "perspective on";
        // No queued vertex reaches past the scissor's right edge.
        for (const PrimitiveVertex2D& v : q) EXPECT_LE(v.x, 25.0f);
    }
    for (CSprite2D* x : s) VelaSprite::Release(x);
}

TEST_F(BatchModuleTest, TheDeviceModulesZoomReachesEveryScreenSpaceModule) {
    CSprite2D* sprite = VelaSprite::Create(6, 1, false);
    CPrimitive2D* prim = VelaPrimitive::GetManager()->Create(3, 0, false);
    CLine2D* line = VelaLine::GetManager()->Create(3);
    CPoint2D* point = VelaPoint::GetManager()->Create(3);
    // Zoom set on the device module, at 0.5 about (100, 100). A point at 300 maps to 100 + (300 -
    // 100) * 0.5 = 200, and is queued as 199.5.
    Vela3D::SetZoom(true, 100, 100, 0.5f);
    const PrimitiveVertex2D v[3] = {V2(300, 300), V2(300, 300), V2(300, 300)};
    CBasePrimitive2D* all[4] = {sprite, prim, line, point};
    for (CBasePrimitive2D* b : all) {
        b->Begin();
        b->Push(v, 1);
        const std::vector<PrimitiveVertex2D> q = Queued(b);
        ASSERT_FALSE(q.empty());
        EXPECT_EQ(q[0].x, 199.5f);
    }
    // The zoom is turned off before the batches are released, so the device module is left
    // unzoomed.
    Vela3D::SetZoom(false, 100, 100, 0.5f);
    for (CBasePrimitive2D* b : all) b->Release();
}

// Covers plain and sorted sprites, a line and a world-space primitive. Each is filled once, then
// survives a lost device and a reset.
TEST_F(BatchModuleTest, QueuedBatchesComeBackAfterADeviceReset) {
    CSprite2D* plain = VelaSprite::Create(12, 1, false);
    CSprite2D* sorted = VelaSprite::Create(12, 1, true);
    CLine2D* line = VelaLine::GetManager()->Create(6);
    CPrimitive3D* world = VelaPrimitive3D::GetManager()->Create(6, 0);
    const SpriteRect a{10, 10, 20, 20}, b{40, 10, 20, 20};
    for (CSprite2D* s : {plain, sorted}) {
        s->Begin();
        s->DrawSquare(&a, 100, nullptr, 0xFF0000FFu, 1);
        s->DrawSquare(&b, 200, nullptr, 0xFF00FF00u, 1);
        s->End();
    }
    const PrimitiveVertex2D ends[2] = {V2(1, 1), V2(5, 5)};
    line->Begin();
    line->Push(ends, 1);
    line->End();
    const PrimitiveVertex3D tri[3] = {V3(0, 0, 0), V3(1, 0, 0), V3(0, 1, 0)};
    world->Begin();
    world->Push(tri, 1);
    world->End();
    // Snapshots of what each 2D batch queued, taken before the device is lost.
    const std::vector<uint8_t> plainBefore = BufferBytes(plain);
    const std::vector<uint8_t> sortedBefore = BufferBytes(sorted);
    const std::vector<uint8_t> lineBefore = BufferBytes(line);

    // While the device is lost no batch has a buffer, and drawing is harmless.
    VelaSprite::OnLostDevice();
    VelaLine::OnLostDevice();
    VelaPrimitive3D::OnLostDevice();
    EXPECT_EQ(plain->GetVertexBuffer(), nullptr);
    EXPECT_EQ(world->GetVertexBuffer(), nullptr);
    // End and Rendering on a batch without a buffer reach no draw at all.
    Vela3D::BeginScene();
    plain->End();
    plain->Rendering();
    world->Rendering();
    Vela3D::EndScene();
    EXPECT_TRUE(draws.empty());
    // These reset hooks are called directly first. The device module's full reset below then runs
    // them again.
    VelaSprite::OnResetDevice();
    VelaLine::OnResetDevice();
    VelaPrimitive3D::OnResetDevice();

    // The whole reset of the device module: its hooks reach every batch module.
    Vela3D::ResetDevice(true);
    ASSERT_NE(plain->GetVertexBuffer(), nullptr);
    // The refilled bytes match the snapshot with no new Push, so each batch keeps its own copy of
    // what it queued.
    EXPECT_EQ(BufferBytes(plain), plainBefore) << "refilled without new pushes";
    EXPECT_EQ(BufferBytes(sorted), sortedBefore);
    EXPECT_EQ(BufferBytes(line), lineBefore);
    Vela3D::BeginScene();
    plain->Rendering();
    sorted->Rendering();
    line->Rendering();
    world->Rendering();
    Vela3D::EndScene();
    // One draw per Rendering call, in the order called: plain, sorted, line, world.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].bytes, plainBefore);
    EXPECT_EQ(draws[1].bytes, sortedBefore);
    EXPECT_NE(sortedBefore, plainBefore) << "the deeper quad comes first in the sorted one";
    // The world batch held one triangle, so its draw has a primitive count of 1.
    EXPECT_EQ(draws[3].call.primitiveCount, 1u);
    VelaSprite::Release(plain);
    VelaSprite::Release(sorted);
    line->Release();
    world->Release();
}

// Once their managers are gone, creating a sprite yields null and every module call returns
// without effect.
TEST_F(BatchModuleTest, ModulesWithoutAManagerDoNothing) {
    VelaSprite::Uninitialize();
    VelaPoint::Uninitialize();
    EXPECT_EQ(VelaSprite::Create(6, 1, false), nullptr);
    VelaSprite::SetZoom(true, 0, 0, 1);
    VelaPoint::SetPerspective(true, 0, 0, 1);
    VelaSprite::OnLostDevice();
    VelaSprite::OnResetDevice();
    EXPECT_EQ(VelaSprite::GetManager(), nullptr);
    // The modules are started again so the fixture's TearDown finds them as SetUp left them.
    EXPECT_TRUE(VelaSprite::Initialize());
    EXPECT_TRUE(VelaPoint::Initialize());
}

TEST_F(BatchModuleTest, AnEndedManagerLeavesAStillHeldSpriteHarmless) {
    CSprite2D* s = VelaSprite::Create(6, 1, false);
    // The extra reference keeps the sprite alive after its manager ends.
    s->AddRef();
    VelaSprite::Uninitialize();
    // A count of 1 left means the manager's end dropped its own reference and only the AddRef
    // remains.
    ASSERT_EQ(s->GetReferenceCount(), 1u);
    const SpriteRect dst{0, 0, 4, 4};
    s->Begin();
    s->DrawSquare(&dst, 0, nullptr, 0xFFFFFFFFu, 1);
    s->End();
    s->Rendering();
    // The orphaned sprite accepts Begin, DrawSquare, End and Rendering, yet nothing reaches the
    // device.
    EXPECT_TRUE(draws.empty());
    // This releases the last reference.
    s->Release();
    EXPECT_TRUE(VelaSprite::Initialize());
}

// The engine's start makes every batch module's manager and its end destroys them.
TEST(BatchEngineStart, StartMakesAndEndDestroysTheManagers) {
    // This test does not use the fixture. It resets the engine defaults at both its start and its
    // end, so no settings leak into or out of it.
    Vela::ResetDefaults();
    Vela::SetScreenInfo(800, 600, true);
    ASSERT_TRUE(Vela3D::Initialize());
    ASSERT_TRUE(Vela::Start());
    EXPECT_NE(VelaSprite::GetManager(), nullptr);
    EXPECT_NE(VelaSprite3D::GetManager(), nullptr);
    EXPECT_NE(VelaPrimitive::GetManager(), nullptr);
    EXPECT_NE(VelaPrimitive3D::GetManager(), nullptr);
    EXPECT_NE(VelaPoint::GetManager(), nullptr);
    EXPECT_NE(VelaPoint3D::GetManager(), nullptr);
    EXPECT_NE(VelaLine::GetManager(), nullptr);
    EXPECT_NE(VelaLine3D::GetManager(), nullptr);
    // A sprite the game still holds at the end is released with its manager.
    CSprite2D* s = VelaSprite::Create(6, 1, false);
    ASSERT_NE(s, nullptr);
    Vela::End();
    EXPECT_EQ(VelaSprite::GetManager(), nullptr);
    EXPECT_EQ(VelaSprite3D::GetManager(), nullptr);
    EXPECT_EQ(VelaPrimitive::GetManager(), nullptr);
    EXPECT_EQ(VelaPrimitive3D::GetManager(), nullptr);
    EXPECT_EQ(VelaPoint::GetManager(), nullptr);
    EXPECT_EQ(VelaPoint3D::GetManager(), nullptr);
    EXPECT_EQ(VelaLine::GetManager(), nullptr);
    EXPECT_EQ(VelaLine3D::GetManager(), nullptr);
    Vela3D::Uninitialize();
    // The default adapter is restored after the device module is uninitialised, as the last step
    // before the final defaults reset.
    plat::gpu::DeviceRuntime::RestoreDefaultAdapter();
    Vela::ResetDefaults();
}

}  // namespace
}  // namespace batchtest
