/*
 * Builds and edits the indexed triangle meshes the model loader uses. A vertex format is decoded
 * into a fixed layout so vertices can pass between formats through one Vtx record. Face adjacency
 * comes from matching edges between point ids, and attributes group faces into ranges.
 * LoadSkinMeshFromXof turns a Mesh data object and its children into such a mesh, with its
 * materials, adjacency and bone weights; SkinInfo::ConvertToIndexedBlendedMesh then splits a
 * skinned mesh into bone combinations that each fit a palette. Vertex buffers are raw bytes of the
 * mesh's stride and indices are 16-bit; GenerateAdjacency, OptimizeInplace, ComputeNormals and the
 * conversion check every index against the vertex count before following it.
 */
#include "platform/d3dx/XMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <numeric>
#include <tuple>
#include <unordered_map>

namespace plat::d3dx {

namespace {

// Where each component of a vertex of one format lies (-1: absent).
struct Layout {
    // Byte size of one vertex; the offsets below are byte offsets from its start, and the position
    // always sits at offset 0.
    uint32_t stride = 0;
    int posFloats = 0;
    // Explicit blend weights: one fewer than the betas when the last beta holds packed indices.
    int weights = 0;
    int indexOffset = -1;
    int normal = -1;
    int psize = -1;
    int diffuse = -1;
    int specular = -1;
    int texCount = 0;
    // Byte offset of each texture coordinate set, with its float count (1 to 4) in texDim.
    int tex[8] = {};
    int texDim[8] = {};
};

// Lays components out in a fixed order: position, weights, packed index, normal, point size,
// diffuse, specular, texture sets. Returns false for an unknown position type, for a packed last
// beta without betas, or for more than 8 coordinate sets. Example: kFvfXyzB4 with
// kFvfLastBetaUByte4 and kFvfNormal gives 12 bytes of position and 3 weights (12 bytes), the index
// at 24, the normal at 28 and a stride of 40.
bool MakeLayout(uint32_t fvf, Layout* l) {
    *l = Layout{};
    uint32_t off = 0;
    const uint32_t pos = fvf & gpu::kFvfPositionMask;
    int betas = 0;
    switch (pos) {
        case gpu::kFvfXyz: l->posFloats = 3; break;
        case gpu::kFvfXyzRhw: l->posFloats = 4; break;
        case kFvfXyzW: l->posFloats = 4; break;
        case kFvfXyzB1: l->posFloats = 3; betas = 1; break;
        case kFvfXyzB2: l->posFloats = 3; betas = 2; break;
        case kFvfXyzB3: l->posFloats = 3; betas = 3; break;
        case kFvfXyzB4: l->posFloats = 3; betas = 4; break;
        case kFvfXyzB5: l->posFloats = 3; betas = 5; break;
        default: return false;
    }
    const bool lastBeta = (fvf & (kFvfLastBetaUByte4 | kFvfLastBetaD3dColor)) != 0;
    if (lastBeta && betas == 0) return false;
    off = static_cast<uint32_t>(l->posFloats) * 4;
    l->weights = lastBeta ? betas - 1 : betas;
    off += static_cast<uint32_t>(l->weights) * 4;
    if (lastBeta) {
        l->indexOffset = static_cast<int>(off);
        off += 4;
    }
    if (fvf & gpu::kFvfNormal) {
        l->normal = static_cast<int>(off);
        off += 12;
    }
    if (fvf & gpu::kFvfPSize) {
        l->psize = static_cast<int>(off);
        off += 4;
    }
    if (fvf & gpu::kFvfDiffuse) {
        l->diffuse = static_cast<int>(off);
        off += 4;
    }
    if (fvf & gpu::kFvfSpecular) {
        l->specular = static_cast<int>(off);
        off += 4;
    }
    l->texCount = static_cast<int>((fvf & gpu::kFvfTexCountMask) >> gpu::kFvfTexCountShift);
    if (l->texCount > 8) return false;
    for (int t = 0; t < l->texCount; ++t) {
        // Two bits per set, starting at bit 16, pick its size: code 0 is 2 floats, 1 is 3, 2 is 4
        // and 3 is 1.
        static const int kDims[4] = {2, 3, 4, 1};
        l->tex[t] = static_cast<int>(off);
        l->texDim[t] = kDims[(fvf >> (16 + 2 * t)) & 3];
        off += static_cast<uint32_t>(l->texDim[t]) * 4;
    }
    l->stride = off;
    return true;
}

// Holds every component any format can carry. A missing position w stays 1 and everything else
// zero, so converting to a format with more components fills it with these defaults.
struct Vtx {
    float pos[4] = {0, 0, 0, 1};
    float w[5] = {};
    uint32_t idx = 0;
    float n[3] = {};
    float psize = 0;
    uint32_t diffuse = 0;
    uint32_t specular = 0;
    float tex[8][4] = {};
};

// Resets v first, so components the layout lacks come out at Vtx defaults rather than left over
// from the previous vertex.
void Decode(const Layout& l, const uint8_t* p, Vtx* v) {
    *v = Vtx{};
    std::memcpy(v->pos, p, static_cast<size_t>(l.posFloats) * 4);
    std::memcpy(v->w, p + l.posFloats * 4, static_cast<size_t>(l.weights) * 4);
    if (l.indexOffset >= 0) std::memcpy(&v->idx, p + l.indexOffset, 4);
    if (l.normal >= 0) std::memcpy(v->n, p + l.normal, 12);
    if (l.psize >= 0) std::memcpy(&v->psize, p + l.psize, 4);
    if (l.diffuse >= 0) std::memcpy(&v->diffuse, p + l.diffuse, 4);
    if (l.specular >= 0) std::memcpy(&v->specular, p + l.specular, 4);
    for (int t = 0; t < l.texCount; ++t) std::memcpy(v->tex[t], p + l.tex[t], static_cast<size_t>(l.texDim[t]) * 4);
}

// Writes only the components the layout holds; p needs stride bytes of room.
void Encode(const Layout& l, const Vtx& v, uint8_t* p) {
    std::memcpy(p, v.pos, static_cast<size_t>(l.posFloats) * 4);
    std::memcpy(p + l.posFloats * 4, v.w, static_cast<size_t>(l.weights) * 4);
    if (l.indexOffset >= 0) std::memcpy(p + l.indexOffset, &v.idx, 4);
    if (l.normal >= 0) std::memcpy(p + l.normal, v.n, 12);
    if (l.psize >= 0) std::memcpy(p + l.psize, &v.psize, 4);
    if (l.diffuse >= 0) std::memcpy(p + l.diffuse, &v.diffuse, 4);
    if (l.specular >= 0) std::memcpy(p + l.specular, &v.specular, 4);
    for (int t = 0; t < l.texCount; ++t) std::memcpy(p + l.tex[t], v.tex[t], static_cast<size_t>(l.texDim[t]) * 4);
}

// Reads the first three floats of vertex v, which MakeLayout always places at offset 0; v is not
// checked against the vertex count.
Vector3 PositionOf(const Mesh& m, uint32_t v) {
    Vector3 p;
    std::memcpy(&p, m.LockVertexBuffer() + static_cast<size_t>(v) * m.GetNumBytesPerVertex(), 12);
    return p;
}

// Faces across each edge, from one id per vertex (vertices with the same id are one point).
void AdjacencyFromIds(const std::vector<uint32_t>& ids, const uint16_t* indices, uint32_t numFaces, uint32_t* adj) {
    struct Edge {
        uint64_t key;
        uint32_t slot;
    };
    // Each edge gets a key from its two point ids, smaller first, so both windings of a shared
    // edge meet. Slot f*3+e is the edge from corner e to corner e+1.
    std::vector<Edge> edges;
    edges.reserve(static_cast<size_t>(numFaces) * 3);
    for (uint32_t f = 0; f < numFaces; ++f) {
        for (uint32_t e = 0; e < 3; ++e) {
            // Slots stay kNoNeighbour unless paired below; an edge whose two ends are the same
            // point is never paired.
            adj[f * 3 + e] = kNoNeighbour;
            const uint32_t a = ids[indices[f * 3 + e]];
            const uint32_t b = ids[indices[f * 3 + (e + 1) % 3]];
            if (a == b) continue;
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            edges.push_back(Edge{key, f * 3 + e});
        }
    }
    // Sorting brings equal keys together; a stable sort keeps edges of one key in face order.
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& x, const Edge& y) { return x.key < y.key; });
    // Pairs neighbours two at a time: with three faces on one edge, the first two are linked and
    // the third gets none. Example: faces (0,1,2) and (2,1,3) both give key {1,2}, so adj[1]
    // becomes face 1 and adj[3] becomes face 0.
    for (size_t i = 0; i + 1 < edges.size();) {
        if (edges[i].key == edges[i + 1].key && edges[i].slot / 3 != edges[i + 1].slot / 3) {
            adj[edges[i].slot] = edges[i + 1].slot / 3;
            adj[edges[i + 1].slot] = edges[i].slot / 3;
            i += 2;
        } else {
            ++i;
        }
    }
}

