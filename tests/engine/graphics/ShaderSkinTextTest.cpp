// The skinning text indexes the bone palette the way the model's vertices deliver the indices: they
// are packed in a colour element, so the text converts them back to four bytes before indexing.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/CShaderFx.h"
#include "engine/models/CVertexBuffer.h"
#include "platform/gpu/DeviceVertexDeclaration.h"

namespace {

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ShaderSkinText, TheSkinnedVerticesCarryTheirIndicesInAColourElement) {
    // Kinds 2-4 and 5-7 are the skinned ones, without and with a morph target.
    for (uint32_t kind = 2; kind < LibModel::kVertexKindCount; ++kind) {
        int found = 0;
        for (const plat::gpu::VertexElement* e = LibModel::VertexKindElements(kind); e->stream != 0xFF; ++e) {
            if (e->usage != plat::gpu::kUsageBlendIndices) continue;
            ++found;
            EXPECT_EQ(e->type, plat::gpu::kDeclD3dColor) << "kind " << kind;
        }
        EXPECT_EQ(found, 1) << "kind " << kind;
    }
}

TEST(ShaderSkinText, ThePaletteIsIndexedThroughTheByteConversion) {
    const char* const components = "xyzw";
    for (int weights = 1; weights <= 4; ++weights) {
        ShaderSource s;
        ASSERT_TRUE(GenerateShaderSource(ShaderFlag::kSkinned, weights, 8, &s)) << weights;
        EXPECT_NE(s.text.find("\tint4 IndexVector = D3DCOLORtoUBYTE4(Input.Indices);\n"), std::string::npos)
            << s.text;
        EXPECT_EQ(s.text.find("(int)Input.Indices"), std::string::npos) << "a raw cast reads the scaled colour";
        EXPECT_EQ(Count(s.text, "mBoneMatrixArray[IndexVector."), static_cast<size_t>(weights)) << s.text;
        for (int k = 0; k < weights; ++k)
            EXPECT_NE(s.text.find(std::string("mBoneMatrixArray[IndexVector.") + components[k] + "]"), std::string::npos)
                << weights << " weights, bone " << k;
        // The conversion comes before the blend that uses it.
        EXPECT_LT(s.text.find("D3DCOLORtoUBYTE4"), s.text.find("float4x4 mSkin")) << weights;
    }
    // Static and morphing meshes have no indices to convert.
    for (uint32_t flags : {ShaderFlag::kStatic, ShaderFlag::kMorph}) {
        ShaderSource s;
        ASSERT_TRUE(GenerateShaderSource(flags, 0, 0, &s));
        EXPECT_EQ(s.text.find("Indices"), std::string::npos) << flags;
    }
}

}  // namespace
