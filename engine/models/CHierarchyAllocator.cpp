/*
 * Serves as the allocation callbacks for a hierarchy loader. Frames get a copied name and identity
 * matrices. Mesh containers receive a mesh that carries the normal flag (0x10), with normals
 * computed on a clone when it was absent. They also get materials whose ambient is a quarter of
 * the diffuse, textures loaded from file, an owned copy of the adjacency, skin data with bone
 * offsets, and bounds from the vertex positions. The matching Destroy calls free the copied names
 * and release the loaded textures. Two counters record how many frames and containers were
 * created.
 */
#include "engine/models/CHierarchyAllocator.h"

#include <cstring>
#include <new>

#include "engine/core/Vela.h"
#include "engine/graphics/VelaTexture.h"

namespace {

// Null when `name` is null or allocation fails; the copy must be freed with delete[].
char* CopyName(const char* name) {
    if (!name) return nullptr;
    const size_t n = std::strlen(name);
    char* copy = new (std::nothrow) char[n + 1];
    if (copy) std::memcpy(copy, name, n + 1);
    return copy;
}

// Returns a pointer into `name`, valid only while that string is unchanged. For example,
// "C:\tex\a.bmp" gives "a.bmp", while "tex\a.bmp" is kept whole.
const char* TextureFile(const std::string& name) {
    // A name with a drive letter keeps only its last component.
    if (name.size() > 1 && name[1] == ':') {
        const size_t slash = name.rfind('\\');
        if (slash != std::string::npos) return name.c_str() + slash + 1;
    }
    return name.c_str();
}

}  // namespace

plat::gpu::Result CHierarchyAllocator::CreateFrame(const char* name, plat::d3dx::Frame** out) {
    if (!out) return plat::gpu::kErrInvalidCall;
    auto* f = new (std::nothrow) HierarchyFrame();
    if (!f) return plat::gpu::kErrOutOfMemory;
    f->name = CopyName(name);
    plat::d3dx::MatrixIdentity(&f->transformationMatrix);
    plat::d3dx::MatrixIdentity(&f->combinedTransform);
    ++framesCreated_;
    *out = f;
    return plat::gpu::kOk;
}