std::vector<uint32_t> PointIds(const Mesh& m, float epsilon) {
    const uint32_t n = m.GetNumVertices();
    std::vector<uint32_t> ids(n);
    if (epsilon <= 0.0f) {
        std::map<std::tuple<float, float, float>, uint32_t> seen;
        for (uint32_t v = 0; v < n; ++v) {
            const Vector3 p = PositionOf(m, v);
            ids[v] = seen.emplace(std::make_tuple(p.x, p.y, p.z), v).first->second;
        }
        return ids;
    }
    // Otherwise, vertices within epsilon on every axis are joined in a union-find. Sorting by x
    // lets the inner loop stop once x differs by more than epsilon. Joins chain, so points further
    // apart than epsilon can share an id through points between them.
    std::vector<Vector3> pos(n);
    for (uint32_t v = 0; v < n; ++v) pos[v] = PositionOf(m, v);
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return pos[a].x < pos[b].x; });
    std::iota(ids.begin(), ids.end(), 0u);
    // Finds the root, halving the path as it goes.
    auto find = [&](uint32_t v) {
        while (ids[v] != v) v = ids[v] = ids[ids[v]];
        return v;
    };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n && pos[order[j]].x - pos[order[i]].x <= epsilon; ++j) {
            const Vector3& a = pos[order[i]];
            const Vector3& b = pos[order[j]];
            if (std::fabs(a.y - b.y) <= epsilon && std::fabs(a.z - b.z) <= epsilon) {
                const uint32_t ra = find(order[i]), rb = find(order[j]);
                // The smaller index becomes the root, so each group's id ends up as its lowest
                // vertex index.
                if (ra != rb) ids[std::max(ra, rb)] = std::min(ra, rb);
            }
        }
    }
    // Flattens, so every id is a root rather than an intermediate link.
    for (uint32_t v = 0; v < n; ++v) ids[v] = find(v);
    return ids;
}

// Makes one range per run of consecutive faces with the same attribute, so an attribute that comes
// back after another gets a second range. The vertex span runs from the lowest to the highest
// index the run uses. Example: attributes {0,0,1} with indices {0,1,2, 2,1,3, 4,5,6} give
// attribute 0 on faces 0-1 with vertices 0-3, and attribute 1 on face 2 with vertices 4-6.
std::vector<AttributeRange> BuildAttributeTable(const std::vector<uint32_t>& attributes,
                                                const std::vector<uint16_t>& indices) {
    std::vector<AttributeRange> table;
    const uint32_t faces = static_cast<uint32_t>(attributes.size());
    for (uint32_t f = 0; f < faces;) {
        // The vertex start begins at the largest value, so the first min takes the run's first
        // index.
        AttributeRange r{attributes[f], f, 0, 0xFFFFFFFFu, 0};
        uint32_t maxV = 0;
        while (f < faces && attributes[f] == r.attribId) {
            for (int k = 0; k < 3; ++k) {
                r.vertexStart = std::min<uint32_t>(r.vertexStart, indices[f * 3 + k]);
                maxV = std::max<uint32_t>(maxV, indices[f * 3 + k]);
            }
            ++r.faceCount;
            ++f;
        }
        r.vertexCount = maxV - r.vertexStart + 1;
        table.push_back(r);
    }
    return table;
}

// Reads values from the front of an object's packed data and refuses any read that would run past
// the end. The position only moves on success, so it never passes the size and the subtractions
// cannot wrap.
class ByteReader {
  public:
    explicit ByteReader(const std::vector<uint8_t>& d) : d_(d) {}
    bool U32(uint32_t* v) {
        if (d_.size() - pos_ < 4) return ok_ = false;
        std::memcpy(v, d_.data() + pos_, 4);
        pos_ += 4;
        return true;
    }
    bool F32(float* v, size_t n) {
        // Divides instead of multiplying n by 4, so a huge n cannot overflow the comparison.
        if ((d_.size() - pos_) / 4 < n) return ok_ = false;
        std::memcpy(v, d_.data() + pos_, n * 4);
        pos_ += n * 4;
        return true;
    }
    // Room for `n` items of `size` bytes: a count that claims more than the data holds is refused
    // before anything is allocated for it.
    bool Room(uint64_t n, uint64_t size) const { return n <= (d_.size() - pos_) / size; }

