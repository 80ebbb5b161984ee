/*
 * Builds and draws meshes without bones. CreateMesh optimizes the loaded mesh, keeps its attribute
 * table and converts its vertices. UpdateTransform takes the world matrix and box from the parent
 * frame, and Rendering culls by that box before drawing every attribute range through each effect
 * pass.
 */
#include "engine/models/CStaticMesh.h"

#include "engine/core/Vela.h"
#include "engine/core/Vela3D.h"
#include "engine/core/VelaCamera.h"
#include "engine/graphics/VelaShaderFx.h"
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
}  // namespace

void CStaticMesh::UpdateTransform(const CMatrix& parent, const CMatrix&) {
    // A static mesh follows its parent frame's matrix; the root argument is unused.
    worldTransform_ = parent;
    VelaCollision::CreateBox(&worldBox_, boxMin_, boxMax_, worldTransform_);
}

bool CStaticMesh::CreateMesh(const std::shared_ptr<plat::d3dx::Mesh>& mesh,
                             const std::shared_ptr<plat::d3dx::SkinInfo>&, const uint32_t*) {
    if (!mesh) return false;
    plat::gpu::Result r = OptimizeMesh(mesh.get());
    if (plat::gpu::Failed(r)) {
        LogRed("メッシュの最適化に失敗", r);
        return false;
    }
    uint32_t count = 0;
    // The table is read in two calls: first with no buffer, to get its length, then into a buffer
    // of that length.
    r = mesh->GetAttributeTable(nullptr, &count);
    if (plat::gpu::Failed(r)) {
        LogRed("属性テーブルのサイズの取得に失敗", r);
        return false;
    }
    attributeTable_.resize(count);
    r = mesh->GetAttributeTable(attributeTable_.data(), &count);
    if (plat::gpu::Failed(r)) {
        LogRed("属性テーブルの取得に失敗", r);
        return false;
    }
    vertexKind_ = 0;
    return ConvertVertices(mesh.get(), attributeTable_.data(), count);
}

bool CStaticMesh::ConvertVertices(plat::d3dx::Mesh* mesh, const plat::d3dx::AttributeRange*, uint32_t) {
    return ConvertInto(mesh, 0x152, false);
}

uint32_t CStaticMesh::Rendering() {
    if (drawFlags_ != 0 || !IsDrawable()) return 0;
    // A mesh whose world box the camera cannot see draws nothing and returns 0.
    if (!VelaCamera::IsVisibleBox(worldBox_)) return 0;
    vertexBuffer_->Bind();
    indexBuffer_->Bind();
    Vela3D::SelectVertexProcessing(vsMajor_, vsMinor_);
    SetEffectParameters(worldTransform_);
    const uint32_t passes = VelaShaderFx::Begin(effect_);
    if (passes == 0) return 0;
    uint32_t drawn = 0;
    // Passes form the outer loop, so each pass draws every range, and drawn sums what each Apply
    // returns.
    for (uint32_t p = 0; p < passes; ++p) {
        VelaShaderFx::BeginPass(effect_, p);
        for (const plat::d3dx::AttributeRange& range : attributeTable_) {
            // A range whose attribute names no material has nothing to draw it with.
            if (CMaterial* m = MaterialFor(range.attribId)) drawn += m->Apply(parameterFlags_, effect_, range);
        }
        VelaShaderFx::EndPass(effect_);
    }
    VelaShaderFx::End(effect_);
    return drawn;
}

void CStaticMesh::SetEffectParameters(const CMatrix& world) { UploadParameters(world, false); }

}  // namespace LibModel
