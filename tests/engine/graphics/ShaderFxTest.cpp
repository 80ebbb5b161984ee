// Effects written from feature flags: how the flags are settled, what the source declares and
// reports, the module's list, begin/end on the device, the device-loss walk, and drawing through the
// bound vertex program.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/graphics/CShaderFx.h"
#include "engine/graphics/VelaShaderFx.h"
#include "platform/gpu/Device.h"
#include "tests/engine/core/Vela3DFixture.h"
#include "tests/support/BackBuffer.h"
#include "tests/support/GoldenImage.h"

namespace {

using plat::d3dx::ProgramCoords;
using plat::d3dx::ProgramKind;
using namespace ShaderFlag;
using namespace ShaderUsage;

// Usage bits that every case in the table below expects whatever the flags, so each row's expected
// usage is this set plus only the bits its features add.
constexpr uint32_t kAlways = kTransform | kWorld | kMaterial | kSlide | kExtrusion | kFog;

// Each case gives the flags and bone counts passed to GenerateShaderSource, then the program kind,
// light count, texture-coordinate mode and usage bits it must settle on. When flags conflict, the
// "what" text names the winner, and the matching row shows the rule.
TEST(ShaderFlags, NormalisedAsDocumented) {
    struct Case {
        const char* what;
        uint32_t flags;
        int32_t weights, matrices;
        ProgramKind kind;
        int lights;
        ProgramCoords coords;
        uint32_t usage;
    };
    // The first three rows show that kSkinned falls back to a static program when either the
    // weight count or the matrix count is zero. The "toon" row shows that kToon keeps kLights in
    // usage even though it reports zero lights.
    const Case cases[] = {
        {"nothing: static, unlit, plain", 0, 0, 0, ProgramKind::Static, 0, ProgramCoords::Plain, kAlways},
        {"skinned without bone counts", kSkinned, 0, 0, ProgramKind::Static, 0, ProgramCoords::Plain, kAlways},
        {"skinned without matrices", kSkinned, 2, 0, ProgramKind::Static, 0, ProgramCoords::Plain, kAlways},
        {"static wins", kStatic | kMorph | kSkinned, 2, 8, ProgramKind::Static, 0, ProgramCoords::Plain, kAlways},
        {"morph over skinned", kMorph | kSkinned, 2, 8, ProgramKind::Morph, 0, ProgramCoords::Plain,
         kAlways | kMorphWeight},
        {"skinned", kSkinned | kLight2, 3, 20, ProgramKind::Skinned, 2, ProgramCoords::Plain,
         kAlways | kBonePalette | kLights},
        {"one light and four: the single light", kLight1 | kLight4, 0, 0, ProgramKind::Static, 1,
         ProgramCoords::Plain, kAlways | kLights},
        {"unlit wins over lights", kUnlit | kLight3, 0, 0, ProgramKind::Static, 0, ProgramCoords::Plain, kAlways},
        {"toon forces unlit, keeps the light parameters", kToon | kLight2, 0, 0, ProgramKind::Static, 0,
         ProgramCoords::Toon, kAlways | kLights},
        {"reflection over environment", kReflection | kEnvironment, 0, 0, ProgramKind::Static, 0,
         ProgramCoords::Reflection, kAlways | kWorldView},
        {"plain first", kPlain | kToon | kReflection, 0, 0, ProgramKind::Static, 0, ProgramCoords::Plain, kAlways},
        {"environment", kEnvironment | kLight1, 0, 0, ProgramKind::Static, 1, ProgramCoords::Environment,
         kAlways | kWorldView | kLights},
    };
    for (const Case& c : cases) {
        ShaderSource s;
        // `what` is streamed into each message so that a failing row names itself rather than its
        // index.
        ASSERT_TRUE(GenerateShaderSource(c.flags, c.weights, c.matrices, &s)) << c.what;
        EXPECT_EQ(s.features.kind, c.kind) << c.what;
        EXPECT_EQ(s.features.lights, c.lights) << c.what;
        EXPECT_EQ(s.features.coords, c.coords) << c.what;
        EXPECT_EQ(s.usage, c.usage) << c.what;
        // Each generated text must carry the variable and technique section markers and an entry
        // point named by VertexProgramName for the settled features, and must fit
        // kShaderSourceLimit.
        EXPECT_NE(s.text.find("// VARIABLE"), std::string::npos);
        EXPECT_NE(s.text.find("// TECHNIQUE"), std::string::npos);
        EXPECT_NE(s.text.find(plat::d3dx::VertexProgramName(s.features) + "(VS_INPUT Input)"), std::string::npos);
        EXPECT_LE(s.text.size(), kShaderSourceLimit);
    }
    // Palette and weight bounds: 32 matrices are accepted and declared as an array of exactly 32,
    // while 33 matrices or 5 weights make generation fail.
    ShaderSource s;
    EXPECT_TRUE(GenerateShaderSource(kSkinned, 4, 32, &s));
    EXPECT_NE(s.text.find("float4x4 mBoneMatrixArray[32];"), std::string::npos);
    EXPECT_FALSE(GenerateShaderSource(kSkinned, 4, 33, &s)) << "a palette beyond 32 bones";
    EXPECT_FALSE(GenerateShaderSource(kSkinned, 5, 8, &s)) << "more than four weights";
}

class ShaderFxTest : public vela3dtest::Vela3DFixture {
  protected:
    // Uninitialize runs before the fixture's own teardown, so effects a failed assertion left
    // listed are torn down while the device still exists.
    void TearDown() override {
        VelaShaderFx::Uninitialize();
        Vela3DFixture::TearDown();
    }
};

// Checks both directions: a parameter is declared when its usage bit is reported, and missing when
// the bit is clear.
TEST_F(ShaderFxTest, GeneratedEffectsDeclareExactlyTheirBits) {
    StartDevice();
    const struct {
        const char* name;
        uint32_t bit;
    } names[] = {{"mTransform", kTransform},       {"mWorld", kWorld},           {"mWorldView", kWorldView},
                 {"mBoneMatrixArray", kBonePalette}, {"LightParameter", kLights}, {"MaterialDiffuse", kMaterial},
                 {"SlideTextureU", kSlide},         {"VertexExtrusion", kExtrusion}, {"MorphWeight", kMorphWeight},
                 {"vCameraPos", kCameraPosition},   {"TextureStage0", kTextureStages}, {"FogTransform", kFog}};
    // Four flag sets: plain static, morph with one light and reflection, skinned toon, and skinned
    // with four lights and environment mapping. Together they cover each program kind and each
    // coordinate mode except the toon-free plain one.
    for (uint32_t flags : {0u, kMorph | kLight1 | kReflection, kSkinned | kToon, kSkinned | kLight4 | kEnvironment}) {
        uint32_t usage = 0;
        CShaderFx* fx = VelaShaderFx::Create(flags, 2, 12, &usage);
        ASSERT_NE(fx, nullptr) << std::hex << flags;
        for (const auto& n : names) {
            EXPECT_EQ(fx->GetParameterByName(n.name) != 0, (usage & n.bit) != 0) << std::hex << flags << " " << n.name;
        }
        // The palette array takes its length from the matrix count passed to Create (12 here), not
        // from the 32-bone ceiling.
        if (usage & kBonePalette) {
            const auto* p = fx->GetEffect()->GetParameter(fx->GetParameterByName("mBoneMatrixArray"));
            EXPECT_EQ(p->elements, 12u);
        }
        VelaShaderFx::Release(fx);
    }
    EXPECT_EQ(VelaShaderFx::GetCount(), 0u);
}

// 0xDEAD is a sentinel. A failed Create must leave the caller's usage untouched and list nothing.
TEST_F(ShaderFxTest, FailuresListNothingAndReleaseUnlistsAtTheLastReference) {
    StartDevice();
    uint32_t usage = 0xDEAD;
    // 40 matrices exceeds the 32-bone palette limit, so generation fails before any effect exists.
    EXPECT_EQ(VelaShaderFx::Create(kSkinned, 2, 40, &usage), nullptr);
    EXPECT_EQ(usage, 0xDEADu);
    EXPECT_EQ(VelaShaderFx::GetCount(), 0u);
    // Sources the platform cannot run fail with a reason and leave the object empty.
    CShaderFx* raw = new CShaderFx();
    // Each source fails for a different reason: a program without the expected entry point, an
    // entry point that is never defined, a body that returns nothing, a technique with an empty
    // pass, and an unterminated comment.
    const char* bad[] = {
        "float4x4 mTransform; float4 main(float4 p : POSITION) : POSITION { return p; }\n"
        "technique T { pass P { VertexShader = compile vs_2_0 main(); } }",
        "technique T { pass P { VertexShader = compile vs_2_0 VS_Static_Unlit_Plain(); } }",
        "float4x4 mTransform; VS_OUTPUT VS_Static_Unlit_Plain(VS_INPUT i) { }\n"
        "technique T { pass P { VertexShader = compile vs_2_0 VS_Static_Unlit_Plain(); } }",
        "float3x3 m; technique T { pass P { } }",
        "/* open",
    };
    // After every failed load, the object must expose no effect, refuse Begin and find no
    // parameters, so a later call cannot use half-built state.
    for (const char* src : bad) {
        EXPECT_FALSE(raw->CreateFromMemory(src, static_cast<uint32_t>(std::strlen(src)))) << src;
        EXPECT_EQ(raw->GetEffect(), nullptr);
        uint32_t passes = 0;
        EXPECT_FALSE(raw->Begin(&passes, 0));
        EXPECT_EQ(raw->GetParameterByName("mTransform"), 0u);
    }
    raw->Release();
    // A pixel shader cannot be run: refused.
    ShaderSource s;
    ASSERT_TRUE(GenerateShaderSource(0, 0, 0, &s));
    std::string withPs = s.text;
    // The pixel-shader line goes just before the last "\t}\n}" in the generated text, i.e. inside
    // the final pass before it and the technique close.
    withPs.insert(withPs.rfind("\t}\n}"), "\t\tPixelShader = compile ps_2_0 PS();\n");
    raw = new CShaderFx();
    EXPECT_FALSE(raw->CreateFromMemory(withPs.data(), static_cast<uint32_t>(withPs.size())));
    // The same object that refused the pixel-shader version still loads the untouched source, so a
    // failure does not spoil the object for a retry.
    EXPECT_TRUE(raw->CreateFromMemory(s.text.data(), static_cast<uint32_t>(s.text.size())));
    raw->Release();

    CShaderFx* fx = VelaShaderFx::Create(kStatic | kLight1, 0, 0, &usage);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(VelaShaderFx::IsListed(fx));
    // The extra reference lifts the count to 2. The first VelaShaderFx::Release only drops it to
    // 1, and the effect stays listed until the second one.
    fx->AddRef();
    VelaShaderFx::Release(fx);
    EXPECT_TRUE(VelaShaderFx::IsListed(fx)) << "another reference remains";
    EXPECT_EQ(fx->GetReferenceCount(), 1u);
    VelaShaderFx::Release(fx);
    EXPECT_EQ(VelaShaderFx::GetCount(), 0u);
    // Releasing a null pointer must be accepted without effect.
    VelaShaderFx::Release(nullptr);
}

TEST_F(ShaderFxTest, BeginBindsEndUnbindsAndDeviceLossWalksEveryEffect) {
    StartDevice();
    uint32_t usage = 0;
    CShaderFx* a = VelaShaderFx::Create(0, 0, 0, &usage);
    CShaderFx* b = VelaShaderFx::Create(kMorph, 0, 0, &usage);
    ASSERT_TRUE(a && b);
    // Begin returns the technique's pass count, 1 for generated effects. BeginPass binds a vertex
    // program, and End must leave both the vertex and pixel shader slots empty.
    EXPECT_EQ(VelaShaderFx::Begin(a), 1u);
    VelaShaderFx::BeginPass(a, 0);
    EXPECT_NE(Dev()->GetVertexShader(), nullptr);
    VelaShaderFx::EndPass(a);
    VelaShaderFx::End(a);
    EXPECT_EQ(Dev()->GetVertexShader(), nullptr);
    EXPECT_EQ(Dev()->GetPixelShader(), nullptr);
    // A current effect takes the given one's place.
    VelaShaderFx::SetCurrent(b);
    EXPECT_EQ(VelaShaderFx::Begin(a), 1u);
    EXPECT_TRUE(b->GetEffect()->InBegin());
    EXPECT_FALSE(a->GetEffect()->InBegin());
    VelaShaderFx::End(a);
    VelaShaderFx::SetCurrent(nullptr);

    plat::d3dx::Vector4 v{0.25f, 0.5f, 0.75f, 1.0f};
    VelaShaderFx::SetVector(a, "MaterialDiffuse", &v);
    VelaShaderFx::SetFloat(a, "NoSuchParameter", 1.0f);  // left alone
    const auto* p = a->GetEffect()->GetParameter(a->GetParameterByName("MaterialDiffuse"));
    // The four floats land in the parameter in order, while the unknown name on the line above
    // changes nothing and raises no failure.
    EXPECT_EQ(p->floats, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));