  private:
    const std::vector<uint8_t>& d_;
    size_t pos_ = 0;
    bool ok_ = true;
};

uint32_t ToColor(const float* rgba) {
    auto c = [](float v) {
        if (!(v > 0.0f)) return 0u;
        if (v >= 1.0f) return 255u;
        return static_cast<uint32_t>(v * 255.0f + 0.5f);
    };
    return (c(rgba[3]) << 24) | (c(rgba[0]) << 16) | (c(rgba[1]) << 8) | c(rgba[2]);
}

// Each refusal of malformed object data in the loader returns this one code.
gpu::Result Refuse() { return gpu::kErrXInvalidData; }

// Corner indices of one polygon: into the positions, or into the normals.
struct Face {
    std::vector<uint32_t> pos;
    std::vector<uint32_t> nrm;
};

// Reads a face count, then for each face a corner count of at least 3 and that many indices, each
// below limit. The Room checks demand at least one u32 per face or corner before resizing, so an
// inflated count fails before a large allocation. isNormals picks which list of each Face is
// filled.
bool ReadFaces(ByteReader& r, uint32_t limit, std::vector<Face>* faces, bool isNormals) {
    uint32_t n;
    if (!r.U32(&n) || !r.Room(n, 4)) return false;
    faces->resize(n);
    for (Face& f : *faces) {
        uint32_t c;
        if (!r.U32(&c) || c < 3 || !r.Room(c, 4)) return false;
        auto& list = isNormals ? f.nrm : f.pos;
        list.resize(c);
        for (uint32_t& i : list) {
            if (!r.U32(&i) || i >= limit) return false;
        }
    }
    return true;
}

// Material data is 11 floats: face colour RGBA, power, specular RGB and emissive RGB. Ambient is
// set to zero, and specular and emissive alpha to 1. Only the first TextureFilename child is read;
// its data begins with the string index of the file name.
bool ReadMaterial(const XFileData& obj, XMaterial* out) {
    ByteReader r(obj.Data());
    float face[4], power, spec[3], emis[3];
    if (!r.F32(face, 4) || !r.F32(&power, 1) || !r.F32(spec, 3) || !r.F32(emis, 3)) return false;
    out->material.diffuse = ColorValue{face[0], face[1], face[2], face[3]};
    out->material.ambient = ColorValue{0, 0, 0, 0};
    out->material.specular = ColorValue{spec[0], spec[1], spec[2], 1.0f};
    out->material.emissive = ColorValue{emis[0], emis[1], emis[2], 1.0f};
    out->material.power = power;
    out->textureFilename.clear();
    for (size_t i = 0; i < obj.GetChildren(); ++i) {
        const XFileData* c = obj.GetChild(i);
        if (c->GetType() != kTidTextureFilename) continue;
        ByteReader tr(c->Data());
        uint32_t s;
        if (!tr.U32(&s)) return false;
        out->textureFilename = c->String(s);
        break;
    }
    return true;
}

}  // namespace

// Gives 0 for a format MakeLayout refuses.
uint32_t FvfVertexSize(uint32_t fvf) {
    Layout l;
    return MakeLayout(fvf, &l) ? l.stride : 0;
}

// Refuses zero counts, kMesh32Bit (indices are stored as 16-bit) and unknown formats with
// kErrInvalidCall, and more than kMaxMeshVertices vertices with kErrXInvalidMesh. out is reset
// first, so it is null on any failure. Buffers start zeroed and the attribute table empty.
gpu::Result Mesh::Create(uint32_t numFaces, uint32_t numVertices, uint32_t options, uint32_t fvf,
                         std::shared_ptr<Mesh>* out) {
    if (!out) return gpu::kErrInvalidCall;
    out->reset();
    Layout l;
    if (numFaces == 0 || numVertices == 0 || (options & kMesh32Bit) || !MakeLayout(fvf, &l)) {
        return gpu::kErrInvalidCall;
    }
    if (numVertices > kMaxMeshVertices) return gpu::kErrXInvalidMesh;
    std::shared_ptr<Mesh> m(new Mesh());
    m->numFaces_ = numFaces;
    m->numVertices_ = numVertices;
    m->options_ = options;
    m->fvf_ = fvf;
    m->stride_ = l.stride;
    m->vertices_.assign(static_cast<size_t>(numVertices) * l.stride, 0);
    m->indices_.assign(static_cast<size_t>(numFaces) * 3, 0);
    m->attributes_.assign(numFaces, 0);
    *out = std::move(m);
    return gpu::kOk;
}

// Converts each vertex through Vtx into the new format and copies indices, attributes and the
// attribute table unchanged. Create checks the new options and format before the layouts are used.
// Components the source lacks take Vtx defaults; cloning XYZ into a four-float position, for
// example, writes w as 1.
gpu::Result Mesh::CloneMeshFVF(uint32_t options, uint32_t fvf, std::shared_ptr<Mesh>* out) const {
    std::shared_ptr<Mesh> m;
    const gpu::Result r = Create(numFaces_, numVertices_, options, fvf, &m);
    if (gpu::Failed(r)) return r;
    Layout from, to;
    MakeLayout(fvf_, &from);
    MakeLayout(fvf, &to);
    Vtx v;
    for (uint32_t i = 0; i < numVertices_; ++i) {
        Decode(from, vertices_.data() + static_cast<size_t>(i) * stride_, &v);
        // Weights past those both formats hold are dropped; the index bytes travel only between formats
        // that both carry them.
        for (int k = std::min(from.weights, to.weights); k < 5; ++k) v.w[k] = 0.0f;
        Encode(to, v, m->vertices_.data() + static_cast<size_t>(i) * m->stride_);
    }
    m->indices_ = indices_;
    m->attributes_ = attributes_;
    m->attributeTable_ = attributeTable_;
    *out = std::move(m);
    return gpu::kOk;
}

// adjacency needs room for three entries per face. Indices are checked first because
// AdjacencyFromIds follows them unchecked. With epsilon 0 only exact position matches join, so
// vertices split at one point, by normal for example, still count as one.
gpu::Result Mesh::GenerateAdjacency(float epsilon, uint32_t* adjacency) const {
    if (!adjacency || epsilon < 0.0f) return gpu::kErrInvalidCall;
    for (uint16_t i : indices_) {
        if (i >= numVertices_) return gpu::kErrXInvalidMesh;
    }
    AdjacencyFromIds(PointIds(*this, epsilon), indices_.data(), numFaces_, adjacency);
    return gpu::kOk;
}

