// The model loader on arbitrary X files, without a device: every file loads into a model or is
// refused, and a loaded model's arrays, animation and transforms hold together.
#include <cstddef>
#include <cstdint>

#include "engine/core/CMatrix.h"
#include "engine/core/VelaAnimation.h"
#include "engine/models/CAnimationGroup.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CFrame.h"
#include "engine/models/CModel.h"
#include "engine/models/CModelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool curves = VelaAnimation::Initialize();
    if (!curves) return 0;
    auto* loader = new LibModel::CModelLoader();
    LibModel::CModel* model = nullptr;
    if (loader->LoadFromMemory(data, static_cast<uint32_t>(size), 2, 0, nullptr) && loader->GetModel(&model)) {
        for (uint32_t i = 0; i < model->GetFrameCount(); ++i)
            if (!model->GetFrame(i)) __builtin_trap();
        for (uint32_t i = 0; i < model->GetMeshCount(); ++i)
            if (!model->GetMesh(i)) __builtin_trap();
        for (uint32_t k = 0; k < model->GetAnimationCount(); ++k) {
            const float end = static_cast<float>(model->GetAnimationTime(k));
            for (float t : {0.0f, end * 0.5f, end, end + 1.0f}) model->UpdateAnimation(t, t, 1);
        }
        CMatrix m;
        m.Identity();
        model->UpdateTransform(m);
        model->Release();
    }
    loader->Release();
    return 0;
}
