/*
 * Keeps grid model entries in a fixed slot table and gives each block device objects built from
 * its system copies. Rebuild is the one place that makes a block's declaration, vertex buffer and
 * index buffer, and on any failure it leaves the block with none of them. The reset hook calls it
 * for every block with vertices, while the lost hook drops only the buffers. Release counts
 * references down, and Free returns textures, effect, tree and device objects before clearing the
 * entry.
 */
#include "engine/models/VelaGridModel.h"

#include <cstring>

#include "engine/core/CCriticalSection.h"
#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/graphics/VelaTexture.h"
#include "engine/models/ModelSlotTable.h"

namespace VelaGridModel {

namespace {

using namespace plat::gpu;

// Private to this file; only the two device hooks take it.
CCriticalSection lock;
ModelSlotTable<GridEntry> table;

// 36-byte plain layout: the grid vertex without its tangent and binormal.
constexpr VertexElement kPlain[] = {{0, 0, kDeclFloat3, 0, kUsagePosition, 0},
                                    {0, 12, kDeclFloat3, 0, kUsageNormal, 0},
                                    {0, 24, kDeclD3dColor, 0, kUsageColor, 0},
                                    {0, 28, kDeclFloat2, 0, kUsageTexcoord, 0},
                                    kDeclEnd};
// 60-byte layout matching GridVertex field for field, so a record can be copied whole.
constexpr VertexElement kTangentFrame[] = {{0, 0, kDeclFloat3, 0, kUsagePosition, 0},
                                           {0, 12, kDeclFloat3, 0, kUsageNormal, 0},
                                           {0, 24, kDeclFloat3, 0, kUsageTangent, 0},
                                           {0, 36, kDeclFloat3, 0, kUsageBinormal, 0},
                                           {0, 48, kDeclD3dColor, 0, kUsageColor, 0},
                                           {0, 52, kDeclFloat2, 0, kUsageTexcoord, 0},
                                           kDeclEnd};

void ReleaseBuffers(GridBlock& b) {
    if (b.vertexBuffer) b.vertexBuffer->Release();
    if (b.indexBuffer) b.indexBuffer->Release();
    b.vertexBuffer = nullptr;
    b.indexBuffer = nullptr;
}

void ReleaseDeviceObjects(GridBlock& b) {
    ReleaseBuffers(b);
    if (b.declaration) b.declaration->Release();
    b.declaration = nullptr;
}

// Children before their node.
void FreeTree(GridTreeNode* node) {
    // Post-order, so a node's child pointers are read before it is deleted; null children end the
    // recursion.
    if (!node) return;
    for (GridTreeNode* c : node->children) FreeTree(c);
    delete node;
}

void LogBlock(const char* text, int row, int column, Result r) {
    VelaLog::PrintRed("%s (%d,%d) [ %s ]", text, row, column, Vela3D::GetErrorText(r));
    VelaLog::NewLine();
}

void Rebuild(GridEntry& e, GridBlock& b, int row, int column) {
    // Releasing first lets the reset hook call this on a block whose declaration survived the
    // loss.
    ReleaseDeviceObjects(b);
    Device* d = Vela3D::GetDevice();
    if (!d) return;
    const bool software = Vela3D::NeedSoftwareVertexShader(e.vsMajor, e.vsMinor);
    const uint32_t usage = software ? (kUsageWriteOnly | 0x10u) : (kUsageDynamic | kUsageWriteOnly);
    const Pool pool = software ? kPoolSystemMem : kPoolDefault;
    Result r = d->CreateVertexDeclaration(e.tangentFrame ? kTangentFrame : kPlain, &b.declaration);
    if (Failed(r)) {
        b.declaration = nullptr;
        ReleaseDeviceObjects(b);
        VelaLog::PrintRed("頂点シェーダ宣言の生成に失敗 [ %s ]", Vela3D::GetErrorText(r));
        VelaLog::NewLine();
        return;
    }
    // Must agree with the chosen declaration: 36 bytes plain, 60 with the tangent frame.
    const uint32_t stride = e.tangentFrame ? 60 : 36;
    r = d->CreateVertexBuffer(static_cast<uint32_t>(b.vertices.size()) * stride, usage, 0, pool, &b.vertexBuffer);
    if (Failed(r)) {
        b.vertexBuffer = nullptr;
        ReleaseDeviceObjects(b);
        LogBlock("頂点バッファの生成に失敗", row, column, r);
        return;
    }
    void* data = nullptr;
    r = b.vertexBuffer->Lock(0, 0, &data, 0);
    if (Failed(r)) {
        ReleaseDeviceObjects(b);
        LogBlock("頂点バッファのロックに失敗", row, column, r);
        return;
    }
    auto* out = static_cast<uint8_t*>(data);
    for (const GridVertex& v : b.vertices) {
        if (e.tangentFrame) {
            std::memcpy(out, &v, 60);
        } else {
            // Plain layout: tangent and binormal are skipped, and position, normal, colour and
            // texture coordinate go to offsets 0, 12, 24 and 28.
            std::memcpy(out, v.position, 12);
            std::memcpy(out + 12, v.normal, 12);
            std::memcpy(out + 24, &v.color, 4);
            std::memcpy(out + 28, v.texcoord, 8);
        }
        out += stride;
    }
    b.vertexBuffer->Unlock();
    // 16-bit indices, two bytes each, in the same pool, with the vertex usage minus its 0x10 bit.
    r = d->CreateIndexBuffer(static_cast<uint32_t>(b.indices.size()) * 2, usage & ~0x10u, kFmtIndex16, pool,
                             &b.indexBuffer);
    if (Failed(r)) {
        b.indexBuffer = nullptr;
        ReleaseDeviceObjects(b);
        LogBlock("インデックスバッファの生成に失敗", row, column, r);
        return;
    }
    r = b.indexBuffer->Lock(0, 0, &data, 0);
    if (Failed(r)) {
        ReleaseDeviceObjects(b);
        LogBlock("インデックスバッファのロックに失敗", row, column, r);
        return;
    }
    if (!b.indices.empty()) std::memcpy(data, b.indices.data(), b.indices.size() * 2);
    b.indexBuffer->Unlock();
}

void Free(GridEntry& e) {
    for (GridMaterial& m : e.materials)
        for (CTexture* t : m.textures) VelaTexture::Release(t);
    VelaShaderFx::Release(e.effect);
    FreeTree(e.tree);
    for (GridBlock& b : e.blocks) ReleaseDeviceObjects(b);
    // Resetting to a default entry clears the in-use flag, the count and every vector, so the slot
    // reads as free.
    e = GridEntry{};
}

}  // namespace

bool Initialize() {
    // A second call keeps the existing table; the hooks are registered on every call.
    table.Allocate(kDefaultEntries);
    Vela3D::SetDeviceHooks(Vela3D::DeviceHook::kGridModel, OnLostDevice, OnResetDevice);
    return true;
}

// Free forces every count to one, so Release frees each entry in use; unused entries just return
// false.
void Uninitialize() { table.Free(Release); }

bool IsAllocated() { return table.IsAllocated(); }

uint32_t GetEntryCount() { return table.Count(); }

GridEntry* GetEntry(int32_t handle) { return table.Get(handle); }

bool Release(int32_t handle) {
    GridEntry* e = GetEntry(handle);
    if (!e || !e->inUse) return false;
    // A count already at zero is not decremented and the entry is freed. Example: a count of 2
    // returns false and leaves 1; the next call reaches 0 and frees the entry.
    if (e->references > 0) --e->references;
    if (e->references > 0) return false;
    Free(*e);
    return true;
}

void OnLostDevice() {
    CCriticalSectionLock hold(lock);
    for (GridEntry& e : table)
        for (GridBlock& b : e.blocks) ReleaseBuffers(b);
}

void OnResetDevice() {
    CCriticalSectionLock hold(lock);
    for (GridEntry& e : table) {
        for (size_t i = 0; i < e.blocks.size(); ++i) {
            GridBlock& b = e.blocks[i];
            if (b.vertices.empty()) continue;
            // A grid size of zero or less counts as one to avoid dividing by zero; with a size of
            // 4, block 6 is logged as row 1, column 2.
            const int n = e.gridSize > 0 ? e.gridSize : 1;
            Rebuild(e, b, static_cast<int>(i) / n, static_cast<int>(i) % n);
        }
    }
}

}  // namespace VelaGridModel