    // One loss and two resets are counted per call, not de-duplicated: lost stays 1 for each
    // effect and reset reaches 2.
    VelaShaderFx::OnLostDevice();
    VelaShaderFx::OnResetDevice();
    VelaShaderFx::OnResetDevice();
    EXPECT_EQ(a->GetEffect()->LostCount(), 1u);
    EXPECT_EQ(b->GetEffect()->LostCount(), 1u);
    EXPECT_EQ(b->GetEffect()->ResetCount(), 2u);
    // The device's reset sequence reaches them through the module's hooks.
    Vela3D::HookFunction lost = nullptr, reset = nullptr;
    // The kShaderFx slot hands back the module's lost and reset functions. Calling the lost one
    // directly raises a's loss count from 1 to 2, the same walk OnLostDevice performs.
    Vela3D::GetDeviceHooks(Vela3D::DeviceHook::kShaderFx, &lost, &reset);
    ASSERT_TRUE(lost && reset);
    lost();
    EXPECT_EQ(a->GetEffect()->LostCount(), 2u);
    VelaShaderFx::Release(a);
    VelaShaderFx::Release(b);
}

// A triangle in the engine's plain mesh layout (position, normal, colour, texture coordinate).
struct PlainVertex {
    // Layout is 3 floats of position (bytes 0-11), 3 of normal (12-23), a packed colour (24-27)
    // and 2 floats of texture coordinate (28-35), 36 bytes in all. This matches the declaration
    // offsets and the stride of 36 below.
    float p[3], n[3];
    uint32_t color;
    float uv[2];
};

