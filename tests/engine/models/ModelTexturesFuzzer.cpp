// X-file models through the model manager with the textures their materials name. Input: a 16-bit
// little-endian length and that many bytes of X file (written as "model/m.x"), then the bytes of a
// picture written as "crate.png" and "model/crate.png", which the seeds' materials name. Whatever the
// names say (long, empty, with folders or backslashes, missing files, damaged pictures), the model
// loads or is refused; every material's texture is absent or a texture that can be read whole; two
// loads of one file share their textures; and once the models are released no texture is left.
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "engine/core/VelaAnimation.h"
#include "engine/graphics/CTexture.h"
#include "engine/graphics/CTextureManager.h"
#include "engine/models/CBaseMesh.h"
#include "engine/models/CMaterial.h"
#include "engine/models/CModel.h"
#include "engine/models/ModelClassNames.h"
#include "engine/models/VelaModelEx.h"
#include "tests/engine/graphics/FuzzEngine.h"

namespace {

bool Started() {
    static const bool started =
        fuzzengine::Started() && VelaAnimation::Initialize() && VelaModelEx::Initialize();
    return started;
}

// The textures of every material of every mesh, stage by stage.
std::vector<CTexture*> Textures(LibModel::CModel* model) {
    std::vector<CTexture*> out;
    for (uint32_t i = 0; i < model->GetMeshCount(); ++i) {
        LibModel::CBaseMesh* mesh = model->GetMesh(i);
        if (!mesh) __builtin_trap();
        for (uint32_t k = 0; k < mesh->GetMaterialCount(); ++k) {
            LibModel::CMaterial* mat = nullptr;
            if (!mesh->GetMaterial(k, LibModel::kClassMaterial, &mat)) continue;
            for (uint32_t s = 0; s < LibModel::CMaterial::kStages; ++s) {
                char name[LibModel::CMaterial::kNameSize];
                mat->GetTextureName(s, name);
                out.push_back(mat->GetTexture(s));
            }
            mat->Release();
        }
    }
    return out;
}

void ReadWhole(CTexture* t) {
    void* bits = nullptr;
    uint32_t pitch = 0, w = 0, h = 0;
    if (!t->Lock(nullptr, &bits, &pitch, &w, &h, nullptr)) return;
    if (w != t->GetWidth() || h != t->GetHeight()) __builtin_trap();
    volatile uint8_t sum = 0;
    const auto* row = static_cast<const uint8_t*>(bits);
    for (uint32_t y = 0; y < h; ++y, row += pitch) sum = sum + row[0];
    t->Unlock();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || !Started()) return 0;
    size_t n = data[0] | static_cast<size_t>(data[1]) << 8;
    data += 2;
    size -= 2;
    if (n > size) n = size;
    testsupport::WriteFuzzFile("model/m.x", data, n);
    testsupport::WriteFuzzFile("crate.png", data + n, size - n);
    testsupport::WriteFuzzFile("model/crate.png", data + n, size - n);

    // Texture names are looked up from the current folder: the fuzz folder, for the loads only.
    char started[4096];
    if (!getcwd(started, sizeof started) || chdir(testsupport::FuzzFolder().c_str()) != 0) return 0;
    LibModel::CModel* a = VelaModelEx::CreateFromFile("model/m.x", 2, 0, 0, 0);
    LibModel::CModel* b = VelaModelEx::CreateFromFile("model/m.x", 2, 0, 0, 0);
    if (chdir(started) != 0) __builtin_trap();
    if ((a == nullptr) != (b == nullptr)) __builtin_trap();
    if (a) {
        const std::vector<CTexture*> ta = Textures(a);
        if (ta != Textures(b)) __builtin_trap();
        for (CTexture* t : ta) {
            if (t) ReadWhole(t);
        }
        a->Release();
        b->Release();
    }
    if (VelaTexture::GetManager()->GetCount() != 0) __builtin_trap();
    return 0;
}
