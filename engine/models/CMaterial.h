// One material of a mesh: colours, up to four textures with the names they were given by, and an
// optional block of render states of its own that is applied before each of its draws.
#pragma once

#include <cstdint>

#include "engine/core/Vela3D.h"
#include "engine/graphics/CBaseObject.h"
#include "platform/d3dx/XMesh.h"

class CShaderFx;
class CTexture;

namespace LibModel {

class CMaterial : public CBaseObject {
  public:
    static constexpr uint32_t kStages = 4;
    static constexpr uint32_t kNameSize = 260;

    // White diffuse, ambient 0.3, no texture; the state block holds the engine's current states.
    CMaterial();

    // The colours and power; ambient rgb becomes diffuse x 0.3 + emissive.
    virtual void SetMaterial(const plat::d3dx::Material9& material);
    // Stages 0-3; a null texture empties the stage.
    virtual void SetTexture(uint32_t stage, CTexture* texture);
    virtual void SetAlpha(float alpha);
    // Cut to the name buffer; stages beyond 3 are ignored.
    virtual void SetTextureName(uint32_t stage, const char* name);
    // Empty for stages beyond 3.
    virtual void GetTextureName(uint32_t stage, char* out) const;
    // Binds textures and colours, the state block when in use, and draws the range; its face count.
    virtual uint32_t Apply(uint32_t parameterFlags, CShaderFx* effect, const plat::d3dx::AttributeRange& range);
    virtual void SetUseStateBlock(bool use) { useStateBlock_ = use; }
    // The state-block setters; types out of range are ignored.
    virtual void SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value);
    virtual void SetSamplerState(uint32_t stage, uint32_t type, uint32_t value);
    virtual void SetBlendingType(uint32_t preset) { stateBlock_.blendType = preset; }
    virtual void SetFilterEnable(uint8_t on) { stateBlock_.filter = on; }
    virtual void SetAlphaTestEnable(uint8_t on) { stateBlock_.alphaTest = on; }
    virtual void SetZTestEnable(uint8_t on) { stateBlock_.zTest = on; }
    virtual void SetZWriteEnable(uint8_t on) { stateBlock_.zWrite = on; }

    const plat::d3dx::Material9& GetColours() const { return colours_; }
    CTexture* GetTexture(uint32_t stage) const { return stage < kStages ? textures_[stage] : nullptr; }
    const Vela3D::StateBlock& GetStateBlock() const { return stateBlock_; }
    bool GetUseStateBlock() const { return useStateBlock_; }

  protected:
    ~CMaterial() override;

  private:
    bool useStateBlock_ = false;
    Vela3D::StateBlock stateBlock_{};
    plat::d3dx::Material9 colours_{};
    CTexture* textures_[kStages] = {};
    char textureNames_[kStages][kNameSize] = {};
};

}  // namespace LibModel
