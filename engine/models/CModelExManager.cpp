/*
 * Builds models for the manager. Each create operation makes a fresh loader, passes itself as the
 * manager of the new model, and reads either a file or a memory image. It then hands the loader's
 * result to Finish. Finish takes the caller's reference from the loader, then walks every mesh and
 * material to attach the textures named in the material stages. It logs the outcome and releases
 * the loader on both the failure and the success path, so the returned model is held only through
 * the reference the caller receives.
 */
#include "engine/models/CModelExManager.h"

#include <cstring>

#include "engine/core/Vela.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/VelaTexture.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CModel.h"
#include "engine/models/CModelLoader.h"
#include "engine/models/ModelClassNames.h"

namespace {

// Every named texture stage of every material of the model, loaded through the texture cache.
// `fromMemory`: names with a drive letter keep their last component, the result is not tested and no
// line per texture is logged.
void LoadTextures(LibModel::CModel* model, uint32_t textureKind, uint32_t colorKey, bool fromMemory) {
    // Meshes are fetched by index as base meshes, and an index whose object is not one is skipped.
    // Each fetched mesh and material is released at the end of its own loop body.
    for (uint32_t i = 0; i < model->GetMeshCount(); ++i) {
        CBaseObject* object = nullptr;
        if (!model->GetObjectByIndex(i, LibModel::kClassBaseMesh, &object)) continue;
        auto* mesh = static_cast<LibModel::CBaseMesh*>(object);
        for (uint32_t k = 0; k < mesh->GetMaterialCount(); ++k) {
            LibModel::CMaterial* material = nullptr;
            if (!mesh->GetMaterial(k, LibModel::kClassMaterial, &material)) continue;
            for (uint32_t stage = 0; stage < LibModel::CMaterial::kStages; ++stage) {
                char name[LibModel::CMaterial::kNameSize];
                material->GetTextureName(stage, name);
                if (name[0] == '\0') continue;
                if (fromMemory) {
                    VelaLog::Print("　　");
                    // Only a name whose second character is ':' is cut: "C:\tex\a.png" becomes
                    // "a.png", while "tex\a.png" is opened as written.
                    const char* file = name[1] == ':' ? LibModel::TextureFileName(name) : name;
                    CTexture* texture = VelaTexture::CreateFromFile(file, textureKind, colorKey);
                    material->SetTexture(stage, texture);
                    // The local reference from CreateFromFile is dropped once the texture has been
                    // handed to the material.
                    VelaTexture::Release(texture);
                    continue;
                }
                CTexture* texture = VelaTexture::CreateFromFile(name, textureKind, colorKey);
                if (!texture) continue;
                VelaLog::Print("　MATERIAL [%d] [0x%08X] -> [0x%08X]", static_cast<int>(stage),
                               static_cast<unsigned>(reinterpret_cast<uintptr_t>(material)),
                               static_cast<unsigned>(reinterpret_cast<uintptr_t>(texture)));
                VelaLog::NewLine();
                material->SetTexture(stage, texture);
                VelaTexture::Release(texture);
            }
            material->Release();
        }
        mesh->Release();
    }
}

LibModel::CModel* Finish(LibModel::CModelLoader* loader, bool loaded, uint32_t textureKind, uint32_t colorKey,
                         bool fromMemory) {
    LibModel::CModel* model = nullptr;
    // A failed read, or a loader that built no model, ends here. Releasing the loader also lets go
    // of any model it holds.
    if (!loaded || !loader->GetModel(&model)) {
        loader->Release();
        return nullptr;
    }
    VelaLog::Print("} : Load Textures : {");
    VelaLog::NewLine();
    LoadTextures(model, textureKind, colorKey, fromMemory);
    VelaLog::Print("} : ");
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    // GetModel added the caller's reference, so the loader releasing its own leaves the model
    // alive.
    loader->Release();
    return model;
}

}  // namespace

LibModel::CModel* CModelExManager::CreateFromFile(const char* fileName, uint16_t vsMajor, uint16_t vsMinor,
                                                  uint32_t textureKind, uint32_t colorKey) {
    auto* loader = new LibModel::CModelLoader();
    VelaLog::PrintBlue("VelaModelEx::CreateFromFile");
    VelaLog::Print(" : [ %s ] : {", fileName ? fileName : "");
    VelaLog::NewLine();
    // A null name skips the load entirely but still goes through Finish, which then returns null.
    const bool ok = fileName && loader->LoadFromFile(fileName, vsMajor, vsMinor, this);
    return Finish(loader, ok, textureKind, colorKey, false);
}

LibModel::CModel* CModelExManager::CreateFromMemory(const void* data, uint32_t size, uint16_t vsMajor,
                                                    uint16_t vsMinor, uint32_t textureKind, uint32_t colorKey) {
    auto* loader = new LibModel::CModelLoader();
    VelaLog::PrintBlue("VelaModelEx::CreateFromMemory");
    VelaLog::Print(" : {");
    VelaLog::NewLine();
    // The memory path passes fromMemory as true, which changes how texture names are resolved and
    // logged.
    const bool ok = data && loader->LoadFromMemory(data, size, vsMajor, vsMinor, this);
    return Finish(loader, ok, textureKind, colorKey, true);
}
