// Materials: the ambient rule, the state block that acts only once in use and then puts its states
// back on every draw, the bounded setters, and what Apply hands to the effect and the device.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/graphics/CShaderFx.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/models/CIndexBuffer.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CVertexBuffer.h"
#include "tests/engine/models/MeshFixture.h"

namespace {

using LibModel::CMaterial;

// A generated effect that also answers for the four texture-stage parameters and records what they
// are given (the generated sources declare none).
class RecordingEffect : public CShaderFx {
  public:
    // "TextureStage0" to "TextureStage3" map to handles kStageHandle + 0 to + 3; every other name
    // goes to the generated effect.
    Handle GetParameterByName(const char* name) override {
        for (uint32_t i = 0; i < 4; ++i)
            if (std::string(name) == "TextureStage" + std::to_string(i)) return kStageHandle + i;
        return CShaderFx::GetParameterByName(name);
    }
    // Only the four stage handles are recorded; a texture sent to any other handle is dropped and
    // not passed on.
    void SetTexture(Handle h, CTexture* texture) override {
        if (h >= kStageHandle && h < kStageHandle + 4) stages[h - kStageHandle] = texture;
    }
    // Counts each commit before forwarding it, so tests can tell how many times Apply committed.
    void CommitChanges() override {
        ++commits;
        CShaderFx::CommitChanges();
    }
    // Looks up through the base class so the stage override is skipped; an unknown parameter gives
    // an empty vector.
    std::vector<float> Floats(const char* name) {
        const auto* p = GetEffect()->GetParameter(CShaderFx::GetParameterByName(name));
        return p ? p->floats : std::vector<float>{};
    }

