#include "engine/graphics/CFontSprite3DManager.h"

#include <new>

#include "engine/core/Vela.h"

CFontSprite3D* CFontSprite3DManager::CreateFromFile(const char* fileName, const char* sheetSource,
                                                    uint32_t vertexCount, uint32_t kind) {
    VelaLog::PrintBlue("CFontSprite3D::Create");
    auto* font = new (std::nothrow) CFontSprite3D(this);
    if (!font) return nullptr;
    if (!font->CreateFromFile(fileName, sheetSource, vertexCount, kind)) {
        VelaLog::PrintRed("Failed!");
        VelaLog::NewLine();
        font->Release();
        return nullptr;
    }
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return font;
}
