/*
 * Exercises VelaCamera's slot table and its projection, view and frustum math. Each plain fixture
 * test brackets the camera system with Initialize and Uninitialize. GameCamera runs the per-frame
 * order: Create, CreateProjection, Reset, LookAt, Update, Apply. After that, GetTransformMatrices,
 * GetPosition(kNoCamera) and IsVisibleBox read the applied camera rather than a handle. Expected
 * matrices are built by hand in row-vector form, with the translation in row 3 and view-projection
 * as view times projection. A device fixture checks that Vela3D::SetCamera hands the same matrices
 * to the device.
 */
#include <gtest/gtest.h>

#include "engine/core/Vela3D.h"
#include "engine/core/VelaCamera.h"
#include "tests/engine/core/MathTestUtil.h"
#include "tests/engine/core/Vela3DFixture.h"

namespace {

class VelaCameraTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(VelaCamera::Initialize()); }
    void TearDown() override { VelaCamera::Uninitialize(); }

    // The game's camera: created once, then reset, aimed, updated and applied every frame.
    CameraHandle GameCamera() {
        const CameraHandle h = VelaCamera::Create();
        // Vertical field of view 1.0471976 rad (60 degrees), near 1, far 1000, aspect 4:3; every
        // frustum number in FrustumLimitsVisibility follows from these.
        VelaCamera::CreateProjection(h, 1.0471976f, 1.0f, 1000.0f, 1.3333334f);
        VelaCamera::Reset(h);
        VelaCamera::LookAt(h, CVector3(0, 0, -50), CVector3(0, 0, 0), nullptr);
        VelaCamera::Update(h);
        VelaCamera::Apply(h);
        return h;
    }

    // Builds an axis-aligned box from its min and max corners with the identity transform and
    // tests it against the frustum of the camera last applied; no handle is passed.
    static bool Visible(float x0, float y0, float z0, float x1, float y1, float z1) {
        VelaCollision::BoxVolume b;
        VelaCollision::CreateBox(&b, CVector3(x0, y0, z0), CVector3(x1, y1, z1), IdentityMatrix());
        return VelaCamera::IsVisibleBox(b);
    }
};

TEST_F(VelaCameraTest, GameCameraMatrices) {
    const CameraHandle h = GameCamera();
    EXPECT_EQ(h, 0u);
    CMatrix proj, view, vp, ivp;
    VelaCamera::GetTransformMatrices(&proj, &view, &vp, &ivp);
    CMatrix expectedView = IdentityMatrix();
    expectedView.m[3][2] = 50.0f;
    ExpectMatrixNear(view, expectedView, 0.0f);
    // ys = 1 / tan(30 deg) = sqrt(3); the x scale divides it by the 4:3 aspect, giving ys * 0.75 =
    // 1.299.
    const float ys = 1.7320508f;
    const CMatrix expectedProj(ys * 0.75f, 0, 0, 0, 0, ys, 0, 0, 0, 0, 1000.0f / 999.0f, 1, 0, 0,
                               -1000.0f / 999.0f, 0);
    ExpectMatrixNear(proj, expectedProj, 1e-6f);
    ExpectMatrixNear(vp, view.Multiply(proj), 1e-6f);
    // By hand: the depth block [[c, 1], [49c, 50]] with c = 1000/999 has determinant c.
    const CMatrix expectedInverse(1.0f / (ys * 0.75f), 0, 0, 0, 0, 1.0f / ys, 0, 0, 0, 0, 49.95f, -0.999f, 0,
                                  0, -49.0f, 1.0f);
    // Inverting gives (1/c)[[50, -1], [-49c, c]] = [[49.95, -0.999], [-49, 1]], since 50/c = 50 *
    // 0.999; the looser tolerance absorbs float error in the inversion.
    ExpectMatrixNear(ivp, expectedInverse, 1e-4f);
    CVector3 pos;
    // kNoCamera asks for the position of the camera last applied, here the eye at (0, 0, -50).
    VelaCamera::GetPosition(kNoCamera, &pos);
    ExpectVectorNear(pos, 0, 0, -50, 0);
    // Null outputs are skipped.
    VelaCamera::GetTransformMatrices(nullptr, &view, nullptr, nullptr);
}

