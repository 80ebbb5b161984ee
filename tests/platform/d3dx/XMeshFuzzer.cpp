// Mesh loading on arbitrary X files: every Mesh object loads or is refused, and a loaded one goes
// through what the model loader does with it (optimisation, attribute table, clone to the engine's
// formats, bounds, normals and the indexed-blended conversion of a skinned mesh) without fault.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/d3dx/XFile.h"
#include "platform/d3dx/XMesh.h"

using namespace plat::d3dx;

namespace {

// A refused load must leave no mesh. A loaded one must have three adjacency entries per face and,
// when it has materials, attribute ids below the material count.
void Exercise(const XFileData& meshObject) {
    LoadedMesh lm;
    if (plat::gpu::Failed(LoadSkinMeshFromXof(meshObject, kMeshSystemMem, &lm))) {
        if (lm.mesh) __builtin_trap();
        return;
    }
    Mesh& m = *lm.mesh;
    if (lm.adjacency.size() != m.GetNumFaces() * 3u) __builtin_trap();
    // Takes the lock once for the start and once for the end to copy the per-face attribute ids.
    for (uint32_t a : m.GetNumFaces() ? std::vector<uint32_t>(m.LockAttributeBuffer(), m.LockAttributeBuffer() + m.GetNumFaces())
                                      : std::vector<uint32_t>{}) {
        if (!lm.materials.empty() && a >= lm.materials.size()) __builtin_trap();
    }
    std::vector<uint32_t> adj(m.GetNumFaces() * 3u);
    if (plat::gpu::Failed(m.GenerateAdjacency(0.0f, adj.data()))) __builtin_trap();
    // Only a skin with bones is converted. The result must have 1 to 4 influences and as many
    // combinations as it reports, and it must survive an attribute sort and a clone.
    if (lm.skin && lm.skin->GetNumBones() > 0) {
        std::shared_ptr<Mesh> blended;
        uint32_t infl = 0, n = 0;
        std::vector<BoneCombination> combos;
        if (plat::gpu::Succeeded(lm.skin->ConvertToIndexedBlendedMesh(m, kMeshOptVertexCache, 32, adj.data(), &infl, &n,
                                                                     &combos, &blended))) {
            if (infl < 1 || infl > 4 || n != combos.size()) __builtin_trap();
            blended->OptimizeInplace(kMeshOptAttrSort, nullptr, nullptr, nullptr, nullptr);
            std::shared_ptr<Mesh> c;
            if (plat::gpu::Failed(blended->CloneMeshFVF(kMeshManaged, 0x115C, &c))) __builtin_trap();
        }
    }
    std::vector<uint32_t> adj2(adj.size());
    // Sorts by attribute, passing adjacency in and receiving the remapped adjacency out. The table
    // is then read twice, first for its count, and every range must lie within the mesh's vertices
    // and faces.
    if (plat::gpu::Failed(m.OptimizeInplace(kMeshOptAttrSort, adj.data(), adj2.data(), nullptr, nullptr))) __builtin_trap();
    uint32_t count = 0;
    m.GetAttributeTable(nullptr, &count);
    std::vector<AttributeRange> table(count);
    m.GetAttributeTable(table.data(), &count);
    for (const AttributeRange& r : table) {
        if (r.vertexStart + r.vertexCount > m.GetNumVertices() || r.faceStart + r.faceCount > m.GetNumFaces()) {
            __builtin_trap();
        }
    }
    std::shared_ptr<Mesh> c;
    // The clone then gets normals and bounds. Positions are read from its vertex buffer with a
    // 36-byte step.
    if (plat::gpu::Failed(m.CloneMeshFVF(kMeshSystemMem, 0x152, &c))) __builtin_trap();
    ComputeNormals(c.get(), nullptr);
    Vector3 lo, hi, centre;
    float radius;
    ComputeBoundingBox(reinterpret_cast<const Vector3*>(c->LockVertexBuffer()), c->GetNumVertices(), 36, &lo, &hi);
    ComputeBoundingSphere(reinterpret_cast<const Vector3*>(c->LockVertexBuffer()), c->GetNumVertices(), 36, &centre,
                          &radius);
}

}  // namespace

// The registration result is ignored. Input that cannot be read is simply skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    XFile xf;
    xf.RegisterTemplates(StandardTemplates(), StandardTemplatesSize());
    std::unique_ptr<XFileEnumObject> e;
    if (plat::gpu::Failed(xf.CreateEnumObject(data, size, &e))) return 0;
    int meshes = 0;
    std::function<void(const XFileData*, int)> walk = [&](const XFileData* o, int depth) {
        // Only the first 8 Mesh objects are exercised. An object deeper than 8 levels is still
        // checked, but its children are not. References are skipped, so shared objects are not
        // exercised twice and cycles cannot loop.
        if (o->GetType() == kTidMesh && meshes++ < 8) Exercise(*o);
        if (depth > 8) return;
        for (size_t i = 0; i < o->GetChildren(); ++i) {
            if (!o->IsReference(i)) walk(o->GetChild(i), depth + 1);
        }
    };
    for (size_t i = 0; i < e->GetChildren(); ++i) walk(e->GetChild(i), 0);
    return 0;
}
