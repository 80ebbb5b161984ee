/*
 * Builds a drawable mesh from a d3dx mesh and keeps what drawing, picking and shading need.
 * ConvertInto clones the source to a fixed vertex layout and copies each vertex into MeshVertex
 * records, filling both position/normal sets. It then computes the bounds, adds face normals onto
 * the copied ones, and creates the device buffers, the hit list and the material array. HitTest
 * checks a world-space segment against the triangles in the mesh's own space. UploadParameters
 * sends camera, fog, light and per-mesh values to the effect by name, each group chosen by a bit
 * of the parameter flags.
 */
#include "engine/models/CBaseMesh.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaCamera.h"
#include "engine/core/VelaLight.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/models/CHitList.h"
#include "engine/models/CIndexBuffer.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CVertexBuffer.h"
#include "engine/models/ModelClassNames.h"
#include "platform/win/TextCodec.h"

namespace LibModel {

namespace {

constexpr float kPi = 3.14159265358979f;

// Both helpers pass the UTF-8 text through Utf8ToSjis before printing it in red; this one also
// appends the device error text.
void LogRed(const char* utf8, plat::gpu::Result r) {
    VelaLog::PrintRed("%s [ %s ]", plat::text::Utf8ToSjis(utf8).c_str(), Vela3D::GetErrorText(r));
    VelaLog::NewLine();
}

void LogRed(const char* utf8) {
    VelaLog::PrintRed("%s", plat::text::Utf8ToSjis(utf8).c_str());
    VelaLog::NewLine();
}

// Reads three consecutive floats, so `f` must point at at least three.
CVector3 Vec(const float* f) { return CVector3(f[0], f[1], f[2]); }

plat::d3dx::Vector4 V4(const CVector3& v, float w) { return plat::d3dx::Vector4{v.x, v.y, v.z, w}; }

// Angle-weighted face normals added onto one position/normal set of the records.
void AccumulateNormals(MeshVertex* v, uint32_t vertexCount, const uint16_t* idx, uint32_t indexCount, bool second) {
    // Indices that do not fill a whole triangle are ignored; e.g. 10 indices give 3 triangles.
    const uint32_t triangles = indexCount / 3;
    for (uint32_t t = 0; t < triangles; ++t) {
        const uint16_t i[3] = {idx[t * 3], idx[t * 3 + 1], idx[t * 3 + 2]};
        // A face naming a vertex past the end is skipped rather than read out of range.
        if (i[0] >= vertexCount || i[1] >= vertexCount || i[2] >= vertexCount) continue;
        CVector3 p[3];
        for (int k = 0; k < 3; ++k) p[k] = Vec(second ? v[i[k]].position2 : v[i[k]].position);
        CVector3 n;
        // (p0 - p1) x (p0 - p2) equals (p1 - p0) x (p2 - p0), the same face direction HitTest
        // computes.
        n.Cross(p[0] - p[1], p[0] - p[2]);
        if (n.Length() <= 0.0f) continue;  // a degenerate face has no direction to give
        n.Normalize();
        for (int k = 0; k < 3; ++k) {
            CVector3 e1 = p[(k + 1) % 3] - p[k];
            CVector3 e2 = p[(k + 2) % 3] - p[k];
            e1.Normalize();
            e2.Normalize();
            const float c = std::clamp(e1.Dot(e2), -1.0f, 1.0f);
            // A corner's share is its angle over pi, so the three shares of a face add up to 1;
            // e.g. an equilateral face gives each corner 1/3. The clamp keeps acos defined when
            // rounding pushes the dot product just past 1 or -1.
            const float share = std::acos(c) / kPi;
            float* out = second ? v[i[k]].normal2 : v[i[k]].normal;
            out[0] += n.x * share;
            out[1] += n.y * share;
            out[2] += n.z * share;
        }
    }
    // Every record is normalized once, after all faces have added to it, including records that no
    // face touched.
    for (uint32_t k = 0; k < vertexCount; ++k) {
        float* out = second ? v[k].normal2 : v[k].normal;
        CVector3 n = Vec(out);
        n.Normalize();
        out[0] = n.x;
        out[1] = n.y;
        out[2] = n.z;
    }
}

}  // namespace

// Adjacency needs three entries per face. It is generated with zero epsilon, then the faces are
// sorted by attribute, then reordered for the vertex cache. Each pass reads the adjacency written
// by the previous one, which is why the two arrays swap roles.
plat::gpu::Result OptimizeMesh(plat::d3dx::Mesh* mesh) {
    const size_t n = static_cast<size_t>(mesh->GetNumFaces()) * 3;
    std::vector<uint32_t> first(n), second(n);
    plat::gpu::Result r = mesh->GenerateAdjacency(0.0f, first.data());
    if (plat::gpu::Failed(r)) return r;
    r = mesh->OptimizeInplace(plat::d3dx::kMeshOptAttrSort, first.data(), second.data(), nullptr, nullptr);
    if (plat::gpu::Failed(r)) return r;
    return mesh->OptimizeInplace(plat::d3dx::kMeshOptVertexCache, second.data(), first.data(), nullptr, nullptr);
}

CBaseMesh::CBaseMesh(uint16_t vsMajor, uint16_t vsMinor) : vsMajor_(vsMajor), vsMinor_(vsMinor) {
    // The world box starts from the current bounds and world transform; ConvertInto makes it again
    // from real bounds.
    VelaCollision::CreateBox(&worldBox_, boxMin_, boxMax_, worldTransform_);
}

CBaseMesh::~CBaseMesh() {
    // Drops this mesh's own references; VelaShaderFx::Release ignores null, and the other three
    // are tested here.
    VelaShaderFx::Release(effect_);
    if (vertexBuffer_) vertexBuffer_->Release();
    if (indexBuffer_) indexBuffer_->Release();
    if (hitList_) hitList_->Release();
}

void CBaseMesh::Dump() {
    PrintLogIndent();
    VelaLog::PrintBold("[ %s ]", GetName());
    VelaLog::NewLine();
}

void CBaseMesh::CreateHitList() {
    if (hitList_) hitList_->Release();
    // e.g. 36 indices pass 3 to the hit list, and 6 indices pass 1 instead of 0.
    const uint32_t indices = indexBuffer_ ? indexBuffer_->GetCount() : 0;
    // Never empty: a mesh of fewer than ten indices could otherwise report no hit at all.
    hitList_ = new CHitList(std::max(1u, indices / 10));
}

void CBaseMesh::ComputeNormals() {
    if (!vertexBuffer_ || !indexBuffer_) return;
    // Runs once for the primary set and once for the second set, each set from its own positions.
    for (bool second : {false, true})
        AccumulateNormals(vertexBuffer_->GetData(), vertexBuffer_->GetCount(), indexBuffer_->GetData(),
                          indexBuffer_->GetCount(), second);
}

bool CBaseMesh::GetMaterial(uint32_t index, const CClassName& cls, CMaterial** out) {
    // Fails for a class other than the material class, an index past the array, or a null out; on
    // success the caller owns the added reference.
    if (!cls.IsSame(kClassMaterial) || index >= materials_.size() || !out) return false;
    materials_[index]->AddRef();
    *out = materials_[index];
    return true;
}

int32_t CBaseMesh::FindMaterial(const char* name) const {
    if (!name) return -1;
    // Names are compared without regard to case, and the first match wins.
    for (size_t i = 0; i < materials_.size(); ++i)
        if (strcasecmp(materials_[i]->GetName(), name) == 0) return static_cast<int32_t>(i);
    return -1;
}

bool CBaseMesh::GetMaterialByName(const char* name, const CClassName& cls, CMaterial** out) {
    const int32_t i = FindMaterial(name);
    return i >= 0 && GetMaterial(static_cast<uint32_t>(i), cls, out);
}

void CBaseMesh::OnLostDevice() {
    if (vertexBuffer_) vertexBuffer_->OnLostDevice();
    if (indexBuffer_) indexBuffer_->OnLostDevice();
}

void CBaseMesh::OnResetDevice() {
    if (vertexBuffer_) vertexBuffer_->OnResetDevice();
    if (indexBuffer_) indexBuffer_->OnResetDevice();
}

void CBaseMesh::BuildMaterialArray() {
    // Rebuilt from the children: every child that is a CMaterial, in child order. A material's
    // position here is the attribute id that MaterialFor looks up.
    materials_.clear();
    for (CBaseObject* o = GetFirstChild(); o; o = o->GetNextSibling())
        if (auto* m = dynamic_cast<CMaterial*>(o)) materials_.push_back(m);
}

void CBaseMesh::SetEffect(CShaderFx* effect, uint32_t parameterFlags) {
    // The new effect gains its reference before the old one is released, so setting the same
    // effect again never drops its count to zero.
    parameterFlags_ = parameterFlags;
    if (effect) effect->AddRef();
    VelaShaderFx::Release(effect_);
    effect_ = effect;
}

void CBaseMesh::SetTexture(uint32_t stage, CTexture* texture, int32_t index) {
    // An index outside the array, including any negative one, applies the texture to every
    // material.
    if (index >= 0 && static_cast<size_t>(index) < materials_.size()) {
        materials_[static_cast<size_t>(index)]->SetTexture(stage, texture);
        return;
    }
    for (CMaterial* m : materials_) m->SetTexture(stage, texture);
}

void CBaseMesh::SetAlpha(float alpha, int32_t index) {
    if (index >= 0 && static_cast<size_t>(index) < materials_.size()) {
        materials_[static_cast<size_t>(index)]->SetAlpha(alpha);
        return;
    }
    for (CMaterial* m : materials_) m->SetAlpha(alpha);
}

void CBaseMesh::SetMorphTarget(CBaseMesh* other) {
    // Needs equal vertex counts; otherwise nothing changes.
    if (!other || !vertexBuffer_ || !other->vertexBuffer_ ||
        vertexBuffer_->GetCount() != other->vertexBuffer_->GetCount())
        return;
    MeshVertex* mine = vertexBuffer_->GetData();
    const MeshVertex* theirs = other->vertexBuffer_->GetData();
    for (uint32_t i = 0; i < vertexBuffer_->GetCount(); ++i) {
        // The other mesh's primary positions and normals become this mesh's second set; its own
        // first set stays as it was.
        std::memcpy(mine[i].position2, theirs[i].position, sizeof mine[i].position2);
        std::memcpy(mine[i].normal2, theirs[i].normal, sizeof mine[i].normal2);
    }
    static const uint32_t kMorphKind[kNoVertexKind] = {1, 1, 5, 6, 7, 5, 6, 7};
    // Maps the current kind through the table, and kinds at or past kNoVertexKind are kept; e.g.
    // kind 2 becomes 5 and kind 5 stays 5.
    if (vertexKind_ < kNoVertexKind) vertexKind_ = kMorphKind[vertexKind_];
    // Creates the vertex buffer again with the new kind.
    vertexBuffer_->Create(vsMajor_, vsMinor_, vertexKind_);
}

void CBaseMesh::GetBoundingSphere(CVector3* centre, float* radius) const {
    if (centre) *centre = sphereCentre_;
    if (radius) *radius = sphereRadius_;
}

void CBaseMesh::GetBoundingBox(CVector3* min, CVector3* max, VelaCollision::BoxVolume* worldBox) const {
    if (min) *min = boxMin_;
    if (max) *max = boxMax_;
    if (worldBox) *worldBox = worldBox_;
}

bool CBaseMesh::HitTest(const CVector3& start, const CVector3& end, float, bool wantNormals) {
    if (!hitList_ || !vertexBuffer_ || !indexBuffer_) return false;
    hitList_->Clear();
    CMatrix inverse;
    // The segment is moved into the mesh's own space once, instead of moving every vertex into
    // world space.
    inverse.Inverse(worldTransform_);
    CVector3 s, e;
    s.TransformCoord(start, inverse);
    e.TransformCoord(end, inverse);
    // lo and hi bound the segment. A triangle whose three corners all lie below lo, or all above
    // hi, on any one axis cannot meet it and is skipped before the exact test.
    const CVector3 lo(std::min(s.x, e.x), std::min(s.y, e.y), std::min(s.z, e.z));
    const CVector3 hi(std::max(s.x, e.x), std::max(s.y, e.y), std::max(s.z, e.z));
    const CVector3 d = e - s;
    const MeshVertex* v = vertexBuffer_->GetData();
    const uint32_t vertexCount = vertexBuffer_->GetCount();
    const uint16_t* idx = indexBuffer_->GetData();
    const uint32_t triangles = indexBuffer_->GetCount() / 3;
    for (uint32_t t = 0; t < triangles; ++t) {
        const uint16_t i0 = idx[t * 3], i1 = idx[t * 3 + 1], i2 = idx[t * 3 + 2];
        if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
        VelaCollision::Triangle tri{{Vec(v[i0].position), Vec(v[i1].position), Vec(v[i2].position)}};
        bool outside = false;
        for (int axis = 0; axis < 3 && !outside; ++axis) {
            auto c = [&](const CVector3& p) { return axis == 0 ? p.x : (axis == 1 ? p.y : p.z); };
            const float a = c(tri.p[0]), b = c(tri.p[1]), cc = c(tri.p[2]);
            outside = (a < c(lo) && b < c(lo) && cc < c(lo)) || (a > c(hi) && b > c(hi) && cc > c(hi));
        }
        if (outside) continue;
        float along = 0.0f, bu = 0.0f, bv = 0.0f;
        if (!VelaCollision::RayTriangle(VelaCollision::Ray{s, e}, tri, &along, &bu, &bv)) continue;
        // `along` is in units of the segment: 0 at the start, 1 at its end.
        if (along < 0.0f || along > 1.0f) continue;
        // The hit point is rebuilt from `along` in local space; e.g. along 0.5 is the segment's
        // midpoint.
        CVector3 local(s.x + d.x * along, s.y + d.y * along, s.z + d.z * along);
        CVector3 world;
        world.TransformCoord(local, worldTransform_);
        CVector3 localNormal, worldNormal;
        // Normals are computed only on request; otherwise the default-constructed vectors are
        // stored with the hit.
        if (wantNormals) {
            // The normal follows the winding p0, p1, p2 and goes to world space as a normal, not
            // as a point.
            localNormal.Cross(tri.p[1] - tri.p[0], tri.p[2] - tri.p[0]);
            localNormal.Normalize();
            worldNormal.TransformNormal(localNormal, worldTransform_);
        }
        hitList_->Add(local, world, localNormal, worldNormal);
    }
    return hitList_->GetCount() > 0;
}

bool CBaseMesh::GetHit(uint32_t index, CVector3* localPoint, CVector3* worldPoint, CVector3* localNormal,
                       CVector3* worldNormal) const {
    return hitList_ && hitList_->Get(index, localPoint, worldPoint, localNormal, worldNormal);
}

uint32_t CBaseMesh::GetHitCount() const { return hitList_ ? hitList_->GetCount() : 0; }

bool CBaseMesh::ConvertInto(plat::d3dx::Mesh* mesh, uint32_t fvf, bool skinned) {
    std::shared_ptr<plat::d3dx::Mesh> clone;
    // The clone keeps the source's options but takes the requested vertex format, so the offsets
    // below read a known layout.
    plat::gpu::Result r = mesh->CloneMeshFVF(mesh->GetOptions(), fvf, &clone);
    if (plat::gpu::Failed(r)) {
        LogRed("メッシュのコンバートに失敗", r);
        return false;
    }
    const uint32_t vertexCount = clone->GetNumVertices();
    const uint32_t indexCount = clone->GetNumFaces() * 3;
    if (vertexBuffer_) vertexBuffer_->Release();
    if (indexBuffer_) indexBuffer_->Release();
    vertexBuffer_ = new CVertexBuffer(vertexCount);
    indexBuffer_ = new CIndexBuffer(indexCount);
    // A buffer that reports a count other than the one asked for is treated as an allocation
    // failure.
    if (vertexBuffer_->GetCount() != vertexCount || indexBuffer_->GetCount() != indexCount) {
        LogRed("メモリの確保に失敗");
        return false;
    }

    // The clone's layouts: static position, normal, colour, uv (36 bytes); skinned position, three
    // weights, four index bytes, normal, colour, uv (52 bytes).
    const uint32_t stride = clone->GetNumBytesPerVertex();
    // Skinned offsets: position 0-11, weights 12-23, indices 24-27, normal 28-39, colour 40-43, uv
    // 44-51. Static offsets: position 0-11, normal 12-23, colour 24-27, uv 28-35.
    const size_t normalAt = skinned ? 28 : 12, colourAt = skinned ? 40 : 24, uvAt = skinned ? 44 : 28;
    // Read from the source mesh's format, not the clone's; without it each vertex gets 0xFFFFFFFF.
    const bool hasColour = (mesh->GetFVF() & 0x40) != 0;
    const uint8_t* src = clone->LockVertexBuffer();
    MeshVertex* out = vertexBuffer_->GetData();
    for (uint32_t i = 0; i < vertexCount; ++i) {
        const uint8_t* p = src + static_cast<size_t>(i) * stride;
        MeshVertex& v = out[i];
        std::memcpy(v.position, p, 12);
        // Both sets start with the same data until SetMorphTarget replaces the second.
        std::memcpy(v.position2, p, 12);
        std::memcpy(v.normal, p + normalAt, 12);
        std::memcpy(v.normal2, p + normalAt, 12);
        if (skinned) {
            std::memcpy(v.weights, p + 12, 12);
            std::memcpy(v.indices, p + 24, 4);
        }
        std::memcpy(v.texcoord, p + uvAt, 8);
        if (hasColour)
            std::memcpy(&v.color, p + colourAt, 4);
        else
            v.color = 0xFFFFFFFFu;
    }

    plat::d3dx::Vector3 mn{}, mx{};
    // The bounds read positions straight from the MeshVertex records using their stride, so they
    // describe the copied data.
    plat::d3dx::ComputeBoundingBox(reinterpret_cast<const plat::d3dx::Vector3*>(out->position), vertexCount,
                                   sizeof(MeshVertex), &mn, &mx);
    float* lo[3] = {&mn.x, &mn.y, &mn.z};
    float* hi[3] = {&mx.x, &mx.y, &mx.z};
    for (int a = 0; a < 3; ++a) {
        // A flat axis is widened by 0.001 each way, so the box always has some extent; e.g. a
        // plane at y = 2 spans 1.999 to 2.001.
        if (*lo[a] == *hi[a]) {
            *lo[a] -= 0.001f;
            *hi[a] += 0.001f;
        }
    }
    boxMin_.Set(mn.x, mn.y, mn.z);
    boxMax_.Set(mx.x, mx.y, mx.z);
    plat::d3dx::Vector3 centre{};
    plat::d3dx::ComputeBoundingSphere(reinterpret_cast<const plat::d3dx::Vector3*>(out->position), vertexCount,
                                      sizeof(MeshVertex), &centre, &sphereRadius_);
    sphereCentre_.Set(centre.x, centre.y, centre.z);

    // Indices are copied as 16-bit values, so the clone's index buffer must hold 16-bit indices.
    std::memcpy(indexBuffer_->GetData(), clone->LockIndexBuffer(), indexCount * sizeof(uint16_t));
    // Normals are adjusted only once both positions and indices are in place, since every face
    // needs both.
    ComputeNormals();

    // On failure the hit list, the materials and the world box are left as they were.
    if (!vertexBuffer_->Create(vsMajor_, vsMinor_, vertexKind_) || !indexBuffer_->Create(vsMajor_, vsMinor_))
        return false;
    CreateHitList();
    BuildMaterialArray();
    // The world box is made last, from the new bounds.
    VelaCollision::CreateBox(&worldBox_, boxMin_, boxMax_, worldTransform_);
    return true;
}

bool CBaseMesh::IsDrawable() const {
    // True once the vertex buffer reports ready and the index buffer has its device buffer.
    return vertexBuffer_ && vertexBuffer_->IsReady() && indexBuffer_ && indexBuffer_->GetDeviceBuffer();
}

CMaterial* CBaseMesh::MaterialFor(uint32_t attribId) const {
    // An attribute id past the material array yields null.
    return attribId < materials_.size() ? materials_[attribId] : nullptr;
}

void CBaseMesh::UploadParameters(const CMatrix& world, bool worldSpace) {
    CShaderFx* fx = effect_;
    const uint32_t flags = parameterFlags_;
    CMatrix view, viewProjection;
    VelaCamera::GetTransformMatrices(nullptr, &view, &viewProjection, nullptr);
    CMatrix w;
    // worldSpace sends an identity world, so the camera and lights stay in world coordinates;
    // otherwise the inverse moves them into the mesh's own space.
    if (worldSpace)
        w.Identity();
    else
        w = world;
    CMatrix inverse;
    inverse.Inverse(w);
    const CMatrix wv = w.Multiply(view);

    if (flags & 0x800) {
        float start = 0.0f, end = 0.0f, density = 0.0f;
        Vela3D::GetFogParameter(&start, &end, &density);
        float fog[2] = {0.0f, 0.0f};
        // No fog range, no fog: zeros rather than a division by zero.
        if (end != start) {
            // fog[0] * d + fog[1] is 1 at d = start and 0 at d = end; e.g. start 10 and end 110
            // give -0.01 and 1.1, so d = 10 yields 1 and d = 110 yields 0.
            fog[0] = -1.0f / (end - start);
            fog[1] = end / (end - start);
        }
        VelaShaderFx::SetFloatArray(fx, "FogParameter", fog, 2);
        // The third column of world-view, so its dot product with (x, y, z, 1) gives a vertex's
        // view-space depth.
        const plat::d3dx::Vector4 column{wv.m[0][2], wv.m[1][2], wv.m[2][2], wv.m[3][2]};
        VelaShaderFx::SetVector(fx, "FogTransform", &column);
    }
    if (flags & 0x40) {
        VelaShaderFx::SetFloat(fx, "SlideTextureU", slideTextureU_);
        VelaShaderFx::SetFloat(fx, "SlideTextureV", slideTextureV_);
    }
    if (flags & 0x80) VelaShaderFx::SetFloat(fx, "VertexExtrusion", vertexExtrusion_);
    if (flags & 0x100) VelaShaderFx::SetFloat(fx, "MorphWeight", morphWeight_);
    if (flags & 0x200) {
        CVector3 camera;
        VelaCamera::GetPosition(kNoCamera, &camera);
        // The camera moves into the mesh's own space to match its local vertices.
        if (!worldSpace) camera.TransformCoord(inverse);
        const plat::d3dx::Vector4 c = V4(camera, 0.0f);
        VelaShaderFx::SetVector(fx, "vCameraPos", &c);
    }
    if (flags & 0x1) {
        const plat::gpu::Matrix m = w.Multiply(viewProjection).ToDevice();
        VelaShaderFx::SetMatrix(fx, "mTransform", &m);
    }
    if (flags & 0x2) {
        const plat::gpu::Matrix m = w.ToDevice();
        VelaShaderFx::SetMatrix(fx, "mWorld", &m);
    }
    if (flags & 0x4) {
        const plat::gpu::Matrix m = wv.ToDevice();
        VelaShaderFx::SetMatrix(fx, "mWorldView", &m);
    }
    if (flags & 0x10) {
        VelaLight::ShaderLightData lights{};
        VelaLight::GetShaderLightData(&lights);
        const plat::d3dx::Vector4 ambient{lights.globalColor[0], lights.globalColor[1], lights.globalColor[2],
                                          lights.globalColor[3]};
        const plat::d3dx::Vector4 specular{lights.specular[0], lights.specular[1], lights.specular[2],
                                           lights.specular[3]};
        VelaShaderFx::SetVector(fx, "LightAmbient", &ambient);
        VelaShaderFx::SetVector(fx, "LightSpecular", &specular);
        bool isUse[4], isDirectional[4];
        plat::d3dx::Vector4 colour[4], parameter[4];
        // Only the rotation part of the inverse is kept, so directions turn but do not move; they
        // are renormalized below because the world may scale.
        CMatrix rotation = inverse;
        rotation.m[3][0] = rotation.m[3][1] = rotation.m[3][2] = 0.0f;
        for (int i = 0; i < 4; ++i) {
            isUse[i] = lights.isUse[i] != 0;
            isDirectional[i] = lights.isDirectional[i] != 0;
            colour[i] = plat::d3dx::Vector4{lights.color[i][0], lights.color[i][1], lights.color[i][2],
                                            lights.color[i][3]};
            // An unused light sends a zero parameter, but its colour is still filled in.
            parameter[i] = plat::d3dx::Vector4{0.0f, 0.0f, 0.0f, 0.0f};
            if (!isUse[i]) continue;
            if (isDirectional[i]) {
                CVector3 dir(lights.direction[i][0], lights.direction[i][1], lights.direction[i][2]);
                if (!worldSpace) {
                    dir.TransformNormal(rotation);
                    dir.Normalize();
                }
                // Directions and positions both go out with w = 0; the two flag arrays sent with
                // them mark which kind each light is.
                parameter[i] = V4(dir, 0.0f);
            } else {
                CVector3 pos(lights.position[i][0], lights.position[i][1], lights.position[i][2]);
                if (!worldSpace) pos.TransformCoord(inverse);
                parameter[i] = V4(pos, 0.0f);
            }
        }
        VelaShaderFx::SetBoolArray(fx, "LightIsUse", isUse, 4);
        VelaShaderFx::SetBoolArray(fx, "LightIsDirectional", isDirectional, 4);
        VelaShaderFx::SetFloatArray(fx, "LightAttenuation", lights.attenuation, 4);
        VelaShaderFx::SetVectorArray(fx, "LightColor", colour, 4);
        VelaShaderFx::SetVectorArray(fx, "LightParameter", parameter, 4);
    }
}

}  // namespace LibModel