    static constexpr Handle kStageHandle = 1000;
    // Starts as nulls, so a stage that Apply never touched reads back null.
    CTexture* stages[4] = {};
    int commits = 0;
};

class MaterialTest : public meshtest::MeshFixture {
  protected:
    // Three vertices and their indices on the device, so that Apply's draws reach the rasterizer.
    void BindTriangle() {
        vb = new LibModel::CVertexBuffer(3);
        ib = new LibModel::CIndexBuffer(3);
        const float p[3][3] = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
        for (int i = 0; i < 3; ++i) {
            // 12 bytes are the three floats of each position.
            std::memcpy(vb->GetData()[i].position, p[i], 12);
            ib->GetData()[i] = static_cast<uint16_t>(i);
        }
        ASSERT_TRUE(vb->Create(2, 0, 0));
        ASSERT_TRUE(ib->Create(2, 0));
        vb->Bind();
        ib->Bind();
    }
    // The buffers exist only in tests that called BindTriangle, hence the null checks before the
    // fixture's own teardown.
    void TearDown() override {
        if (vb) vb->Release();
        if (ib) ib->Release();
        MeshFixture::TearDown();
    }
    LibModel::CVertexBuffer* vb = nullptr;
    LibModel::CIndexBuffer* ib = nullptr;
};

TEST_F(MaterialTest, AmbientFollowsDiffuseAndEmissive) {
    CMaterial* m = new CMaterial();
    EXPECT_EQ(m->GetColours().diffuse.r, 1.0f);
    EXPECT_EQ(m->GetColours().diffuse.a, 1.0f);
    EXPECT_FLOAT_EQ(m->GetColours().ambient.g, 0.3f);
    EXPECT_EQ(m->GetTexture(0), nullptr);
    plat::d3dx::Material9 c{};
    c.diffuse = {1, 0, 0, 1};
    c.ambient = {0.9f, 0.9f, 0.9f, 0.5f};
    c.emissive = {0.1f, 0.1f, 0.1f, 0};
    m->SetMaterial(c);
    // Ambient's rgb is 0.3 × diffuse + emissive, and the given ambient rgb of 0.9 is not used: r =
    // 0.3 × 1 + 0.1 = 0.4, g = 0.3 × 0 + 0.1 = 0.1. The defaults fit the same rule: white diffuse
    // and no emissive give 0.3.
    EXPECT_FLOAT_EQ(m->GetColours().ambient.r, 0.4f);
    EXPECT_FLOAT_EQ(m->GetColours().ambient.g, 0.1f);
    EXPECT_FLOAT_EQ(m->GetColours().ambient.b, 0.1f);
    EXPECT_FLOAT_EQ(m->GetColours().ambient.a, 0.5f);

    // Names: cut to the buffer, stages beyond 3 empty and ignored.
    const std::string longName(400, 'n');
    m->SetTextureName(1, longName.c_str());
    m->SetTextureName(4, "lost");
    char out[CMaterial::kNameSize];
    m->GetTextureName(1, out);
    // A 400 character name keeps kNameSize − 1 characters plus the terminator.
    EXPECT_EQ(std::string(out), longName.substr(0, CMaterial::kNameSize - 1));
    // Prefilled so that the check proves the call for stage 4 writes an empty string.
    std::strcpy(out, "junk");
    m->GetTextureName(4, out);
    EXPECT_STREQ(out, "");
    m->Release();
}

TEST_F(MaterialTest, StateBlockActsOnceInUseAndPutsItsStatesBackOnEveryDraw) {
    BindTriangle();
    CMaterial* m = new CMaterial();
    // A copy taken before the out-of-range setters; the memcmp below shows none of them changed
    // the block.
    const Vela3D::StateBlock captured = m->GetStateBlock();
    // Out-of-range stages and types are ignored.
    m->SetTextureStageState(4, 1, 7);
    m->SetTextureStageState(0, plat::gpu::kTextureStageStateCount, 7);
    m->SetSamplerState(0, plat::gpu::kSamplerStateCount, 7);
    m->SetSamplerState(9, 1, 7);
    EXPECT_EQ(std::memcmp(&captured, &m->GetStateBlock(), sizeof captured), 0);

    // The device's z-write starts at 0 so that the material's 1 can be seen when its block acts.
    Vela3D::SetRenderState(plat::gpu::kRsZWriteEnable, 0);
    const uint32_t destBlend = Vela3D::GetRenderState(plat::gpu::kRsDestBlend);
    m->SetZWriteEnable(1);
    m->SetBlendingType(3);  // additive
    m->SetSamplerState(1, plat::gpu::kSampMagFilter, plat::gpu::kTexfLinear);
    // The third field is the face count: 1 here, 0 in the faceless range of the next test.
    const plat::d3dx::AttributeRange range{0, 0, 1, 0, 3};
    ASSERT_TRUE(Vela3D::BeginScene());
    // One face drawn gives 1; the block has not been switched on, so the device states stay as
    // they were.
    EXPECT_EQ(m->Apply(0, nullptr, range), 1u);
    EXPECT_EQ(Vela3D::GetRenderState(plat::gpu::kRsZWriteEnable), 0u) << "not in use yet";
    EXPECT_EQ(Vela3D::GetRenderState(plat::gpu::kRsDestBlend), destBlend);

    // From here on, each Apply sets the block's z-write, blending and sampler states before
    // drawing.
    m->SetUseStateBlock(true);
    m->Apply(0, nullptr, range);
    EXPECT_EQ(Vela3D::GetRenderState(plat::gpu::kRsZWriteEnable), 1u);
    EXPECT_NE(Vela3D::GetRenderState(plat::gpu::kRsDestBlend), destBlend);
    EXPECT_EQ(Vela3D::GetSamplerState(1, plat::gpu::kSampMagFilter), static_cast<uint32_t>(plat::gpu::kTexfLinear));
    // Someone else's change between two draws is undone by the next one.
    Vela3D::SetRenderState(plat::gpu::kRsZWriteEnable, 0);
    Vela3D::SetBlendingType(0);
    m->Apply(0, nullptr, range);
    EXPECT_EQ(Vela3D::GetRenderState(plat::gpu::kRsZWriteEnable), 1u);
    EXPECT_NE(Vela3D::GetRenderState(plat::gpu::kRsDestBlend), destBlend);
    Vela3D::EndScene();
    m->Release();
}

TEST_F(MaterialTest, ApplyBindsTexturesAndColoursByTheParameterFlags) {
    BindTriangle();
    CTexture* texture = VelaTexture::Create(4, 4, 12);
    ASSERT_NE(texture, nullptr);
    struct Case {
        uint32_t flags;
        bool toDevice;  // textures on the device's stages, else the effect's parameters
        bool colours;   // material colours reach the effect
    };
    // 0x400 sends the textures to the effect's stage parameters instead of the device; 0x20 hands
    // the material colours to the effect; 0x420 does both.
    const Case cases[] = {{0, true, false}, {0x400, false, false}, {0x20, true, true}, {0x420, false, true}};
    for (const Case& c : cases) {
        auto* fx = new RecordingEffect();
        uint32_t usage = 0;
        ASSERT_TRUE(fx->CreateFromFlags(ShaderFlag::kStatic, 0, 0, &usage));
        // Nines mark a parameter that Apply left alone.
        const plat::d3dx::Vector4 sentinel{9, 9, 9, 9};
        VelaShaderFx::SetVector(fx, "MaterialDiffuse", &sentinel);
        VelaShaderFx::SetVector(fx, "MaterialAmbient", &sentinel);
        CMaterial* m = new CMaterial();
        plat::d3dx::Material9 colours{};
        colours.diffuse = {0.5f, 0.25f, 1.0f, 0.75f};
        m->SetMaterial(colours);
        m->SetTexture(0, texture);
        // Stage 1 is left empty, which is why stages[1] must stay null.
        m->SetTexture(2, texture);
        // Clears device stage 0 so that a texture found there afterwards was put there by Apply.
        Vela3D::SetTexture(0, nullptr);

        ASSERT_TRUE(Vela3D::BeginScene());
        ASSERT_EQ(VelaShaderFx::Begin(fx), 1u);
        VelaShaderFx::BeginPass(fx, 0);
        // The primitive count before the draws, so the check after EndScene sees only this Apply's
        // draw.
        const uint32_t primitives = Vela3D::GetDevice()->CallCounts().primitives;
        // A range without faces draws nothing.
        EXPECT_EQ(m->Apply(c.flags, fx, plat::d3dx::AttributeRange{0, 0, 0, 0, 3}), 0u);
        // The empty range does not commit either.
        EXPECT_EQ(fx->commits, 0);
        EXPECT_EQ(m->Apply(c.flags, fx, plat::d3dx::AttributeRange{0, 0, 1, 0, 3}), 1u);
        VelaShaderFx::EndPass(fx);
        VelaShaderFx::End(fx);
        Vela3D::EndScene();
        EXPECT_EQ(Vela3D::GetDevice()->CallCounts().primitives, primitives + 1) << c.flags;
        // Exactly one commit, from the one range that has a face.
        EXPECT_EQ(fx->commits, 1);

        plat::gpu::DeviceTexture* bound = nullptr;
        Vela3D::GetDevice()->GetTexture(0, &bound);
        EXPECT_EQ(bound != nullptr, c.toDevice) << c.flags;
        if (bound) bound->Release();
        EXPECT_EQ(fx->stages[0], c.toDevice ? nullptr : texture) << c.flags;
        EXPECT_EQ(fx->stages[2], c.toDevice ? nullptr : texture) << c.flags;
        EXPECT_EQ(fx->stages[1], nullptr);
        if (c.colours) {
            EXPECT_EQ(fx->Floats("MaterialDiffuse"), (std::vector<float>{0.5f, 0.25f, 1.0f, 0.75f}));
            const std::vector<float> ambient = fx->Floats("MaterialAmbient");
            ASSERT_EQ(ambient.size(), 4u);
            // 0.3 × 0.5 = 0.15 and 0.3 × 1 = 0.3, with emissive left at zero.
            EXPECT_FLOAT_EQ(ambient[0], 0.15f);
            EXPECT_FLOAT_EQ(ambient[2], 0.3f);
            EXPECT_EQ(ambient[3], 1.0f);
        } else {
            EXPECT_EQ(fx->Floats("MaterialDiffuse"), (std::vector<float>{9, 9, 9, 9})) << c.flags;
        }
        m->Release();
        fx->Release();
    }
    // Every material and effect is gone, so only the reference from VelaTexture::Create is left.
    EXPECT_EQ(texture->GetReferenceCount(), 1u) << "the materials let go of their references";
    VelaTexture::Release(texture);
}

}  // namespace