TEST_F(ShaderFxTest, DrawsThroughTheBoundVertexProgram) {
    StartDevice();
    plat::gpu::Device* d = Dev();
    // All three corners lie at z 0.5 with normal -z and white colour, and the triangle covers the
    // screen centre (400,300) that the checks read.
    const PlainVertex tri[3] = {{{-0.5f, -0.5f, 0.5f}, {0, 0, -1}, 0xFFFFFFFF, {0, 0}},
                                {{0.0f, 0.5f, 0.5f}, {0, 0, -1}, 0xFFFFFFFF, {0, 0}},
                                {{0.5f, -0.5f, 0.5f}, {0, 0, -1}, 0xFFFFFFFF, {0, 0}}};
    plat::gpu::DeviceVertexBuffer* vb = nullptr;
    ASSERT_EQ(d->CreateVertexBuffer(sizeof tri, plat::gpu::kUsageWriteOnly, 0, plat::gpu::kPoolManaged, &vb),
              plat::gpu::kOk);
    void* data = nullptr;
    vb->Lock(0, 0, &data, 0);
    std::memcpy(data, tri, sizeof tri);
    vb->Unlock();
    using namespace plat::gpu;
    const VertexElement elements[] = {{0, 0, kDeclFloat3, 0, kUsagePosition, 0},
                                      {0, 12, kDeclFloat3, 0, kUsageNormal, 0},
                                      {0, 24, kDeclD3dColor, 0, kUsageColor, 0},
                                      {0, 28, kDeclFloat2, 0, kUsageTexcoord, 0},
                                      kDeclEnd};
    DeviceVertexDeclaration* decl = nullptr;
    ASSERT_EQ(d->CreateVertexDeclaration(elements, &decl), kOk);
    // The declaration size must equal sizeof(PlainVertex), 36, or the stream stride and the
    // element offsets would disagree.
    EXPECT_EQ(decl->Size(), 36u);

    uint32_t usage = 0;
    CShaderFx* fx = VelaShaderFx::Create(kStatic | kLight1 | kPlain, 0, 0, &usage);
    ASSERT_NE(fx, nullptr);
    plat::d3dx::Matrix id;
    plat::d3dx::MatrixIdentity(&id);
    VelaShaderFx::SetMatrix(fx, "mTransform", &id);
    const plat::d3dx::Vector4 white{1, 1, 1, 1}, grey{0.2f, 0.2f, 0.2f, 1}, green{0, 1, 0, 1};
    VelaShaderFx::SetVector(fx, "MaterialDiffuse", &white);
    VelaShaderFx::SetVector(fx, "MaterialAmbient", &white);
    VelaShaderFx::SetVector(fx, "LightAmbient", &grey);
    const bool use[4] = {true, false, false, false};
    VelaShaderFx::SetBoolArray(fx, "LightIsUse", use, 4);
    VelaShaderFx::SetBoolArray(fx, "LightIsDirectional", use, 4);
    VelaShaderFx::SetVectorArray(fx, "LightColor", &green, 1);

    // `z` is the light's direction along z. The lambda sets it, clears to opaque blue, draws the
    // one triangle through the effect and returns the back buffer's colours.
    auto drawWithLight = [&](float z) {
        const plat::d3dx::Vector4 dir{0, 0, z, 0};
        VelaShaderFx::SetVectorArray(fx, "LightParameter", &dir, 1);
        d->Clear(0, nullptr, kClearTarget, 0xFF0000FF, 1.0f, 0);
        d->BeginScene();
        d->SetRenderState(kRsCullMode, kCullNone);
        // Depth testing is off because no depth buffer is bound here, and the single triangle
        // needs no hiding.
        d->SetRenderState(kRsZEnable, 0);
        d->SetTextureStageState(0, 1, 2);  // colour: the vertex colour alone
        d->SetTextureStageState(0, 2, 0);
        d->SetTextureStageState(0, 4, 2);
        d->SetTextureStageState(0, 5, 0);
        d->SetStreamSource(0, vb, 0, 36);
        d->SetVertexDeclaration(decl);
        const uint32_t passes = VelaShaderFx::Begin(fx);
        EXPECT_EQ(passes, 1u);
        VelaShaderFx::BeginPass(fx, 0);
        EXPECT_EQ(d->DrawPrimitive(kPtTriangleList, 0, 1), kOk);
        VelaShaderFx::EndPass(fx);
        VelaShaderFx::End(fx);
        d->EndScene();
        return testsupport::BackBufferColours();
    };
    // Lit head-on (the light travels +z, the face looks -z): ambient plus the green light.
    plat::png::ArgbImage lit = drawWithLight(1.0f);
    // Worked value: the ambient term is 0.2 grey times the white ambient material, 0.2*255 = 51 =
    // 0x33 per channel. The green light facing the -z normal adds a full 1.0 to green, so the
    // result saturates at 0xFF, giving 0x33FF33.
    EXPECT_EQ(lit.At(400, 300), 0x33FF33u);
    EXPECT_EQ(lit.At(10, 10), 0x0000FFu) << "outside the triangle: the clear colour";
    // Lit from behind: only the ambient term.
    plat::png::ArgbImage back = drawWithLight(-1.0f);
    // With the light reversed, its diffuse contribution is nothing, leaving 0x33 in each channel
    // from the ambient term alone.
    EXPECT_EQ(back.At(400, 300), 0x333333u);
    // Without a declaration the program has nothing to read: refused.
    d->BeginScene();
    d->SetVertexDeclaration(nullptr);
    VelaShaderFx::Begin(fx);
    VelaShaderFx::BeginPass(fx, 0);
    EXPECT_EQ(d->DrawPrimitive(kPtTriangleList, 0, 1), kErrInvalidCall);
    VelaShaderFx::End(fx);
    d->EndScene();
    decl->Release();
    vb->Release();
    VelaShaderFx::Release(fx);
}

