// The mesh helpers of the model loader: a mesh in memory (flexible vertex format, 16-bit indices,
// one attribute per face) with cloning, adjacency, in-place optimisation and its attribute table;
// normals and bounding volumes; skin information with the conversion to an indexed-blended mesh;
// loading a Mesh data object of an X file; and the destruction of a frame hierarchy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/d3dx/D3dxMath.h"
#include "platform/d3dx/XFile.h"
#include "platform/gpu/GpuTypes.h"

namespace plat::d3dx {

// Mesh options.
constexpr uint32_t kMesh32Bit = 0x001;  // 32-bit indices: not supported, refused
constexpr uint32_t kMeshSystemMem = 0x110;
constexpr uint32_t kMeshManaged = 0x220;
// Optimisation flags.
constexpr uint32_t kMeshOptCompact = 0x01000000;
constexpr uint32_t kMeshOptAttrSort = 0x02000000;
constexpr uint32_t kMeshOptVertexCache = 0x04000000;
constexpr uint32_t kMeshOptStripReorder = 0x08000000;
constexpr uint32_t kMeshOptIgnoreVerts = 0x10000000;
// Flexible-vertex-format bits beyond those of the device.
constexpr uint32_t kFvfXyzB1 = 0x006;
constexpr uint32_t kFvfXyzB2 = 0x008;
constexpr uint32_t kFvfXyzB3 = 0x00A;
constexpr uint32_t kFvfXyzB4 = 0x00C;
constexpr uint32_t kFvfXyzB5 = 0x00E;
constexpr uint32_t kFvfXyzW = 0x4002;
constexpr uint32_t kFvfTex1 = 0x100;
constexpr uint32_t kFvfLastBetaUByte4 = 0x1000;
constexpr uint32_t kFvfLastBetaD3dColor = 0x8000;

// The largest vertex count a mesh may have (its indices are 16-bit).
constexpr uint32_t kMaxMeshVertices = 65535;
constexpr uint32_t kUnusedBone = 0xFFFFFFFFu;
constexpr uint32_t kNoNeighbour = 0xFFFFFFFFu;

// Bytes of one vertex of the format; 0 for a format this layer cannot lay out.
uint32_t FvfVertexSize(uint32_t fvf);

struct AttributeRange {
    uint32_t attribId;
    uint32_t faceStart;
    uint32_t faceCount;
    uint32_t vertexStart;
    uint32_t vertexCount;
};

struct ColorValue {
    float r, g, b, a;
};

struct Material9 {
    ColorValue diffuse;
    ColorValue ambient;
    ColorValue specular;
    ColorValue emissive;
    float power;
};

struct XMaterial {
    Material9 material;
    std::string textureFilename;  // empty when the material names no texture
};

class Mesh {
  public:
    // A zero-filled mesh; 32-bit indices, unknown formats, no faces or vertices, and more than
    // 65,535 vertices are refused.
    static gpu::Result Create(uint32_t numFaces, uint32_t numVertices, uint32_t options, uint32_t fvf,
                              std::shared_ptr<Mesh>* out);

    uint32_t GetNumFaces() const { return numFaces_; }
    uint32_t GetNumVertices() const { return numVertices_; }
    uint32_t GetFVF() const { return fvf_; }
    uint32_t GetOptions() const { return options_; }
    uint32_t GetNumBytesPerVertex() const { return stride_; }

    uint8_t* LockVertexBuffer() { return vertices_.data(); }
    const uint8_t* LockVertexBuffer() const { return vertices_.data(); }
    uint16_t* LockIndexBuffer() { return indices_.data(); }
    const uint16_t* LockIndexBuffer() const { return indices_.data(); }
    uint32_t* LockAttributeBuffer() { return attributes_.data(); }
    const uint32_t* LockAttributeBuffer() const { return attributes_.data(); }

    // A copy in another vertex format: components both formats have are copied (blend weights as
    // far as both have them, the blend indices when both carry them), the rest are zero.
    gpu::Result CloneMeshFVF(uint32_t options, uint32_t fvf, std::shared_ptr<Mesh>* out) const;
    // Three entries per face: the face across its edges (v0,v1), (v1,v2), (v2,v0), or kNoNeighbour.
    // Vertices whose positions lie within `epsilon` on every axis count as one.
    gpu::Result GenerateAdjacency(float epsilon, uint32_t* adjacency) const;
    // Groups the faces by attribute (their order kept within a group) and renumbers the vertices in
    // the order the faces first use them (unused ones last, in their order), so each attribute's
    // vertices form one range; then builds the attribute table. `adjacencyOut`, `faceRemap` (new
    // face -> old) and `vertexRemap` (new vertex -> old) may be null. The vertex-cache flag keeps this
    // order, which already serves the cache.
    gpu::Result OptimizeInplace(uint32_t flags, const uint32_t* adjacencyIn, uint32_t* adjacencyOut,
                                uint32_t* faceRemap, uint32_t* vertexRemap);
    // With `table` null, only the entry count; the table is empty until the mesh is optimised.
    gpu::Result GetAttributeTable(AttributeRange* table, uint32_t* size) const;
    const std::vector<AttributeRange>& AttributeTable() const { return attributeTable_; }
    void SetAttributeTable(std::vector<AttributeRange> table) { attributeTable_ = std::move(table); }

