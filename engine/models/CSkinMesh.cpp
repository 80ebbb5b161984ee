/*
 * Builds and draws bone-blended meshes. CreateMesh converts the loaded mesh into an
 * indexed-blended one split into bone combinations, keeps each bone's offset matrix and prepares
 * the vertices. BindBones, run once the frame tree exists, points each bone at a frame's matrix.
 * On each draw, Rendering fills the shared palette for every combination from offset times frame
 * matrix, uploads it with the weight count, and draws that combination's range through every
 * effect pass.
 */
#include "engine/models/CSkinMesh.h"

#include <strings.h>

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/graphics/VelaShaderFx.h"
#include "engine/models/CFrame.h"
#include "engine/models/CIndexBuffer.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CVertexBuffer.h"
#include "platform/win/TextCodec.h"

namespace LibModel {

namespace {

void LogRed(const char* utf8, plat::gpu::Result r) {
    VelaLog::PrintRed("%s [ %s ]", plat::text::Utf8ToSjis(utf8).c_str(), Vela3D::GetErrorText(r));
    VelaLog::NewLine();
}

// Shared by every skinned mesh: drawing happens on one thread.
CMatrix palette[CSkinMesh::kMaxPalette];
// The device copy mirrors palette slot for slot and is what goes to the effect.
plat::gpu::Matrix devicePalette[CSkinMesh::kMaxPalette];

const CMatrix& Identity() {
    // One static identity gives unmatched bones a shared matrix to point at.
    static const CMatrix m(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    return m;
}

}  // namespace

const CMatrix* CSkinMesh::GetPalette() { return palette; }

void CSkinMesh::UpdateTransform(const CMatrix&, const CMatrix& root) {
    // Only the root matrix is used; the parent argument is ignored, and the box follows the root.
    worldTransform_ = root;
    VelaCollision::CreateBox(&worldBox_, boxMin_, boxMax_, worldTransform_);
}

void CSkinMesh::BindBones(CFrame* const* frames, uint32_t count) {
    if (!skinInfo_) return;
    const uint32_t bones = skinInfo_->GetNumBones();
    // Every bone starts at the identity, so a bone with a null name or no matching frame keeps it.
    boneMatrices_.assign(bones, &Identity());
    for (uint32_t b = 0; b < bones; ++b) {
        const char* name = skinInfo_->GetBoneName(b);
        if (!name) continue;
        for (uint32_t f = 0; f < count; ++f) {
            // Names match without regard to case and the first match wins. The mesh stores a
            // pointer to the frame's matrix, and each draw reads through it.
            if (frames[f] && strcasecmp(frames[f]->GetName(), name) == 0) {
                boneMatrices_[b] = frames[f]->GetMatrix();
                break;
            }
        }
    }
}

bool CSkinMesh::CreateMesh(const std::shared_ptr<plat::d3dx::Mesh>& mesh,
                           const std::shared_ptr<plat::d3dx::SkinInfo>& skin, const uint32_t* adjacency) {
    if (!mesh || !skin) return false;
    skinInfo_ = skin;
    const uint32_t bones = skin->GetNumBones();
    // The palette is capped at kMaxPalette: a 40-bone mesh gets 32 slots. The conversion then
    // splits faces into combinations that each reference no more bones than that.
    paletteSize_ = bones > kMaxPalette ? kMaxPalette : bones;
    VelaLog::Print("LoadMesh -> Bone [ %d ]", static_cast<int>(paletteSize_));
    VelaLog::NewLine();

    std::shared_ptr<plat::d3dx::Mesh> blended;
    uint32_t comboCount = 0;
    plat::gpu::Result r = skin->ConvertToIndexedBlendedMesh(*mesh, plat::d3dx::kMeshOptVertexCache, paletteSize_,
                                                           adjacency, &influenceCount_, &comboCount, &boneCombos_,
                                                           &blended);
    if (plat::gpu::Failed(r)) {
        LogRed("インデックスブレンディングメッシュへの変換に失敗", r);
        return false;
    }
    // The generated programs blend at most four matrices.
    if (influenceCount_ > kMaxInfluences) {
        LogRed("インデックスブレンディングメッシュへの変換に失敗", plat::gpu::kErrInvalidCall);
        return false;
    }
    r = OptimizeMesh(blended.get());
    if (plat::gpu::Failed(r)) {
        LogRed("メッシュの最適化に失敗", r);
        return false;
    }
    // The bit tested is the one the clone adds; a blended mesh that already has it is kept as is.
    if ((blended->GetFVF() & 0x10) == 0) {
        std::shared_ptr<plat::d3dx::Mesh> withNormals;
        r = blended->CloneMeshFVF(blended->GetOptions(), blended->GetFVF() | 0x10, &withNormals);
        if (plat::gpu::Failed(r)) {
            LogRed("メッシュのコンバートに失敗", r);
            return false;
        }
        blended = withNormals;
    }
    // Offsets are kept for every bone, not just paletteSize_, because combinations name bones by
    // their full id.
    boneOffsets_.resize(bones);
    for (uint32_t b = 0; b < bones; ++b) boneOffsets_[b] = CMatrix(*skin->GetBoneOffsetMatrix(b));
    static const uint32_t kKind[kMaxInfluences + 1] = {0, 2, 2, 3, 4};
    // After the check above, influenceCount_ is at most 4, so the table index stays in range.
    vertexKind_ = kKind[influenceCount_];
    return ConvertVertices(blended.get(), nullptr, 0);
}

bool CSkinMesh::ConvertVertices(plat::d3dx::Mesh* mesh, const plat::d3dx::AttributeRange*, uint32_t) {
    if (!ConvertInto(mesh, 0x115C, true)) return false;
    if (influenceCount_ == 1) {
        // A blended mesh of single influences carries no weight; the programs read the first weight
        // against the rest, so the one bone must weigh 1.
        MeshVertex* v = vertexBuffer_->GetData();
        // For example, with one influence each vertex gets weight 1.0 in slot 0, and the buffer is
        // created again from the edited data.
        for (uint32_t i = 0; i < vertexBuffer_->GetCount(); ++i) v[i].weights[0] = 1.0f;
        return vertexBuffer_->Create(vsMajor_, vsMinor_, vertexKind_);
    }
    return true;
}

void CSkinMesh::SetEffectParameters(const CMatrix& world) { UploadParameters(world, true); }

uint32_t CSkinMesh::Rendering() {
    // Unlike the static mesh, nothing here tests the box against the camera.
    if (drawFlags_ != 0 || !IsDrawable()) return 0;
    vertexBuffer_->Bind();
    indexBuffer_->Bind();
    Vela3D::SelectVertexProcessing(vsMajor_, vsMinor_);
    SetEffectParameters(worldTransform_);
    const uint32_t passes = VelaShaderFx::Begin(effect_);
    if (passes == 0) return 0;
    uint32_t drawn = 0;
    for (const plat::d3dx::BoneCombination& c : boneCombos_) {
        CMaterial* m = MaterialFor(c.attribId);
        if (!m) continue;  // no material to draw this combination with
        if (parameterFlags_ & 0x8) {
            for (uint32_t i = 0; i < paletteSize_ && i < c.boneIds.size(); ++i) {
                const uint32_t bone = c.boneIds[i];
                if (bone == plat::d3dx::kUnusedBone || bone >= boneOffsets_.size()) continue;
                const CMatrix* frame = bone < boneMatrices_.size() ? boneMatrices_[bone] : &Identity();
                // Slot i serves the combination's i-th bone id, holding that bone's offset
                // multiplied by its frame's matrix.
                palette[i] = boneOffsets_[bone].Multiply(*frame);
                devicePalette[i] = palette[i].ToDevice();
            }
            VelaShaderFx::SetMatrixArray(effect_, "mBoneMatrixArray", devicePalette, paletteSize_);
            // The count sent is one less than the influences: four influences give 3.
            VelaShaderFx::SetInt(effect_, "BoneWeightCount", static_cast<int32_t>(influenceCount_) - 1);
        }
        const plat::d3dx::AttributeRange range{c.attribId, c.faceStart, c.faceCount, c.vertexStart, c.vertexCount};
        // Passes run inside each combination, after that combination's palette has been uploaded.
        for (uint32_t p = 0; p < passes; ++p) {
            VelaShaderFx::BeginPass(effect_, p);
            drawn += m->Apply(parameterFlags_, effect_, range);
            VelaShaderFx::EndPass(effect_);
        }
    }
    VelaShaderFx::End(effect_);
    return drawn;
}

}  // namespace LibModel