// Any one of the four flags is enough, and each gives the same reorder. Faces are sorted stably by
// attribute, and vertices are renumbered in order of first use by the new face order, with unused
// vertices appended in their old order. faceRemap and vertexRemap receive the old index of each
// new face and vertex. Example: attributes {1,0,1} give face order {1,0,2}.
gpu::Result Mesh::OptimizeInplace(uint32_t flags, const uint32_t* adjacencyIn, uint32_t* adjacencyOut,
                                  uint32_t* faceRemap, uint32_t* vertexRemap) {
    if ((flags & (kMeshOptAttrSort | kMeshOptVertexCache | kMeshOptStripReorder | kMeshOptCompact)) == 0) {
        return gpu::kErrInvalidCall;
    }
    for (uint16_t i : indices_) {
        if (i >= numVertices_) return gpu::kErrXInvalidMesh;
    }
    std::vector<uint32_t> faceOrder(numFaces_);
    std::iota(faceOrder.begin(), faceOrder.end(), 0u);
    std::stable_sort(faceOrder.begin(), faceOrder.end(),
                     [&](uint32_t a, uint32_t b) { return attributes_[a] < attributes_[b]; });
    // 0xFFFFFFFF marks a vertex not yet given a new number.
    std::vector<uint32_t> newOfOldVertex(numVertices_, 0xFFFFFFFFu);
    std::vector<uint32_t> oldOfNewVertex;
    oldOfNewVertex.reserve(numVertices_);
    for (uint32_t f : faceOrder) {
        for (int k = 0; k < 3; ++k) {
            const uint16_t v = indices_[f * 3 + k];
            if (newOfOldVertex[v] == 0xFFFFFFFFu) {
                newOfOldVertex[v] = static_cast<uint32_t>(oldOfNewVertex.size());
                oldOfNewVertex.push_back(v);
            }
        }
    }
    for (uint32_t v = 0; v < numVertices_; ++v) {
        if (newOfOldVertex[v] == 0xFFFFFFFFu) {
            newOfOldVertex[v] = static_cast<uint32_t>(oldOfNewVertex.size());
            oldOfNewVertex.push_back(v);
        }
    }
    std::vector<uint32_t> newOfOldFace(numFaces_);
    for (uint32_t nf = 0; nf < numFaces_; ++nf) newOfOldFace[faceOrder[nf]] = nf;

    // The caller's adjacency is translated to new face numbers. Any entry that names no face
    // (kNoNeighbour or anything past the face count) stays kNoNeighbour.
    std::vector<uint32_t> adjOut;
    if (adjacencyOut) {
        if (adjacencyIn) {
            adjOut.resize(static_cast<size_t>(numFaces_) * 3);
            for (uint32_t nf = 0; nf < numFaces_; ++nf) {
                for (int k = 0; k < 3; ++k) {
                    const uint32_t old = adjacencyIn[faceOrder[nf] * 3 + k];
                    adjOut[nf * 3 + k] = old < numFaces_ ? newOfOldFace[old] : kNoNeighbour;
                }
            }
        }
    }

    // New buffers are built from the old ones, then swapped in together.
    std::vector<uint8_t> vertices(vertices_.size());
    for (uint32_t nv = 0; nv < numVertices_; ++nv) {
        std::memcpy(vertices.data() + static_cast<size_t>(nv) * stride_,
                    vertices_.data() + static_cast<size_t>(oldOfNewVertex[nv]) * stride_, stride_);
    }
    std::vector<uint16_t> indices(indices_.size());
    std::vector<uint32_t> attributes(numFaces_);
    for (uint32_t nf = 0; nf < numFaces_; ++nf) {
        const uint32_t of = faceOrder[nf];
        for (int k = 0; k < 3; ++k) {
            indices[nf * 3 + k] = static_cast<uint16_t>(newOfOldVertex[indices_[of * 3 + k]]);
        }
        attributes[nf] = attributes_[of];
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    attributes_ = std::move(attributes);
    // After the sort, each attribute forms a single run, so the rebuilt table has one range per
    // attribute.
    attributeTable_ = BuildAttributeTable(attributes_, indices_);
    if (adjacencyOut) {
        if (adjacencyIn) {
            std::copy(adjOut.begin(), adjOut.end(), adjacencyOut);
        } else {
            // Without input adjacency, it is regenerated from exact positions of the reordered
            // mesh; the indices passed the check above, so this call succeeds.
            GenerateAdjacency(0.0f, adjacencyOut);
        }
    }
    if (faceRemap) std::copy(faceOrder.begin(), faceOrder.end(), faceRemap);
    if (vertexRemap) std::copy(oldOfNewVertex.begin(), oldOfNewVertex.end(), vertexRemap);
    return gpu::kOk;
}

// With table null, only the count is written; otherwise table must hold that many entries. Create
// leaves the table empty and OptimizeInplace rebuilds it.
gpu::Result Mesh::GetAttributeTable(AttributeRange* table, uint32_t* size) const {
    if (!size) return gpu::kErrInvalidCall;
    if (table) std::copy(attributeTable_.begin(), attributeTable_.end(), table);
    *size = static_cast<uint32_t>(attributeTable_.size());
    return gpu::kOk;
}

// Each vertex normal is the normalised sum of the unit normals of the faces that use that vertex
// index. Faces therefore count equally whatever their area, and vertices that share a position but
// not an index are not smoothed together. The format must already hold a normal, and winding sets
// direction: (p1-p0) x (p2-p0).
gpu::Result ComputeNormals(Mesh* mesh, const uint32_t* /*adjacency*/) {
    if (!mesh || !(mesh->GetFVF() & gpu::kFvfNormal)) return gpu::kErrInvalidCall;
    Layout l;
    MakeLayout(mesh->GetFVF(), &l);
    const uint32_t nv = mesh->GetNumVertices();
    const uint16_t* idx = mesh->LockIndexBuffer();
    for (uint32_t f = 0; f < mesh->GetNumFaces() * 3; ++f) {
        if (idx[f] >= nv) return gpu::kErrXInvalidMesh;
    }
    std::vector<Vector3> sums(nv, Vector3{0, 0, 0});
    for (uint32_t f = 0; f < mesh->GetNumFaces(); ++f) {
        const Vector3 p0 = PositionOf(*mesh, idx[f * 3]);
        const Vector3 p1 = PositionOf(*mesh, idx[f * 3 + 1]);
        const Vector3 p2 = PositionOf(*mesh, idx[f * 3 + 2]);
        const Vector3 e1{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
        const Vector3 e2{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
        Vector3 n;
        Vec3Cross(&n, &e1, &e2);
        Vec3Normalize(&n, &n);
        for (int k = 0; k < 3; ++k) {
            Vector3& s = sums[idx[f * 3 + k]];
            s.x += n.x;
            s.y += n.y;
            s.z += n.z;
        }
    }
    // Normals go straight into the vertex bytes at the layout's normal offset.
    uint8_t* vb = mesh->LockVertexBuffer();
    for (uint32_t v = 0; v < nv; ++v) {
        Vec3Normalize(&sums[v], &sums[v]);
        std::memcpy(vb + static_cast<size_t>(v) * l.stride + l.normal, &sums[v], 12);
    }
    return gpu::kOk;
}

// stride is the byte distance between positions and must cover at least one Vector3; only the
// first 12 bytes of each are read. The first point seeds both corners.
gpu::Result ComputeBoundingBox(const Vector3* first, uint32_t count, uint32_t stride, Vector3* min, Vector3* max) {
    if (!first || !min || !max || count == 0 || stride < 12) return gpu::kErrInvalidCall;
    const auto* p = reinterpret_cast<const uint8_t*>(first);
    Vector3 lo, hi;
    std::memcpy(&lo, p, 12);
    hi = lo;
    for (uint32_t i = 1; i < count; ++i) {
        Vector3 v;
        std::memcpy(&v, p + static_cast<size_t>(i) * stride, 12);
        lo = Vector3{std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = Vector3{std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    *min = lo;
    *max = hi;
    return gpu::kOk;
}

// The centre is the mean of the points, summed in double, and the radius is the largest distance
// from it. This encloses each point but need not be the smallest sphere. Example: x = 0, 0, 3
// gives centre 1 and radius 2.
gpu::Result ComputeBoundingSphere(const Vector3* first, uint32_t count, uint32_t stride, Vector3* centre,
                                  float* radius) {
    if (!first || !centre || !radius || count == 0 || stride < 12) return gpu::kErrInvalidCall;
    const auto* p = reinterpret_cast<const uint8_t*>(first);
    double sx = 0, sy = 0, sz = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Vector3 v;
        std::memcpy(&v, p + static_cast<size_t>(i) * stride, 12);
        sx += v.x;
        sy += v.y;
        sz += v.z;
    }
    const Vector3 c{static_cast<float>(sx / count), static_cast<float>(sy / count), static_cast<float>(sz / count)};
    float r2 = 0.0f;
    for (uint32_t i = 0; i < count; ++i) {
        Vector3 v;
        std::memcpy(&v, p + static_cast<size_t>(i) * stride, 12);
        const float dx = v.x - c.x, dy = v.y - c.y, dz = v.z - c.z;
        r2 = std::max(r2, dx * dx + dy * dy + dz * dz);
    }
    *centre = c;
    *radius = std::sqrt(r2);
    return gpu::kOk;
}

// Null for a bone past the end; the pointer stays valid until bones_ changes.
const char* SkinInfo::GetBoneName(uint32_t bone) const {
    return bone < bones_.size() ? bones_[bone].name.c_str() : nullptr;
}

const Matrix* SkinInfo::GetBoneOffsetMatrix(uint32_t bone) const {
    return bone < bones_.size() ? &bones_[bone].offset : nullptr;
}

// Each vertex entry needs a matching weight and must lie below the vertex count the skin was made
// with; a refused bone adds nothing.
gpu::Result SkinInfo::AddBone(Bone bone) {
    if (bone.vertices.size() != bone.weights.size()) return gpu::kErrInvalidCall;
    for (uint32_t v : bone.vertices) {
        if (v >= numVertices_) return gpu::kErrInvalidCall;
    }
    bones_.push_back(std::move(bone));
    return gpu::kOk;
}

// Requires a plain XYZ position format and the same vertex count as the skin. Keeps each vertex's
// four strongest bones and groups faces into combinations needing at most paletteSize bones. Each
// combination gets its own copies of its vertices, and the result's last beta packs four palette
// slots as bytes.
gpu::Result SkinInfo::ConvertToIndexedBlendedMesh(const Mesh& mesh, uint32_t options, uint32_t paletteSize,
                                                  const uint32_t* /*adjacencyIn*/, uint32_t* maxFaceInfluences,
                                                  uint32_t* numBoneCombinations,
                                                  std::vector<BoneCombination>* combinations,
                                                  std::shared_ptr<Mesh>* out) const {
    if (!out || paletteSize == 0 || (mesh.GetFVF() & gpu::kFvfPositionMask) != gpu::kFvfXyz ||
        mesh.GetNumVertices() != numVertices_) {
        return gpu::kErrInvalidCall;
    }
    const uint32_t nv = mesh.GetNumVertices();
    const uint32_t nf = mesh.GetNumFaces();
    const uint16_t* idx = mesh.LockIndexBuffer();
    const uint32_t* attr = mesh.LockAttributeBuffer();
    for (uint32_t i = 0; i < nf * 3; ++i) {
        if (idx[i] >= nv) return gpu::kErrXInvalidMesh;
    }

    // The strongest four influences of every vertex, renormalised.
    struct Influence {
        uint32_t bone;
        float weight;
    };
    std::vector<std::vector<Influence>> infl(nv);
    for (uint32_t b = 0; b < bones_.size(); ++b) {
        const Bone& bone = bones_[b];
        for (size_t k = 0; k < bone.vertices.size(); ++k) {
            // Only positive weights are kept, so a vertex may end with no influences.
            if (bone.weights[k] > 0.0f) infl[bone.vertices[k]].push_back(Influence{b, bone.weights[k]});
        }
    }
    // Starts at 1, so the position type chosen below is one of the known ones even for a mesh with
    // no weights.
    uint32_t maxInfl = 1;
    for (auto& list : infl) {
        // Stable, so equal weights keep bone order. Example: weights 0.5, 0.3, 0.1, 0.06 and 0.04
        // keep the first four, which sum to 0.96, so 0.5 becomes about 0.52.
        std::stable_sort(list.begin(), list.end(),
                         [](const Influence& a, const Influence& b) { return a.weight > b.weight; });
        if (list.size() > 4) list.resize(4);
        float sum = 0.0f;
        for (const Influence& i : list) sum += i.weight;
        // The sum is above zero whenever the list is non-empty, since only positive weights were
        // kept.
        for (Influence& i : list) i.weight /= sum;
        maxInfl = std::max(maxInfl, static_cast<uint32_t>(list.size()));
    }

    // Faces by attribute, cut greedily into combinations of at most paletteSize bones.
    std::vector<uint32_t> faceOrder(nf);
    std::iota(faceOrder.begin(), faceOrder.end(), 0u);
    std::stable_sort(faceOrder.begin(), faceOrder.end(), [&](uint32_t a, uint32_t b) { return attr[a] < attr[b]; });
    struct Combo {
        uint32_t attrib;
        std::vector<uint32_t> faces;
        std::vector<uint32_t> bones;  // palette order
    };
    std::vector<Combo> combos;
    for (uint32_t f : faceOrder) {
        // need collects the distinct bones of the face's three vertices. A face that needs more
        // than paletteSize bones fits no combination and fails the whole call.
        std::vector<uint32_t> need;
        for (int k = 0; k < 3; ++k) {
            for (const Influence& i : infl[idx[f * 3 + k]]) {
                if (std::find(need.begin(), need.end(), i.bone) == need.end()) need.push_back(i.bone);
            }
        }
        if (need.size() > paletteSize) return gpu::kErrXTooManyInfluences;
        // A face joins the last combination only if the attribute matches and its new bones still
        // fit. Faces come in attribute order, so each attribute's combinations are consecutive.
        // Example: a palette of 4 holding {0,1,2} takes a face needing {2,3} but not one needing
        // {3,4}.
        bool fits = !combos.empty() && combos.back().attrib == attr[f];
        if (fits) {
            size_t extra = 0;
            for (uint32_t b : need) {
                if (std::find(combos.back().bones.begin(), combos.back().bones.end(), b) == combos.back().bones.end()) {
                    ++extra;
                }
            }
            fits = combos.back().bones.size() + extra <= paletteSize;
        }
        if (!fits) combos.push_back(Combo{attr[f], {}, {}});
        Combo& c = combos.back();
        c.faces.push_back(f);
        for (uint32_t b : need) {
            if (std::find(c.bones.begin(), c.bones.end(), b) == c.bones.end()) c.bones.push_back(b);
        }
    }

    // One copy of a vertex per combination that uses it, numbered in order of first use.
    std::vector<uint32_t> sourceOf;
    std::vector<uint32_t> comboOf;
    std::vector<uint16_t> newIndices;
    newIndices.reserve(static_cast<size_t>(nf) * 3);
    std::vector<uint32_t> newAttributes;
    std::vector<uint32_t> copyOf(nv);
    std::vector<BoneCombination> result;
    for (uint32_t ci = 0; ci < combos.size(); ++ci) {
        const Combo& c = combos[ci];
        // copyOf is reset for each combination, so a vertex used by two combinations gets two
        // copies, each indexed into its own palette.
        std::fill(copyOf.begin(), copyOf.end(), 0xFFFFFFFFu);
        // The face range starts at the faces already written and the vertex range at the copies
        // already made; the vertex count is filled in after the loop.
        BoneCombination bc{c.attrib, static_cast<uint32_t>(newAttributes.size()),
                           static_cast<uint32_t>(c.faces.size()), static_cast<uint32_t>(sourceOf.size()), 0, {}};
        for (uint32_t f : c.faces) {
            for (int k = 0; k < 3; ++k) {
                const uint16_t v = idx[f * 3 + k];
                if (copyOf[v] == 0xFFFFFFFFu) {
                    // The copy count is capped at kMaxMeshVertices, the same limit Create applies.
                    if (sourceOf.size() >= kMaxMeshVertices) return gpu::kErrXInvalidMesh;
                    copyOf[v] = static_cast<uint32_t>(sourceOf.size());
                    sourceOf.push_back(v);
                    comboOf.push_back(ci);
                }
                newIndices.push_back(static_cast<uint16_t>(copyOf[v]));
            }
            newAttributes.push_back(c.attrib);
        }
        bc.vertexCount = static_cast<uint32_t>(sourceOf.size()) - bc.vertexStart;
        // Palette slots beyond the combination's bones hold kUnusedBone.
        bc.boneIds.assign(paletteSize, kUnusedBone);
        std::copy(c.bones.begin(), c.bones.end(), bc.boneIds.begin());
        result.push_back(std::move(bc));
    }

    static const uint32_t kPositions[5] = {kFvfXyzB1, kFvfXyzB2, kFvfXyzB3, kFvfXyzB4, kFvfXyzB5};
    // The betas become maxInfl, the last one packed as four index bytes, and a packed-colour
    // last-beta flag is cleared. Example: maxInfl 3 gives kFvfXyzB3, two stored weights and four
    // index bytes.
    const uint32_t fvf =
        (mesh.GetFVF() & ~(gpu::kFvfPositionMask | kFvfLastBetaD3dColor)) | kPositions[maxInfl - 1] | kFvfLastBetaUByte4;
    std::shared_ptr<Mesh> m;
    // The optimisation flags and kMeshOptIgnoreVerts are cleared from the options passed on.
    const gpu::Result r = Mesh::Create(nf, static_cast<uint32_t>(sourceOf.size()),
                                       options & ~(kMeshOptCompact | kMeshOptAttrSort | kMeshOptVertexCache |
                                                   kMeshOptStripReorder | kMeshOptIgnoreVerts),
                                       fvf, &m);
    if (gpu::Failed(r)) return r;
    Layout from, to;
    MakeLayout(mesh.GetFVF(), &from);
    MakeLayout(fvf, &to);
    Vtx v;
    for (uint32_t nvI = 0; nvI < sourceOf.size(); ++nvI) {
        Decode(from, mesh.LockVertexBuffer() + static_cast<size_t>(sourceOf[nvI]) * mesh.GetNumBytesPerVertex(), &v);
        const std::vector<Influence>& list = infl[sourceOf[nvI]];
        const std::vector<uint32_t>& palette = result[comboOf[nvI]].boneIds;
        uint8_t bytes[4] = {0, 0, 0, 0};
        for (uint32_t k = 0; k < 5; ++k) v.w[k] = 0.0f;
        for (uint32_t k = 0; k < list.size(); ++k) {
            // Only weights with k below maxInfl-1 fit the format. A vertex with fewer influences
            // stores all its weights and leaves the remaining slots at 0, their index bytes
            // included.
            if (k + 1 < maxInfl) v.w[k] = list[k].weight;
            // The byte is the bone's slot in the combination's palette, which holds every bone the
            // vertex's faces need.
            bytes[k] = static_cast<uint8_t>(std::find(palette.begin(), palette.end(), list[k].bone) - palette.begin());
        }
        std::memcpy(&v.idx, bytes, 4);
        Encode(to, v, m->LockVertexBuffer() + static_cast<size_t>(nvI) * m->GetNumBytesPerVertex());
    }
    std::copy(newIndices.begin(), newIndices.end(), m->LockIndexBuffer());
    std::copy(newAttributes.begin(), newAttributes.end(), m->LockAttributeBuffer());
    // Faces were written in combination order, so their attributes are already grouped.
    m->SetAttributeTable(BuildAttributeTable(newAttributes, newIndices));
    if (maxFaceInfluences) *maxFaceInfluences = maxInfl;
    if (numBoneCombinations) *numBoneCombinations = static_cast<uint32_t>(result.size());
    if (combinations) *combinations = std::move(result);
    *out = std::move(m);
    return gpu::kOk;
}

// Reads the Mesh data in order: vertex count, positions, then faces, each checked against the
// remaining bytes before allocation. out is reset first, and the object must be of the Mesh
// template.
gpu::Result LoadSkinMeshFromXof(const XFileData& meshObject, uint32_t options, LoadedMesh* out) {
    if (!out) return gpu::kErrInvalidCall;
    *out = LoadedMesh{};
    if (meshObject.GetType() != kTidMesh) return gpu::kErrInvalidCall;
    ByteReader r(meshObject.Data());
    uint32_t nV;
    if (!r.U32(&nV) || nV == 0 || nV > kMaxMeshVertices || !r.Room(nV, 12)) return Refuse();
    std::vector<Vector3> positions(nV);
    if (!r.F32(reinterpret_cast<float*>(positions.data()), static_cast<size_t>(nV) * 3)) return Refuse();
    std::vector<Face> faces;
    if (!ReadFaces(r, nV, &faces, false) || faces.empty()) return Refuse();

    bool haveNormals = false, haveTex = false, haveColors = false, haveMaterials = false;
    std::vector<Vector3> normals;
    std::vector<float> tex;
    std::vector<uint32_t> colors;
    std::vector<uint32_t> faceMaterial(faces.size(), 0);
    std::vector<const XFileData*> skinWeights;
    // Only the first child of each kind is used for normals, texture coordinates, vertex colours
    // and the material list; every SkinWeights child is kept, and other children are skipped.
    for (size_t ci = 0; ci < meshObject.GetChildren(); ++ci) {
        const XFileData& c = *meshObject.GetChild(ci);
        ByteReader cr(c.Data());
        if (c.GetType() == kTidMeshNormals && !haveNormals) {
            uint32_t nN;
            // Normals bring their own face list, which must match the mesh faces one for one,
            // corner count included; its indices go into each Face's nrm list.
            if (!cr.U32(&nN) || !cr.Room(nN, 12)) return Refuse();
            normals.resize(nN);
            if (nN > 0 && !cr.F32(reinterpret_cast<float*>(normals.data()), static_cast<size_t>(nN) * 3)) return Refuse();
            std::vector<Face> fn;
            if (!ReadFaces(cr, nN, &fn, true) || fn.size() != faces.size()) return Refuse();
            for (size_t f = 0; f < faces.size(); ++f) {
                if (fn[f].nrm.size() != faces[f].pos.size()) return Refuse();
                faces[f].nrm = std::move(fn[f].nrm);
            }
            haveNormals = true;
        } else if (c.GetType() == kTidMeshTextureCoords && !haveTex) {
            uint32_t n;
            // The count may exceed the vertex count but must cover it; only the first nV pairs are
            // read.
            if (!cr.U32(&n) || n < nV || !cr.Room(n, 8)) return Refuse();
            tex.resize(static_cast<size_t>(nV) * 2);
            if (!cr.F32(tex.data(), tex.size())) return Refuse();
            haveTex = true;
        } else if (c.GetType() == kTidMeshVertexColors && !haveColors) {
            uint32_t n;
            // Each entry is a vertex index and RGBA floats, 20 bytes. Vertices no entry names stay
            // opaque white, and a repeated index keeps its last colour.
            if (!cr.U32(&n) || !cr.Room(n, 20)) return Refuse();
            colors.assign(nV, 0xFFFFFFFFu);
            for (uint32_t k = 0; k < n; ++k) {
                uint32_t v;
                float rgba[4];
                if (!cr.U32(&v) || v >= nV || !cr.F32(rgba, 4)) return Refuse();
                colors[v] = ToColor(rgba);
            }
            haveColors = true;
        } else if (c.GetType() == kTidMeshMaterialList && !haveMaterials) {
            uint32_t nMat, nIdx;
            if (!cr.U32(&nMat) || !cr.U32(&nIdx) || !cr.Room(nIdx, 4)) return Refuse();
            // Every material the list counts must be there as a child.
            if (nMat > c.GetChildren()) return Refuse();
            uint32_t last = 0;
            for (uint32_t k = 0; k < nIdx; ++k) {
                uint32_t m;
                // Each index must name one of the counted materials; entries past the face count
                // are checked but only feed last.
                if (!cr.U32(&m) || m >= nMat) return Refuse();
                if (k < faces.size()) faceMaterial[k] = m;
                last = m;
            }
            // A list shorter than the faces repeats its last entry.
            for (size_t k = nIdx; k < faces.size(); ++k) faceMaterial[k] = last;
            // Takes Material children in order, up to nMat; other child types are skipped, and any
            // shortfall refuses the list.
            for (size_t k = 0; k < c.GetChildren() && out->materials.size() < nMat; ++k) {
                const XFileData* mo = c.GetChild(k);
                if (mo->GetType() != kTidMaterial) continue;
                XMaterial mat;
                if (!ReadMaterial(*mo, &mat)) return Refuse();
                out->materials.push_back(std::move(mat));
            }
            if (out->materials.size() != nMat) return Refuse();
            haveMaterials = true;
        } else if (c.GetType() == kTidSkinWeights) {
            skinWeights.push_back(&c);
        }
    }

    // Corners become vertices: one per distinct (position, normal) pair, in order of first use; a
    // position no face uses keeps a vertex of its own at the end.
    std::unordered_map<uint64_t, uint32_t> vertexOf;
    // For each new vertex, posOf and nrmOf give its source position and normal index. Without
    // normals, every normal index is 0, so vertices are keyed by position alone.
    std::vector<uint32_t> posOf, nrmOf;
    std::vector<uint16_t> indices;
    std::vector<uint32_t> attributes;
    auto vertexFor = [&](uint32_t p, uint32_t n, uint32_t* out) {
        const uint64_t key = (static_cast<uint64_t>(p) << 32) | n;
        auto it = vertexOf.find(key);
        if (it != vertexOf.end()) {
            *out = it->second;
            return true;
        }
        if (posOf.size() >= kMaxMeshVertices) return false;
        *out = static_cast<uint32_t>(posOf.size());
        vertexOf.emplace(key, *out);
        posOf.push_back(p);
        nrmOf.push_back(n);
        return true;
    };
    std::vector<bool> used(nV, false);
    for (size_t f = 0; f < faces.size(); ++f) {
        const Face& face = faces[f];
        std::vector<uint32_t> corner(face.pos.size());
        for (size_t k = 0; k < face.pos.size(); ++k) {
            if (!vertexFor(face.pos[k], haveNormals ? face.nrm[k] : 0, &corner[k])) return Refuse();
            used[face.pos[k]] = true;
        }
        // Polygons become fans from corner 0: a quad a,b,c,d gives (a,b,c) and (a,c,d), each
        // carrying the polygon's material.
        for (size_t k = 1; k + 1 < corner.size(); ++k) {
            indices.push_back(static_cast<uint16_t>(corner[0]));
            indices.push_back(static_cast<uint16_t>(corner[k]));
            indices.push_back(static_cast<uint16_t>(corner[k + 1]));
            attributes.push_back(faceMaterial[f]);
        }
    }
    for (uint32_t p = 0; p < nV; ++p) {
        if (used[p]) continue;
        if (posOf.size() >= kMaxMeshVertices) return Refuse();
        posOf.push_back(p);
        // 0xFFFFFFFF marks no normal, so such a vertex keeps a zero normal.
        nrmOf.push_back(0xFFFFFFFFu);
    }

    uint32_t fvf = gpu::kFvfXyz;
    if (haveNormals) fvf |= gpu::kFvfNormal;
    if (haveColors) fvf |= gpu::kFvfDiffuse;
    if (haveTex) fvf |= kFvfTex1;
    const uint32_t numFaces = static_cast<uint32_t>(attributes.size());
    std::shared_ptr<Mesh> mesh;
    // options go to Create unchanged, so kMesh32Bit makes the load fail.
    gpu::Result res = Mesh::Create(numFaces, static_cast<uint32_t>(posOf.size()), options, fvf, &mesh);
    if (gpu::Failed(res)) return res;
    Layout l;
    MakeLayout(fvf, &l);
    for (size_t v = 0; v < posOf.size(); ++v) {
        Vtx x;
        const Vector3& p = positions[posOf[v]];
        x.pos[0] = p.x;
        x.pos[1] = p.y;
        x.pos[2] = p.z;
        if (haveNormals && nrmOf[v] != 0xFFFFFFFFu) {
            const Vector3& n = normals[nrmOf[v]];
            x.n[0] = n.x;
            x.n[1] = n.y;
            x.n[2] = n.z;
        }
        // Colours and texture coordinates belong to the file position, so every copy of a position
        // shares them.
        if (haveColors) x.diffuse = colors[posOf[v]];
        if (haveTex) {
            x.tex[0][0] = tex[posOf[v] * 2];
            x.tex[0][1] = tex[posOf[v] * 2 + 1];
        }
        Encode(l, x, mesh->LockVertexBuffer() + v * l.stride);
    }
    std::copy(indices.begin(), indices.end(), mesh->LockIndexBuffer());
    std::copy(attributes.begin(), attributes.end(), mesh->LockAttributeBuffer());

    out->adjacency.resize(static_cast<size_t>(numFaces) * 3);
    // Adjacency takes the file position index as the point id. Vertices split by normals still
    // join across their edges, while distinct file positions at equal coordinates do not.
    AdjacencyFromIds(posOf, mesh->LockIndexBuffer(), numFaces, out->adjacency.data());

    if (!skinWeights.empty()) {
        // copies lists every mesh vertex made from each file position; each position has at least
        // one, either used by a face or appended.
        std::vector<std::vector<uint32_t>> copies(nV);
        for (uint32_t v = 0; v < posOf.size(); ++v) copies[posOf[v]].push_back(v);
        auto skin = std::make_shared<SkinInfo>(static_cast<uint32_t>(posOf.size()));
        for (const XFileData* sw : skinWeights) {
            ByteReader sr(sw->Data());
            uint32_t nameIndex, nW;
            // SkinWeights data: the bone name's string index, a weight count, that many vertex
            // indices, that many weights, then a 4x4 offset matrix.
            if (!sr.U32(&nameIndex) || !sr.U32(&nW) || !sr.Room(nW, 8)) return Refuse();
            std::vector<uint32_t> verts(nW);
            std::vector<float> weights(nW);
            for (uint32_t& v : verts) {
                if (!sr.U32(&v) || v >= nV) return Refuse();
            }
            if (nW > 0 && !sr.F32(weights.data(), nW)) return Refuse();
            SkinInfo::Bone bone;
            bone.name = sw->String(nameIndex);
            if (!sr.F32(&bone.offset.m[0][0], 16)) return Refuse();
            // A weight on a file position goes to each of its copies, so the skin addresses the
            // built mesh's vertices.
            for (uint32_t k = 0; k < nW; ++k) {
                for (uint32_t copy : copies[verts[k]]) {
                    bone.vertices.push_back(copy);
                    bone.weights.push_back(weights[k]);
                }
            }
            res = skin->AddBone(std::move(bone));
            if (gpu::Failed(res)) return res;
        }
        out->skin = std::move(skin);
    }
    out->mesh = std::move(mesh);
    return gpu::kOk;
}

// Walks the sibling chain in a loop and recurses only into first children. sibling and next are
// read before the allocator destroys the objects that hold them. A frame's mesh containers and
// children are destroyed before the frame itself.
gpu::Result FrameDestroy(Frame* root, AllocateHierarchy* allocator) {
    if (!root || !allocator) return gpu::kErrInvalidCall;
    for (Frame* f = root; f;) {
        Frame* sibling = f->sibling;
        for (MeshContainer* mc = f->meshContainer; mc;) {
            MeshContainer* next = mc->next;
            allocator->DestroyMeshContainer(mc);
            mc = next;
        }
        if (f->firstChild) FrameDestroy(f->firstChild, allocator);
        allocator->DestroyFrame(f);
        f = sibling;
    }
    return gpu::kOk;
}

}  // namespace plat::d3dx
