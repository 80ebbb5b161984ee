/*
 * A material holds colours, four texture stages with one reference each, and its own copy of a
 * state block. The setters only change these stored values. Apply binds the textures to an
 * effect's named parameters or to device stages, optionally sets the private state block, passes
 * colours to the effect and draws one attribute range.
 */
#include "engine/models/CMaterial.h"

#include <cstring>

#include "engine/graphics/CTexture.h"
#include "engine/graphics/Vela3DBinding.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/graphics/VelaTexture.h"

namespace LibModel {

CMaterial::CMaterial() {
    // The block starts as whatever the engine reports at construction, so the state setters change
    // single entries of that snapshot.
    Vela3D::GetStateBlock(&stateBlock_);
    colours_.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    colours_.ambient = {0.3f, 0.3f, 0.3f, 0.0f};
}

CMaterial::~CMaterial() {
    // Drops the reference each stage took in SetTexture.
    for (CTexture* t : textures_) VelaTexture::Release(t);
}

void CMaterial::SetMaterial(const plat::d3dx::Material9& material) {
    colours_ = material;
    // Example: diffuse red 1.0 and emissive red 0.2 give ambient red 0.5; ambient alpha is copied
    // from the material unchanged.
    colours_.ambient.r = material.diffuse.r * 0.3f + material.emissive.r;
    colours_.ambient.g = material.diffuse.g * 0.3f + material.emissive.g;
    colours_.ambient.b = material.diffuse.b * 0.3f + material.emissive.b;
}

void CMaterial::SetTexture(uint32_t stage, CTexture* texture) {
    if (stage >= kStages) return;
    // The new one first: setting the texture a stage already holds must not drop its last reference.
    VelaTexture::AddRef(texture);
    VelaTexture::Release(textures_[stage]);
    textures_[stage] = texture;
}

void CMaterial::SetAlpha(float alpha) { colours_.diffuse.a = alpha; }

void CMaterial::SetTextureName(uint32_t stage, const char* name) {
    if (stage >= kStages) return;
    if (!name) name = "";
    // strncpy does not terminate a name that fills the limit, so the last byte is set by hand; a
    // 300-character name keeps its first 259.
    std::strncpy(textureNames_[stage], name, kNameSize - 1);
    textureNames_[stage][kNameSize - 1] = '\0';
}

void CMaterial::GetTextureName(uint32_t stage, char* out) const {
    if (!out) return;
    if (stage >= kStages) {
        out[0] = '\0';
        return;
    }
    // Copies the whole 260-byte slot, so out must hold at least kNameSize bytes.
    std::memcpy(out, textureNames_[stage], kNameSize);
}

void CMaterial::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value) {
    if (stage >= kStages || type >= plat::gpu::kTextureStageStateCount) return;
    stateBlock_.stageStates[stage][type] = value;
}

void CMaterial::SetSamplerState(uint32_t stage, uint32_t type, uint32_t value) {
    if (stage >= kStages || type >= plat::gpu::kSamplerStateCount) return;
    stateBlock_.samplerStates[stage][type] = value;
}

uint32_t CMaterial::Apply(uint32_t parameterFlags, CShaderFx* effect, const plat::d3dx::AttributeRange& range) {
    // An empty range returns 0 without touching any state or drawing.
    if (range.faceCount == 0) return 0;
    if (useStateBlock_) Vela3D::SetStateBlock(stateBlock_);
    if (parameterFlags & 0x400) {
        static const char* const kNames[kStages] = {"TextureStage0", "TextureStage1", "TextureStage2",
                                                     "TextureStage3"};
        for (uint32_t i = 0; i < kStages; ++i) VelaShaderFx::SetTexture(effect, kNames[i], textures_[i]);
    } else {
        for (uint32_t i = 0; i < kStages; ++i) Vela3D::SetTexture(i, textures_[i]);
    }
    if (parameterFlags & 0x20) {
        const plat::d3dx::Vector4 diffuse{colours_.diffuse.r, colours_.diffuse.g, colours_.diffuse.b,
                                          colours_.diffuse.a};
        // Ambient alpha is forced to 1 for the effect, while diffuse keeps the alpha set by
        // SetAlpha.
        const plat::d3dx::Vector4 ambient{colours_.ambient.r, colours_.ambient.g, colours_.ambient.b, 1.0f};
        VelaShaderFx::SetVector(effect, "MaterialDiffuse", &diffuse);
        VelaShaderFx::SetVector(effect, "MaterialAmbient", &ambient);
    }
    VelaShaderFx::CommitChanges(effect);
    if (plat::gpu::Device* d = Vela3D::GetDevice())
        d->DrawIndexedPrimitive(plat::gpu::kPtTriangleList, 0, range.vertexStart, range.vertexCount,
                                range.faceStart * 3, range.faceCount);
    return range.faceCount;
}

}  // namespace LibModel
