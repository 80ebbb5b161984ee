// The grid model table: models cut into an N x N grid of blocks, each with its own vertex and index
// buffers rebuilt from system copies after a device reset, a four-way tree over the blocks,
// materials with four textures and an effect. Handles are entry indices (-1: none). The engine starts
// and ends the table and runs its device hooks; this game fills no entry (a loader must set the
// in-use flag, a reference count of 1 and every field below).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3dx/XMesh.h"
#include "platform/gpu/Device.h"

class CShaderFx;
class CTexture;

namespace VelaGridModel {

constexpr unsigned kDefaultEntries = 64;

// A system-memory grid vertex (60 bytes).
struct GridVertex {
    float position[3];
    float normal[3];
    float tangent[3];
    float binormal[3];
    uint32_t color;
    float texcoord[2];
};
static_assert(sizeof(GridVertex) == 60, "the grid vertex is 60 bytes");

struct GridBlock {
    float bounds[6] = {};
    plat::gpu::DeviceVertexDeclaration* declaration = nullptr;
    plat::gpu::DeviceVertexBuffer* vertexBuffer = nullptr;
    plat::gpu::DeviceIndexBuffer* indexBuffer = nullptr;
    std::vector<GridVertex> vertices;
    std::vector<uint16_t> indices;
    std::vector<uint8_t> extra[2];
};

struct GridTreeNode {
    GridTreeNode* children[4] = {};
};

struct GridMaterial {
    plat::d3dx::Material9 colours{};
    CTexture* textures[4] = {};  // one reference each
};

struct GridEntry {
    uint8_t inUse = 0;
    uint32_t references = 0;
    int32_t gridSize = 0;
    std::vector<GridBlock> blocks;  // gridSize x gridSize, row order
    std::vector<uint8_t> extraBlock;
    uint8_t tangentFrame = 0;
    GridTreeNode* tree = nullptr;  // owned, nodes allocated with new
    std::vector<GridMaterial> materials;
    uint16_t vsMajor = 0;
    uint16_t vsMinor = 0;
    CShaderFx* effect = nullptr;  // one reference
};

// The table of kDefaultEntries entries; joins the device-reset sequence.
bool Initialize();
// Every entry released whatever its count, then the table freed.
void Uninitialize();
bool IsAllocated();
uint32_t GetEntryCount();
// The entry of a handle for a loader to fill; null outside the table.
GridEntry* GetEntry(int32_t handle);
// Drops one reference: false for -1, an entry not in use, or while references remain; true when the
// entry was freed and cleared.
bool Release(int32_t handle);
// Under the table's lock: every block's buffers released (declarations stay) / rebuilt from the
// system copies (blocks without vertices keep no device objects).
void OnLostDevice();
void OnResetDevice();

}  // namespace VelaGridModel