TEST_F(VelaCameraTest, FrustumLimitsVisibility) {
    GameCamera();
    EXPECT_TRUE(Visible(-1, -1, -1, 1, 1, 1));
    // Near plane at world z = -49, far plane at 950.
    EXPECT_FALSE(Visible(-1, -1, -49.2f, 1, 1, -49.1f));
    EXPECT_TRUE(Visible(-1, -1, -48.9f, 1, 1, -48.8f));
    EXPECT_TRUE(Visible(-1, -1, 949.0f, 1, 1, 949.5f));
    EXPECT_FALSE(Visible(-1, -1, 951.0f, 1, 1, 952.0f));
    EXPECT_FALSE(Visible(-1, -1, -60, 1, 1, -55));  // behind the eye
    // At z = 0 (50 ahead) the view reaches 50 tan(30 deg) = 28.87 up and 38.49 to each side.
    EXPECT_TRUE(Visible(38.0f, -1, -0.05f, 38.4f, 1, 0.05f));
    EXPECT_FALSE(Visible(38.6f, -1, -0.05f, 39.0f, 1, 0.05f));
    EXPECT_FALSE(Visible(-39.0f, -1, -0.05f, -38.6f, 1, 0.05f));
    EXPECT_TRUE(Visible(-1, 28.7f, -0.05f, 1, 28.8f, 0.05f));
    EXPECT_FALSE(Visible(-1, 29.0f, -0.05f, 1, 29.2f, 0.05f));
    EXPECT_FALSE(Visible(-1, -29.2f, -0.05f, 1, -29.0f, 0.05f));
    // Straddling the edge, and a box swallowing the whole view volume.
    EXPECT_TRUE(Visible(30, -1, -1, 50, 1, 1));
    // None of this box's corners lie inside the frustum, so visibility cannot rest on corner
    // containment alone.
    EXPECT_TRUE(Visible(-5000, -5000, -5000, 5000, 5000, 5000));
}

TEST_F(VelaCameraTest, SlotsAreReusedAndTheTableFills) {
    // Create hands out free slots from the bottom: 0, then 1.
    const CameraHandle a = VelaCamera::Create();
    const CameraHandle b = VelaCamera::Create();
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 1u);
    VelaCamera::LookAt(a, CVector3(1, 2, 3), CVector3(0, 0, 0), nullptr);
    VelaCamera::Release(a);
    const CameraHandle again = VelaCamera::Create();
    EXPECT_EQ(again, a);
    CVector3 pos(9, 9, 9);
    VelaCamera::GetPosition(again, &pos);
    ExpectVectorNear(pos, 0, 0, 0, 0);  // cleared on release
    // Slots 2 to kSlotCount - 1 come out in order; once every slot is taken, Create returns
    // kNoCamera.
    for (uint32_t i = 2; i < VelaCamera::kSlotCount; ++i) EXPECT_EQ(VelaCamera::Create(), i);
    EXPECT_EQ(VelaCamera::Create(), kNoCamera);
}

TEST_F(VelaCameraTest, GetPositionReadsTheStyleAndTheLastAppliedCamera) {
    const CameraHandle a = GameCamera();
    const CameraHandle b = VelaCamera::Create();
    VelaCamera::LookAt(b, CVector3(7, 8, 9), CVector3(0, 0, 0), nullptr);
    CVector3 pos;
    VelaCamera::GetPosition(b, &pos);  // the style's position, before any update
    ExpectVectorNear(pos, 7, 8, 9, 0);
    // The current position still belongs to a until b is applied.
    VelaCamera::GetPosition(kNoCamera, &pos);
    ExpectVectorNear(pos, 0, 0, -50, 0);
    VelaCamera::Update(b);
    VelaCamera::Apply(b);
    VelaCamera::GetPosition(kNoCamera, &pos);
    ExpectVectorNear(pos, 7, 8, 9, 0);
    // Without an output there is nothing to write to, for a camera and for the current position.
    VelaCamera::GetPosition(b, nullptr);
    VelaCamera::GetPosition(kNoCamera, nullptr);
    (void)a;
}