// A buffer of `bytes` filled from `data`.
plat::gpu::DeviceVertexBuffer* MakeVertices(plat::gpu::Device* d, const void* data, uint32_t bytes) {
    // Lock with offset and size 0 maps the whole buffer, so `bytes` must not exceed the size just
    // created.
    plat::gpu::DeviceVertexBuffer* vb = nullptr;
    EXPECT_EQ(d->CreateVertexBuffer(bytes, plat::gpu::kUsageWriteOnly, 0, plat::gpu::kPoolManaged, &vb), plat::gpu::kOk);
    void* p = nullptr;
    vb->Lock(0, 0, &p, 0);
    std::memcpy(p, data, bytes);
    vb->Unlock();
    return vb;
}

plat::gpu::DeviceIndexBuffer* MakeIndices(plat::gpu::Device* d, const std::vector<uint16_t>& idx) {
    plat::gpu::DeviceIndexBuffer* ib = nullptr;
    // Indices are 16-bit, 2 bytes each, matching kFmtIndex16. Meshes drawn this way are therefore
    // limited to 65536 vertices.
    const auto bytes = static_cast<uint32_t>(idx.size() * 2);
    EXPECT_EQ(d->CreateIndexBuffer(bytes, plat::gpu::kUsageWriteOnly, plat::gpu::kFmtIndex16, plat::gpu::kPoolManaged, &ib),
              plat::gpu::kOk);
    void* p = nullptr;
    ib->Lock(0, 0, &p, 0);
    std::memcpy(p, idx.data(), bytes);
    ib->Unlock();
    return ib;
}