  private:
    Mesh() = default;
    uint32_t numFaces_ = 0;
    uint32_t numVertices_ = 0;
    uint32_t options_ = 0;
    uint32_t fvf_ = 0;
    uint32_t stride_ = 0;
    std::vector<uint8_t> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<uint32_t> attributes_;
    std::vector<AttributeRange> attributeTable_;
};

// Vertex normals from the faces around each vertex (the mesh needs normals in its format); the
// adjacency is not needed and may be null.
gpu::Result ComputeNormals(Mesh* mesh, const uint32_t* adjacency);
// Over `count` points whose first three floats lie `stride` bytes apart.
gpu::Result ComputeBoundingBox(const Vector3* first, uint32_t count, uint32_t stride, Vector3* min, Vector3* max);
// Centre: the mean of the points; radius: the largest distance from it.
gpu::Result ComputeBoundingSphere(const Vector3* first, uint32_t count, uint32_t stride, Vector3* centre,
                                  float* radius);

struct BoneCombination {
    uint32_t attribId;
    uint32_t faceStart;
    uint32_t faceCount;
    uint32_t vertexStart;
    uint32_t vertexCount;
    std::vector<uint32_t> boneIds;  // palette size entries; kUnusedBone for the free ones
};

class SkinInfo {
  public:
    struct Bone {
        std::string name;
        Matrix offset;
        std::vector<uint32_t> vertices;
        std::vector<float> weights;
    };

    explicit SkinInfo(uint32_t numVertices) : numVertices_(numVertices) {}
    uint32_t GetNumBones() const { return static_cast<uint32_t>(bones_.size()); }
    const char* GetBoneName(uint32_t bone) const;
    const Matrix* GetBoneOffsetMatrix(uint32_t bone) const;
    uint32_t GetNumVertices() const { return numVertices_; }
    const Bone& GetBone(uint32_t bone) const { return bones_[bone]; }
    // Influences with a vertex at or beyond the vertex count are refused.
    gpu::Result AddBone(Bone bone);

    // The mesh for palette skinning: at most four influences a vertex (the strongest, renormalised to
    // sum 1), position weights for all but the last (whose weight is 1 minus their sum) and the
    // vertex's local palette indices as the four bytes of the last beta. Faces are split into bone
    // combinations of at most `paletteSize` bones, each a contiguous run of faces of one attribute
    // over its own contiguous vertices (a vertex used by several combinations is copied). The mesh
    // must have a plain XYZ position.
    gpu::Result ConvertToIndexedBlendedMesh(const Mesh& mesh, uint32_t options, uint32_t paletteSize,
                                            const uint32_t* adjacencyIn, uint32_t* maxFaceInfluences,
                                            uint32_t* numBoneCombinations,
                                            std::vector<BoneCombination>* combinations,
                                            std::shared_ptr<Mesh>* out) const;

  private:
    uint32_t numVertices_;
    std::vector<Bone> bones_;
};

struct LoadedMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<uint32_t> adjacency;   // three entries per face
    std::vector<XMaterial> materials;  // as many as the material list names (none without one)
    std::shared_ptr<SkinInfo> skin;    // null when the mesh has no skin weights
};

// Loads a Mesh data object: positions, faces (more than three corners fanned), normals (a vertex
// split where its corners' normals differ), texture coordinates, vertex colours, the material list
// with its materials and texture names, and skin weights remapped to the split vertices. Every count
// is checked against the object's data; an index out of range or more than 65,535 vertices refuses
// the mesh. A material list shorter than the faces repeats its last entry.
gpu::Result LoadSkinMeshFromXof(const XFileData& meshObject, uint32_t options, LoadedMesh* out);

// The frame hierarchy handed to an allocator; its frames and containers may be extended by it.
struct MeshContainer;

struct Frame {
    char* name = nullptr;
    Matrix transformationMatrix{};
    MeshContainer* meshContainer = nullptr;
    Frame* sibling = nullptr;
    Frame* firstChild = nullptr;
};

struct MeshContainer {
    char* name = nullptr;
    std::shared_ptr<Mesh> mesh;
    XMaterial* materials = nullptr;
    uint32_t numMaterials = 0;
    uint32_t* adjacency = nullptr;
    std::shared_ptr<SkinInfo> skinInfo;
    MeshContainer* next = nullptr;
};

class AllocateHierarchy {
  public:
    virtual ~AllocateHierarchy() = default;
    virtual gpu::Result CreateFrame(const char* name, Frame** out) = 0;
    virtual gpu::Result CreateMeshContainer(const char* name, const std::shared_ptr<Mesh>& mesh,
                                            const XMaterial* materials, uint32_t numMaterials,
                                            const uint32_t* adjacency, const std::shared_ptr<SkinInfo>& skin,
                                            MeshContainer** out) = 0;
    virtual gpu::Result DestroyFrame(Frame* frame) = 0;
    virtual gpu::Result DestroyMeshContainer(MeshContainer* container) = 0;
};

// Destroys every frame of the tree (children, siblings and their mesh containers) through the
// allocator: each container of a frame, then the frame's children, then the frame itself.
gpu::Result FrameDestroy(Frame* root, AllocateHierarchy* allocator);

}  // namespace plat::d3dx
