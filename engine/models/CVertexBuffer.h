// A mesh's vertices twice over: one 76-byte record per vertex in system memory, the same for every
// mesh kind, and the device vertex buffer with its declaration, packed for one of the eight vertex
// kinds; the device half is thrown away when the device is lost and rebuilt after a reset.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/CBaseObject.h"
#include "platform/gpu/Device.h"

namespace LibModel {

// The system-memory record.
struct MeshVertex {
    float position[3];
    float normal[3];
    float position2[3];  // the morph target
    float normal2[3];
    float weights[3];
    uint8_t indices[4];
    uint32_t color;
    float texcoord[2];
};
static_assert(sizeof(MeshVertex) == 76, "the record is 76 bytes");

constexpr uint32_t kVertexKindCount = 8;
// Bytes of one packed vertex of each kind: static, static with a morph target, skinned with one to
// three weights, and the three skinned kinds with a morph target.
constexpr uint32_t kVertexKindStride[kVertexKindCount] = {36, 60, 44, 48, 52, 68, 72, 76};

// The declaration of a kind, ended by plat::gpu::kDeclEnd; null for a kind outside 0-7.
const plat::gpu::VertexElement* VertexKindElements(uint32_t kind);
// Packs one record into `out` (kVertexKindStride[kind] bytes).
void PackVertex(const MeshVertex& v, uint32_t kind, uint8_t* out);

class CVertexBuffer : public CBaseObject {
  public:
    // A zero-filled copy of `count` records.
    explicit CVertexBuffer(uint32_t count);

    virtual void OnLostDevice();
    virtual void OnResetDevice();
    // (Re)builds the device buffer (usage and pool by the version's need for software processing) and
    // the kind's declaration from the copy. False (logged) when a kind is outside 0-7 or the device
    // refuses the buffer, its lock or the declaration.
    virtual bool Create(uint16_t vsMajor, uint16_t vsMinor, uint32_t kind);
    virtual MeshVertex* GetData() { return vertices_.data(); }
    virtual uint32_t GetCount() const { return static_cast<uint32_t>(vertices_.size()); }
    // Sets the declaration and stream 0; nothing unless both exist.
    virtual void Bind();

    bool IsReady() const { return buffer_ && declaration_; }
    uint32_t GetKind() const { return kind_; }
    plat::gpu::DeviceVertexBuffer* GetDeviceBuffer() const { return buffer_; }
    plat::gpu::DeviceVertexDeclaration* GetDeclaration() const { return declaration_; }

  protected:
    ~CVertexBuffer() override;

  private:
    void ReleaseDeviceObjects();

    std::vector<MeshVertex> vertices_;
    plat::gpu::DeviceVertexBuffer* buffer_ = nullptr;
    plat::gpu::DeviceVertexDeclaration* declaration_ = nullptr;
    uint32_t kind_ = 0;
    uint16_t vsMajor_ = 0;
    uint16_t vsMinor_ = 0;
};

}  // namespace LibModel
