#include "engine/graphics/CFontSprite2DManager.h"

#include <new>

#include "engine/core/Vela.h"

CFontSprite2D* CFontSprite2DManager::CreateFromFile(const char* fileName, const char* sheetSource,
                                                    uint32_t vertexCount, bool sort, uint32_t kind) {
    VelaLog::PrintBlue("CFontSprite2D::Create");
    auto* font = new (std::nothrow) CFontSprite2D(this);
    if (!font) return nullptr;
    if (!font->CreateFromFile(fileName, sheetSource, vertexCount, sort, kind)) {
        VelaLog::PrintRed("Failed!");
        VelaLog::NewLine();
        font->Release();
        return nullptr;
    }
    VelaLog::PrintGreen("Success!");
    VelaLog::NewLine();
    return font;
}
