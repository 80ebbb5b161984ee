/*
 * Writes a vs_2_0 vertex-shader effect in HLSL from feature flags, and wraps one compiled platform
 * effect behind forwarding calls. GenerateShaderSource first reduces the flags to one
 * ProgramFeatures value. It then builds the source in order: parameter declarations, input and
 * output structs, light helpers when needed, the vertex function and a one-pass technique, and it
 * reports which parameters that source declares. CreateFromFlags hands the text to
 * CreateFromMemory, which, like CreateFromFile, compiles on the current device and replaces the
 * held effect only on success. Every other method forwards to the held effect and does nothing, or
 * returns false or 0, while there is none.
 */
#include "engine/graphics/CShaderFx.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaFile.h"
#include "engine/graphics/CTexture.h"
#include "platform/win/TextCodec.h"

namespace {

using plat::d3dx::ProgramCoords;
using plat::d3dx::ProgramFeatures;
using plat::d3dx::ProgramKind;

// Rule line placed between the sections of the generated source; it is an HLSL comment, so it has
// no effect on compilation.
const char kSeparator[] = "// ----------------------------------------------------------------\n";

// Lets the compiler check each call's arguments against its printf-style format.
void Append(std::string* s, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Appends printf-style text through a 512-byte buffer. vsnprintf returns the full length it wanted
// but writes only what fits, so longer output is cut to 511 characters; a negative or zero result
// appends nothing.
void Append(std::string* s, const char* format, ...) {
    char buf[512];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (n > 0) s->append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
}

// The bone indices arrive in a colour element (the model's vertex layout packs them as four bytes):
// the colour's channels are scaled to 0-1 and come in the order red, green, blue, alpha, so the
// palette is indexed through the conversion back to the four bytes as stored.
const char kIndices[] = "\tint4 IndexVector = D3DCOLORtoUBYTE4(Input.Indices);\n";

// Blend code indexed by the bone-weight count less one. The vertex carries one weight fewer than
// it has bones, and the last bone gets one minus the sum of the others, so the weights always add
// to one: for two bones with Weight 0.25, bone x gets 0.25 and bone y gets 0.75.
const char* const kBlend[4] = {
    // One bone: the whole weight on it.
    "\tfloat4x4 mSkin = mBoneMatrixArray[IndexVector.x];\n",
    "\tfloat LastWeight = 1.0 - Input.Weight;\n"
    "\tfloat4x4 mSkin = mBoneMatrixArray[IndexVector.x] * Input.Weight\n"
    "\t               + mBoneMatrixArray[IndexVector.y] * LastWeight;\n",
    "\tfloat LastWeight = 1.0 - Input.Weight.x - Input.Weight.y;\n"
    "\tfloat4x4 mSkin = mBoneMatrixArray[IndexVector.x] * Input.Weight.x\n"
    "\t               + mBoneMatrixArray[IndexVector.y] * Input.Weight.y\n"
    "\t               + mBoneMatrixArray[IndexVector.z] * LastWeight;\n",
    "\tfloat LastWeight = 1.0 - Input.Weight.x - Input.Weight.y - Input.Weight.z;\n"
    "\tfloat4x4 mSkin = mBoneMatrixArray[IndexVector.x] * Input.Weight.x\n"
    "\t               + mBoneMatrixArray[IndexVector.y] * Input.Weight.y\n"
    "\t               + mBoneMatrixArray[IndexVector.z] * Input.Weight.z\n"
    "\t               + mBoneMatrixArray[IndexVector.w] * LastWeight;\n",
};

}  // namespace

bool GenerateShaderSource(uint32_t flags, int32_t boneWeights, int32_t boneMatrices, ShaderSource* out) {
    using namespace ShaderFlag;
    // Fields not set below keep the defaults ProgramFeatures gives them; when no kind bit applies,
    // or skinned comes with a zero or negative bone count, the kind keeps its default too.
    ProgramFeatures f;
    // Vertex kind: static wins over morphing and skinned, morphing over skinned; skinned needs both
    // bone counts.
    if (flags & kStatic) {
        f.kind = ProgramKind::Static;
    } else if (flags & kMorph) {
        f.kind = ProgramKind::Morph;
    } else if ((flags & kSkinned) && boneWeights > 0 && boneMatrices > 0) {
        f.kind = ProgramKind::Skinned;
    }
    // The limits apply only to a skinned result, so other kinds ignore the bone counts; on refusal
    // out is left untouched.
    if (f.kind == ProgramKind::Skinned) {
        if (boneWeights > 4 || boneMatrices > kShaderMaxBones) return false;
        f.weights = boneWeights;
    }
    // Lighting: the lowest bit given wins.
    static const uint32_t kLightBits[5] = {kUnlit, kLight1, kLight2, kLight3, kLight4};
    // With kLight2 | kLight4 the loop stops at i = 2, giving two lights; kUnlit gives zero, and
    // when no lighting bit is set the default stays.
    for (int i = 0; i < 5; ++i) {
        if (flags & kLightBits[i]) {
            f.lights = i;
            break;
        }
    }
    // Coordinates: the first of plain, toon, reflection, environment.
    if (flags & kPlain) {
        f.coords = ProgramCoords::Plain;
    } else if (flags & kToon) {
        f.coords = ProgramCoords::Toon;
    } else if (flags & kReflection) {
        f.coords = ProgramCoords::Reflection;
    } else if (flags & kEnvironment) {
        f.coords = ProgramCoords::Environment;
    }
    if (f.coords == ProgramCoords::Toon) f.lights = 0;  // toon colours come from the material alone
    const bool skinned = f.kind == ProgramKind::Skinned;
    const bool morph = f.kind == ProgramKind::Morph;
    // Toon still needs the light parameters even with lights forced to 0, because its second
    // texture coordinate comes from light 0's direction.
    const bool lightParams = f.lights > 0 || f.coords == ProgramCoords::Toon;
    // Reflection and environment work with view-space normals, so only they need the world-view
    // matrix.
    const bool cameraSpace = f.coords == ProgramCoords::Reflection || f.coords == ProgramCoords::Environment;

    using namespace ShaderUsage;
    // The usage bits follow the same conditions as the declarations below, so a caller can tell
    // which parameters the effect actually holds.
    uint32_t usage = kTransform | kWorld | kMaterial | kSlide | kExtrusion | kFog;
    if (cameraSpace) usage |= kWorldView;
    if (skinned) usage |= kBonePalette;
    if (lightParams) usage |= kLights;
    if (morph) usage |= kMorphWeight;

    // The vertex function and the technique both use the name the platform gives these features.
    const std::string name = plat::d3dx::VertexProgramName(f);
    std::string s;
    s += "// VARIABLE\n";
    s += kSeparator;
    s += "float4x4 mTransform;\nfloat4x4 mWorld;\n";
    if (cameraSpace) s += "float4x4 mWorldView;\n";
    if (skinned) {
        // The palette length is the caller's bone-matrix count, already checked to be at most
        // kShaderMaxBones.
        Append(&s, "float4x4 mBoneMatrixArray[%d];\n", boneMatrices);
        s += "int BoneWeightCount;\n";
    }
    if (morph) s += "float MorphWeight;\n";
    if (lightParams) {
        s += "float4 LightAmbient;\nfloat4 LightSpecular;\nbool LightIsUse[4];\nbool LightIsDirectional[4];\n"
             "float LightAttenuation[4];\nfloat4 LightColor[4];\nfloat4 LightParameter[4];\n";
    }
    s += "float4 MaterialDiffuse;\nfloat4 MaterialAmbient;\nfloat SlideTextureU;\nfloat SlideTextureV;\n"
         "float VertexExtrusion;\nfloat FogParameter[2];\nfloat4 FogTransform;\n";
    s += kSeparator;
    s += "struct VS_INPUT {\n\tfloat3 Position : POSITION0;\n\tfloat3 Normal : NORMAL0;\n";
    if (morph) s += "\tfloat3 Position1 : POSITION1;\n\tfloat3 Normal1 : NORMAL1;\n";
    if (skinned) {
        // Weights minus one floats per vertex: none for one bone, float for two, float2 for three
        // and float3 for four, matching the terms kBlend reads.
        if (f.weights == 2) s += "\tfloat Weight : BLENDWEIGHT;\n";
        if (f.weights > 2) Append(&s, "\tfloat%d Weight : BLENDWEIGHT;\n", f.weights - 1);
        s += "\tfloat4 Indices : BLENDINDICES;\n";
    }
    s += "\tfloat4 Color : COLOR0;\n\tfloat2 Tex : TEXCOORD0;\n};\n\n";
    s += "struct VS_OUTPUT {\n\tfloat4 Position : POSITION;\n\tfloat4 Diffuse : COLOR0;\n"
         "\tfloat2 Tex0 : TEXCOORD0;\n\tfloat2 Tex1 : TEXCOORD1;\n\tfloat Fog : FOG;\n};\n";
    s += kSeparator;
    // ToLight gives the unit vector towards light i and its falloff. For a directional light this
    // is the reversed direction with falloff 1; otherwise it is the normalised offset to the
    // light's position with falloff 1 / (1 + attenuation × distance), so a light 10 units away
    // with attenuation 0.1 gets 0.5. ComputeLight adds nothing for an unused light and otherwise a
    // Lambert diffuse term.
    if (lightParams) {
        s += "float3 ToLight(int i, float3 P, out float Falloff) {\n"
             "\tif (LightIsDirectional[i]) { Falloff = 1.0; return normalize(-LightParameter[i].xyz); }\n"
             "\tfloat3 D = LightParameter[i].xyz - P;\n\tfloat Dist = length(D);\n"
             "\tFalloff = 1.0 / (1.0 + LightAttenuation[i] * Dist);\n\treturn D / Dist;\n}\n\n";
        s += "float3 ComputeLight(int i, float3 N, float3 P) {\n"
             "\tif (!LightIsUse[i]) return float3(0, 0, 0);\n\tfloat Falloff;\n\tfloat3 L = ToLight(i, P, Falloff);\n"
             "\treturn LightColor[i].rgb * MaterialDiffuse.rgb * max(0.0, dot(N, L)) * Falloff;\n}\n";
        s += kSeparator;
    }
    Append(&s, "VS_OUTPUT %s(VS_INPUT Input) {\n\tVS_OUTPUT Output;\n", name.c_str());
    // Morph blends position and normal between the two vertex sets by MorphWeight, skinned
    // transforms both by the blended bone matrix, and any other kind uses them as given.
    if (morph) {
        s += "\tfloat3 P = lerp(Input.Position, Input.Position1, MorphWeight);\n"
             "\tfloat3 N = normalize(lerp(Input.Normal, Input.Normal1, MorphWeight));\n";
    } else if (skinned) {
        s += kIndices;
        s += kBlend[f.weights - 1];
        s += "\tfloat3 P = mul(float4(Input.Position, 1.0), mSkin).xyz;\n"
             "\tfloat3 N = normalize(mul(Input.Normal, (float3x3)mSkin));\n";
    } else {
        s += "\tfloat3 P = Input.Position;\n\tfloat3 N = Input.Normal;\n";
    }
    // Extrusion pushes the vertex along its normal before the transform, so it is measured in
    // model units.
    s += "\tP += N * VertexExtrusion;\n\tOutput.Position = mul(float4(P, 1.0), mTransform);\n";
    // Fog is linear in the position's dot product with FogTransform, scaled and offset by the two
    // fog parameters and clamped to 0-1.
    s += "\tOutput.Fog = saturate(dot(float4(P, 1.0), FogTransform) * FogParameter[0] + FogParameter[1]);\n";
    // Unlit and toon output the material colour. Lit output starts from ambient times material
    // ambient, adds one ComputeLight call per light, clamps the sum and keeps the material alpha.
    if (f.lights == 0) {
        s += "\tOutput.Diffuse = MaterialDiffuse;\n";
    } else {
        s += "\tfloat3 Color = LightAmbient.rgb * MaterialAmbient.rgb;\n";
        for (int i = 0; i < f.lights; ++i) Append(&s, "\tColor += ComputeLight(%d, N, P);\n", i);
        s += "\tOutput.Diffuse = float4(saturate(Color), MaterialDiffuse.a);\n";
    }
    // The first texture coordinate scrolls by the slide offsets; the second depends on the
    // coordinate mode.
    s += "\tOutput.Tex0 = Input.Tex + float2(SlideTextureU, SlideTextureV);\n";
    switch (f.coords) {
        case ProgramCoords::Plain: s += "\tOutput.Tex1 = Input.Tex;\n"; break;
        case ProgramCoords::Toon:
            // Toon maps the cosine between the normal and light 0 from -1..1 onto 0..1 along u:
            // facing the light gives 1, edge-on gives 0.5 and facing away gives 0.
            s += "\tfloat Falloff;\n\tOutput.Tex1 = float2(0.5 + 0.5 * dot(N, ToLight(0, P, Falloff)), 0.5);\n";
            break;
        case ProgramCoords::Reflection:
            // Reflects the view-space eye direction about the view-space normal and maps the
            // result onto a sphere map: R = (0, 0, -1) gives M = 4 and the centre (0.5, 0.5).
            s += "\tfloat3 Nv = normalize(mul(N, (float3x3)mWorldView));\n"
                 "\tfloat3 E = normalize(mul(float4(P, 1.0), mWorldView).xyz);\n"
                 "\tfloat3 R = reflect(E, Nv);\n\tfloat M = 2.0 * sqrt(R.x * R.x + R.y * R.y + (R.z - 1.0) * (R.z - 1.0));\n"
                 "\tOutput.Tex1 = float2(0.5 + R.x / M, 0.5 - R.y / M);\n";
            break;
        case ProgramCoords::Environment:
            // Maps the view-space normal straight into the texture: Nv = (1, 0, 0) gives (1, 0.5),
            // and v is flipped because texture v grows downward.
            s += "\tfloat3 Nv = normalize(mul(N, (float3x3)mWorldView));\n"
                 "\tOutput.Tex1 = float2(0.5 + 0.5 * Nv.x, 0.5 - 0.5 * Nv.y);\n";
            break;
    }
    s += "\treturn Output;\n}\n\n";
    s += "// TECHNIQUE\n";
    s += kSeparator;
    // One technique with one pass, compiling the generated function for vs_2_0.
    Append(&s, "technique Generated {\n\tpass P0 {\n\t\tVertexShader = compile vs_2_0 %s();\n\t}\n}\n", name.c_str());
    // Checked only once the whole source is built; out is written only after the source is
    // accepted.
    if (s.size() > kShaderSourceLimit) return false;
    out->features = f;
    // The bone-matrix count is reported only for a skinned result and is 0 otherwise.
    out->boneMatrices = skinned ? boneMatrices : 0;
    out->usage = usage;
    out->text = std::move(s);
    return true;
}

CShaderFx::~CShaderFx() = default;

// Forwards device loss to the held effect; OnResetDevice does the same for reset.
void CShaderFx::OnLostDevice() {
    if (effect_) effect_->OnLostDevice();
}

void CShaderFx::OnResetDevice() {
    if (effect_) effect_->OnResetDevice();
}

bool CShaderFx::CreateFromFlags(uint32_t flags, int32_t boneWeights, int32_t boneMatrices, uint32_t* usage) {
    ShaderSource src;
    // A refused flag set fails before any compilation, and usage is written only after the effect
    // has compiled.
    if (!GenerateShaderSource(flags, boneWeights, boneMatrices, &src)) return false;
    if (!CreateFromMemory(src.text.data(), static_cast<uint32_t>(src.text.size()))) return false;
    if (usage) *usage = src.usage;
    return true;
}

bool CShaderFx::CreateFromFile(const char* name) {
    void* buffer = nullptr;
    uint32_t size = 0;
    // A null name or a failed load logs the name (empty when null) and fails without touching the
    // held effect.
    if (!name || !VelaFile::Load(name, &buffer, &size)) {
        VelaLog::PrintRed("%s [ %s ]", plat::text::Utf8ToSjis("エフェクトファイルの読み込みに失敗しました").c_str(),
                          name ? name : "");
        VelaLog::NewLine();
        return false;
    }
    // The loaded buffer is freed after compiling, whether or not the compile succeeded.
    const bool ok = CreateFromMemory(buffer, size);
    Vela::MemoryFree(buffer);
    return ok;
}

bool CShaderFx::CreateFromMemory(const void* source, uint32_t length) {
    std::string errors;
    std::unique_ptr<plat::d3dx::Effect> e;
    // Compiles on the current device. On failure the compiler's error text is logged and any
    // previously held effect is kept.
    if (plat::gpu::Failed(plat::d3dx::Effect::Create(Vela3D::GetDevice(), source, length, &e, &errors))) {
        VelaLog::PrintRed("%s", plat::text::Utf8ToSjis("エフェクトの読み込みに失敗しました。").c_str());
        VelaLog::NewLine();
        VelaLog::PrintRed("  -> Shader Compile Error [ %s ]", errors.c_str());
        VelaLog::NewLine();
        return false;
    }
    // Replacing the pointer destroys the earlier effect, if there was one.
    effect_ = std::move(e);
    return true;
}

bool CShaderFx::Begin(uint32_t* passes, uint32_t flags) {
    // False when no effect is held or the effect's Begin fails; otherwise passes receives the
    // effect's pass count.
    return effect_ && plat::gpu::Succeeded(effect_->Begin(passes, flags));
}
void CShaderFx::End() {
    if (effect_) effect_->End();
}
void CShaderFx::BeginPass(uint32_t pass) {
    if (effect_) effect_->BeginPass(pass);
}
void CShaderFx::EndPass() {
    if (effect_) effect_->EndPass();
}
void CShaderFx::CommitChanges() {
    if (effect_) effect_->CommitChanges();
}
// Both lookups return 0 as "no parameter" while no effect is held.
CShaderFx::Handle CShaderFx::GetParameterByName(const char* name) {
    return effect_ ? effect_->GetParameterByName(name) : 0;
}
CShaderFx::Handle CShaderFx::GetParameterBySemantic(const char* semantic) {
    return effect_ ? effect_->GetParameterBySemantic(semantic) : 0;
}
void CShaderFx::SetBool(Handle h, bool v) {
    if (effect_) effect_->SetBool(h, v);
}
void CShaderFx::SetBoolArray(Handle h, const bool* v, uint32_t count) {
    if (effect_) effect_->SetBoolArray(h, v, count);
}
void CShaderFx::SetFloat(Handle h, float v) {
    if (effect_) effect_->SetFloat(h, v);
}
void CShaderFx::SetFloatArray(Handle h, const float* v, uint32_t count) {
    if (effect_) effect_->SetFloatArray(h, v, count);
}
void CShaderFx::SetInt(Handle h, int32_t v) {
    if (effect_) effect_->SetInt(h, v);
}
void CShaderFx::SetIntArray(Handle h, const int32_t* v, uint32_t count) {
    if (effect_) effect_->SetIntArray(h, v, count);
}
void CShaderFx::SetMatrix(Handle h, const plat::d3dx::Matrix* m) {
    if (effect_) effect_->SetMatrix(h, m);
}
void CShaderFx::SetMatrixArray(Handle h, const plat::d3dx::Matrix* m, uint32_t count) {
    if (effect_) effect_->SetMatrixArray(h, m, count);
}
void CShaderFx::SetMatrixTranspose(Handle h, const plat::d3dx::Matrix* m) {
    if (effect_) effect_->SetMatrixTranspose(h, m);
}
void CShaderFx::SetMatrixTransposeArray(Handle h, const plat::d3dx::Matrix* m, uint32_t count) {
    if (effect_) effect_->SetMatrixTransposeArray(h, m, count);
}
void CShaderFx::SetString(Handle h, const char* s) {
    if (effect_) effect_->SetString(h, s);
}
void CShaderFx::SetTexture(Handle h, CTexture* texture) {
    if (!effect_) return;
    plat::gpu::DeviceTexture* t = nullptr;
    // A null texture leaves t null, so the parameter is set to no texture.
    if (texture) texture->GetTexture(&t);
    // The effect names the texture without holding it: its programs sample nothing.
    effect_->SetTexture(h, t);
    // Drops the reference that GetTexture filled in, once the effect has been given the pointer.
    if (t) t->Release();
}
void CShaderFx::SetVector(Handle h, const plat::d3dx::Vector4* v) {
    if (effect_) effect_->SetVector(h, v);
}
void CShaderFx::SetVectorArray(Handle h, const plat::d3dx::Vector4* v, uint32_t count) {
    if (effect_) effect_->SetVectorArray(h, v, count);
}
