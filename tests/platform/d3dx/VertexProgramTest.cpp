// The CPU vertex programs against hand-computed vertices, their names, and effects that read or
// refuse a source.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/d3dx/Effect.h"
#include "platform/d3dx/VertexPrograms.h"

namespace {

using namespace plat::d3dx;
using plat::gpu::VertexInput;
using plat::gpu::VertexOutput;

// Every parameter a program may read, with neutral values: identity transforms, white material, no
// slide, extrusion or fog.
struct Values {
    // The translation sits in the last row (entries 12 to 14), as SetTranslation writes it.
    float transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float worldView[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Four zero matrices, matching the bone count of 4 set in Bind. A test must write a bone
    // before weighting it.
    float bones[4 * 16] = {};
    float morph = 0;
    float ambient[4] = {0, 0, 0, 0};
    int32_t isUse[4] = {0, 0, 0, 0};
    int32_t isDirectional[4] = {0, 0, 0, 0};
    float attenuation[4] = {0, 0, 0, 0};
    float color[16] = {};
    float param[16] = {};
    float diffuse[4] = {1, 1, 1, 1};
    float materialAmbient[4] = {1, 1, 1, 1};
    float slideU = 0, slideV = 0, extrusion = 0;
    // With fog taken from fogParameter[0]·coordinate + fogParameter[1], these defaults give fog 1.
    float fogParameter[2] = {0, 1};
    float fogTransform[4] = {0, 0, 0, 0};

    // The result only points into this object, so it is valid while the Values lives. Changes made
    // to the fields after binding are still seen.
    ProgramValues Bind() {
        ProgramValues v;
        v.transform = transform;
        v.worldView = worldView;
        v.bones = bones;
        v.boneCount = 4;
        v.morphWeight = &morph;
        v.lightAmbient = ambient;
        v.lightIsUse = isUse;
        v.lightIsDirectional = isDirectional;
        v.lightAttenuation = attenuation;
        v.lightColor = color;
        v.lightParameter = param;
        v.materialDiffuse = diffuse;
        v.materialAmbient = materialAmbient;
        v.slideU = &slideU;
        v.slideV = &slideV;
        v.extrusion = &extrusion;
        v.fogParameter = fogParameter;
        v.fogTransform = fogTransform;
        return v;
    }
};

// The memset zeroes everything not set here: the second morph position and normal, the blend
// weights and indices, and the texture coordinates. w is 1 so translations apply.
VertexInput Vertex(float x, float y, float z, float nx, float ny, float nz) {
    VertexInput in;
    std::memset(&in, 0, sizeof in);
    in.position[0][0] = x;
    in.position[0][1] = y;
    in.position[0][2] = z;
    in.position[0][3] = 1;
    in.normal[0][0] = nx;
    in.normal[0][1] = ny;
    in.normal[0][2] = nz;
    in.color = 0xFFFFFFFF;
    return in;
}

// Identity with the shift in the last row.
void SetTranslation(float* m, float x, float y, float z) {
    const float id[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
    std::memcpy(m, id, sizeof id);
}

// Names follow VS_<kind><weights>_<Light n or Unlit>_<coords>, and parsing a built name gives back
// the same features. A weight count of 5 is refused, and so is a name outside the scheme.
TEST(VertexPrograms, NamesRoundTrip) {
    const ProgramFeatures f{ProgramKind::Skinned, 3, 2, ProgramCoords::Toon};
    EXPECT_EQ(VertexProgramName(f), "VS_Skin3_Light2_Toon");
    ProgramFeatures g;
    ASSERT_TRUE(ParseVertexProgramName("VS_Skin3_Light2_Toon", &g));
    EXPECT_EQ(g.kind, ProgramKind::Skinned);
    EXPECT_EQ(g.weights, 3);
    EXPECT_EQ(g.lights, 2);
    EXPECT_EQ(g.coords, ProgramCoords::Toon);
    EXPECT_EQ(VertexProgramName({ProgramKind::Static, 0, 0, ProgramCoords::Plain}), "VS_Static_Unlit_Plain");
    EXPECT_FALSE(ParseVertexProgramName("VS_Skin5_Unlit_Plain", &g));
    EXPECT_FALSE(ParseVertexProgramName("main", &g));
}

// The vertex (1, 1, 4) with normal +z is extruded 0.5 to z = 4.5 before the transform. Slides add
// to the first texture set, giving 0.5 + 0.25 = 0.75 and 0.75 − 0.5 = 0.25. The fog expected is
// −0.1 × 4.5 + 1 = 0.55, so fog reads the extruded model z.
TEST(VertexPrograms, TransformSlideExtrusionAndFog) {
    Values v;
    // A scale by 2 and a shift of (1, 2, 3) in the last row; w stays 1.
    const float m[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1};
    std::memcpy(v.transform, m, sizeof m);
    v.extrusion = 0.5f;
    v.slideU = 0.25f;
    v.slideV = -0.5f;
    v.fogTransform[2] = 1.0f;  // fog from model z
    v.fogParameter[0] = -0.1f;
    v.fogParameter[1] = 1.0f;
    v.diffuse[0] = 0.5f;
    VertexInput in = Vertex(1, 1, 4, 0, 0, 1);
    in.texcoord[0][0] = 0.5f;
    in.texcoord[0][1] = 0.75f;
    VertexOutput out;
    RunVertexProgram({ProgramKind::Static, 0, 0, ProgramCoords::Plain}, v.Bind(), in, &out);
    // Extruded to (1, 1, 4.5), then x2 and shifted.
    EXPECT_FLOAT_EQ(out.position[0], 3.0f);
    EXPECT_FLOAT_EQ(out.position[1], 4.0f);
    EXPECT_FLOAT_EQ(out.position[2], 12.0f);
    EXPECT_FLOAT_EQ(out.position[3], 1.0f);
    EXPECT_FLOAT_EQ(out.texcoord[0][0], 0.75f);
    EXPECT_FLOAT_EQ(out.texcoord[0][1], 0.25f);
    EXPECT_FLOAT_EQ(out.texcoord[1][0], 0.5f) << "the second set is the vertex's own";
    EXPECT_FLOAT_EQ(out.texcoord[1][1], 0.75f);
    EXPECT_NEAR(out.fog, 1.0f - 0.45f, 1e-6);
    EXPECT_FLOAT_EQ(out.diffuse[0], 0.5f) << "unlit: the material";
    EXPECT_FLOAT_EQ(out.diffuse[1], 1.0f);
}

// Weight 0.25 goes to bone 0 (+10 x) and the remaining 0.75 to bone 2 (+20 y). This gives x =
// 0.25·11 + 0.75·1 = 3.5 and y = 0.25·1 + 0.75·21 = 16.
TEST(VertexPrograms, TwoBoneSkinningAndMorph) {
    Values v;
    SetTranslation(v.bones + 0 * 16, 10, 0, 0);
    SetTranslation(v.bones + 2 * 16, 0, 20, 0);
    VertexInput in = Vertex(1, 1, 1, 0, 1, 0);
    in.blendWeight[0] = 0.25f;
    in.blendIndices[0] = 0;
    in.blendIndices[1] = 2;
    VertexOutput out;
    RunVertexProgram({ProgramKind::Skinned, 2, 0, ProgramCoords::Plain}, v.Bind(), in, &out);
    // 0.25 (11, 1, 1) + 0.75 (1, 21, 1)
    EXPECT_FLOAT_EQ(out.position[0], 3.5f);
    EXPECT_FLOAT_EQ(out.position[1], 16.0f);
    EXPECT_FLOAT_EQ(out.position[2], 1.0f);
    // An index past the palette contributes nothing.
    in.blendIndices[1] = 9;
    RunVertexProgram({ProgramKind::Skinned, 2, 0, ProgramCoords::Plain}, v.Bind(), in, &out);
    EXPECT_FLOAT_EQ(out.position[0], 2.75f);

    // With morph 0.25 the position is 0.75·(0, 0, 0) + 0.25·(4, 8, 0) = (1, 2, 0). The normal
    // blends to (0.75, 0.25, 0), is scaled by k to unit length, and the extrusion of 1 adds it.
    VertexInput m = Vertex(0, 0, 0, 1, 0, 0);
    m.position[1][0] = 4;
    m.position[1][1] = 8;
    m.normal[1][1] = 1;
    v.morph = 0.25f;
    v.extrusion = 1.0f;  // moves along the blended, renormalised normal
    RunVertexProgram({ProgramKind::Morph, 0, 0, ProgramCoords::Plain}, v.Bind(), m, &out);
    const float k = 1.0f / std::sqrt(0.75f * 0.75f + 0.25f * 0.25f);
    EXPECT_NEAR(out.position[0], 1.0f + 0.75f * k, 1e-6);
    EXPECT_NEAR(out.position[1], 2.0f + 0.25f * k, 1e-6);
}

// Ambient is 0.1 × 0.5 = 0.05 per channel. The normal +y against a light travelling (0, −0.5,
// −√0.75) gives a cosine of 0.5, so red is 1 × 0.5, green 0.5 × 0.5 and blue 0. Alpha is the
// material's 0.75.
TEST(VertexPrograms, DirectionalAndPointLights) {
    Values v;
    v.ambient[0] = v.ambient[1] = v.ambient[2] = 0.1f;
    v.materialAmbient[0] = v.materialAmbient[1] = v.materialAmbient[2] = 0.5f;
    v.diffuse[0] = 1.0f;
    v.diffuse[1] = 0.5f;
    v.diffuse[2] = 0.0f;
    v.diffuse[3] = 0.75f;
    // Light 0: directional, shining down -y at 60 degrees off the normal (+y); light 1 unused.
    v.isUse[0] = 1;
    v.isDirectional[0] = 1;
    v.param[0] = 0.0f;
    v.param[1] = -0.5f;
    v.param[2] = -std::sqrt(0.75f);
    v.color[0] = v.color[1] = v.color[2] = 1.0f;
    // Light colours take four floats each, so this is light 1's red. Its isUse flag is 0, so it
    // must add nothing even though the program handles two lights.
    v.color[4] = 5.0f;  // light 1 would saturate red if it were used
    VertexOutput out;
    RunVertexProgram({ProgramKind::Static, 0, 2, ProgramCoords::Plain}, v.Bind(), Vertex(0, 0, 0, 0, 1, 0), &out);
    EXPECT_NEAR(out.diffuse[0], 0.05f + 0.5f, 1e-6);
    EXPECT_NEAR(out.diffuse[1], 0.05f + 0.25f, 1e-6);
    EXPECT_NEAR(out.diffuse[2], 0.05f, 1e-6);
    EXPECT_FLOAT_EQ(out.diffuse[3], 0.75f);

    // A point light 2 units above, attenuation 0.5: falloff 1 / (1 + 0.5 * 2) = 0.5.
    Values p;
    p.diffuse[0] = p.diffuse[1] = p.diffuse[2] = 1.0f;
    p.isUse[0] = 1;
    p.param[1] = 2.0f;
    p.attenuation[0] = 0.5f;
    p.color[0] = 1.0f;
    p.color[1] = 0.5f;
    RunVertexProgram({ProgramKind::Static, 0, 1, ProgramCoords::Plain}, p.Bind(), Vertex(0, 0, 0, 0, 1, 0), &out);
    EXPECT_NEAR(out.diffuse[0], 0.5f, 1e-6);
    EXPECT_NEAR(out.diffuse[1], 0.25f, 1e-6);
    EXPECT_NEAR(out.diffuse[2], 0.0f, 1e-6);
    // Facing away: only the ambient term.
    RunVertexProgram({ProgramKind::Static, 0, 1, ProgramCoords::Plain}, p.Bind(), Vertex(0, 0, 0, 0, -1, 0), &out);
    EXPECT_NEAR(out.diffuse[0], 0.0f, 1e-6);
}

// The toon coordinate is 0.5 + 0.5 × (normal · toward-light) = 0.5 + 0.5·√0.5. Light 0 is read
// here even though the features name no lights.
TEST(VertexPrograms, ToonReflectionAndEnvironmentCoordinates) {
    Values v;
    v.isUse[0] = 1;
    v.isDirectional[0] = 1;
    v.param[0] = -1.0f;  // shining along -x: toward the light is +x
    v.diffuse[0] = 0.25f;
    VertexOutput out;
    RunVertexProgram({ProgramKind::Static, 0, 0, ProgramCoords::Toon}, v.Bind(),
                     Vertex(0, 0, 0, std::sqrt(0.5f), std::sqrt(0.5f), 0), &out);
    EXPECT_NEAR(out.texcoord[1][0], 0.5f + 0.5f * std::sqrt(0.5f), 1e-6);
    EXPECT_FLOAT_EQ(out.texcoord[1][1], 0.5f);
    EXPECT_FLOAT_EQ(out.diffuse[0], 0.25f) << "toon colours are the material's";

    // Environment: the camera-space normal's x and y.
    RunVertexProgram({ProgramKind::Static, 0, 0, ProgramCoords::Environment}, v.Bind(), Vertex(0, 0, 5, 0.6f, 0.8f, 0),
                     &out);
    // With an identity worldView, u = 0.5 + 0.5·0.6 = 0.8 and v = 0.5 − 0.5·0.8 = 0.1, so v runs
    // opposite to the normal's y.
    EXPECT_NEAR(out.texcoord[1][0], 0.8f, 1e-6);
    EXPECT_NEAR(out.texcoord[1][1], 0.1f, 1e-6);
    // Reflection: a surface facing the camera straight on reflects the eye ray back to the centre.
    RunVertexProgram({ProgramKind::Static, 0, 0, ProgramCoords::Reflection}, v.Bind(), Vertex(0, 0, 5, 0, 0, -1),
                     &out);
    EXPECT_NEAR(out.texcoord[1][0], 0.5f, 1e-6);
    EXPECT_NEAR(out.texcoord[1][1], 0.5f, 1e-6);
    // Tilted 45 degrees about y, the eye ray leaves along +x: the sphere map's right side.
    RunVertexProgram({ProgramKind::Static, 0, 0, ProgramCoords::Reflection}, v.Bind(),
                     Vertex(0, 0, 5, std::sqrt(0.5f), 0, -std::sqrt(0.5f)), &out);
    // Only the side is checked: the reflected ray's +x moves u above the centre, while v stays at
    // 0.5.
    EXPECT_GT(out.texcoord[1][0], 0.5f);
    EXPECT_NEAR(out.texcoord[1][1], 0.5f, 1e-6);
}

}  // namespace