plat::gpu::Result CHierarchyAllocator::CreateMeshContainer(const char* name,
                                                           const std::shared_ptr<plat::d3dx::Mesh>& mesh,
                                                           const plat::d3dx::XMaterial* materials,
                                                           uint32_t numMaterials, const uint32_t* adjacency,
                                                           const std::shared_ptr<plat::d3dx::SkinInfo>& skin,
                                                           plat::d3dx::MeshContainer** out) {
    // The log prefix is printed before any check, so every call leaves a line start in the log.
    VelaLog::Print("　　LOAD MESH : ");
    if (!out) return plat::gpu::kErrInvalidCall;
    if (!mesh) {
        VelaLog::Print("TYPE NOT MESH");
        return plat::gpu::kErrFail;
    }
    if (mesh->GetFVF() == 0) {
        VelaLog::PrintRed("FVF is 0");
        return plat::gpu::kErrFail;
    }
    auto* c = new (std::nothrow) HierarchyMeshContainer();
    if (!c) {
        VelaLog::PrintRed("MEMORY INSUFFICIENT");
        return plat::gpu::kErrOutOfMemory;
    }
    c->name = CopyName(name);
    if (mesh->GetFVF() & 0x10) {
        c->mesh = mesh;
    } else {
        std::shared_ptr<plat::d3dx::Mesh> clone;
        // On failure the half-built container and its name are freed here, since the loader gets
        // no container to destroy.
        const plat::gpu::Result r = mesh->CloneMeshFVF(mesh->GetOptions(), mesh->GetFVF() | 0x10, &clone);
        if (plat::gpu::Failed(r)) {
            delete[] c->name;
            delete c;
            return r;
        }
        plat::d3dx::ComputeNormals(clone.get(), nullptr);
        c->mesh = clone;
    }
    c->vertexCount = c->mesh->GetNumVertices();
    c->faceCount = c->mesh->GetNumFaces();
    VelaLog::Print("POLYGON [ %u ] : VERTEX [ %u ] : ", c->faceCount, c->vertexCount);

    // At least one material slot always exists. With no materials given, slot 0 becomes a grey
    // default.
    const uint32_t count = numMaterials > 0 ? numMaterials : 1;
    c->materialStore.resize(count);
    c->textures.assign(count, nullptr);
    if (numMaterials == 0 || !materials) {
        plat::d3dx::XMaterial grey{};
        grey.material.diffuse = {0.5f, 0.5f, 0.5f, 0.0f};
        grey.material.specular = grey.material.diffuse;
        c->materialStore[0] = grey;
    } else {
        for (uint32_t i = 0; i < numMaterials; ++i) {
            plat::d3dx::XMaterial m = materials[i];
            // Ambient is derived from diffuse; for example, a diffuse red of 0.8 gives an ambient
            // red of 0.2.
            m.material.ambient.r = m.material.diffuse.r * 0.25f;
            m.material.ambient.g = m.material.diffuse.g * 0.25f;
            m.material.ambient.b = m.material.diffuse.b * 0.25f;
            if (!m.textureFilename.empty()) {
                c->textures[i] = VelaTexture::CreateFromFile(TextureFile(m.textureFilename), textureKind_, colorKey_);
                // Cleared only after the load, because the pointer from TextureFile points into
                // this string.
                m.textureFilename.clear();
            }
            c->materialStore[i] = m;
        }
    }
    // Points into materialStore, so that vector must not be resized afterwards.
    c->materials = c->materialStore.data();
    c->numMaterials = count;
    // Three neighbour entries per face: 100 faces copy 300 values.
    if (adjacency) c->adjacencyStore.assign(adjacency, adjacency + static_cast<size_t>(c->faceCount) * 3);
    c->adjacency = c->adjacencyStore.empty() ? nullptr : c->adjacencyStore.data();

    if (skin) {
        c->sourceMesh = mesh;
        c->skinInfo = skin;
        std::shared_ptr<plat::d3dx::Mesh> managed;
        // If the managed clone fails, the container keeps the mesh it already had.
        if (plat::gpu::Succeeded(c->mesh->CloneMeshFVF(plat::d3dx::kMeshManaged, c->mesh->GetFVF(), &managed)))
            c->mesh = managed;
        uint32_t n = 0;
        // First call asks only for the entry count; the second fills the sized table.
        c->mesh->GetAttributeTable(nullptr, &n);
        c->attributeTable.resize(n);
        if (n) c->mesh->GetAttributeTable(c->attributeTable.data(), &n);
        c->boneCount = skin->GetNumBones();
        VelaLog::Print("BONE [ %u ] : ", c->boneCount);
        c->boneMatrixPointers.assign(c->boneCount, nullptr);
        c->boneMatrices.assign(c->boneCount, plat::d3dx::Matrix{});
        c->boneOffsets.resize(c->boneCount);
        for (uint32_t b = 0; b < c->boneCount; ++b) c->boneOffsets[b] = *skin->GetBoneOffsetMatrix(b);
    }
    const uint8_t* v = c->mesh->LockVertexBuffer();
    const uint32_t stride = c->mesh->GetNumBytesPerVertex();
    // The stride lets the bounds read each record's leading position from the mesh actually
    // stored, which may be a clone.
    plat::d3dx::ComputeBoundingBox(reinterpret_cast<const plat::d3dx::Vector3*>(v), c->vertexCount, stride, &c->boxMin,
                                   &c->boxMax);
    plat::d3dx::ComputeBoundingSphere(reinterpret_cast<const plat::d3dx::Vector3*>(v), c->vertexCount, stride,
                                      &c->sphereCentre, &c->sphereRadius);
    VelaLog::Print("BOX [ (%.3lf,%.3lf,%.3lf)-(%.3lf,%.3lf,%.3lf) ] : ", c->boxMin.x, c->boxMin.y, c->boxMin.z,
                   c->boxMax.x, c->boxMax.y, c->boxMax.z);
    VelaLog::Print("SPHERE [ %.3lf (%.3lf,%.3lf.%.3lf) ] : ", c->sphereRadius, c->sphereCentre.x, c->sphereCentre.y,
                   c->sphereCentre.z);
    VelaLog::NewLine();
    ++containersCreated_;
    *out = c;
    return plat::gpu::kOk;
}

plat::gpu::Result CHierarchyAllocator::DestroyFrame(plat::d3dx::Frame* frame) {
    if (!frame) return plat::gpu::kOk;
    delete[] frame->name;
    // The frame was created as a HierarchyFrame, so it is deleted through that type.
    delete static_cast<HierarchyFrame*>(frame);
    return plat::gpu::kOk;
}

plat::gpu::Result CHierarchyAllocator::DestroyMeshContainer(plat::d3dx::MeshContainer* container) {
    if (!container) return plat::gpu::kOk;
    auto* c = static_cast<HierarchyMeshContainer*>(container);
    for (CTexture* t : c->textures) VelaTexture::Release(t);
    delete[] c->name;
    delete c;
    return plat::gpu::kOk;
}
