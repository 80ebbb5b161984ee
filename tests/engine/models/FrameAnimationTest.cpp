// Frames and their animation: the hierarchy's transform order, which slots a frame plays at which
// weight, the key curves at, between, before and after their keys, blending, and the lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/VelaAnimation.h"
#include "engine/models/AnimasionSet.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CFrame.h"
#include "engine/models/ModelClassNames.h"

namespace {

using LibModel::AnimasionSet;
using LibModel::CAnimationGroup;
using LibModel::CFrame;
using plat::d3dx::Quaternion;

constexpr float kEps = 1e-4f;
constexpr float kHalf = 0.70710678f;

// Identity() fills the matrix so that tests can use it as an unmoved parent, as a base to edit, or
// as the fallback matrix passed to EvaluateMatrix.
CMatrix FrameIdentity() {
    CMatrix m;
    m.Identity();
    return m;
}

// Translation sits in row 3, the row-vector layout, so x, y and z go into m[3][0], m[3][1] and
// m[3][2].
CMatrix FrameTranslation(float x, float y, float z) {
    CMatrix m = FrameIdentity();
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// A 90 degree turn about z in row-vector form: row 0 (0, 1, 0) sends the x axis to y and row 1
// (-1, 0, 0) sends y to -x, so the point (1, 0, 0) lands on (0, 1, 0).
CMatrix FrameRotationZ90() { return CMatrix(0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1); }

// A curve through (time, value) keys.
int32_t Curve(std::vector<std::pair<float, float>> keys) {
    // Makes one curve with a key for each pair, filling key i with its time and value and passing
    // the remaining arguments as zero; the handle returned is what the set setters take.
    const int32_t h = VelaAnimation::Create(static_cast<uint32_t>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        VelaAnimation::SetKey(h, static_cast<uint32_t>(i), keys[i].first, keys[i].second, 0, 0, 0, 0);
    return h;
}

// Two keys with the same value at times 0 and 10, so the curve gives v between them and also when
// held outside them.
int32_t Constant(float v) { return Curve({{0, v}, {10, v}}); }

// A unit quaternion in (x, y, z, w) order for a turn about z: sin of the half angle on z, cos on
// w. A quarter turn gives (0, 0, 0.7071, 0.7071).
Quaternion AboutZ(float radians) { return Quaternion{0, 0, std::sin(radians / 2), std::cos(radians / 2)}; }

// The set's name is the frame it drives; only position curves are set, so rotation and scale are
// left to the frame's own matrix.
AnimasionSet* PositionSet(const char* frame, float x, float y, float z) {
    auto* s = new AnimasionSet();
    s->SetName(frame);
    s->SetPositionCurves(Constant(x), Constant(y), Constant(z));
    return s;
}

CAnimationGroup* Group(std::vector<AnimasionSet*> sets) {
    auto* g = new CAnimationGroup();
    for (AnimasionSet* s : sets) g->AddChild(s);
    return g;
}

class FrameAnimationTest : public ::testing::Test {
  protected:
    // Curve handles come from VelaAnimation, so every test runs between Initialize and
    // Uninitialize.
    void SetUp() override { ASSERT_TRUE(VelaAnimation::Initialize()); }
    void TearDown() override { VelaAnimation::Uninitialize(); }
};

TEST_F(FrameAnimationTest, ChildrenTakeTheParentsTransformAfterTheirOwn) {
    CFrame* root = new CFrame();
    root->SetTransform(FrameRotationZ90());
    CFrame* child = new CFrame();
    child->SetTransform(FrameTranslation(1, 0, 0));
    CFrame* grandchild = new CFrame();
    grandchild->SetTransform(FrameTranslation(0, 0, 2));
    child->AddChildFrame(grandchild);
    root->AddChildFrame(child);
    root->UpdateTransform(FrameTranslation(0, 0, 10), FrameIdentity());
    // The child's (1, 0, 0) turned by the parent's 90 degrees lands on (0, 1, 0), then moves with the
    // matrix the root was given.
    const CMatrix& w = child->GetWorldTransform();
    EXPECT_NEAR(w.m[3][0], 0.0f, kEps);
    EXPECT_NEAR(w.m[3][1], 1.0f, kEps);
    EXPECT_NEAR(w.m[3][2], 10.0f, kEps);
    // The grandchild's (0, 0, 2) is unchanged by the turn about z, then takes the child's y of 1
    // and the root's z of 10, giving z = 12.
    EXPECT_NEAR(grandchild->GetWorldTransform().m[3][2], 12.0f, kEps);
    EXPECT_NEAR(grandchild->GetWorldTransform().m[3][1], 1.0f, kEps);
    // GetMatrix hands out the address of the world transform itself.
    EXPECT_EQ(root->GetMatrix(), &root->GetWorldTransform());

    // Three entries hold the whole tree; the expected order is parent before child, depth first
    // from the root.
    CFrame* frames[3] = {};
    uint32_t count = 0;
    root->CollectFrames(frames, &count);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(frames[0], root);
    EXPECT_EQ(frames[1], child);
    EXPECT_EQ(frames[2], grandchild);
    // Only the root is released; the child and grandchild were handed to it through AddChildFrame.
    root->Release();
}

TEST_F(FrameAnimationTest, SlotsAndWeightChooseTheLocalTransform) {
    // Slot A animates x to 5, slot B to 9; the file places the frame at x = 1. "-" is an empty slot.
    struct Case {
        bool a, b;
        float w;
        float x;
    };
    // When both slots match, x is 5 × (1 − w) + 9 × w, so w = 0.5 gives 7. With only one matching
    // slot, that slot plays at full strength unless all of the weight goes to the empty slot, in
    // which case the file's x = 1 shows through.
    const Case cases[] = {
        {true, true, 0.0f, 5}, {true, true, 0.5f, 7}, {true, true, 1.0f, 9},
        {true, false, 0.0f, 5}, {true, false, 0.5f, 5}, {true, false, 1.0f, 1},
        {false, true, 0.0f, 1}, {false, true, 0.5f, 9}, {false, true, 1.0f, 9},
        {false, false, 0.0f, 1}, {false, false, 0.5f, 1}, {false, false, 1.0f, 1},
    };
    for (const Case& c : cases) {
        // "Arm" and "ARM" both drive the frame named "arm", so names match without regard to case;
        // "Leg" never matches, which makes a slot bound to `other` an empty one.
        CAnimationGroup* withA = Group({PositionSet("Arm", 5, 0, 0)});
        CAnimationGroup* withB = Group({PositionSet("ARM", 9, 0, 0)});
        CAnimationGroup* other = Group({PositionSet("Leg", 3, 0, 0)});
        CFrame* f = new CFrame();
        f->SetName("arm");
        f->SetTransform(FrameTranslation(1, 0, 0));
        f->AllocateAnimationSlots(2);
        f->BindAnimationSet(0, c.a ? withA : other);
        f->BindAnimationSet(1, c.b ? withB : other);
        // Slot 0 and slot 1 are played, with w as slot 1's share.
        ASSERT_TRUE(f->SetAnimation(0, 1, c.w));
        // A previous pose must not survive into the next update.
        f->UpdateAnimation(5, 5, VelaAnimation::kLinear);
        f->UpdateAnimation(5, 5, VelaAnimation::kLinear);
        EXPECT_NEAR(f->GetLocalTransform().m[3][0], c.x, kEps) << "A " << c.a << " B " << c.b << " w " << c.w;
        f->Release();
        withA->Release();
        withB->Release();
        other->Release();
    }
}

TEST_F(FrameAnimationTest, KeysAreHitExactlyInterpolatedBetweenAndHeldOutside) {
    // x from 0 to 10 and a quarter turn about z between times 0 and 10.
    auto* s = new AnimasionSet();
    s->SetPositionCurves(Curve({{0, 0}, {10, 10}}), Constant(0), Constant(0));
    // The rotation curve picks between these two keys: its value 0 is the first key, 1 the second,
    // and 0.5 at time 5 is halfway, 45 degrees.
    const Quaternion keys[2] = {AboutZ(0), AboutZ(1.5707963f)};
    s->SetRotation(Curve({{0, 0}, {10, 1}}), keys, 2);
    struct Case {
        float time;
        float x;
        float angle;  // degrees
    };
    // Times −5 and 25 lie outside the keys and must hold the first and the last pose respectively.
    const Case cases[] = {{-5, 0, 0}, {0, 0, 0}, {5, 5, 45}, {10, 10, 90}, {25, 10, 90}};
    // The zero translation and the unit scale are passed along with the identity matrix for
    // anything the set does not animate.
    const CVector3 t0, s1(1, 1, 1);
    for (const Case& c : cases) {
        CMatrix m;
        s->EvaluateMatrix(&m, c.time, VelaAnimation::kLinear, t0, s1, FrameIdentity());
        // Degrees to radians; for a turn about z, cos lands in m[0][0] and sin in m[0][1], as in
        // FrameRotationZ90.
        const float a = c.angle * 3.14159265f / 180.0f;
        EXPECT_NEAR(m.m[3][0], c.x, kEps) << "time " << c.time;
        EXPECT_NEAR(m.m[0][0], std::cos(a), kEps) << "time " << c.time;
        EXPECT_NEAR(m.m[0][1], std::sin(a), kEps) << "time " << c.time;
    }
    s->Release();
}

TEST_F(FrameAnimationTest, HalfWayBlendTakesTheMidpointsAndTheSphericalMiddle) {
    auto* a = new AnimasionSet();
    a->SetName("f");
    a->SetPositionCurves(Constant(0), Constant(0), Constant(0));
    a->SetScaleCurves(Constant(1), Constant(1), Constant(1));
    const Quaternion qa = AboutZ(0), qb = AboutZ(1.5707963f);
    // One rotation key and a curve fixed at 0, so each set holds one pose: a with no turn, b with
    // a quarter turn.
    a->SetRotation(Constant(0), &qa, 1);
    auto* b = new AnimasionSet();
    b->SetName("f");
    b->SetPositionCurves(Constant(4), Constant(-2), Constant(0));
    b->SetScaleCurves(Constant(3), Constant(3), Constant(3));
    b->SetRotation(Constant(0), &qb, 1);
    CAnimationGroup* ga = Group({a});
    CAnimationGroup* gb = Group({b});
    CFrame* f = new CFrame();
    f->SetName("f");
    f->AllocateAnimationSlots(2);
    f->BindAnimationSet(0, ga);
    f->BindAnimationSet(1, gb);
    // At half weight, position is (0 + 4) / 2 = 2 and (0 − 2) / 2 = −1, scale is (1 + 3) / 2 = 2,
    // and the turn is halfway between 0 and 90 degrees, so m[0][0] = 2 × cos 45.
    ASSERT_TRUE(f->SetAnimation(0, 1, 0.5f));
    f->UpdateAnimation(3, 3, VelaAnimation::kLinear);
    const CMatrix& m = f->GetLocalTransform();
    EXPECT_NEAR(m.m[0][0], 2 * kHalf, kEps);  // scale 2, turned 45 degrees
    EXPECT_NEAR(m.m[0][1], 2 * kHalf, kEps);
    EXPECT_NEAR(m.m[1][0], -2 * kHalf, kEps);
    EXPECT_NEAR(m.m[2][2], 2.0f, kEps);
    EXPECT_NEAR(m.m[3][0], 2.0f, kEps);
    EXPECT_NEAR(m.m[3][1], -1.0f, kEps);
    f->Release();
    ga->Release();
    gb->Release();
}

TEST_F(FrameAnimationTest, PositionKeysAloneKeepTheFilesScaleAndRotation) {
    CAnimationGroup* g = Group({PositionSet("f", 3, 4, 5)});
    CFrame* f = new CFrame();
    f->SetName("f");
    CMatrix file = FrameRotationZ90();
    // Scales the upper 3×3 block by 2, so each axis has length 2 while the quarter turn is kept.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) file.m[r][c] *= 2.0f;
    file.m[3][0] = file.m[3][1] = file.m[3][2] = 7.0f;
    f->SetTransform(file);
    f->AllocateAnimationSlots(1);
    f->BindAnimationSet(0, g);
    f->UpdateAnimation(0, 0, VelaAnimation::kLinear);
    const CMatrix& m = f->GetLocalTransform();
    EXPECT_NEAR(m.m[0][0], 0.0f, kEps);
    EXPECT_NEAR(m.m[0][1], 2.0f, kEps);
    EXPECT_NEAR(m.m[1][0], -2.0f, kEps);
    EXPECT_NEAR(m.m[2][2], 2.0f, kEps);
    // The animated position (3, 4, 5) replaces the file's 7s, while the 2× scale and the turn
    // stay.
    EXPECT_NEAR(m.m[3][0], 3.0f, kEps);
    EXPECT_NEAR(m.m[3][1], 4.0f, kEps);
    EXPECT_NEAR(m.m[3][2], 5.0f, kEps);
    f->Release();
    g->Release();
}

TEST_F(FrameAnimationTest, SlotsBeyondTheCountAndRunawayRotationIndicesAreKeptInside) {
    CAnimationGroup* g = Group({PositionSet("f", 6, 0, 0)});
    CFrame* f = new CFrame();
    f->SetName("f");
    f->AllocateAnimationSlots(1);
    f->BindAnimationSet(0, g);
    // One group: slot 1 does not exist, and the frame keeps playing slot 0.
    EXPECT_FALSE(f->SetAnimation(1, 1, 0.0f));
    // Slot 7 does not exist either, so this call fails as well.
    EXPECT_FALSE(f->SetAnimation(0, 7, 1.0f));
    f->UpdateAnimation(0, 0, VelaAnimation::kLinear);
    EXPECT_NEAR(f->GetLocalTransform().m[3][0], 6.0f, kEps);

    // A rotation curve that names key 5 of two: the last key's pose, read inside the keys.
    auto* s = new AnimasionSet();
    const Quaternion keys[2] = {AboutZ(0), AboutZ(1.5707963f)};
    s->SetRotation(Curve({{0, -3}, {10, 5}}), keys, 2);
    // At time 0 the curve reads −3, below the first key, and gives the first key's pose (sin 0 =
    // 0); at time 10 it reads 5 and gives the last key's (sin 90 = 1).
    for (float t : {0.0f, 10.0f}) {
        CMatrix m;
        s->EvaluateMatrix(&m, t, VelaAnimation::kLinear, CVector3(), CVector3(1, 1, 1), FrameIdentity());
        EXPECT_NEAR(m.m[0][1], t == 0 ? 0.0f : 1.0f, kEps) << "time " << t;
    }
    s->Release();

    // Lookups: the slot's set with a reference, by slot and by the frame's name; wrong identity refused.
    AnimasionSet* found = nullptr;
    // Slot 0 exists, but a frame class id is refused for a set.
    EXPECT_FALSE(f->GetAnimationSet(0, LibModel::kClassFrame, &found));
    EXPECT_FALSE(f->GetAnimationSet(1, LibModel::kClassAnimasionSet, &found));
    // "F" finds the set named "f", so this lookup also ignores case.
    ASSERT_TRUE(f->GetAnimationSetByName("F", LibModel::kClassAnimasionSet, &found));
    EXPECT_EQ(found->GetReferenceCount(), 3u);  // the group's, the slot's and ours
    // Drops the reference this lookup added.
    found->Release();
    // No set drives a frame named "g", so the lookup answers −1.
    EXPECT_EQ(f->FindAnimationSet("g"), -1);
    f->Release();
    g->Release();
}

}  // namespace
