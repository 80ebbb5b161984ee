// A vertex declaration: where each element of a vertex lies in stream 0 and what it is. The device
// fetches vertices through it for a bound vertex program. Declarations are not tied to the device's
// memory and survive its loss.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/GpuTypes.h"
#include "platform/gpu/VertexProgram.h"

namespace plat::gpu {

// Element types and usages, with their documented numbers.
enum DeclType : uint8_t {
    kDeclFloat1 = 0,
    kDeclFloat2 = 1,
    kDeclFloat3 = 2,
    kDeclFloat4 = 3,
    kDeclD3dColor = 4,
    kDeclUByte4 = 5,
    kDeclUnused = 17,
};
enum DeclUsage : uint8_t {
    kUsagePosition = 0,
    kUsageBlendWeight = 1,
    kUsageBlendIndices = 2,
    kUsageNormal = 3,
    kUsageTexcoord = 5,
    kUsageTangent = 6,
    kUsageBinormal = 7,
    kUsageColor = 10,
};

struct VertexElement {
    uint16_t stream;
    uint16_t offset;
    uint8_t type;
    uint8_t method;
    uint8_t usage;
    uint8_t usageIndex;
};
// The element that ends a declaration's list.
constexpr VertexElement kDeclEnd{0xFF, 0, kDeclUnused, 0, 0, 0};

class DeviceVertexDeclaration {
  public:
    // Reads the elements up to kDeclEnd (at most 64). Elements of another stream, types other than
    // FLOAT1-4, D3DCOLOR and UBYTE4, or a usage index above 1 are refused.
    static Result Create(const VertexElement* elements, DeviceVertexDeclaration** out);
    uint32_t AddRef() { return ++refs_; }
    uint32_t Release();
    const std::vector<VertexElement>& Elements() const { return elements_; }
    // Bytes of a vertex up to the end of its last element.
    uint32_t Size() const { return size_; }
    // One vertex from `data` (at least Size() bytes).
    void Fetch(const uint8_t* data, VertexInput* out) const;

  private:
    DeviceVertexDeclaration() = default;
    std::vector<VertexElement> elements_;
    uint32_t size_ = 0;
    uint32_t refs_ = 1;
};

}  // namespace plat::gpu