TEST_F(VelaCameraTest, BadHandlesAreIgnored) {
    GameCamera();
    CMatrix before;
    VelaCamera::GetTransformMatrices(nullptr, &before, nullptr, nullptr);
    // kSlotCount is one past the last slot and 1000 is far past it; slot 5 is in range but was
    // never created.
    for (CameraHandle h : {kNoCamera, VelaCamera::kSlotCount, 1000u, 5u /* free slot */}) {
        VelaCamera::CreateProjection(h, 1, 1, 10, 1);
        VelaCamera::Reset(h);
        VelaCamera::LookAt(h, CVector3(1, 1, 1), CVector3(0, 0, 0), nullptr);
        VelaCamera::Update(h);
        VelaCamera::Apply(h);
        VelaCamera::Release(h);
        // For GetPosition, kNoCamera means the current camera, not a bad handle, so it is left out
        // of this check.
        if (h != kNoCamera) {
            CVector3 pos(4, 4, 4);
            VelaCamera::GetPosition(h, &pos);
            ExpectVectorNear(pos, 4, 4, 4, 0);
        }
    }
    CMatrix after;
    VelaCamera::GetTransformMatrices(nullptr, &after, nullptr, nullptr);
    ExpectMatrixNear(after, before, 0.0f);
    // Slot 0 is still held and nothing else was taken, so none of the bad Release calls freed or
    // claimed a slot.
    EXPECT_EQ(VelaCamera::Create(), 1u);
}

TEST_F(VelaCameraTest, ResetReturnsTheStyleToItsDefaults) {
    const CameraHandle h = GameCamera();
    // Reset after LookAt drops the aim, so the next Update and Apply produce an identity view.
    VelaCamera::Reset(h);
    VelaCamera::Update(h);
    VelaCamera::Apply(h);
    CMatrix view;
    VelaCamera::GetTransformMatrices(nullptr, &view, nullptr, nullptr);
    ExpectMatrixNear(view, IdentityMatrix(), 0.0f);
}

class VelaCameraDeviceTest : public vela3dtest::Vela3DFixture {
  protected:
    void TearDown() override {
        VelaCamera::Uninitialize();
        Vela3DFixture::TearDown();
    }
};

TEST_F(VelaCameraDeviceTest, MakingTheCameraCurrentSetsTheDeviceTransforms) {
    StartDevice();
    ASSERT_TRUE(VelaCamera::Initialize());
    const CameraHandle h = VelaCamera::Create();
    VelaCamera::CreateProjection(h, 1.0471976f, 1.0f, 1000.0f, 1.3333334f);
    VelaCamera::LookAt(h, CVector3(3, 4, -50), CVector3(0, 1, 0), nullptr);
    VelaCamera::Update(h);
    // No Apply here: SetCamera makes the camera current, and GetTransformMatrices below then
    // reports its matrices.
    Vela3D::SetCamera(static_cast<int32_t>(h));
    CMatrix proj, view;
    VelaCamera::GetTransformMatrices(&proj, &view, nullptr, nullptr);
    plat::gpu::Matrix dv, dp;
    ASSERT_EQ(Dev()->GetTransform(plat::gpu::kTsView, &dv), plat::gpu::kOk);
    ASSERT_EQ(Dev()->GetTransform(plat::gpu::kTsProjection, &dp), plat::gpu::kOk);
    ExpectMatrixNear(CMatrix(dv), view, 0.0f);
    ExpectMatrixNear(CMatrix(dp), proj, 0.0f);
    // The off-axis eye gives a non-zero x translation, so the comparisons above cannot pass with
    // both sides at identity.
    EXPECT_NE(view.m[3][0], 0.0f);
}

TEST(VelaCameraLifetime, NothingHappensOutsideInitializeAndUninitialize) {
    // Before Initialize, Create refuses and Release is a no-op.
    EXPECT_EQ(VelaCamera::Create(), kNoCamera);
    VelaCamera::Release(0);
    ASSERT_TRUE(VelaCamera::Initialize());
    EXPECT_EQ(VelaCamera::Create(), 0u);
    VelaCamera::Uninitialize();
    // After Uninitialize, Update on the former slot 0 does nothing and Create refuses again.
    VelaCamera::Update(0);
    EXPECT_EQ(VelaCamera::Create(), kNoCamera);
}

}  // namespace