// Render state shared by the golden-image draws: culling off, and stage 0 takes colour and alpha
// from the vertex alone.
void VertexColourStates(plat::gpu::Device* d) {
    d->SetRenderState(plat::gpu::kRsCullMode, plat::gpu::kCullNone);
    d->SetTextureStageState(0, 1, 2);  // colour and alpha: the vertex colour alone
    d->SetTextureStageState(0, 2, 0);
    d->SetTextureStageState(0, 4, 2);
    d->SetTextureStageState(0, 5, 0);
}

TEST_F(ShaderFxTest, LitCubeTurnedTowardTheLight) {
    StartDevice();
    using namespace plat::gpu;
    Device* d = Dev();
    // Six faces of four corners, each with its own normal.
    std::vector<PlainVertex> v;
    std::vector<uint16_t> idx;
    // One outward normal per face, in the order -z, +z, -x, +x, -y, +y.
    const float n[6][3] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    for (int f = 0; f < 6; ++f) {
        // Example: normal {0,0,-1} gives axis a = 2 and side s = -1. The face's corners then vary
        // over u = 0 (x) and w = 1 (y), at z = -1.
        const int a = n[f][0] != 0 ? 0 : (n[f][1] != 0 ? 1 : 2);  // axis of the normal
        const float s = n[f][a];
        const int u = (a + 1) % 3, w = (a + 2) % 3;
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        const auto base = static_cast<uint16_t>(v.size());
        for (const auto& c : corners) {
            PlainVertex pv{};
            pv.p[a] = s;
            pv.p[u] = c[0];
            pv.p[w] = c[1];
            std::memcpy(pv.n, n[f], 12);
            pv.color = 0xFFFFFFFF;
            v.push_back(pv);
        }
        // Two triangles per face, (0,1,2) and (0,2,3), offset by the face's first vertex. That
        // makes 24 vertices and 12 triangles, the counts passed to DrawIndexedPrimitive.
        for (uint16_t k : {0, 1, 2, 0, 2, 3}) idx.push_back(static_cast<uint16_t>(base + k));
    }
    DeviceVertexBuffer* vb = MakeVertices(d, v.data(), static_cast<uint32_t>(v.size() * sizeof(PlainVertex)));
    DeviceIndexBuffer* ib = MakeIndices(d, idx);
    const VertexElement elements[] = {{0, 0, kDeclFloat3, 0, kUsagePosition, 0}, {0, 12, kDeclFloat3, 0, kUsageNormal, 0},
                                      {0, 24, kDeclD3dColor, 0, kUsageColor, 0}, {0, 28, kDeclFloat2, 0, kUsageTexcoord, 0},
                                      kDeclEnd};
    DeviceVertexDeclaration* decl = nullptr;
    ASSERT_EQ(d->CreateVertexDeclaration(elements, &decl), kOk);

    uint32_t usage = 0;
    CShaderFx* fx = VelaShaderFx::Create(kStatic | kLight1 | kPlain, 0, 0, &usage);
    ASSERT_NE(fx, nullptr);
    // Turned 35 degrees about y and 25 about x, 6 units in front of the camera.
    plat::d3dx::Matrix ry, rx, world, view, proj, wv, wvp;
    plat::d3dx::MatrixIdentity(&ry);
    plat::d3dx::MatrixIdentity(&rx);
    // 35 and 25 degrees in radians, for the y and x turns.
    const float a = 0.61086524f, b = 0.43633231f;
    ry.m[0][0] = std::cos(a);
    ry.m[0][2] = -std::sin(a);
    ry.m[2][0] = std::sin(a);
    ry.m[2][2] = std::cos(a);
    rx.m[1][1] = std::cos(b);
    rx.m[1][2] = std::sin(b);
    rx.m[2][1] = -std::sin(b);
    rx.m[2][2] = std::cos(b);
    // With row vectors, world = ry * rx applies the y turn first, then the x turn. View only moves
    // everything 6 units along +z, and the perspective has a 60-degree field of view, 4:3 aspect,
    // near 1 and far 100.
    plat::d3dx::MatrixMultiply(&world, &ry, &rx);
    plat::d3dx::MatrixIdentity(&view);
    view.m[3][2] = 6.0f;
    plat::d3dx::MatrixPerspectiveFovLH(&proj, 1.0471976f, 4.0f / 3.0f, 1.0f, 100.0f);
    plat::d3dx::MatrixMultiply(&wv, &world, &view);
    // The product of world, view and projection is the single matrix the vertex program reads as
    // mTransform.
    plat::d3dx::MatrixMultiply(&wvp, &wv, &proj);
    VelaShaderFx::SetMatrix(fx, "mTransform", &wvp);
    const plat::d3dx::Vector4 material{1.0f, 0.8f, 0.4f, 1}, ambient{1, 1, 1, 1}, dim{0.15f, 0.15f, 0.2f, 1},
        light{1, 1, 1, 1};
    VelaShaderFx::SetVector(fx, "MaterialDiffuse", &material);
    VelaShaderFx::SetVector(fx, "MaterialAmbient", &ambient);
    VelaShaderFx::SetVector(fx, "LightAmbient", &dim);
    const bool use[4] = {true, false, false, false};
    VelaShaderFx::SetBoolArray(fx, "LightIsUse", use, 4);
    VelaShaderFx::SetBoolArray(fx, "LightIsDirectional", use, 4);
    VelaShaderFx::SetVectorArray(fx, "LightColor", &light, 1);
    // In model space, toward the three faces the camera sees, at three angles.
    const plat::d3dx::Vector4 dir{-0.3f, 0.5f, 0.8f, 0};
    VelaShaderFx::SetVectorArray(fx, "LightParameter", &dir, 1);

    // A depth buffer of our own, so that the near faces hide the far ones.
    DeviceSurface* depth = nullptr;
    ASSERT_EQ(d->CreateDepthStencilSurface(800, 600, kFmtD16, kMultisampleNone, 0, false, &depth), kOk);
    d->SetDepthStencilSurface(depth);
    // The clear covers both colour and depth, resetting the newly bound depth surface to 1.0
    // (farthest) before the cube is drawn.
    d->Clear(0, nullptr, kClearTarget | kClearZBuffer, 0xFF202840, 1.0f, 0);
    d->BeginScene();
    VertexColourStates(d);
    d->SetRenderState(kRsZEnable, 1);
    d->SetRenderState(kRsZWriteEnable, 1);  // the engine leaves depth writes off for its 2-D drawing
    d->SetStreamSource(0, vb, 0, sizeof(PlainVertex));
    d->SetIndices(ib);
    d->SetVertexDeclaration(decl);
    ASSERT_EQ(VelaShaderFx::Begin(fx), 1u);
    VelaShaderFx::BeginPass(fx, 0);
    EXPECT_EQ(d->DrawIndexedPrimitive(kPtTriangleList, 0, 0, 24, 0, 12), kOk);
    VelaShaderFx::EndPass(fx);
    VelaShaderFx::End(fx);
    d->EndScene();
    const plat::png::ArgbImage image = testsupport::BackBufferColours();
    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/graphics/data/effect_lit_cube.png").Matches(image));
    // The device's depth surface is unbound before release, so the device does not keep pointing
    // at a freed surface.
    d->SetDepthStencilSurface(nullptr);
    depth->Release();
    decl->Release();
    vb->Release();
    ib->Release();
    VelaShaderFx::Release(fx);
}

TEST_F(ShaderFxTest, SkinnedStripBentByItsPalette) {
    StartDevice();
    using namespace plat::gpu;
    Device* d = Dev();
    // Twelve segments along x from -3 to 3; the left half follows bone 0, the right half bone 1,
    // blended over the middle.
    struct SkinVertex {
        // Layout: position and normal (0-23), one blend weight (24), four index bytes read as a
        // colour element (28), colour (32) and texture coordinate (36), 44 bytes in all.
        float p[3], n[3], weight;
        uint8_t indices[4];
        uint32_t color;
        float uv[2];
    };
    std::vector<SkinVertex> v;
    std::vector<uint16_t> idx;
    // 13 columns from x = -3 to 3 in steps of 0.5, two vertices each (y = -0.4 at even index, 0.4
    // at odd). That gives the 26 vertices drawn.
    for (int i = 0; i <= 12; ++i) {
        const float x = -3.0f + 0.5f * static_cast<float>(i);
        // Bone 0's weight is clamp(0.5 - x/2, 0, 1). For example, x = -3 gives 1, x = -1 gives 1,
        // x = 0 gives 0.5 and x = 1 gives 0, so the blend spans x from -1 to 1.
        const float w0 = std::min(1.0f, std::max(0.0f, 0.5f - x / 2.0f));
        for (float y : {-0.4f, 0.4f}) v.push_back(SkinVertex{{x, y, 0}, {0, 0, -1}, w0, {0, 1, 0, 0}, 0xFFFFFFFF, {0, 0}});
    }
    for (uint16_t q = 0; q < 12; ++q) {
        // Each quad between column q and q+1 is two triangles, (a, a+1, a+2) and (a+2, a+1, a+3).
        // Twelve quads make the 24 triangles drawn.
        const auto a = static_cast<uint16_t>(q * 2);
        for (uint16_t k : {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 2),
                           static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 3)}) {
            idx.push_back(k);
        }
    }
    DeviceVertexBuffer* vb = MakeVertices(d, v.data(), static_cast<uint32_t>(v.size() * sizeof(SkinVertex)));
    DeviceIndexBuffer* ib = MakeIndices(d, idx);
    const VertexElement elements[] = {{0, 0, kDeclFloat3, 0, kUsagePosition, 0},
                                      {0, 12, kDeclFloat3, 0, kUsageNormal, 0},
                                      {0, 24, kDeclFloat1, 0, kUsageBlendWeight, 0},
                                      {0, 28, kDeclD3dColor, 0, kUsageBlendIndices, 0},
                                      {0, 32, kDeclD3dColor, 0, kUsageColor, 0},
                                      {0, 36, kDeclFloat2, 0, kUsageTexcoord, 0},
                                      kDeclEnd};
    DeviceVertexDeclaration* decl = nullptr;
    ASSERT_EQ(d->CreateVertexDeclaration(elements, &decl), kOk);
    uint32_t usage = 0;
    CShaderFx* fx = VelaShaderFx::Create(kSkinned | kUnlit | kPlain, 2, 2, &usage);
    ASSERT_NE(fx, nullptr);
    // Bone 0 stays; bone 1 turns the right half up by 50 degrees about the strip's middle.
    plat::d3dx::Matrix palette[2], toClip;
    plat::d3dx::MatrixIdentity(&palette[0]);
    plat::d3dx::MatrixIdentity(&palette[1]);
    // 50 degrees in radians, used as a rotation about z in the upper-left 2x2 of bone 1.
    const float t = 0.87266463f;
    palette[1].m[0][0] = std::cos(t);
    palette[1].m[0][1] = std::sin(t);
    palette[1].m[1][0] = -std::sin(t);
    palette[1].m[1][1] = std::cos(t);
    // An orthographic view: x and y scaled into the screen, z to the middle of the depth range.
    plat::d3dx::MatrixScaling(&toClip, 0.25f, 0.33f, 0.0f);
    toClip.m[3][2] = 0.5f;
    VelaShaderFx::SetMatrix(fx, "mTransform", &toClip);
    VelaShaderFx::SetMatrixArray(fx, "mBoneMatrixArray", palette, 2);
    const plat::d3dx::Vector4 colour{0.9f, 0.5f, 0.2f, 1};
    VelaShaderFx::SetVector(fx, "MaterialDiffuse", &colour);

    d->Clear(0, nullptr, kClearTarget, 0xFF102030, 1.0f, 0);
    d->BeginScene();
    VertexColourStates(d);
    d->SetRenderState(kRsZEnable, 0);
    d->SetStreamSource(0, vb, 0, sizeof(SkinVertex));
    d->SetIndices(ib);
    d->SetVertexDeclaration(decl);
    ASSERT_EQ(VelaShaderFx::Begin(fx), 1u);
    VelaShaderFx::BeginPass(fx, 0);
    EXPECT_EQ(d->DrawIndexedPrimitive(kPtTriangleList, 0, 0, 26, 0, 24), kOk);
    VelaShaderFx::EndPass(fx);
    VelaShaderFx::End(fx);
    d->EndScene();
    const plat::png::ArgbImage image = testsupport::BackBufferColours();
    EXPECT_TRUE(testsupport::GoldenImage("tests/engine/graphics/data/effect_skinned_strip.png").Matches(image));
    // The left end is where bone 0 leaves it; the bent right end rises above the middle line.
    EXPECT_EQ(image.At(400 - 3 * 100 + 20, 300), 0xE68033u);
    decl->Release();
    vb->Release();
    ib->Release();
    VelaShaderFx::Release(fx);
}

}  // namespace
